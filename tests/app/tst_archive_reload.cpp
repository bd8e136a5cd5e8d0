// Reloading an archived document from its list through the real window, the copy of origin
// with the start's date put back afterwards, and the records and answers that stop a reload.

#include "testkit/entry_page_setup.h"
#include "testkit/kind_setup.h"
#include "testkit/test_app.h"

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

QByteArray archived(Kind kind)
{
    ArchiveRecord::Snapshot snapshot;
    snapshot.number = 3;
    snapshot.title = DocumentKinds::of(kind).title(QStringLiteral("2023-11-"), 3);
    snapshot.date = QStringLiteral("14 novembre 2023");
    snapshot.page.client = {"Atelier Bleu", "12 rue des Lilas", "69001 Lyon", "", "", ""};
    snapshot.page.lines[0] = {QStringLiteral("Portail"), QStringLiteral("chêne"), QStringLiteral("2"), QStringLiteral("m"),
                              QStringLiteral("60,00")};
    snapshot.page.object = QStringLiteral("OBJET : clôture");
    return cp1252(ArchiveRecord::line(snapshot)) + "\r\n";
}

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
};

void TestArchiveReload::eachKindReloadsWithItsCaptionAndCopyOfOrigin_data()
{
    QTest::addColumn<Kind>("kind");
    for (const DocumentKind &kind : DocumentKinds::all())
        QTest::newRow(qPrintable(kind.code)) << kind.kind;
}

void TestArchiveReload::eachKindReloadsWithItsCaptionAndCopyOfOrigin()
{
    QFETCH(Kind, kind);
    const DocumentKind &k = DocumentKinds::of(kind);
    TestApp app;
    app.writeData(k.archiveFile, archived(kind));
    QVERIFY(startWith(app, "Devis"));
    const QString today = app.service().lblDate->text();
    app.form()->showPage(Page::archive(kind));
    app.seam().answers = {Ui::Button::Yes};
    clickRow(app.archive(kind).listVisible, 0);

    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - Charger le document sélectionné"});
    QCOMPARE(app.currentPage(), Page::Saisie);
    QCOMPARE(checkedRadios(app), QStringList{KindRadios[int(kind)]});
    QCOMPARE(line(1).edtDescripA->text(), QStringLiteral("Portail"));
    QCOMPARE(line(1).edtDescripB->text(), QStringLiteral("chêne"));
    QCOMPARE(line(1).edtQte->text(), QStringLiteral("2"));
    QCOMPARE(app.clients().edtAdresseClient[1]->text(), QStringLiteral("Atelier Bleu"));
    QCOMPARE(app.entry().edtDivers1->text(), QStringLiteral("OBJET : clôture"));
    const QString archivedTitle = k.title(QStringLiteral("2023-11-"), 3);
    QCOMPARE(app.entry().lblRefClient->text(), QStringLiteral("ARCHIVE ") + archivedTitle
                                                   + QStringLiteral(" du 14 novembre 2023\u00a0\u00a0-\u00a0\u00a0Atelier Bleu\u00a0\u00a0-\u00a0\u00a012 rue des Lilas"));
    // The page keeps the current numbering.
    QCOMPARE(app.entry().lblNomDocu->text(), k.title(QStringLiteral("2024-03-"), kind == Kind::Devis ? 4 : 7));
    QVERIFY(app.document().bRecord);
    QWidget *copy = app.entry().pnlNav->findChild<QWidget *>(QStringLiteral("btnSaisieCopieDorigine"));
    QVERIFY(!copy->isHidden());

    // The copy of origin takes back the archived title and date...
    app.seam().answers = {Ui::Button::Ok};
    app.entry().CopieDorigine();
    QCOMPARE(app.entry().lblNomDocu->text(), archivedTitle);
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
    app.writeData(QStringLiteral("Factures.tbq"), "|1| |FACTURE N\xB0 2024-01-1 du 2 janvier 2024| |Dupont|\r\n");
    QVERIFY(startWith(app, "Factu"));
    Events::setText(app.clients().edtAdresseClient[1], QStringLiteral("Martin"));
    app.form()->showPage(Page::Factures);
    clickRow(app.archive(Kind::Facture).listVisible, 0);
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.seam().messages.first().caption, QStringLiteral("Tambourelle"));
    QVERIFY(app.seam().messages.first().text.startsWith(QStringLiteral("Indice de liste hors limites (")));
    QCOMPARE(app.clients().edtAdresseClient[1]->text(), QStringLiteral("Martin"));
    QVERIFY(app.entry().lblRefClient->text().isEmpty() || !app.entry().lblRefClient->text().startsWith(QStringLiteral("ARCHIVE")));
}

void TestArchiveReload::cancelInTheQuoteQuestionStopsTheReload()
{
    TestApp app;
    app.writeData(QStringLiteral("Factures.tbq"), archived(Kind::Facture));
    QVERIFY(startWith(app, "Devis"));
    putClient();
    Events::setText(line(1).edtDescripA, QStringLiteral("Devis en cours"));
    app.document().bRecord = false;
    app.form()->showPage(Page::Factures);
    // Yes to saving the quote first, then Cancel in the quote's own question.
    app.seam().answers = {Ui::Button::Yes, Ui::Button::Cancel};
    clickRow(app.archive(Kind::Facture).listVisible, 0);
    QCOMPARE(app.seam().captions(), QStringList({"Tambourelle - DOCUMENT EN COURS", "Tambourelle - Classement devis"}));
    QCOMPARE(line(1).edtDescripA->text(), QStringLiteral("Devis en cours"));
    QVERIFY(!app.document().bRecord);
    QCOMPARE(checkedRadios(app), QStringList{"rbDevis"});
    QCOMPARE(app.readData(QStringLiteral("Devis.tbq")), QByteArray());
}

QTEST_MAIN(TestArchiveReload)
#include "tst_archive_reload.moc"
