// Moving between the pages and what each page does when it is shown.

#include "testkit/files.h"
#include "testkit/test_app.h"

#include "archive/service_views.h"
#include "controls/nav_bar.h"
#include "controls/rb_button.h"
#include "controls/up_down.h"
#include "entry/entry_page.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <map>

namespace {

// Returns whether the standard tool bar is shown, judged by its first action. It aborts the run
// when any action's visibility differs from that first one, so a half-hidden bar is never taken as
// shown or hidden. The bar must hold at least one action.
bool toolBarShown(TestApp &app)
{
    auto *bar = app.control<QToolBar>("StandardToolBar");
    const QList<QAction *> items = bar->actions();
    const bool first = items.first()->isVisible();
    for (QAction *item : items)
        if (item->isVisible() != first)
            qFatal("the tool bar is half shown");
    return first;
}

// Brings the page to the front as the user reaches it: from the entry page, by the buttons of its
// bar; the SERVICE page by its header, once its code was given on the Journal page. No button
// of another page leads to the letter page: the program shows it.
void reach(TestApp &app, Page::Index page)
{
    // Buttons of the entry page's bar (pnlNav). SERVICE maps to the Journal button because that
    // page is only reached through the Journal page. The entry page has no entry, so reaching it
    // clicks nothing: the tests rely on start() leaving it in front. Feuille has no entry either.
    const std::map<Page::Index, QString> buttons = {
        {Page::EnTete, "btnPageEnTete"},   {Page::Clients, "btnPageClients"},       {Page::Devis, "btnPageDevis"},
        {Page::Factures, "btnPageFacture"}, {Page::FacturesAc, "btnPageFactureAc"}, {Page::FacturesAv, "btnPageFactureAv"},
        {Page::Journal, "btnPageJournal"},  {Page::Service, "btnPageJournal"}};
    // count() guards the lookup, since at() would throw for the entry page and the letter page.
    if (buttons.count(page))
        QTest::mouseClick(app.control<NavBar>("pnlNav")->button(buttons.at(page)), Qt::LeftButton);
    if (page == Page::Service) {
        // Queued as the text the seam hands back when the hidden service button asks for its code;
        // it must be in place before the click.
        app.seam().typedTexts = {QStringLiteral("MorvanoS")};
        app.form()->serviceViews->btnHiddenService->click();
        // The SERVICE tab only exists in the header after the code was accepted, so its rectangle
        // is read after the click.
        QTabBar *header = app.form()->PageCrtl->tabBar();
        QTest::mouseClick(header, Qt::LeftButton, {}, header->tabRect(Page::Service).center());
    }
    // No button leads to the letter page, so it is shown the way the program shows it.
    if (page == Page::Feuille)
        app.form()->showPage(Page::Feuille);
}

// A wheel turn over a point of a control, as the window system delivers it.
void turnWheel(QWidget *over, QPoint point, int delta)
{
    // The event goes to the top-level window, not to the control, so the point is mapped into the
    // main form's coordinates and then to screen coordinates. Qt then picks the widget under that
    // point, as it does for real input.
    QWindow *window = MainForm->windowHandle();
    const QPoint at = over->mapTo(MainForm, point);
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Without the spontaneous flag, Qt would treat the event as one the program sent itself, not
    // as window-system input.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(window, &wheel);
}

} // namespace

// Each test function, other than the _data ones, builds and starts its own TestApp.
class TestNavigation : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void pageButtons_data();
    void pageButtons();
    void barsHoldTheirSlots();
    void bareClickOnTheJournalBarShowsTheHeaderPage();
    void doubleClickOnTheClientCaptionShowsTheClientsPage();
    void headerAndJournalPagesBeforeAndAfterTheFirstPaint();
    void missingHelpPageIsReportedAtEachVisit();
    void helpPageThatIsNotRtfShowsAsPlainText();
    void entryPageCommandsFollowTheModifiedFlag();
    void entryPageRebuildsTheTitleAndScrollsUp();
    void entryPageInCopyOfOriginModeIsLeftAlone();
    void archivePageTakesItsKindsPageColour();
    void clientsPageResetsItsModeAndHidesTheNewClientButton();
    void focusLeavingTheClientsPageHidesTheNewClientButton();
    void letterPage_data();
    void letterPage();
    void commandsAtStartFollowTheClientCaption_data();
    void commandsAtStartFollowTheClientCaption();
    void noKeyTurnsThePage_data();
    void noKeyTurnsThePage();
    void neitherWheelNorArrowOnTheServiceHeaderTurnsThePage();
};

// One row per page, each with the object name of the navigation bar shown on that page.
void TestNavigation::pageButtons_data()
{
    QTest::addColumn<Page::Index>("page");
    QTest::addColumn<QString>("bar");
    QTest::newRow("En-tête") << Page::EnTete << "Panel7";
    QTest::newRow("entry page") << Page::Saisie << "pnlNav";
    QTest::newRow("Clients") << Page::Clients << "Panel2";
    QTest::newRow("Devis") << Page::Devis << "Panel6";
    QTest::newRow("Factures") << Page::Factures << "Panel5";
    QTest::newRow("Factures d'acomptes") << Page::FacturesAc << "Panel4";
    QTest::newRow("Factures d'avoirs") << Page::FacturesAv << "Panel3";
    QTest::newRow("Journal") << Page::Journal << "Panel1";
    QTest::newRow("Feuille") << Page::Feuille << "Panel8";
}

// For every button shown on the page's bar: only that page's own button is highlighted, and
// clicking any button brings up its target page. Buttons the bar lacks or hides are skipped.
void TestNavigation::pageButtons()
{
    QFETCH(Page::Index, page);
    QFETCH(QString, bar);
    TestApp app;
    QVERIFY(app.start());
    const std::pair<const char *, Page::Index> buttons[] = {
        {"btnPageSaisie", Page::Saisie},     {"btnPageDevis", Page::Devis},           {"btnPageFacture", Page::Factures},
        {"btnPageFactureAc", Page::FacturesAc}, {"btnPageFactureAv", Page::FacturesAv}, {"btnPageClients", Page::Clients},
        {"btnPageJournal", Page::Journal},   {"btnPageFeuille", Page::Feuille},       {"btnPageEnTete", Page::EnTete}};
    auto *navBar = app.control<NavBar>(bar);
    for (const auto &[name, target] : buttons) {
        TRbButton *button = navBar->button(QLatin1String(name));
        if (!button || button->isHidden())
            continue;
        // The button of the bar's own page is the orange one.
        QCOMPARE(button->isCurrent(), target == page);
        // Reshown before every click, because the previous click left another page in front; each
        // click thus starts from the page that owns the bar.
        app.form()->showPage(page);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(app.currentPage(), target);
    }
}

void TestNavigation::barsHoldTheirSlots()
{
    TestApp app;
    QVERIFY(app.start());
    // Names of the shown page buttons in child order. QStringList compares in order, so each bar
    // must create its buttons in the order listed below.
    const auto shown = [&](const char *bar) {
        QStringList names;
        for (TRbButton *button : app.control<NavBar>(QLatin1String(bar))->findChildren<TRbButton *>())
            if (!button->isHidden())
                names << button->objectName();
        return names;
    };
    // The seven buttons common to every bar; each bar adds at most its own extra button at the
    // end.
    const QStringList seven = {"btnPageSaisie", "btnPageDevis", "btnPageFacture", "btnPageFactureAc",
                               "btnPageFactureAv", "btnPageClients", "btnPageJournal"};
    QCOMPARE(shown("Panel7"), seven + QStringList{"btnPageEnTete"});
    QCOMPARE(shown("pnlNav"), seven + QStringList{"btnPageEnTete"});
    // The entry page's bar also holds the letter button and the copy-of-origin button, both
    // hidden.
    QVERIFY(app.control<NavBar>("pnlNav")->button("btnPageFeuille")->isHidden());
    QVERIFY(app.control<NavBar>("pnlNav")->button("btnSaisieCopieDorigine")->isHidden());
    for (const char *bar : {"Panel2", "Panel6", "Panel5", "Panel4", "Panel3", "Panel1"})
        QCOMPARE(shown(bar), seven);
    QCOMPARE(shown("Panel8"), seven + QStringList{"btnPageFeuille"});
    // Hints on the entry page's and the letter page's bars, and on the header settings button.
    QCOMPARE(app.control<NavBar>("pnlNav")->button("btnPageDevis")->toolTip(), QStringLiteral(" Devis classés et archivés "));
    QCOMPARE(app.control<NavBar>("Panel8")->button("btnPageJournal")->toolTip(),
             QStringLiteral("Consulter et exporter vos écritures en fichier CSV  "));
    QCOMPARE(app.control<NavBar>("Panel2")->button("btnPageDevis")->toolTip(), QString());
    QCOMPARE(app.control<NavBar>("Panel7")->button("btnPageEnTete")->toolTip(),
             QStringLiteral(" Saisir les coordonnées et logo de votre entreprise "));
}

// A click on the Journal bar itself, not on one of its buttons, goes to the header page. The same
// click on another bar leaves the page alone.
void TestNavigation::bareClickOnTheJournalBarShowsTheHeaderPage()
{
    TestApp app;
    QVERIFY(app.start());
    app.form()->showPage(Page::Journal);
    // Between "Factures d'avoirs" (ends at 213) and "Carnet clients" (starts at 232).
    QTest::mouseClick(app.control<NavBar>("Panel1"), Qt::LeftButton, {}, QPoint(60, 222));
    QCOMPARE(app.currentPage(), Page::EnTete);
    app.form()->showPage(Page::Devis);
    // Same point on the Devis bar: the bare-click behaviour belongs to the Journal bar only.
    QTest::mouseClick(app.control<NavBar>("Panel6"), Qt::LeftButton, {}, QPoint(60, 222));
    QCOMPARE(app.currentPage(), Page::Devis);
}

void TestNavigation::doubleClickOnTheClientCaptionShowsTheClientsPage()
{
    TestApp app;
    QVERIFY(app.start());
    auto *caption = app.control<QLabel>("lblRefClient");
    // The caption gets text and is shown by hand so the clicks land on a visible label.
    caption->setText(QStringLiteral("DUPONT  -  12 rue Haute"));
    caption->show();
    QTest::mouseClick(caption, Qt::LeftButton);
    // A single click must not leave the entry page; only the double click goes to Clients.
    QCOMPARE(app.currentPage(), Page::Saisie);
    QTest::mouseDClick(caption, Qt::LeftButton);
    QCOMPARE(app.currentPage(), Page::Clients);
}

void TestNavigation::headerAndJournalPagesBeforeAndAfterTheFirstPaint()
{
    TestApp app;
    QVERIFY(app.start());
    app.entry().EnabledsVisiblesDirect();
    // Hides the tool bar. The Clients check further down shows it stays hidden when nothing else
    // acts, so the shown bar on the header page proves that page showed it.
    app.form()->btnToolBarHiddens();
    // Before the first paint: commands greyed, tool bar shown, no help text.
    app.document().FormeAffichee = false;
    app.form()->showPage(Page::EnTete);
    QCOMPARE(enabledCommands(app), QStringList());
    QVERIFY(toolBarShown(app));
    QVERIFY(app.control<QTextEdit>("RichEdDocEnTete")->document()->isEmpty());
    app.form()->showPage(Page::Journal);
    QVERIFY(app.control<QTextEdit>("RichEdDocJournal")->document()->isEmpty());
    // Before the first paint the Clients page does nothing at all.
    app.form()->btnToolBarHiddens();
    app.form()->showPage(Page::Clients);
    QVERIFY(!toolBarShown(app));
    QVERIFY(app.control<QTextEdit>("RichEdDocClients")->document()->isEmpty());

    // Once painted, each page loads its help text: the header help mentions the logo, the Journal
    // help mentions CSV.
    app.document().FormeAffichee = true;
    app.form()->showPage(Page::EnTete);
    QVERIFY(app.control<QTextEdit>("RichEdDocEnTete")->toPlainText().contains(QStringLiteral("logo")));
    app.form()->showPage(Page::Journal);
    QVERIFY(app.control<QTextEdit>("RichEdDocJournal")->toPlainText().contains(QStringLiteral("CSV")));
    app.form()->showPage(Page::Clients);
    QVERIFY(!app.control<QTextEdit>("RichEdDocClients")->document()->isEmpty());
    // No message means all three help files were found.
    QVERIFY(app.seam().messages.isEmpty());
}

void TestNavigation::missingHelpPageIsReportedAtEachVisit()
{
    TestApp app;
    // Removed before start, so the program never sees the Journal help file.
    QFile::remove(app.programFolder() + QStringLiteral("/Doc/DocJournal.rtf"));
    QVERIFY(app.start());
    // Leaving for the header page between visits makes each Journal show a new visit. One more
    // warning per visit means nothing remembers that the file was already reported.
    for (int visit = 1; visit <= 2; ++visit) {
        app.form()->showPage(Page::Journal);
        app.form()->showPage(Page::EnTete);
        QCOMPARE(app.seam().messages.size(), visit);
    }
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Fichier introuvable"));
    QCOMPARE(box.icon, Ui::Icon::Warning);
    QCOMPARE(box.text, QStringLiteral("Le fichier nommé \"DocJournal.rtf\" en dossier \"Doc\" est introuvable.\r\n\r\n"
                                      "Veuillez vérifier en dossier \"Doc\"."));
    // The help editor stays empty after the warning.
    QVERIFY(app.control<QTextEdit>("RichEdDocJournal")->document()->isEmpty());
}

void TestNavigation::helpPageThatIsNotRtfShowsAsPlainText()
{
    TestApp app;
    // A help file that is not RTF: CR LF line ends, a byte 0x80 and a final newline.
    QVERIFY(writeFile(app.programFolder() + QStringLiteral("/Doc/DocClients.rtf"), "Aide du carnet\r\nd'adresses \x80\n"));
    QVERIFY(app.start());
    app.form()->showPage(Page::Clients);
    // The expected text shows CR LF read as one line break, the final newline dropped and the byte
    // 0x80 read as €.
    QCOMPARE(app.control<QTextEdit>("RichEdDocClients")->toPlainText(), QStringLiteral("Aide du carnet\nd'adresses €"));
    QVERIFY(app.seam().messages.isEmpty());
}

void TestNavigation::entryPageCommandsFollowTheModifiedFlag()
{
    TestApp app;
    QVERIFY(app.start());
    app.form()->showPage(Page::EnTete);
    // The header page greys every command, so the entry page starts from none enabled.
    QCOMPARE(enabledCommands(app), QStringList());

    // Something unsaved: every command enabled.
    app.document().bRecord = false;
    app.form()->showPage(Page::Saisie);
    QCOMPARE(enabledCommands(app), DocumentCommands);
    QVERIFY(toolBarShown(app));

    // Nothing unsaved: only the new page is greyed, the other commands keep their state.
    app.document().bRecord = true;
    app.form()->showPage(Page::EnTete);
    app.form()->showPage(Page::Saisie);
    // Coming from the header page with nothing unsaved, the entry page enables nothing: it only
    // greys, never restores.
    QCOMPARE(enabledCommands(app), QStringList());
    app.form()->showPage(Page::EnTete);
    // Every command is enabled here, so the check below shows that only the first document command
    // (the new page) is greyed.
    app.entry().EnabledsVisiblesDirect();
    // Set again right before the show, so the check does not hang on what the calls above left in
    // the flag.
    app.document().bRecord = true;
    app.form()->showPage(Page::Saisie);
    QCOMPARE(enabledCommands(app), QStringList(DocumentCommands.begin() + 1, DocumentCommands.end()));
}

void TestNavigation::entryPageRebuildsTheTitleAndScrollsUp()
{
    TestApp app;
    QVERIFY(app.start());
    // The invoice number is set on the Factures page; the entry page's title is built from it when
    // the page is shown.
    app.form()->showPage(Page::Factures);
    app.control<TUpDown>("UpDownFacture")->setValue(12);
    auto *scroll = app.control<QScrollArea>("ScrollBox")->verticalScrollBar();
    scroll->setValue(500);
    app.form()->showPage(Page::Saisie);
    // The title is "FACTURE N° " plus the current year and month plus the number set above, e.g.
    // 12 gives "FACTURE N° yyyy-MM-12".
    QCOMPARE(app.control<QLabel>("lblNomDocu")->text(),
             QStringLiteral("FACTURE N° ") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-")) + QStringLiteral("12"));
    QCOMPARE(app.document().titre(Kind::Facture), app.control<QLabel>("lblNomDocu")->text());
    QCOMPARE(app.control<QLabel>("lblRefClient")->palette().color(QPalette::WindowText), QColor(0x10, 0x30, 0x80));
    // Scrolled from 500 to 380 when the page is shown.
    QCOMPARE(scroll->value(), 380);
    QVERIFY(app.control<QPushButton>("btnImprimer")->isHidden());
    QVERIFY(app.control<QLabel>("lblNbrPagesPrint")->isHidden());
}

void TestNavigation::entryPageInCopyOfOriginModeIsLeftAlone()
{
    TestApp app;
    QVERIFY(app.start());
    app.form()->showPage(Page::Factures);
    app.control<TUpDown>("UpDownFacture")->setValue(12);
    // A caption starting with this mode marker keeps the entry page from doing any of its usual
    // work when shown.
    app.control<QLabel>("lblRefClient")->setText(QStringLiteral("[MODE COPIE D'ORIGINE] FACTURE N° 2024-03-7"));
    // Unsaved, which would otherwise enable every command, so the greyed commands below come from
    // the mode.
    app.document().bRecord = false;
    app.form()->btnToolBarHiddens();
    auto *scroll = app.control<QScrollArea>("ScrollBox")->verticalScrollBar();
    scroll->setValue(500);
    // A price typed but not validated: a validation would show its total.
    app.control<QLineEdit>("edtPrixUnit1")->setText(QStringLiteral("12,50"));
    const Validations validations(app);
    app.form()->showPage(Page::Saisie);
    // The title is not rebuilt from the number 12: it keeps its "-1" ending.
    QVERIFY(app.control<QLabel>("lblNomDocu")->text().endsWith(u"-1"));
    QCOMPARE(enabledCommands(app), QStringList());
    QVERIFY(!toolBarShown(app));
    QCOMPARE(scroll->value(), 500);
    QCOMPARE(validations.count(), 0);
    // The unvalidated price gives no total, so no validation ran.
    QCOMPARE(app.control<QLabel>("lblTotalHT")->text(), QStringLiteral("0,00 €"));
}

// Commands are enabled only when the caption is shown and has text. An empty caption is also
// hidden by the run; a hidden one stays hidden.
void TestNavigation::commandsAtStartFollowTheClientCaption_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("shownAfter");
    QTest::newRow("client on the page") << true << "DUPONT  -  12 rue Haute" << true << true;
    QTest::newRow("caption shown but empty") << true << "" << false << false;
    QTest::newRow("caption hidden") << false << "DUPONT  -  12 rue Haute" << false << false;
}

void TestNavigation::commandsAtStartFollowTheClientCaption()
{
    QFETCH(bool, shown);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(bool, shownAfter);
    TestApp app;
    QVERIFY(app.start());
    auto *label = app.control<QLabel>("lblRefClient");
    label->setText(caption);
    label->setVisible(shown);
    // Starts from greyed commands, so the run's outcome alone decides the check.
    app.entry().EnabledsGrisesDirect();
    app.entry().EnabledsRun();
    QCOMPARE(enabledCommands(app), enabled ? DocumentCommands : QStringList());
    QCOMPARE(!label->isHidden(), shownAfter);
}

void TestNavigation::archivePageTakesItsKindsPageColour()
{
    TestApp app;
    QVERIFY(app.start());
    // Delete mode is chosen, to see the page reset it to selection when shown.
    app.control<QRadioButton>("rbFactAvSuppr")->setChecked(true);
    // The page colour is read from this label's text when the page is shown; "clRed" is a named
    // colour.
    app.control<QLabel>("lblColorPageFactureAv")->setText(QStringLiteral("clRed"));
    app.form()->showPage(Page::FacturesAv);
    QCOMPARE(app.control<QWidget>("pnlFacturesAv")->palette().color(QPalette::Window), QColor(255, 0, 0));
    QVERIFY(app.control<QRadioButton>("rbFactAvSelection")->isChecked());
    QCOMPARE(enabledCommands(app), QStringList());
    // A colour changed later shows at the next visit.
    app.form()->showPage(Page::Saisie);
    // The hex text is read as $00BBGGRR: FF lands in the blue byte, so the result is (0, 0, 255),
    // not red.
    app.control<QLabel>("lblColorPageFactureAv")->setText(QStringLiteral("$00FF0000"));
    app.form()->showPage(Page::FacturesAv);
    QCOMPARE(app.control<QWidget>("pnlFacturesAv")->palette().color(QPalette::Window), QColor(0, 0, 255));
    // A colour text that does not convert is reported; navigation goes on.
    app.form()->showPage(Page::Saisie);
    // Text that is neither a colour name nor a number.
    app.control<QLabel>("lblColorPageFactureAv")->setText(QStringLiteral("bleu"));
    app.form()->showPage(Page::FacturesAv);
    QCOMPARE(app.currentPage(), Page::FacturesAv);
    // The program's conversion message for the bad text, while the page still comes to the front.
    QCOMPARE(app.seam().messages.last().text, QStringLiteral("'bleu' n'est pas une valeur entière correcte."));
}

void TestNavigation::clientsPageResetsItsModeAndHidesTheNewClientButton()
{
    TestApp app;
    QVERIFY(app.start());
    // Delete mode and a shown new-client button, both of which showing the page must undo.
    app.control<QRadioButton>("rbClientsSuppr")->setChecked(true);
    app.control<QPushButton>("btnNewClient")->show();
    // Every command is enabled first, so the empty list below shows the Clients page greyed them.
    app.entry().EnabledsVisiblesDirect();
    app.form()->showPage(Page::Clients);
    QVERIFY(app.control<QRadioButton>("rbClientsLister")->isChecked());
    QVERIFY(app.control<QPushButton>("btnNewClient")->isHidden());
    QVERIFY(app.control<QWidget>("led1")->isHidden());
    QCOMPARE(enabledCommands(app), QStringList());
    QVERIFY(toolBarShown(app));
}

void TestNavigation::focusLeavingTheClientsPageHidesTheNewClientButton()
{
    TestApp app;
    QVERIFY(app.start());
    // The window is activated so setFocus gives real focus changes, which the page watches.
    app.form()->activateWindow();
    app.form()->showPage(Page::Clients);
    app.control<QLineEdit>("edtAdresseClient1")->setFocus();
    app.control<QPushButton>("btnNewClient")->show();
    // led2 is shown by hand along with the button, to check it is hidden with it.
    app.control<QWidget>("led2")->show();
    QVERIFY(app.control<QLineEdit>("edtAdresseClient2")->isVisible());
    app.control<QLineEdit>("edtAdresseClient2")->setFocus();  // focus stays on the page
    QVERIFY(!app.control<QPushButton>("btnNewClient")->isHidden());
    app.form()->showPage(Page::EnTete);
    app.control<QLineEdit>("edtEntreprise1")->setFocus();
    // Polled, because the button may be hidden only once the event loop has handled the focus
    // change.
    QTRY_VERIFY(app.control<QPushButton>("btnNewClient")->isHidden());
    QVERIFY(app.control<QWidget>("led2")->isHidden());
}

void TestNavigation::letterPage_data()
{
    QTest::addColumn<bool>("lettersExist");
    QTest::newRow("letter texts present") << true;
    QTest::newRow("letter texts missing") << false;
}

void TestNavigation::letterPage()
{
    QFETCH(bool, lettersExist);
    TestApp app;
    // Removed from the data folder before start, so the letter page finds no saved texts.
    if (!lettersExist)
        app.removeData(QStringLiteral("Feuille.txt"));
    QVERIFY(app.start());
    app.form()->showPage(Page::Feuille);
    // The letter page hides the tool bar; leaving it for Devis shows it again.
    QVERIFY(!toolBarShown(app));
    // The icon is drawn at 96×80 and both images are compared in RGB32, so alpha plays no part.
    const QImage shown = app.control<QPushButton>("btnFeuille")->icon().pixmap(QSize(96, 80)).toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             QImage(app.programFolder() + QStringLiteral("/Syst/Ressources/PrintPDF.bmp")).convertToFormat(QImage::Format_RGB32));
    // The view button is shown only when the letter texts exist.
    QCOMPARE(!app.control<QWidget>("btnFeuilleVoir")->isHidden(), lettersExist);
    if (lettersExist) {
        QVERIFY(app.seam().messages.isEmpty());
    } else {
        QCOMPARE(app.seam().messages.size(), 1);
        const Ui::MessageBox &box = app.seam().messages.first();
        QCOMPARE(box.caption, QStringLiteral("Tambourelle - Fichier absent"));
        QCOMPARE(box.icon, Ui::Icon::Information);
        // The message names the full data path of the missing file.
        QCOMPARE(box.text, QStringLiteral("Le fichier nommé \"Feuille.txt\" est absent en :\r\n\r\n")
                               + app.dataPath(QStringLiteral("Feuille.txt"))
                               + QStringLiteral("\r\n\r\nCe fichier permet d'enregistrer les textes de cette feuille d'en-tête."));
    }
    app.form()->showPage(Page::Devis);
    QVERIFY(toolBarShown(app));
}

// One focused control per page, every page included, so no control of any page turns the page with
// the tab keys.
void TestNavigation::noKeyTurnsThePage_data()
{
    QTest::addColumn<Page::Index>("page");
    QTest::addColumn<QString>("focused");
    QTest::newRow("En-tête, a company line") << Page::EnTete << "edtEntreprise1";
    QTest::newRow("entry page, a description") << Page::Saisie << "edtDescrip1A";
    QTest::newRow("entry page, a quantity") << Page::Saisie << "edtQte1";
    QTest::newRow("entry page, a unit") << Page::Saisie << "edtUnit1";
    QTest::newRow("entry page, a price") << Page::Saisie << "edtPrixUnit1";
    QTest::newRow("entry page, the object line") << Page::Saisie << "edtDivers1";
    QTest::newRow("entry page, Valider") << Page::Saisie << "btnValider";
    QTest::newRow("Clients, an address line") << Page::Clients << "edtAdresseClient1";
    QTest::newRow("Clients, the list") << Page::Clients << "ListBoxVisibleClients";
    QTest::newRow("Devis, the list") << Page::Devis << "ListBoxVisibleDevis";
    QTest::newRow("Factures, the list") << Page::Factures << "ListBoxVisibleFact";
    QTest::newRow("Factures d'acomptes, the list") << Page::FacturesAc << "ListBoxVisibleFactAc";
    QTest::newRow("Factures d'avoirs, the list") << Page::FacturesAv << "ListBoxVisibleFactAv";
    QTest::newRow("Journal, the journal") << Page::Journal << "Editor";
    QTest::newRow("Journal, the option") << Page::Journal << "cbLinesDescriptif";
    QTest::newRow("SERVICE, a backup radio") << Page::Service << "rbSav1";
    QTest::newRow("SERVICE, a measure edit") << Page::Service << "edtMesureText";
    QTest::newRow("Feuille, the place") << Page::Feuille << "edtLieu";
    QTest::newRow("Feuille, the letter") << Page::Feuille << "mmFeuille";
}

void TestNavigation::noKeyTurnsThePage()
{
    QFETCH(Page::Index, page);
    QFETCH(QString, focused);
    TestApp app;
    QVERIFY(app.start());
    // The window must be active for setFocus to take and for the key clicks to reach the focus
    // widget.
    app.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.form()));
    reach(app, page);
    QCOMPARE(app.currentPage(), page);
    auto *control = app.control<QWidget>(focused);
    control->setFocus();
    // Proves the focus really landed, or the key checks would say nothing about this control.
    QCOMPARE(QApplication::focusWidget(), control);
    const bool toolBar = toolBarShown(app);
    // The key pairs QTabWidget uses to move to the next or previous tab.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Tab, Qt::ControlModifier},
                                                              {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                                                              {Qt::Key_PageDown, Qt::ControlModifier},
                                                              {Qt::Key_PageUp, Qt::ControlModifier}};
    for (const auto &[key, modifiers] : keys) {
        // Each key twice: the page and the tool bar stay as they are.
        for (int press = 0; press < 2; ++press) {
            // Sent to the current focus widget, not the fetched control, so a key that moved the
            // focus sends the next key where the focus now is.
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QCOMPARE(app.currentPage(), page);
            QCOMPARE(toolBarShown(app), toolBar);
        }
    }
}

void TestNavigation::neitherWheelNorArrowOnTheServiceHeaderTurnsThePage()
{
    TestApp app;
    QVERIFY(app.start());
    app.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.form()));
    reach(app, Page::Journal);
    // Gives the service code on the Journal page so the SERVICE tab appears in the header.
    app.seam().typedTexts = {QStringLiteral("MorvanoS")};
    app.form()->serviceViews->btnHiddenService->click();
    app.drawnWindow();
    QTabBar *header = app.form()->PageCrtl->tabBar();
    QVERIFY(header->isVisible());
    // With the Journal page in front, then the SERVICE page that its header brought, the focus
    // on a control of the page in front: the turn goes on to the control under the pointer.
    for (const auto &[page, focused] : {std::pair{Page::Journal, "Editor"}, std::pair{Page::Service, "rbSav1"}}) {
        if (page == Page::Service)
            QTest::mouseClick(header, Qt::LeftButton, {}, header->tabRect(Page::Service).center());
        QCOMPARE(app.currentPage(), page);
        app.control<QWidget>(QLatin1String(focused))->setFocus();
        // One wheel notch each way, twice, over the SERVICE tab. A QTabBar would normally change
        // tab on these.
        for (int delta : {-120, 120, -120, 120}) {
            turnWheel(header, header->tabRect(Page::Service).center(), delta);
            QCOMPARE(app.currentPage(), page);
        }
        // Nor the arrow keys that Qt's header takes once it has the focus.
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Right, Qt::Key_Left}) {
            // Sent straight to the header, so the header is the receiver whatever had the focus.
            QTest::keyClick(header, key);
            QCOMPARE(app.currentPage(), page);
        }
    }
}

// QTEST_MAIN builds the application object and runs every test slot.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
