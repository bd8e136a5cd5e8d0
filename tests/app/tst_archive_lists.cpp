// The archive lists of the running program: their load at the start with the counts, the search
// of the four tabs, the deletion of a saved document in "Supprimer" mode, and the hidden views of
// the raw records with their access codes.

#include "testkit/test_app.h"

#include "archive/archive_page.h"
#include "archive/archiving.h"
#include "archive/service_views.h"
#include "controls/list_box.h"
#include "core/records/archive_record.h"
#include "frame/main_form.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// A saved document of that number, its client and its first line's description given.
QByteArray record(const QString &prefix, int number, const QString &client, const QString &description = QStringLiteral("Portail"))
{
    // Fills only the number, title, date, first client line and first item line of a snapshot.
    // ArchiveRecord::line serialises it, cp1252 turns it into bytes and CRLF ends it, which is the
    // byte form the tests write to the archive files and compare against. For example, prefix P
    // and number 3 give the title P + "2024-03-3".
    ArchiveRecord::Snapshot snapshot;
    snapshot.number = number;
    snapshot.title = prefix + QStringLiteral("2024-03-") + QString::number(number);
    snapshot.date = QStringLiteral("5 mars 2024");
    snapshot.page.client[0] = client;
    snapshot.page.lines[0] = {description, QString(), QStringLiteral("1"), QStringLiteral("Unit"), QStringLiteral("10,00")};
    return cp1252(ArchiveRecord::line(snapshot)) + "\r\n";
}

// Documents 1 to n in saving order.
QByteArray archiveOf(Kind kind, int n)
{
    // Appends documents 1 to n, each with the client "Client <number>". When n is 0 the result is
    // an empty byte array, and the start then shows the zero wording of the count.
    QByteArray bytes;
    for (int number = 1; number <= n; ++number)
        bytes += record(DocumentKinds::of(kind).titlePrefix, number, QStringLiteral("Client %1").arg(number));
    return bytes;
}

void doubleClickRow(TListBox *list, int row)
{
    // Gets the row's rectangle in viewport coordinates; both mouse calls aim at its centre.
    const QRect area = list->visualRect(list->model()->index(row, 0));
    // The plain click selects the row before the double click arrives on the same point, as a
    // user's first click would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, area.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, area.center());
}

} // namespace

// Each slot builds its own TestApp over fresh data files, so no state carries from one test to the
// next.
class TestArchiveLists : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void startListsEachArchiveInRecordOrderWithItsCount_data();
    void startListsEachArchiveInRecordOrderWithItsCount();
    void horizontalRangeIsTheWidestRowAtStart();
    void deletionRewritesTheFileInListOrderWithoutTheRow();
    void deletionInSelectionModeOrAnsweredNoKeepsTheFile();
    void deletionThatCannotWriteKeepsFileAndLists();
    void searchSelectsTheFirstRowHoldingTheText_data();
    void searchSelectsTheFirstRowHoldingTheText();
    void listViewShowsOnlyWithItsCode();
    void serviceHeaderShowsOnlyWithItsCode();
    void serviceHeaderLeavesThePageInFrontUntilClicked();
    void serviceHeaderStandsAloneOnItsBar();
    void codesComeFromDataIni();
};

// Pairs a kind and a document count with the exact label the start must show. Zero, one and
// several each have their own wording, and the agreement of that wording differs by kind, for
// example "classé" for quotes against "classée" for deposit invoices.
void TestArchiveLists::startListsEachArchiveInRecordOrderWithItsCount_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("documents");
    QTest::addColumn<QString>("count");
    QTest::newRow("no quote") << Kind::Devis << 0 << "Aucun devis n'est classé";
    QTest::newRow("one quote") << Kind::Devis << 1 << "Un seul devis classé";
    QTest::newRow("12 invoices") << Kind::Facture << 12 << "12 factures classées";
    QTest::newRow("one deposit invoice") << Kind::FactureAc << 1 << "Une seule facture d'acompte classée";
    QTest::newRow("2 credit notes") << Kind::FactureAv << 2 << "2 factures d'avoirs classées";
    QTest::newRow("no credit note") << Kind::FactureAv << 0 << "Aucune facture d'avoir n'est classée";
}

void TestArchiveLists::startListsEachArchiveInRecordOrderWithItsCount()
{
    QFETCH(Kind, kind);
    QFETCH(int, documents);
    QFETCH(QString, count);
    TestApp app;
    const DocumentKind &k = DocumentKinds::of(kind);
    // Writes the archive file before the start, so the lists are filled from it when the program
    // loads.
    app.writeData(k.archiveFile, archiveOf(kind, documents));
    QVERIFY(app.start());
    ArchivePage &page = app.archive(kind);
    // The count label is compared as a whole string, so a wrong singular, plural or agreement
    // fails here.
    QCOMPARE(page.lblNbr->text(), count);
    // Both lists hold one row per record: the visible list holds the formatted row and the hidden
    // list holds the raw line.
    QCOMPARE(page.listVisible->count(), documents);
    QCOMPARE(page.listHidden->count(), documents);
    if (documents == 12) {
        // Sorted as texts: 1, 10, 11, 12, 2 ...; the visible row without bars, the hidden one raw.
        QVERIFY(page.listVisible->item(1).startsWith(QStringLiteral("10 FACTURE N° 2024-03-10 du 5 mars 2024 Client 10 ")));
        QVERIFY(page.listVisible->item(4).startsWith(QStringLiteral("2 FACTURE N° 2024-03-2 ")));
        QVERIFY(page.listHidden->item(1).startsWith(QStringLiteral("|10| |FACTURE N° 2024-03-10 du 5 mars 2024| |Client 10|")));
    }
    // A normal start, even with an empty archive, shows no message box.
    QVERIFY(app.seam().messages.isEmpty());
}

// The list's horizontal range is the widest row of the archive as the start read it, measured
// when its page shows: a row deleted afterwards leaves it as it was.
void TestArchiveLists::horizontalRangeIsTheWidestRowAtStart()
{
    TestApp app;
    const QString prefix = DocumentKinds::of(Kind::Facture).titlePrefix;
    // Repeating the client text 12 times makes document 2 far wider than the viewport, so a
    // horizontal range is needed.
    const QString wide = QStringLiteral("Établissements Mâcon-Villages — ").repeated(12);
    app.writeData(QStringLiteral("Factures.tbq"),
                  record(prefix, 1, QStringLiteral("Atelier Bleu")) + record(prefix, 2, wide) + record(prefix, 3, QStringLiteral("Dupont")));
    QVERIFY(app.start());
    // The range is measured only when the page shows, so the page is brought up and the test waits
    // until the list is visible.
    app.form()->showPage(Page::Factures);
    TListBox *list = app.archive(Kind::Facture).listVisible;
    QTRY_VERIFY(list->isVisible());
    // Row 1 is document 2, because "1", "2", "3" sort the same as texts. Its pixel width is the
    // widest row.
    const int widest = list->fontMetrics().horizontalAdvance(list->item(1));
    QVERIFY(list->item(1).contains(wide));
    // The maximum is the part of the widest row that does not fit. For example, a 2000 px row in a
    // 400 px viewport gives 1600.
    QCOMPARE(list->horizontalScrollBar()->maximum(), widest - list->viewport()->width());
    QVERIFY(list->horizontalScrollBar()->isVisible());

    app.archive(Kind::Facture).rbSuppr->click();
    // The answer is queued before the double click, because the deletion question takes its reply
    // from the seam's answers.
    app.seam().answers = {Ui::Button::Yes};
    doubleClickRow(list, 1);
    QCOMPARE(list->count(), 2);
    // With the wide row gone and two rows left, the maximum still equals the value measured at the
    // start.
    QCOMPARE(list->horizontalScrollBar()->maximum(), widest - list->viewport()->width());
}

void TestArchiveLists::deletionRewritesTheFileInListOrderWithoutTheRow()
{
    TestApp app;
    app.writeData(QStringLiteral("Factures.tbq"), archiveOf(Kind::Facture, 12));
    QVERIFY(app.start());
    app.form()->showPage(Page::Factures);
    ArchivePage &page = app.archive(Kind::Facture);
    page.rbSuppr->click();
    app.seam().answers = {Ui::Button::Yes};
    doubleClickRow(page.listVisible, 1);  // document 10

    // Exactly one question box is shown before the file is rewritten.
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Supprimer une facture archivée"));
    QVERIFY(box.text.startsWith(QStringLiteral("Souhaitez-vous supprimer cette facture archivée avec ses données visibles ci-dessous ?\r\n\r\n10 FACTURE N° 2024-03-10 ")));
    QCOMPARE(box.icon, Ui::Icon::Question);
    QCOMPARE(box.buttons, Ui::Button::Yes | Ui::Button::No);
    // The expected file follows the list's text order, not the saving order: 1, 11, 12, 2 … 9,
    // with document 10 removed. This proves the rewrite writes the list back rather than filtering
    // the original file.
    QByteArray expected;
    for (int number : {1, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9})
        expected += record(QStringLiteral("FACTURE N° "), number, QStringLiteral("Client %1").arg(number));
    QCOMPARE(app.readData(QStringLiteral("Factures.tbq")), expected);
    QCOMPARE(page.lblNbr->text(), QStringLiteral("11 factures classées"));
    QCOMPARE(page.listVisible->count(), 11);
    // The seam records the sounds in the order they play: one cue for the question, one for the
    // deletion.
    QCOMPARE(app.seam().cues, QStringList({cuePath(Cue::Son001), cuePath(Cue::Son011)}));

    // Down to one document, then none.
    for (int left = 10; left >= 0; --left) {
        app.seam().answers = {Ui::Button::Yes};
        doubleClickRow(page.listVisible, 0);
        QCOMPARE(page.listVisible->count(), left);
    }
    // With no row left, the label switches to its zero wording and reading the file gives no
    // bytes.
    QCOMPARE(page.lblNbr->text(), QStringLiteral("Aucune facture n'est classée"));
    QCOMPARE(app.readData(QStringLiteral("Factures.tbq")), QByteArray());
}

void TestArchiveLists::deletionInSelectionModeOrAnsweredNoKeepsTheFile()
{
    TestApp app;
    const QByteArray file = archiveOf(Kind::Devis, 3);
    app.writeData(QStringLiteral("Devis.tbq"), file);
    QVERIFY(app.start());
    app.form()->showPage(Page::Devis);
    ArchivePage &page = app.archive(Kind::Devis);
    page.listVisible->selectRow(0);
    // The handler is called directly while the default "Sélectionner" mode is set, and no question
    // follows.
    app.form()->archiving->ListBoxVisibleDblClick(Kind::Devis);  // "Sélectionner" mode
    QVERIFY(app.seam().messages.isEmpty());
    page.rbSuppr->click();
    app.seam().answers = {Ui::Button::No};
    // In "Supprimer" mode the question is still asked, but No leaves the file byte for byte and
    // keeps the count at 3.
    doubleClickRow(page.listVisible, 2);
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.readData(QStringLiteral("Devis.tbq")), file);
    QCOMPARE(page.lblNbr->text(), QStringLiteral("3 devis classés"));
}

void TestArchiveLists::deletionThatCannotWriteKeepsFileAndLists()
{
    TestApp app;
    const QByteArray file = archiveOf(Kind::FactureAv, 3);
    app.writeData(QStringLiteral("FacturesAv.tbq"), file);
    QVERIFY(app.start());
    // The file is made read-only after the start, so the start can read it but the rewrite after
    // Yes cannot write.
    QFile::setPermissions(app.dataPath(QStringLiteral("FacturesAv.tbq")), QFile::ReadOwner);
    app.form()->showPage(Page::FacturesAv);
    ArchivePage &page = app.archive(Kind::FactureAv);
    page.rbSuppr->click();
    app.seam().answers = {Ui::Button::Yes};
    doubleClickRow(page.listVisible, 0);
    // Two messages appear: the deletion question, then an error box with the bare caption and the
    // Error icon.
    QCOMPARE(app.seam().messages.size(), 2);
    QCOMPARE(app.seam().messages.last().caption, QStringLiteral("Tambourelle"));
    QCOMPARE(app.seam().messages.last().icon, Ui::Icon::Error);
    QCOMPARE(app.readData(QStringLiteral("FacturesAv.tbq")), file);
    QCOMPARE(page.listVisible->count(), 3);
    // The Son011 cue, heard after a successful deletion, is not played when the write fails.
    QVERIFY(!app.seam().cues.contains(cuePath(Cue::Son011)));
}

void TestArchiveLists::searchSelectsTheFirstRowHoldingTheText_data()
{
    QTest::addColumn<Kind>("kind");
    // Adds one row per document kind, named by the kind's code.
    for (const DocumentKind &kind : DocumentKinds::all())
        QTest::newRow(qPrintable(kind.code)) << kind.kind;
}

void TestArchiveLists::searchSelectsTheFirstRowHoldingTheText()
{
    QFETCH(Kind, kind);
    const QString prefix = DocumentKinds::of(kind).titlePrefix;
    // 10 000 documents; the only two that name Dupont are near the end of the list order.
    QByteArray file;
    // Only documents 9998 and 9999 carry the upper-case client, and only 9999 carries the accented
    // description.
    for (int number = 1; number <= 10000; ++number)
        file += record(prefix, number, number == 9998 || number == 9999 ? QStringLiteral("Éts DUPONT") : QStringLiteral("Martin"),
                       number == 9999 ? QStringLiteral("Vérification") : QStringLiteral("Portail"));
    TestApp app;
    app.writeData(DocumentKinds::of(kind).archiveFile, file);
    QVERIFY(app.start());
    ArchivePage &page = app.archive(kind);
    // Looks up where document 9998 lands in the text-sorted list. The anchored pattern with its
    // trailing space matches only that number.
    const int first = page.listVisible->items().indexOf(QRegularExpression(QStringLiteral("^9998 .*")));
    // A row above 0 rules out a search that merely keeps or falls back to the first row.
    QVERIFY(first > 0);

    // A lower-case query finds the upper-case client, so the match ignores case. It lands on 9998,
    // the first of the two matching rows in list order.
    QTest::keyClicks(page.edtRecherche, QStringLiteral("dupont"));
    QCOMPARE(page.listVisible->selectedRow(), first);
    // An accented text matches its upper case; a text that no row holds leaves the selection.
    page.edtRecherche->clear();
    QTest::keyClicks(page.edtRecherche, QStringLiteral("v"));
    // The é is sent as its own key, between the two plain runs of text, so the field reads
    // "vérif".
    QTest::keyClick(page.edtRecherche, Qt::Key_Eacute);
    QTest::keyClicks(page.edtRecherche, QStringLiteral("rif"));
    QVERIFY(page.listVisible->item(page.listVisible->selectedRow()).startsWith(QStringLiteral("9999 ")));
    const int kept = page.listVisible->selectedRow();
    // The appended text makes "vérifzzz", which no row holds, and the previous selection stays as
    // it was.
    QTest::keyClicks(page.edtRecherche, QStringLiteral("zzz"));
    QCOMPARE(page.listVisible->selectedRow(), kept);
    // Searching is no click: nothing was reloaded.
    QVERIFY(app.seam().messages.isEmpty());
}

void TestArchiveLists::listViewShowsOnlyWithItsCode()
{
    TestApp app;
    QVERIFY(app.start());
    ArchivePage &page = app.archive(Kind::Devis);
    app.form()->showPage(Page::Devis);
    // The three texts answer three code prompts in turn: the first is refused, since it differs
    // from the third only in letter case, the empty second is refused, and the third is accepted.
    app.seam().typedTexts = {QStringLiteral("morvanoD"), QString(), QStringLiteral("MorvanoD")};
    for (int refused = 1; refused <= 2; ++refused) {
        page.btnHidden->click();
        QVERIFY(page.listHidden->isHidden());
        QVERIFY(page.edtMem->isHidden());
        // Each refusal plays Son004 once more and leaves both hidden controls hidden.
        QCOMPARE(app.seam().cues.count(cuePath(Cue::Son004)), refused);
    }
    page.btnHidden->click();
    QVERIFY(!page.listHidden->isHidden());
    QVERIFY(!page.edtMem->isHidden());
    // All three prompts carry the caption "CTRL".
    QCOMPARE(app.seam().textCaptions, QStringList({"CTRL", "CTRL", "CTRL"}));
    // A second click hides them without asking.
    page.btnHidden->click();
    QVERIFY(page.listHidden->isHidden());
    // Hiding asks for nothing: the number of prompts stays at 3.
    QCOMPARE(app.seam().textCaptions.size(), 3);
}

void TestArchiveLists::serviceHeaderShowsOnlyWithItsCode()
{
    TestApp app;
    QVERIFY(app.start());
    app.form()->showPage(Page::Journal);
    QTabWidget *pages = app.form()->PageCrtl;
    QToolButton *button = app.form()->serviceViews->btnHiddenService;
    // The first text differs from the accepted second one only by a trailing space, and the third
    // is wrong.
    app.seam().typedTexts = {QStringLiteral("MorvanoS "), QStringLiteral("MorvanoS"), QStringLiteral("faux")};
    button->click();
    // The refused code leaves the tab header hidden.
    QVERIFY(pages->tabBar()->isHidden());
    button->click();
    QVERIFY(!pages->tabBar()->isHidden());
    // Once the code is accepted, the header shows the Service tab but not the Journal tab, and
    // Journal remains the current page.
    QVERIFY(pages->isTabVisible(Page::Service));
    QVERIFY(!pages->isTabVisible(Page::Journal));
    QCOMPARE(app.currentPage(), Page::Journal);
    // Asked at every click; a wrong code leaves the header.
    button->click();
    // The third click prompts again even though the header already shows. Its wrong code neither
    // hides the header nor goes unheard: the two refusals give two Son004 cues.
    QCOMPARE(app.seam().textCaptions.size(), 3);
    QVERIFY(!pages->tabBar()->isHidden());
    QCOMPARE(app.seam().cues.count(cuePath(Cue::Son004)), 2);
}

void TestArchiveLists::serviceHeaderLeavesThePageInFrontUntilClicked()
{
    TestApp app;
    QVERIFY(app.start());
    app.form()->showPage(Page::Journal);
    QTabWidget *pages = app.form()->PageCrtl;
    QWidget *journal = pages->widget(Page::Journal);
    QWidget *service = pages->widget(Page::Service);
    // Looks up the navigation bar by its object name so that its visibility can be checked.
    QWidget *bar = app.control<QWidget>(QStringLiteral("Panel1"));
    app.seam().typedTexts = {QStringLiteral("MorvanoS")};
    app.form()->serviceViews->btnHiddenService->click();

    // The Journal page stays drawn in front, its navigation bar included.
    QTabBar *header = pages->tabBar();
    QVERIFY(header->isVisible());
    QCOMPARE(pages->currentWidget(), journal);
    QVERIFY(journal->isVisible());
    QVERIFY(bar->isVisible());
    QVERIFY(!service->isVisible());

    // A click on the header brings the SERVICE page to the front.
    QTest::mouseClick(header, Qt::LeftButton, {}, header->tabRect(Page::Service).center());
    QCOMPARE(app.currentPage(), Page::Service);
    QCOMPARE(pages->currentWidget(), service);
    QVERIFY(service->isVisible());
    QVERIFY(!journal->isVisible());
}

void TestArchiveLists::serviceHeaderStandsAloneOnItsBar()
{
    TestApp app;
    QVERIFY(app.start());
    app.form()->showPage(Page::Journal);
    app.seam().typedTexts = {QStringLiteral("MorvanoS")};
    app.form()->serviceViews->btnHiddenService->click();
    QTabBar *header = app.form()->PageCrtl->tabBar();
    // Whichever page is in front with its header hidden, the bar above the SERVICE header is the
    // plain background, from its top down to the header's own frame.
    for (Page::Index page : {Page::Journal, Page::Saisie, Page::Clients, Page::Devis}) {
        app.form()->showPage(page);
        // A rendering of the whole window; its pixels are compared in form coordinates.
        const QImage window = app.drawnWindow();
        QVERIFY(header->isVisible());
        // The header's top-left corner is mapped into the form's coordinates, so the rectangle
        // matches the image's pixels.
        const QRect bar(header->mapTo(app.form(), QPoint()), header->size());
        const QRect service = header->tabRect(Page::Service).translated(bar.topLeft());
        // The background colour is sampled at the bar's top-right pixel.
        const QRgb background = window.pixel(bar.right(), bar.top());
        // Walks down the centre column of the Service tab until a pixel differs from the
        // background. That row is the top of the tab's frame.
        int frame = service.top();
        while (frame < service.bottom() && window.pixel(service.center().x(), frame) == background)
            ++frame;
        // The frame must start strictly inside the tab rectangle; otherwise the scan found nothing
        // or started on a drawn pixel.
        QVERIFY(frame > service.top());
        QVERIFY(frame < service.bottom());
        QStringList drawn;
        // Every pixel of the bar's width above the frame must be background. Any pixel that is not
        // is listed as (x, y) in the failure message.
        for (int y = bar.top(); y < frame; ++y)
            for (int x = bar.left(); x <= bar.right(); ++x)
                if (window.pixel(x, y) != background)
                    drawn << QStringLiteral("(%1, %2)").arg(x).arg(y);
        QVERIFY2(drawn.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(drawn.join(u' '))));
    }
}

void TestArchiveLists::codesComeFromDataIni()
{
    TestApp app;
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    // Before the start, the default deposit-invoice code in Data.ini is replaced with an accented
    // code encoded in cp1252.
    replaceIn(ini, "CodeFacturesAc=MorvanoFAc", "CodeFacturesAc=" + cp1252(QStringLiteral("Sésame 7")));
    app.writeData(QStringLiteral("Data.ini"), ini);
    QVERIFY(app.start());
    ArchivePage &page = app.archive(Kind::FactureAc);
    // After that, the old default code is refused and the new code is accepted, so the code is
    // read from the file.
    app.seam().typedTexts = {QStringLiteral("MorvanoFAc"), QStringLiteral("Sésame 7")};
    page.btnHidden->click();
    QVERIFY(page.listHidden->isHidden());
    page.btnHidden->click();
    QVERIFY(!page.listHidden->isHidden());
}

// The class is declared in this file, so the moc output is included here for Q_OBJECT. QTEST_MAIN
// runs every private slot.
QTEST_MAIN(TestArchiveLists)
#include "tst_archive_lists.moc"
