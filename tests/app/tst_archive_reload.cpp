// Reloading an archived document from its list through the real window, the copy of origin
// with the start's date put back afterwards, and the records and answers that stop a reload.

#include "testkit/entry_page_setup.h"
#include "testkit/kind_setup.h"
#include "testkit/test_app.h"
#include "file_size_limit.h"

#include "controls/up_down.h"

#include "archive/archive_page.h"
#include "archive/archiving.h"
#include "archive/clients_page.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/nav_bar.h"
#include "core/records/archive_record.h"
#include "entry/document.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "frame/main_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

namespace {

// In this file a single click on a row is what starts the reload question.
void clickRow(TListBox *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
}

} // namespace

class TestArchiveReload : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void eachKindReloadsWithItsCaptionAndCopyOfOrigin_data();
    void eachKindReloadsWithItsCaptionAndCopyOfOrigin();
    void shortRecordIsRefusedBeforeThePageIsTouched();
    void cancelInTheQuoteQuestionStopsTheReload();
    void unsavedInvoiceIsOfferedFirst_data();
    void unsavedInvoiceIsOfferedFirst();
    void rowChosenWithTheKeyboardReloadsAsAClick();
    void invoiceNotArchivedLeavesTheJournalAsItWas();
};

void TestArchiveReload::eachKindReloadsWithItsCaptionAndCopyOfOrigin_data()
{
    // Adds one row per document kind, named by the kind's code.
    QTest::addColumn<Kind>("kind");
    for (const DocumentKind &kind : DocumentKinds::all())
        QTest::newRow(qPrintable(kind.code)) << kind.kind;
}

void TestArchiveReload::eachKindReloadsWithItsCaptionAndCopyOfOrigin()
{
    QFETCH(Kind, kind);
    const DocumentKind &k = DocumentKinds::of(kind);
    TestApp app;
    // One archived document of the kind is the only row of its list.
    app.writeData(k.archiveFile, archivedRecord(kind));
    QVERIFY(startWith(app, "Devis"));
    // Keeps the date shown at the start, so it can be compared once the copy-of-origin mode has
    // ended.
    const QString today = app.service().lblDate->text();
    app.form()->showPage(Page::archive(kind));
    app.seam().answers = {Ui::Button::Yes};
    clickRow(app.archive(kind).listVisible, 0);

    // Only the load question was shown, and Yes took the document to the entry page.
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - Charger le document sélectionné"});
    QCOMPARE(app.currentPage(), Page::Saisie);
    QCOMPARE(checkedRadios(app), QStringList{KindRadios[int(kind)]});
    QCOMPARE(line(1).edtDescripA->text(), QStringLiteral("Portail"));
    QCOMPARE(line(1).edtDescripB->text(), QStringLiteral("chêne"));
    QCOMPARE(line(1).edtQte->text(), QStringLiteral("2"));
    QCOMPARE(app.clients().edtAdresseClient[1]->text(), QStringLiteral("Atelier Bleu"));
    QCOMPARE(app.entry().edtDivers1->text(), QStringLiteral("OBJET : clôture"));
    // The archived title is built from the kind's title with the 2023-11- numbering and number 3.
    const QString archivedTitle = k.title(QStringLiteral("2023-11-"), 3);
    QCOMPARE(app.entry().lblRefClient->text(), QStringLiteral("ARCHIVE ") + archivedTitle
                                                   + QStringLiteral(" du 14 novembre 2023\u00a0\u00a0-\u00a0\u00a0Atelier Bleu\u00a0\u00a0-\u00a0\u00a012 rue des Lilas"));
    // The page keeps the current numbering.
    QCOMPARE(app.entry().lblNomDocu->text(), k.title(QStringLiteral("2024-03-"), kind == Kind::Devis ? 4 : 7));
    QVERIFY(app.document().bRecord);
    // The copy-of-origin button is found by object name in the navigation bar and is shown after a
    // reload.
    QWidget *copy = app.entry().pnlNav->findChild<QWidget *>(QStringLiteral("btnSaisieCopieDorigine"));
    QVERIFY(!copy->isHidden());

    // The copy of origin takes back the archived title and date...
    app.seam().answers = {Ui::Button::Ok};
    // Called directly rather than through the button, with Ok queued for any question it asks.
    app.entry().CopieDorigine();
    QCOMPARE(app.entry().lblNomDocu->text(), archivedTitle);
    // The archived date replaces the start's date while the mode lasts.
    QCOMPARE(app.service().lblDate->text(), QStringLiteral("14 novembre 2023"));
    QVERIFY(app.entry().inCopyOfOriginMode());
    QCOMPARE(app.seam().notices.last().text, QStringLiteral("Ce document est prêt à être imprimé."));
    // ...until the mode ends: a reload puts the start's date and the current number back.
    app.form()->showPage(Page::archive(kind));
    app.seam().answers = {Ui::Button::Yes};
    clickRow(app.archive(kind).listVisible, 0);
    QVERIFY(!app.entry().inCopyOfOriginMode());
    QCOMPARE(app.service().lblDate->text(), today);
    QCOMPARE(app.entry().lblNomDocu->text(), k.title(QStringLiteral("2024-03-"), kind == Kind::Devis ? 4 : 7));
}

void TestArchiveReload::shortRecordIsRefusedBeforeThePageIsTouched()
{
    TestApp app;
    // This record stops after the client field, so it is shorter than a full record.
    app.writeData(QStringLiteral("Factures.tbq"), "|1| |FACTURE N\xB0 2024-01-1 du 2 janvier 2024| |Dupont|\r\n");
    QVERIFY(startWith(app, "Factu"));
    // A client line is typed beforehand, so the test can prove the refused reload left the page as
    // it was.
    Events::setText(app.clients().edtAdresseClient[1], QStringLiteral("Martin"));
    app.form()->showPage(Page::Factures);
    clickRow(app.archive(Kind::Facture).listVisible, 0);
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.seam().messages.first().caption, QStringLiteral("Tambourelle"));
    // Only an error message appears, and its text begins with the out-of-bounds list index
    // wording.
    QVERIFY(app.seam().messages.first().text.startsWith(QStringLiteral("Indice de liste hors limites (")));
    QCOMPARE(app.clients().edtAdresseClient[1]->text(), QStringLiteral("Martin"));
    // The reference label either stays empty or holds no "ARCHIVE" reference.
    QVERIFY(app.entry().lblRefClient->text().isEmpty() || !app.entry().lblRefClient->text().startsWith(QStringLiteral("ARCHIVE")));
}

void TestArchiveReload::cancelInTheQuoteQuestionStopsTheReload()
{
    TestApp app;
    app.writeData(QStringLiteral("Factures.tbq"), archivedRecord(Kind::Facture));
    QVERIFY(startWith(app, "Devis"));
    // Puts an unsaved quote on the page: a client, a description, and bRecord cleared.
    putClient();
    Events::setText(line(1).edtDescripA, QStringLiteral("Devis en cours"));
    app.document().bRecord = false;
    app.form()->showPage(Page::Factures);
    // Yes to saving the quote first, then Cancel in the quote's own question.
    app.seam().answers = {Ui::Button::Yes, Ui::Button::Cancel};
    clickRow(app.archive(Kind::Facture).listVisible, 0);
    // Two questions come in order: the document-in-progress question, then the quote filing
    // question, where Cancel stops everything.
    QCOMPARE(app.seam().captions(), QStringList({"Tambourelle - DOCUMENT EN COURS", "Tambourelle - Classement devis"}));
    QCOMPARE(line(1).edtDescripA->text(), QStringLiteral("Devis en cours"));
    QVERIFY(!app.document().bRecord);
    QCOMPARE(checkedRadios(app), QStringList{"rbDevis"});
    // The page keeps its quote unsaved with rbDevis checked, and the quote archive stays empty.
    QCOMPARE(app.readData(QStringLiteral("Devis.tbq")), QByteArray());
}

void TestArchiveReload::unsavedInvoiceIsOfferedFirst_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("question");
    QTest::addColumn<Ui::Button>("answer");
    // The expected question is before + the kind's article and name + after.
    const QString before = QStringLiteral("Avant de charger ce document sélectionné :\r\n\r\nDésirez-vous enregistrer et archiver ");
    const QString after = QStringLiteral(" en cours de saisie dans le Journal des Écritures ?");
    const std::pair<Kind, QString> kinds[] = {{Kind::Facture, QStringLiteral("la facture")},
                                              {Kind::FactureAc, QStringLiteral("la facture d'acompte")},
                                              {Kind::FactureAv, QStringLiteral("la facture d'avoir")}};
    // Three invoice kinds times three answers give nine rows.
    for (const auto &[kind, name] : kinds)
        for (const auto &[answerName, answer] : {std::pair{"yes", Ui::Button::Yes}, std::pair{"no", Ui::Button::No},
                                                 std::pair{"cancel", Ui::Button::Cancel}})
            QTest::newRow(qPrintable(DocumentKinds::of(kind).code + QStringLiteral(", ") + QLatin1String(answerName)))
                << kind << before + name + after << answer;
}

// An unsaved invoice of any kind on the page and a click in the quote list: Yes journals and
// archives the invoice, then loads the quote; No loads it without saving; Cancel keeps the page.
void TestArchiveReload::unsavedInvoiceIsOfferedFirst()
{
    QFETCH(Kind, kind);
    QFETCH(QString, question);
    QFETCH(Ui::Button, answer);
    const DocumentKind &k = DocumentKinds::of(kind);
    TestApp app;
    const QByteArray quote = archivedRecord(Kind::Devis);
    app.writeData(QStringLiteral("Devis.tbq"), quote);
    QVERIFY(startWith(app, "Devis"));
    writeUnsaved(app, kind);
    // The unsaved invoice's title and the journal's bytes are taken before the click. The journal
    // size later isolates what the click appended.
    const QString title = app.entry().lblNomDocu->text();
    const QByteArray journal = app.readData(QStringLiteral("Journal.txt"));
    app.form()->showPage(Page::Devis);
    app.seam().answers = {answer};
    clickRow(app.archive(Kind::Devis).listVisible, 0);

    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - DOCUMENT EN COURS"));
    QCOMPARE(box.text, question);
    QCOMPARE(box.icon, Ui::Icon::Warning);
    QCOMPARE(box.buttons, Ui::Button::Yes | Ui::Button::No | Ui::Button::Cancel);
    // The clicked record is kept whatever the answer.
    QCOMPARE(app.service().edt_LIGNE_COMMUNE->text(), app.archive(Kind::Devis).edtMem->text());
    // The common line holds the clicked record's text. Its cp1252 bytes plus CRLF equal the quote
    // file.
    QCOMPARE(cp1252(app.service().edt_LIGNE_COMMUNE->text()) + "\r\n", quote);
    QCOMPARE(app.form()->archiving->TypeArchiveChoisie, QStringLiteral("Devis"));

    const bool saved = answer == Ui::Button::Yes;
    const QByteArray record = app.readData(k.archiveFile);
    // Only Yes archives the invoice under number 7 with its title, and the file then holds exactly
    // one line.
    QCOMPARE(record.startsWith(cp1252(QStringLiteral("|7| |") + title + QStringLiteral(" du "))), saved);
    QCOMPARE(record.count("\r\n"), saved ? 1 : 0);
    const QByteArray entry = app.readData(QStringLiteral("Journal.txt")).mid(journal.size());
    QCOMPARE(entry.startsWith(cp1252(title + QStringLiteral(" du "))), saved);
    // The invoice counter moves from 7 to 8 only when the invoice was saved, and only then does
    // one notice appear.
    QCOMPARE(app.control<TUpDown>("UpDownFacture")->position(), saved ? 8 : 7);
    QCOMPARE(app.seam().notices.size(), saved ? 1 : 0);
    // With Cancel the Devis page stays in front, and the invoice, its kind, its title and its
    // unsaved state all remain.
    if (answer == Ui::Button::Cancel) {
        QCOMPARE(app.currentPage(), Page::Devis);
        QCOMPARE(line(1).edtDescripA->text(), QStringLiteral("Portail | côté rue"));
        QCOMPARE(checkedRadios(app), QStringList{KindRadios[int(kind)]});
        QCOMPARE(app.entry().lblNomDocu->text(), title);
        QVERIFY(!app.document().bRecord);
        return;
    }
    // The archived quote on the page, under the quote's current number.
    QCOMPARE(app.currentPage(), Page::Saisie);
    QCOMPARE(line(1).edtDescripA->text(), QStringLiteral("Portail"));
    QCOMPARE(checkedRadios(app), QStringList{"rbDevis"});
    // The quote takes the current quote number 4, while the reference still shows the archived
    // 2023-11-3.
    QCOMPARE(app.entry().lblNomDocu->text(), QStringLiteral("DEVIS N° 2024-03-4"));
    QVERIFY(app.entry().lblRefClient->text().startsWith(QStringLiteral("ARCHIVE DEVIS N° 2023-11-3 du 14 novembre 2023")));
    QVERIFY(app.document().bRecord);
}

// A row chosen with the arrow keys reloads as a click does; a row found by the search does not,
// and in "Supprimer" mode the keys reload nothing.
void TestArchiveReload::rowChosenWithTheKeyboardReloadsAsAClick()
{
    TestApp app;
    QByteArray quotes = archivedRecord(Kind::Devis);
    // The second quote is a copy whose description is changed and whose number goes from 3 to 4.
    // Both lines are in the file.
    quotes += QByteArray(quotes).replace("Portail", "Barriere").replace("|3| |", "|4| |");
    app.writeData(QStringLiteral("Devis.tbq"), quotes);
    QVERIFY(startWith(app, "Devis"));
    markSaved();
    app.form()->showPage(Page::Devis);
    TListBox *list = app.archive(Kind::Devis).listVisible;
    QCOMPARE(list->count(), 2);
    // No answers the question a click asks; the page is not reloaded.
    app.seam().answers = {Ui::Button::No};
    clickRow(list, 0);
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - Charger le document sélectionné"});

    // The search selects the second row without a question.
    typeKeys(app.archive(Kind::Devis).edtRecherche, QStringLiteral("barr"));
    // The search moves the selection to row 1 without a new message: there is still only one.
    QCOMPARE(list->selectedRow(), 1);
    QCOMPARE(app.seam().messages.size(), 1);

    // The Up key goes back to the first row: the question, then that document.
    app.seam().answers = {Ui::Button::Yes};
    // Moving up with a key asks the load question, and Yes reloads row 0 onto the entry page.
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->selectedRow(), 0);
    QCOMPARE(app.seam().messages.size(), 2);
    QCOMPARE(app.seam().messages.last().caption, QStringLiteral("Tambourelle - Charger le document sélectionné"));
    QCOMPARE(app.currentPage(), Page::Saisie);
    QCOMPARE(line(1).edtDescripA->text(), QStringLiteral("Portail"));

    // In "Supprimer" mode a key that moves the row asks nothing and deletes nothing.
    app.form()->showPage(Page::Devis);
    // Clicked as a user would, so "Supprimer" mode is set through the radio button.
    QTest::mouseClick(app.archive(Kind::Devis).rbSuppr, Qt::LeftButton);
    QVERIFY(app.archive(Kind::Devis).rbSuppr->isChecked());
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->selectedRow(), 1);
    QCOMPARE(app.seam().messages.size(), 2);
    // The Down key moves the selection, but no message appears and the file keeps both quotes.
    QCOMPARE(app.readData(QStringLiteral("Devis.tbq")), quotes);
}

// The unsaved invoice offered first cannot be archived (a full disk): the error is reported, the
// journal keeps the bytes it had, nothing is loaded and the page stays unsaved.
void TestArchiveReload::invoiceNotArchivedLeavesTheJournalAsItWas()
{
    TestApp app;
    app.writeData(QStringLiteral("Devis.tbq"), archivedRecord(Kind::Devis));
    QByteArray invoices;
    // Ten invoices give the invoice file a known size for the limit below.
    for (int i = 0; i < 10; ++i)
        invoices += archivedRecord(Kind::Facture);
    app.writeData(QStringLiteral("Factures.tbq"), invoices);
    const QByteArray journal = "FACTURE N\xB0 2024-02-1 du 01/02/2024\r\n";
    app.writeData(QStringLiteral("Journal.txt"), journal);
    QVERIFY(startWith(app, "Devis"));
    writeUnsaved(app, Kind::Facture);
    app.form()->showPage(Page::Devis);
    app.seam().answers = {Ui::Button::Yes};
    {
        // The limit sits 100 bytes above the invoice file, and the object lives only in this
        // block. Here, saving the unsaved invoice before loading the quote fails.
        const FileSizeLimit full(invoices.size() + 100);
        // The check confirms the limit took effect, so the failure seen comes from it.
        QVERIFY(full.isActive());
        clickRow(app.archive(Kind::Devis).listVisible, 0);
    }
    // Two messages appear: the document-in-progress question, then the write error.
    QCOMPARE(app.seam().messages.size(), 2);
    QVERIFY(app.seam().messages.last().text.startsWith(QStringLiteral("Impossible d'écrire dans le fichier")));
    // The invoice file, the journal and the invoice counter keep their earlier values.
    QCOMPARE(app.readData(QStringLiteral("Factures.tbq")), invoices);
    QCOMPARE(app.readData(QStringLiteral("Journal.txt")), journal);
    QCOMPARE(app.control<TUpDown>("UpDownFacture")->position(), 7);
    // The unsaved invoice is still on the page, and no notice was given.
    QCOMPARE(line(1).edtDescripA->text(), QStringLiteral("Portail | côté rue"));
    QVERIFY(!app.document().bRecord);
    QVERIFY(app.seam().notices.isEmpty());
}

// The class is declared in this file, so the moc output is included here. QTEST_MAIN runs every
// private slot.
QTEST_MAIN(TestArchiveReload)
#include "tst_archive_reload.moc"
