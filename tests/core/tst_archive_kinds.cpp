/*
 * Checks the table that DocumentKinds::of gives for the kinds Devis, Facture, FactureAc and
 * FactureAv: the count, deletion, saved, quit and reload texts, the quit notice's two numbers, and
 * which kind owns the number counter. It also checks DocumentKinds::ofTitle, which finds a kind
 * from the prefix written in a title, DocumentNumber::next, which stops at its top number, and
 * DocumentCounter::section, the Data.ini section that keeps a kind's counter. Each slot pairs a
 * _data table with a test that fetches one row and compares.
 */
#include "core/document/document_kind.h"
#include "core/document/document_number.h"
#include "core/settings/document_counter.h"

#include <QtTest>

// Declaring Kind as a metatype lets addColumn<Kind> and QFETCH carry it through data rows.
Q_DECLARE_METATYPE(Kind)

class TstArchiveKinds : public QObject
{
    Q_OBJECT

private slots:
    void countText_data();
    void countText();
    void deletionTexts_data();
    void deletionTexts();
    void savedNotice_data();
    void savedNotice();
    void quitNotice_data();
    void quitNotice();
    void reloadQuestions_data();
    void reloadQuestions();
    void kindOfTitle_data();
    void kindOfTitle();
    void nextNumber_data();
    void nextNumber();
    void counters_data();
    void counters();
};

void TstArchiveKinds::countText_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("text");
    // Zero and one have sentences of their own; from two on the count is written in digits with
    // plural words.
    QTest::newRow("quotes, none") << Kind::Devis << 0 << "Aucun devis n'est classé";
    QTest::newRow("quotes, one") << Kind::Devis << 1 << "Un seul devis classé";
    QTest::newRow("quotes, two") << Kind::Devis << 2 << "2 devis classés";
    // Facture is feminine, so its sentences read Aucune, Une and classée(s).
    QTest::newRow("invoices, none") << Kind::Facture << 0 << "Aucune facture n'est classée";
    QTest::newRow("invoices, one") << Kind::Facture << 1 << "Une seule facture classée";
    QTest::newRow("invoices, eleven") << Kind::Facture << 11 << "11 factures classées";
    QTest::newRow("deposit invoices, none") << Kind::FactureAc << 0 << "Aucune facture d'acompte n'est classée";
    QTest::newRow("deposit invoices, one") << Kind::FactureAc << 1 << "Une seule facture d'acompte classée";
    // Above one, FactureAc makes both words plural: factures d'acomptes.
    QTest::newRow("deposit invoices, 12") << Kind::FactureAc << 12 << "12 factures d'acomptes classées";
    QTest::newRow("credit notes, none") << Kind::FactureAv << 0 << "Aucune facture d'avoir n'est classée";
    QTest::newRow("credit notes, one") << Kind::FactureAv << 1 << "Une seule facture d'avoir classée";
    // 10000 is written without a group separator, unlike the money forms.
    QTest::newRow("credit notes, no grouping") << Kind::FactureAv << 10000 << "10000 factures d'avoirs classées";
}

void TstArchiveKinds::countText()
{
    QFETCH(Kind, kind);
    QFETCH(int, rows);
    QFETCH(QString, text);
    QCOMPARE(DocumentKinds::of(kind).countText(rows), text);
}

void TstArchiveKinds::deletionTexts_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("hint");
    // The three invoice kinds share this hint with la; the quote's hint says le. Both keep a CR LF
    // inside and a blank at each end.
    const QString invoiceHint = QStringLiteral(" DOUBLE-clic sur la ligne de votre choix \r\n afin de la SUPPRIMER entièrement ");
    QTest::newRow("quote") << Kind::Devis << "Tambourelle - Supprimer un devis archivé"
                           << "Souhaitez-vous supprimer ce devis archivé avec ses données visibles ci-dessous ?"
                           << " DOUBLE-clic sur la ligne de votre choix \r\n afin de le SUPPRIMER entièrement ";
    QTest::newRow("invoice") << Kind::Facture << "Tambourelle - Supprimer une facture archivée"
                             << "Souhaitez-vous supprimer cette facture archivée avec ses données visibles ci-dessous ?"
                             << invoiceHint;
    QTest::newRow("deposit invoice")
        << Kind::FactureAc << "Tambourelle - Supprimer une facture d'acompte archivée"
        << "Souhaitez-vous supprimer cette facture d'acompte archivée avec ses données visibles ci-dessous ?" << invoiceHint;
    QTest::newRow("credit note") << Kind::FactureAv << "Tambourelle - Supprimer une facture d'avoir archivée"
                                 << "Souhaitez-vous supprimer cette facture d'avoir archivée avec ses données visibles ci-dessous ?"
                                 << invoiceHint;
}

void TstArchiveKinds::deletionTexts()
{
    QFETCH(Kind, kind);
    QFETCH(QString, caption);
    QFETCH(QString, question);
    QFETCH(QString, hint);
    const ArchiveTexts &texts = DocumentKinds::of(kind).archive;
    QCOMPARE(texts.deletionCaption, caption);
    QCOMPARE(texts.deletionQuestion, question);
    QCOMPARE(texts.deletionHint, hint);
}

void TstArchiveKinds::savedNotice_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("text");
    QTest::newRow("quote") << Kind::Devis << "DEVIS N° 2025-03-1 du 5 mars 2025"
                           << "Ce DEVIS N° 2025-03-1 du 5 mars 2025 est enregistré.\r\n\r\nCe document est classé en archives.";
    // The invoice ending is feminine, enregistrée, and names the Journal des Écritures, which the
    // quote's sentence does not.
    const QString invoiceEnd = QStringLiteral(
        " est enregistrée.\r\n\r\nCe document est consultable en Journal des Écritures, mais aussi classé en archives.");
    QTest::newRow("invoice") << Kind::Facture << "FACTURE N° 2025-03-7 du 14 mars 2025"
                             << "Cette FACTURE N° 2025-03-7 du 14 mars 2025" + invoiceEnd;
    QTest::newRow("deposit invoice") << Kind::FactureAc << "FACTURE D'ACOMPTE N° 2025-03-8 du 14 mars 2025"
                                     << "Cette FACTURE D'ACOMPTE N° 2025-03-8 du 14 mars 2025" + invoiceEnd;
    QTest::newRow("credit note") << Kind::FactureAv << "FACTURE D'AVOIR N° 2025-03-9 du 14 mars 2025"
                                 << "Cette FACTURE D'AVOIR N° 2025-03-9 du 14 mars 2025" + invoiceEnd;
    // A heading holding %1 and %2 comes back as written, so no placeholder in it is filled.
    QTest::newRow("a percent sign is text") << Kind::Devis << "DEVIS N° %1 du %2"
                                            << "Ce DEVIS N° %1 du %2 est enregistré.\r\n\r\nCe document est classé en archives.";
}

void TstArchiveKinds::savedNotice()
{
    QFETCH(Kind, kind);
    QFETCH(QString, heading);
    QFETCH(QString, text);
    QCOMPARE(DocumentKinds::of(kind).savedNotice(heading), text);
}

void TstArchiveKinds::quitNotice_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("passes");
    QTest::newRow("quote") << Kind::Devis << 500 << 201;
    QTest::newRow("invoice") << Kind::Facture << 500 << 201;
    QTest::newRow("deposit invoice") << Kind::FactureAc << 500 << 201;
    // Only the credit note differs: width 200 and 501 passes, against 500 and 201 for the others.
    QTest::newRow("credit note") << Kind::FactureAv << 200 << 501;
}

void TstArchiveKinds::quitNotice()
{
    QFETCH(Kind, kind);
    QFETCH(int, width);
    QFETCH(int, passes);
    QCOMPARE(DocumentKinds::of(kind).archive.quitNoticeWidth, width);
    QCOMPARE(DocumentKinds::of(kind).archive.quitNoticePasses, passes);
}

void TstArchiveKinds::reloadQuestions_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("unsaved");
    QTest::addColumn<QString>("replace");
    // The quote only asks to archive; the invoice kinds ask to save and archive into the Journal
    // des Écritures.
    QTest::newRow("quote")
        << Kind::Devis << "Avant de charger ce document sélectionné :\r\n\r\nDésirez-vous archiver le devis en cours de saisie ?"
        << "Souhaitez-vous choisir le document sélectionné afin de l'utiliser à la place du devis en cours de saisie ?";
    QTest::newRow("invoice") << Kind::Facture
                             << "Avant de charger ce document sélectionné :\r\n\r\nDésirez-vous enregistrer et archiver la facture "
                                "en cours de saisie dans le Journal des Écritures ?"
                             << "Souhaitez-vous choisir le document sélectionné afin de l'utiliser à la place de la facture en "
                                "cours de saisie ?";
    QTest::newRow("deposit invoice") << Kind::FactureAc
                                     << "Avant de charger ce document sélectionné :\r\n\r\nDésirez-vous enregistrer et archiver la "
                                        "facture d'acompte en cours de saisie dans le Journal des Écritures ?"
                                     << "Souhaitez-vous choisir le document sélectionné afin de l'utiliser à la place de la "
                                        "facture d'acompte en cours de saisie ?";
    QTest::newRow("credit note") << Kind::FactureAv
                                 << "Avant de charger ce document sélectionné :\r\n\r\nDésirez-vous enregistrer et archiver la "
                                    "facture d'avoir en cours de saisie dans le Journal des Écritures ?"
                                 << "Souhaitez-vous choisir le document sélectionné afin de l'utiliser à la place de la facture "
                                    "d'avoir en cours de saisie ?";
}

void TstArchiveKinds::reloadQuestions()
{
    QFETCH(Kind, kind);
    QFETCH(QString, unsaved);
    QFETCH(QString, replace);
    QCOMPARE(DocumentKinds::of(kind).archive.unsavedQuestion, unsaved);
    QCOMPARE(DocumentKinds::of(kind).archive.replaceQuestion, replace);
}

void TstArchiveKinds::kindOfTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("kind");  // -1: none
    QTest::newRow("quote") << "DEVIS N° 2025-03-1" << int(Kind::Devis);
    QTest::newRow("invoice") << "FACTURE N° 2025-03-7" << int(Kind::Facture);
    QTest::newRow("deposit invoice") << "FACTURE D'ACOMPTE N° 2025-03-7" << int(Kind::FactureAc);
    QTest::newRow("credit note") << "FACTURE D'AVOIR N° 2025-03-7" << int(Kind::FactureAv);
    // The prefix is found anywhere in the title, not only at its start.
    QTest::newRow("prefix anywhere") << "[FACTURE N° 2025-03-7]" << int(Kind::Facture);
    // With two prefixes, the kind earlier in the table wins over the one earlier in the title:
    // Devis beats the leading FACTURE.
    QTest::newRow("the first kind in table order wins") << "FACTURE N° 1 DEVIS N° 2" << int(Kind::Devis);
    // Without "N°" no prefix matches.
    QTest::newRow("no prefix") << "FACTURE 2025-03-7" << -1;
    // Matching is case-sensitive: "Devis N°" is not "DEVIS N°".
    QTest::newRow("case counts") << "Devis N° 1" << -1;
}

void TstArchiveKinds::kindOfTitle()
{
    QFETCH(QString, title);
    QFETCH(int, kind);
    const std::optional<Kind> found = DocumentKinds::ofTitle(title);
    // An empty result becomes -1, so that a missing kind fits the int column.
    QCOMPARE(found ? int(*found) : -1, kind);
}

void TstArchiveKinds::nextNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("next");
    // next adds one up to 32500; next(32500) gives 32500 again, so the number never goes past it.
    QTest::newRow("first") << 1 << 2;
    QTest::newRow("one before the last") << 32499 << 32500;
    QTest::newRow("the last stays") << 32500 << 32500;
}

void TstArchiveKinds::nextNumber()
{
    QFETCH(int, number);
    QFETCH(int, next);
    QCOMPARE(DocumentNumber::next(number), next);
}

void TstArchiveKinds::counters_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Kind>("owner");
    QTest::addColumn<QString>("section");  // of Data.ini, where the counter is kept
    QTest::addColumn<bool>("journaled");
    QTest::newRow("quote") << Kind::Devis << Kind::Devis << "DEVIS" << false;
    QTest::newRow("invoice") << Kind::Facture << Kind::Facture << "FACTURE" << true;
    // Both FactureAc and FactureAv count with the Facture counter and its FACTURE section.
    QTest::newRow("deposit invoice") << Kind::FactureAc << Kind::Facture << "FACTURE" << true;
    QTest::newRow("credit note") << Kind::FactureAv << Kind::Facture << "FACTURE" << true;
}

// Quotes have their counter; the three invoice kinds share the invoices', which Data.ini keeps in
// the FACTURE section, and only they reach the journal.
void TstArchiveKinds::counters()
{
    QFETCH(Kind, kind);
    QFETCH(Kind, owner);
    QFETCH(QString, section);
    QFETCH(bool, journaled);
    // counterOwner maps each invoice kind to Facture and Devis to itself.
    QCOMPARE(DocumentKinds::counterOwner(kind), owner);
    // ownsCounter must hold exactly for a kind that is its own owner.
    QCOMPARE(DocumentKinds::of(kind).ownsCounter(), kind == owner);
    QCOMPARE(DocumentCounter::section(kind), section);
    QCOMPARE(DocumentKinds::of(kind).journaled, journaled);
    // For every kind in the table, two kinds share a counter exactly when both or neither are
    // Devis, so Devis shares only with itself.
    for (const DocumentKind &other : DocumentKinds::all())
        QCOMPARE(DocumentKinds::shareCounter(kind, other.kind), (other.kind == Kind::Devis) == (kind == Kind::Devis));
}

QTEST_GUILESS_MAIN(TstArchiveKinds)
#include "tst_archive_kinds.moc"
