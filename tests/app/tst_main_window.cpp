// The main window's life: creation, show, first paint, Esc, close; the missing data files.

#include "testkit/test_app.h"

#include "controls/list_box.h"
#include "dialogs/about.h"
#include "dialogs/credits.h"
#include "dialogs/infos.h"
#include "dialogs/licence.h"
#include "dialogs/preferences.h"
#include "dialogs/verif_maj.h"
#include "print/printeuses.h"
#include "print/printeuses_pdf.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolTip>

class TestMainWindow : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void windowAndPages();
    void dialogsAreCreatedHidden();
    void showSetsTheDatesAndTheStartState();
    void escapeInAnEditClosesAndWritesTheSettings();
    void escapeThatLeavesTheMenusKeepsTheWindow();
    void closeWritesEvenWhenNothingChanged();
    void archivesAreLoadedIntoTheirLists();
    void missingDataFiles_data();
    void missingDataFiles();
    void specialFolderIsTheDesktopCreatedWhenMissing();
    void hintsComeAtOnceOnYellow();
};

// SpecialFolder(0) is expected to return the Desktop folder under home and to create it when
// missing; removing the folder first lets the test see it being created.
void TestMainWindow::specialFolderIsTheDesktopCreatedWhenMissing()
{
    const QString desktop = QDir::homePath() + QStringLiteral("/Desktop");
    QDir(desktop).removeRecursively();
    QCOMPARE(SpecialFolder(0), desktop);
    QVERIFY(QFileInfo(desktop).isDir());
}

void TestMainWindow::hintsComeAtOnceOnYellow()
{
    TestApp app;
    QVERIFY(app.start());
    // Hints show on a pure yellow background and appear with no wake-up delay.
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 0));
    QCOMPARE(qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
}

void TestMainWindow::windowAndPages()
{
    TestApp app;
    // The form does not exist until start.
    QVERIFY(!app.form());
    QVERIFY(app.start());
    TMainForm *form = app.form();
    QCOMPARE(form->windowTitle(), QStringLiteral("Tambourelle v 0.9.10"));
    QCOMPARE(form->size(), QSize(1016, 660));
    // The minimum size equals the maximum, so the window keeps its fixed 1016 by 660 size.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(app.document().FormeAffichee);
    QVERIFY(app.document().bRecord);

    auto *pages = app.control<QTabWidget>("PageCrtl");
    const QStringList names = {"TabSheetEnTete",     "TabSheetPageSaisie", "TabSheetClients",   "TabSheetDevis",
                               "TabSheetFactures",   "TabSheetFacturesAc", "TabSheetFacturesAv", "TabSheetJournal",
                               "TabSheetService",    "TabSheetFeuille"};
    // The captions are compared exactly, including the blank that ends the sixth one.
    const QStringList captions = {"En-tête",  "Page de saisie",       "Clients",           "Devis",   "Factures",
                                  "Factures d'acomptes ", "Factures d'avoirs", "Journal des écritures", "SERVICE",
                                  "Feuille"};
    QCOMPARE(pages->count(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(pages->widget(i)->objectName(), names[i]);
        QCOMPARE(pages->tabText(i), captions[i]);
    }
    // The tab bar is hidden, and the start leaves the second page, the entry page, current.
    QVERIFY(!pages->tabBar()->isVisible());
    QCOMPARE(pages->currentIndex(), 1);

    // The pages lie inside the window, and the controls of every page inside the pages' area.
    const QWidget *shown = pages->currentWidget();
    // Every page shares the area of the current one, so the direct children of every page are
    // checked against its rect; QVERIFY2 names the page and the child when one falls outside.
    QVERIFY(form->rect().contains(QRect(shown->mapTo(form, QPoint(0, 0)), shown->size())));
    for (int i = 0; i < pages->count(); ++i)
        for (QWidget *child : pages->widget(i)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(shown->rect().contains(child->geometry()), qPrintable(names[i] + u' ' + child->objectName()));

    // The menu and the tool bar, by name.
    for (const char *item : {"mmEnregistrer", "mmQuitter", "Preferences", "PagewebTambourelle1", "LivredOr1",
                             "Contacterlauteurt1", "Documentationgnrale1", "itemMiseaJour", "APropos", "Licence",
                             "Credits"})
        QVERIFY2(form->findChild<QAction *>(item), item);
    // Tool bar widgets are listed in action order, the named separators included.
    QStringList tools;
    for (QAction *action : app.control<QToolBar>("StandardToolBar")->actions())
        tools << app.control<QToolBar>("StandardToolBar")->widgetForAction(action)->objectName();
    QCOMPARE(tools, QStringList({"btnToolBarNewPage", "btnToolBarEnregistrer", "separ1", "btnToolBarChoixPrinterPap",
                                 "btnToolBarChoixPrinterPDF", "separ2", "separ3", "ToolButtonSaveData"}));
}

void TestMainWindow::dialogsAreCreatedHidden()
{
    TestApp app;
    QVERIFY(app.start());
    // The dialogs are globals created at start; each must exist, carry its own name and be hidden.
    const QList<QWidget *> dialogs = {Abou, Licence, Credits, Printeuses, Infos, PrinteusesPDF, Preferences, VerifMAJ};
    const QStringList names = {"Abou", "Licence", "Credits", "Printeuses", "Infos", "PrinteusesPDF", "Preferences", "VerifMAJ"};
    for (int i = 0; i < dialogs.size(); ++i) {
        QVERIFY2(dialogs[i], qPrintable(names[i]));
        QCOMPARE(dialogs[i]->objectName(), names[i]);
        QVERIFY(!dialogs[i]->isVisible());
    }
    QCOMPARE(Infos->pos(), QPoint(10, 10));
    app.destroy();
    // Destroying the app leaves these global pointers null instead of dangling.
    QVERIFY(!Abou && !Infos && !VerifMAJ && !MainForm);
}

void TestMainWindow::showSetsTheDatesAndTheStartState()
{
    TestApp app;
    QVERIFY(app.start());
    const QDate today = QDate::currentDate();
    const QLocale french(QLocale::French, QLocale::France);
    // The date reads as the day number, the French month name and the year, separated by blanks.
    QCOMPARE(app.control<QLabel>("lblDate")->text(),
             QString::number(today.day()) + u' ' + french.monthName(today.month()) + u' ' + QString::number(today.year()));
    // Only the year and month are shown, ending with a hyphen.
    QCOMPARE(app.control<QLabel>("lblDateAnMois")->text(), today.toString(QStringLiteral("yyyy-MM-")));
    QString day = french.dayName(today.dayOfWeek()) + u' ' + QString::number(today.day()) + u' '
                  + french.monthName(today.month()) + u' ' + QString::number(today.year());
    // French day names are lower case, so the first letter is raised to match the label.
    day[0] = day[0].toUpper();
    QCOMPARE(app.control<QLabel>("lblDateJour")->text(), day);

    // The start stopped cue playback at least once.
    QVERIFY(app.seam().stops >= 1);
    QVERIFY(app.control<QRadioButton>("rbClientsLister")->isChecked());
    QVERIFY(!app.control<QRadioButton>("rbClientsSuppr")->isChecked());
    QVERIFY(app.control<QPushButton>("btnNewClient")->isHidden());
    QVERIFY(app.control<QWidget>("led1")->isHidden());
    QVERIFY(app.control<QWidget>("led2")->isHidden());
    QVERIFY(app.control<QPushButton>("btnImprimer")->isHidden());
}

void TestMainWindow::escapeInAnEditClosesAndWritesTheSettings()
{
    TestApp app;
    QVERIFY(app.start());
    auto *edit = app.control<QLineEdit>("edtAdresseClient2");
    edit->setText(QStringLiteral("12 rue des Écoles"));
    edit->setFocus();
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_A);  // other keys reach the edit
    QCOMPARE(edit->text(), QStringLiteral("12 rue des Écolesa"));
    // Esc pressed in an edit closes the form, and the close writes Data.ini with the edited
    // address in Windows-1252.
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!app.form()->isVisible());
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains(cp1252(QStringLiteral("Adresse2=12 rue des Écolesa\r\n"))));
}

void TestMainWindow::escapeThatLeavesTheMenusKeepsTheWindow()
{
    TestApp app;
    QVERIFY(app.start());
    auto *edit = app.control<QLineEdit>("edtEntreprise4");
    // The En-tête page is shown so that the edit taking focus sits on the visible page.
    app.form()->showPage(Page::EnTete);
    app.form()->activateWindow();
    // Key events sent to the window only reach it once it is active.
    QVERIFY(QTest::qWaitForWindowActive(app.form()));
    edit->setFocus();
    QWindow *window = app.form()->windowHandle();
    QMenuBar *menus = app.form()->menuBar();

    // Alt puts the menu bar in keyboard mode, Down opens "Fichier".
    QTest::keyClick(window, Qt::Key_Alt, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), menus);
    QTest::keyClick(window, Qt::Key_Down);
    auto *fichier = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(fichier);
    QCOMPARE(fichier->objectName(), QStringLiteral("Fichier1"));

    // The first Esc closes the menu, the second leaves the menu bar: the window stays.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), menus);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(app.form()->isVisible());
    // Leaving the menu bar gives focus back to the edit that had it.
    QCOMPARE(QApplication::focusWidget(), edit);

    // Back in the edit, Esc closes the window.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!app.form()->isVisible());
}

void TestMainWindow::closeWritesEvenWhenNothingChanged()
{
    TestApp app;
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    // The key is written with blanks around "=", a quoted value and trailing blanks, all of which
    // the rewrite must drop.
    replaceIn(ini, "Entreprise1=", "Entreprise1 = \"SARL Martin\"  ");
    app.writeData(QStringLiteral("Data.ini"), ini);
    QVERIFY(app.start());
    // The form is closed without any edit, and the settings are still written.
    app.form()->close();
    // The line is rewritten in the program's own form, keeping the file's spelling of the key.
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains("\r\nEntreprise1=SARL Martin\r\n"));
}

void TestMainWindow::archivesAreLoadedIntoTheirLists()
{
    TestApp app;
    // Lines are pipe-delimited, and the literal is converted to Windows-1252 because that is how
    // the data files are read; ° is held by that encoding.
    const QByteArray quotes = "|12| |DEVIS N° 2024-03-12|\r\n|3| |DEVIS N° 2024-01-3|\r\n";
    app.writeData(QStringLiteral("Devis.tbq"), cp1252(QString::fromUtf8(quotes)));
    app.writeData(QStringLiteral("Clients.tbq"), "|Dupont| |Rue|\r\n");
    QVERIFY(app.start());
    const QStringList lines = {QStringLiteral("|12| |DEVIS N° 2024-03-12|"), QStringLiteral("|3| |DEVIS N° 2024-01-3|")};
    // The lines are loaded in file order, without their CRLF.
    QCOMPARE(app.control<TListBox>("ListBoxHiddenDevis")->items(), lines);
    QCOMPARE(app.control<TListBox>("ListBoxHiddenClients")->items(), QStringList({"|Dupont| |Rue|"}));
    QCOMPARE(app.control<TListBox>("ListBoxHiddenFact")->count(), 0);
}

void TestMainWindow::missingDataFiles_data()
{
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("laterBoxes");
    // The client drop-down of the entry page, filled later in the start, has its own message.
    QTest::newRow("client book") << QStringList{"Clients.tbq"} << QStringList{"No path! Line: 21 175"};
    QTest::newRow("two archives") << QStringList{"Factures.tbq", "FacturesAv.tbq"} << QStringList{};
}

void TestMainWindow::missingDataFiles()
{
    QFETCH(QStringList, missing);
    QFETCH(QStringList, laterBoxes);
    TestApp app;
    // A known quote archive shows below that the files still present are loaded.
    app.writeData(QStringLiteral("Devis.tbq"), "|1| |DEVIS|\r\n");
    for (const QString &file : missing)
        app.removeData(file);
    QVERIFY(app.start());

    // One warning comes for each missing file, followed by the later boxes.
    QCOMPARE(app.seam().messages.size(), missing.size() + laterBoxes.size());
    for (int i = 0; i < laterBoxes.size(); ++i) {
        const Ui::MessageBox &box = app.seam().messages[missing.size() + i];
        QCOMPARE(box.caption, QStringLiteral("Tambourelle"));
        QCOMPARE(box.icon, Ui::Icon::None);
        QCOMPARE(box.text, laterBoxes[i]);
    }
    for (int i = 0; i < missing.size(); ++i) {
        const Ui::MessageBox &box = app.seam().messages[i];
        QCOMPARE(box.caption, QStringLiteral("Tambourelle - Fichier introuvable"));
        QCOMPARE(box.icon, Ui::Icon::Warning);
        QCOMPARE(box.text, QStringLiteral("Le fichier \"%1\" est absent.\r\n\r\nVeuillez vérifier en :\r\n").arg(missing[i])
                               + app.dataPath(missing[i]));
    }
    // The other lists are loaded and the rest of the start ran.
    QCOMPARE(app.control<TListBox>("ListBoxHiddenDevis")->count(), 1);
    // SaveParam1.tbq, written during the start, shows that the start ran to its end.
    QVERIFY(!app.readData(QStringLiteral("SaveParam1.tbq")).isEmpty());
    QVERIFY(app.control<QRadioButton>("rbClientsLister")->isChecked());
    app.control<QLineEdit>("edtEntreprise2")->setText(QStringLiteral("Menuiserie"));
    // Closing still writes Data.ini, with the edit made after the start.
    app.closeWithEscape();
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains("Entreprise2=Menuiserie\r\n"));
    // Neither the start nor the close recreates a missing file.
    for (const QString &file : missing)
        QVERIFY(!QFile::exists(app.dataPath(file)));
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
