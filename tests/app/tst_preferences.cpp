// The preferences: the page and font colours of the four kinds, through the real main window.

#include "testkit/test_app.h"
#include "testkit/when_shown.h"

#include "archive/archive_page.h"
#include "controls/pages.h"
#include "core/text/ini_file.h"
#include "dialogs/colour_button.h"
#include "dialogs/preferences.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Opens the preferences from the menu and runs `inside` while the dialog is open; the dialog is
// closed with its OK button afterwards, when `inside` has not closed it.
bool withPreferences(TestApp &app, const std::function<void(TPreferences *)> &inside)
{
    // Set only by the callback, so the result tells whether the dialog appeared at all;
    // `colourTextThatDoesNotConvert` relies on a false result when opening fails with an error box
    // instead.
    bool opened = false;
    // The callback must have run by the time `trigger()` returns, because `opened` is read right
    // after it.
    WhenShown shown(QStringLiteral("Preferences"), [&](QWidget *w) {
        opened = true;
        auto *preferences = static_cast<TPreferences *>(w);
        inside(preferences);
        // Tests may close the dialog themselves with Return or Escape; OK is clicked only when the
        // dialog is still visible.
        if (preferences->isVisible())
            preferences->btnOK->click();
    });
    app.control<QAction>(QStringLiteral("Preferences"))->trigger();
    return opened;
}

// Clicks a colour button and answers its colour dialog: OK with `colour`, or Cancel when it is
// invalid. The colour the dialog opened on.
QColor choose(TPreferences *preferences, const QString &button, const QColor &colour)
{
    QColor openedOn;
    // The dialog's object name is "ColorDlg" plus the button name minus its first 8 characters,
    // "btnColor": "btnColorPageDevis" gives "ColorDlgPageDevis".
    WhenShown dialog(QStringLiteral("ColorDlg") + button.mid(8), [&](QWidget *w) {
        auto *colours = static_cast<QColorDialog *>(w);
        openedOn = colours->currentColor();
        // Qt's own dialog, in French.
        if (!colours->testOption(QColorDialog::DontUseNativeDialog) || colours->windowTitle() != u"Sélectionner une couleur")
            qFatal("not Qt's French colour dialog: %s", qPrintable(colours->windowTitle()));
        // A default-constructed QColor is invalid and selects Cancel, as `cancelChangesNothing`
        // and the second opening in `secondOpeningShowsTheConfirmedColours` do.
        if (colour.isValid()) {
            colours->setCurrentColor(colour);
            colours->accept();
        } else {
            colours->reject();
        }
    });
    // The click must open the dialog and run the callback before returning; otherwise `seen()` is
    // false and the run stops.
    preferences->findChild<ColourButton *>(button)->click();
    if (!dialog.seen())
        qFatal("no colour dialog for %s", qPrintable(button));
    return openedOn;
}

QString savedColour(TestApp &app, const QString &section, const QString &key)
{
    // Reads Data.ini from disk at the time of the call; "(missing)" tells an absent key apart from
    // any colour text.
    return IniFile(app.readData(QStringLiteral("Data.ini"))).readString(section, key, QStringLiteral("(missing)"));
}

} // namespace

// Each slot builds and starts its own TestApp, so no colour chosen in one slot reaches another.
class TestPreferences : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void layout();
    void confirmedColourIsWritten_data();
    void confirmedColourIsWritten();
    void cancelChangesNothing();
    void secondOpeningShowsTheConfirmedColours();
    void mainWindowShowsTheColourWhenItAppliesTheKind();
    void colourTextThatDoesNotConvert();
};

void TestPreferences::layout()
{
    TestApp app;
    QVERIFY(app.start());
    QVERIFY(withPreferences(app, [&](TPreferences *p) {
        QCOMPARE(p->windowTitle(), QStringLiteral("Préférences"));
        QCOMPARE(p->size(), QSize(346, 535));
        QCOMPARE(p->PageCtrl->tabText(0), QStringLiteral("Couleurs"));
        QStringList boxes;
        for (QGroupBox *box : p->findChildren<QGroupBox *>())
            boxes << box->title();
        QCOMPARE(boxes, (QStringList{" COULEURS ", " DEVIS ", " FACTURES ", " FACTURE D'ACOMPTE ", " FACTURE D'AVOIR "}));
        // Eight buttons, a page and a font colour for each of the four kinds in the order quote,
        // invoice, deposit invoice, credit note; so index 0 is the quotes' page colour, 2 the
        // invoices' page colour and 7 the credit notes' font colour.
        const QStringList names = {"btnColorPageDevis", "btnColorFontDevis", "btnColorPageFact", "btnColorFontFact",
                                   "btnColorPageFactAc", "btnColorFontFactAc", "btnColorPageFactAv", "btnColorFontFactAv"};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(p->colourButtons[i]->objectName(), names[i]);
            QCOMPARE(p->colourButtons[i]->text(), QStringLiteral("Choisir..."));
        }
        // The faces show the colours of Data.ini.
        QCOMPARE(p->colourButtons[0]->faceColour(), QColor(0xE2, 0xF4, 0xE2));  // $00E2F4E2
        // The stored text is $00 then blue, green, red: "$0020108B" is red 0x8B, green 0x10, blue
        // 0x20.
        QCOMPARE(p->colourButtons[7]->faceColour(), QColor(0x8B, 0x10, 0x20));  // $0020108B
        QVERIFY(p->btnOK->isDefault());
        // Enter closes the dialog.
        QTest::keyClick(p, Qt::Key_Return);
        QVERIFY(!p->isVisible());
    }));
    QVERIFY(app.seam().messages.isEmpty());
}

void TestPreferences::confirmedColourIsWritten_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("openedOn");

    // `openedOn` is the colour Data.ini gave that button before the change; `text` is what the
    // label and Data.ini hold after it: a name for colours that have one, else $00BBGGRR.
    QTest::newRow("white, by name") << "btnColorPageDevis" << QColor(255, 255, 255) << "lblColorPageDevis" << "DEVIS" << "ColorPage"
                                    << "clWhite" << QColor(0xE2, 0xF4, 0xE2);
    QTest::newRow("black, by name") << "btnColorFontFact" << QColor(0, 0, 0) << "lblColorFontFacture" << "FACTURE" << "ColorFont"
                                    << "clBlack" << QColor(0x10, 0x30, 0x80);
    QTest::newRow("money green, by name") << "btnColorPageFactAc" << QColor(0xC0, 0xDC, 0xC0) << "lblColorPageFactureAc" << "FACTURE ACOMPTE"
                                          << "ColorPage" << "clMoneyGreen" << QColor(0xFC, 0xF6, 0xDC);
    // Red 0x12, green 0x34, blue 0xAB is written with blue first: $00AB3412.
    QTest::newRow("no name: $00BBGGRR") << "btnColorFontFactAv" << QColor(0x12, 0x34, 0xAB) << "lblColorFontFactureAv" << "FACTURE AVOIR"
                                        << "ColorFont" << "$00AB3412" << QColor(0x8B, 0x10, 0x20);
}

void TestPreferences::confirmedColourIsWritten()
{
    QFETCH(QString, button);
    QFETCH(QColor, colour);
    QFETCH(QString, labelName);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QColor, openedOn);
    TestApp app;
    QVERIFY(app.start());
    // The main window's label holds the colour text; it is checked while the dialog is open, after
    // it closes, and the saved file only once the app has closed.
    QLabel *label = app.control<QLabel>(labelName);
    QVERIFY(label);
    QVERIFY(withPreferences(app, [&](TPreferences *p) {
        QCOMPARE(choose(p, button, colour), openedOn);
        QCOMPARE(p->findChild<ColourButton *>(button)->faceColour(), colour);
        QCOMPARE(label->text(), text);
        // Escape right after keeps the colour.
        QTest::keyClick(p, Qt::Key_Escape);
        QVERIFY(!p->isVisible());
    }));
    QCOMPARE(label->text(), text);
    app.closeWithEscape();
    QCOMPARE(savedColour(app, section, key), text);
}

void TestPreferences::cancelChangesNothing()
{
    TestApp app;
    QVERIFY(app.start());
    QVERIFY(withPreferences(app, [&](TPreferences *p) {
        choose(p, QStringLiteral("btnColorPageFact"), QColor());
        // After Cancel the face keeps the invoices' page colour from Data.ini, the same colour
        // that $00FAECE0 names on the label below.
        QCOMPARE(p->colourButtons[2]->faceColour(), QColor(0xE0, 0xEC, 0xFA));
    }));
    QCOMPARE(app.control<QLabel>(QStringLiteral("lblColorPageFacture"))->text(), QStringLiteral("$00FAECE0"));
    app.closeWithEscape();
    QCOMPARE(savedColour(app, QStringLiteral("FACTURE"), QStringLiteral("ColorPage")), QStringLiteral("$00FAECE0"));
}

void TestPreferences::secondOpeningShowsTheConfirmedColours()
{
    TestApp app;
    QVERIFY(app.start());
    // This first opening closes through `withPreferences`' OK, which confirms the chosen colour.
    QVERIFY(withPreferences(app, [&](TPreferences *p) { choose(p, QStringLiteral("btnColorPageDevis"), QColor(1, 2, 3)); }));
    QVERIFY(withPreferences(app, [&](TPreferences *p) {
        QCOMPARE(p->colourButtons[0]->faceColour(), QColor(1, 2, 3));
        // Its colour dialog opens on the colour now set.
        QCOMPARE(choose(p, QStringLiteral("btnColorPageDevis"), QColor()), QColor(1, 2, 3));
    }));
    // Red 1, green 2, blue 3 give $00030201, blue first.
    QCOMPARE(app.control<QLabel>(QStringLiteral("lblColorPageDevis"))->text(), QStringLiteral("$00030201"));
}

void TestPreferences::mainWindowShowsTheColourWhenItAppliesTheKind()
{
    TestApp app;
    QVERIFY(app.start());
    EntryPage *entry = &app.entry();
    // Taken before the change, so the comparison below shows that choosing a quote colour leaves
    // the invoice page as it was.
    const QColor before = entry->pnlCorpsDePage->palette().color(QPalette::Window);
    QVERIFY(withPreferences(app, [&](TPreferences *p) { choose(p, QStringLiteral("btnColorPageDevis"), QColor(10, 20, 30)); }));
    // The current kind is an invoice: nothing changes on the page.
    QCOMPARE(entry->pnlCorpsDePage->palette().color(QPalette::Window), before);
    // The quotes' archive page takes it when it is shown.
    app.form()->showPage(Page::Devis);
    // The colour reaches the quotes' archive page only when `showPage` brings it up.
    QCOMPARE(app.archive(Kind::Devis).pnl->palette().color(QPalette::Window), QColor(10, 20, 30));
}

void TestPreferences::colourTextThatDoesNotConvert()
{
    TestApp app;
    // A font colour that is not a number is put into Data.ini before the start; the start itself
    // shows no box, as checked below.
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    replaceIn(ini, "ColorFont=$00006400", "ColorFont=xyz");
    app.writeData(QStringLiteral("Data.ini"), ini);
    QVERIFY(app.start());
    QVERIFY(app.seam().messages.isEmpty());
    // Opening the preferences converts the text, fails, shows one error box and never shows the
    // dialog, so the callback does not run.
    QVERIFY(!withPreferences(app, [](TPreferences *) {}));
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle"));
    QCOMPARE(box.text, QStringLiteral("'xyz' n'est pas une valeur entière correcte."));
    QCOMPARE(box.icon, Ui::Icon::Error);
    // After the error no modal window is left open.
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
