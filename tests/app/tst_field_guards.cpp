// The guards that run after an entry-line field has changed: prices, deposit amount and
// quantities never stay empty, a title line's price stays at "0,00", the prices get their light
// blue back, and a second description needs a client and fits the printed line.

#include "testkit/entry_page_setup.h"
#include "testkit/test_app.h"

#include "archive/clients_page.h"
#include "controls/bouton.h"
#include "controls/cues.h"
#include "controls/events.h"
#include "controls/valid_edit.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The page as a saved or freshly opened document leaves it: nothing modified, print button shown.
void markSavedAndShown()
{
    // Both steps set the baseline the tests compare against: a guard that counts a change hides
    // the print button again and clears bRecord, so each test can see those two flip.
    markSaved();
    entryPage().btnImprimer->show();
}

// Only the Base role changes, the colour that fills a line edit's text area; the tests read it
// back with background() to see which prices a guard repainted.
void paint(QLineEdit *field, const QColor &colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
}

// LightBlue is the colour the guard gives prices back; Red is painted beforehand so that any price
// the guard skips still shows it.
const QColor LightBlue(217, 217, 255);
const QColor Red(255, 0, 0);

// The printed width of a description line, from Qt's font metrics of the measure edit's font and
// the screen's logical resolution.
int printedWidth(TestApp &app, const QString &text)
{
    // The width is the text's advance in pixels divided by pixels per millimetre, then scaled by
    // 6.2 and truncated by int(); the test later expects StringToMM to report exactly this number,
    // so the float steps and the truncation are part of the result. At 96 dpi, for example, 96 /
    // 25.4 gives about 3.7795 pixels per millimetre, and a 700-pixel text gives 700 / 3.7795 *
    // 6.2, about 1148.3, which becomes 1148.
    const QFontMetrics metrics(app.service().edtMesureText->font());
    const double pixelsPerMillimetre = float(MainForm->logicalDpiX() / 25.4);
    return int(float(metrics.horizontalAdvance(text) / pixelsPerMillimetre * 6.2));
}

} // namespace

// Each slot builds and starts its own TestApp, so no page state carries over from one case to the
// next.
class TestFieldGuards : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void emptyPriceOrQuantity_data();
    void emptyPriceOrQuantity();
    void typedLeadingZeros_data();
    void typedLeadingZeros();
    void copyOfOriginOnlyPlaysTheRefusalCue_data();
    void copyOfOriginOnlyPlaysTheRefusalCue();
    void pricesGetTheirLightBlueBack_data();
    void pricesGetTheirLightBlueBack();
    void titleLinePriceStaysAtZero();
    void depositAmountHasNoTitleRule();
    void secondDescriptionNeedsAClient_data();
    void secondDescriptionNeedsAClient();
    void lineTooWideForThePrintedPage();
};

// The table rows give the rules a field keeps after any change. For prices, a text opening with
// two or more zeros, even after blanks, becomes "0,00". One leading zero, a lone zero or a leading
// comma stays as typed. A text with nothing printable becomes "0,00" and also raises the
// empty-field message.
void TestFieldGuards::emptyPriceOrQuantity_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("emptyMessage");
    // Two line prices and the deposit amount share one table: the same rows must give the same
    // result on all three.
    for (const char *field : {"edtPrixUnit1", "edtPrixUnit30", "edtPanelSaisieSommeAcompte"}) {
        // Only the start of the text counts: "00,50" has a value but still falls to "0,00" because
        // it opens with two zeros.
        QTest::addRow("%s: run of zeros", field) << field << "00,50" << "0,00" << false;
        QTest::addRow("%s: run of zeros after blanks", field) << field << "  00" << "0,00" << false;
        QTest::addRow("%s: one leading zero", field) << field << "05" << "05" << false;
        QTest::addRow("%s: zero", field) << field << "0" << "0" << false;
        QTest::addRow("%s: leading comma", field) << field << ",50" << ",50" << false;
        QTest::addRow("%s: amount", field) << field << "12,5" << "12,5" << false;
        // Empty, all-blank and control-character texts are the only price rows that set
        // emptyMessage.
        QTest::addRow("%s: empty", field) << field << "" << "0,00" << true;
        QTest::addRow("%s: blanks", field) << field << "   " << "0,00" << true;
        QTest::addRow("%s: control characters", field) << field << "\t\x01" << "0,00" << true;
    }
    const QString quantity = QStringLiteral("edtQte12");
    // Quantities are stricter. Any text whose first non-blank character is 0 becomes "1" without a
    // message, even "0,5". Only an empty or blank quantity also raises the message.
    QTest::newRow("quantity: zero") << quantity << "0" << "1" << false;
    QTest::newRow("quantity: leading zero") << quantity << "05" << "1" << false;
    QTest::newRow("quantity: zero comma five") << quantity << "0,5" << "1" << false;
    QTest::newRow("quantity: zero after a blank") << quantity << " 0" << "1" << false;
    QTest::newRow("quantity: leading comma") << quantity << ",5" << ",5" << false;
    QTest::newRow("quantity: twelve") << quantity << "12" << "12" << false;
    QTest::newRow("quantity: empty") << quantity << "" << "1" << true;
    QTest::newRow("quantity: blanks") << quantity << "  " << "1" << true;
}

void TestFieldGuards::emptyPriceOrQuantity()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, emptyMessage);
    TestApp app;
    QVERIFY(app.start());
    // The field is hidden before the change so the test can see the guard show it again.
    auto *edit = app.control<QLineEdit>(field);
    edit->hide();
    markSavedAndShown();

    // The guard runs from the text change itself, with no key typed.
    Events::setText(edit, text);
    QCOMPARE(edit->text(), expected);
    if (emptyMessage) {
        // Exactly one message: putting the default text back must not raise the message a second
        // time.
        QCOMPARE(app.seam().messages.size(), 1);
        const Ui::MessageBox &box = app.seam().messages.first();
        QCOMPARE(box.caption, QStringLiteral("Tambourelle - Champ vide"));
        QCOMPARE(box.text, QStringLiteral("Le contenu de ce champ ne peut être vide !"));
        QCOMPARE(box.icon, Ui::Icon::Information);
        QCOMPARE(box.buttons, Ui::Buttons(Ui::Button::Ok));
    } else {
        // An empty captions() list means no message box was raised at all.
        QCOMPARE(app.seam().captions(), QStringList());
    }
    // Every row, even one whose text is kept as typed, counts as a modification: the field is
    // shown, the print button is hidden, bRecord is cleared and the save command is enabled.
    QVERIFY(!edit->isHidden());
    QVERIFY(app.entry().btnImprimer->isHidden());
    QVERIFY(!app.document().bRecord);
    QVERIFY(app.control<QAction>("mmEnregistrer")->isEnabled());
}

void TestFieldGuards::typedLeadingZeros_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("price typed 00") << "edtPrixUnit1" << "00" << "0,00";
    QTest::newRow("price typed 05") << "edtPrixUnit1" << "05" << "05";
    QTest::newRow("quantity typed 0") << "edtQte1" << "0" << "1";
    QTest::newRow("quantity typed 3") << "edtQte1" << "3" << "3";
}

void TestFieldGuards::typedLeadingZeros()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    TestApp app;
    QVERIFY(app.start());
    auto *edit = app.control<QLineEdit>(field);
    // selectAll makes the typed keys replace the field's content. On the price, the first "0" is
    // kept, and the second one makes a run of zeros that turns into "0,00". On the quantity, one
    // "0" is enough to give "1".
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, keys);
    QCOMPARE(edit->text(), expected);
    // Typing never empties the field here, so no message comes up.
    QCOMPARE(app.seam().captions(), QStringList());
}

void TestFieldGuards::copyOfOriginOnlyPlaysTheRefusalCue_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("price") << "edtPrixUnit1";
    QTest::newRow("deposit amount") << "edtPanelSaisieSommeAcompte";
    QTest::newRow("quantity") << "edtQte1";
}

void TestFieldGuards::copyOfOriginOnlyPlaysTheRefusalCue()
{
    QFETCH(QString, field);
    TestApp app;
    QVERIFY(app.start());
    // The copy-of-origin mode is set before the saved state, so only the guard's own reaction can
    // change what follows.
    putCopyOfOrigin();
    markSavedAndShown();
    auto *edit = app.control<QLineEdit>(field);
    edit->hide();

    // Even emptying the field, which otherwise puts a default back and raises the message, is
    // refused silently. The text stays empty and only the Son004 cue plays. The field stays
    // hidden, the print button stays shown and bRecord stays set.
    Events::setText(edit, QString());
    QCOMPARE(edit->text(), QString());
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son004)});
    QCOMPARE(app.seam().captions(), QStringList());
    QVERIFY(edit->isHidden());
    QVERIFY(!app.entry().btnImprimer->isHidden());
    QVERIFY(app.document().bRecord);
}

void TestFieldGuards::pricesGetTheirLightBlueBack_data()
{
    QTest::addColumn<QString>("changed");
    QTest::newRow("a price") << "edtPrixUnit2";
    QTest::newRow("the deposit amount") << "edtPanelSaisieSommeAcompte";
}

void TestFieldGuards::pricesGetTheirLightBlueBack()
{
    QFETCH(QString, changed);
    TestApp app;
    QVERIFY(app.start());
    // A placeholder "0,01" of a former title line, and two prices left red.
    line(5).edtPrixUnit->setText(QStringLiteral("0,01"));
    line(7).edtPrixUnit->setText(QStringLiteral("3,00"));
    line(48).edtPrixUnit->setText(QStringLiteral("2,00"));
    for (int n : {5, 7, 48})
        paint(line(n).edtPrixUnit, Red);

    Events::setText(app.control<QLineEdit>(changed), QStringLiteral("4"));
    for (int n = 1; n <= 47; ++n)
        QCOMPARE(background(line(n).edtPrixUnit), n == 5 ? Red : LightBlue);
    QCOMPARE(background(line(48).edtPrixUnit), Red);
}

void TestFieldGuards::titleLinePriceStaysAtZero()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    line(3).edtDescripA->setText(QStringLiteral("$TRAVAUX DE PEINTURE"));
    // The counter starts here, so only validations run by the changes below are counted.
    const Validations validations(app);

    Events::setText(line(3).edtPrixUnit, QStringLiteral("12"));
    QCOMPARE(line(3).edtPrixUnit->text(), QStringLiteral("0,00"));
    // Putting "0,00" back runs the guard again, to its end, before the first run goes on: each
    // run validates.
    QCOMPARE(validations.count(), 2);

    // A price on a line whose description holds "$" further on is no title.
    line(4).edtDescripA->setText(QStringLiteral("Prix en $"));
    Events::setText(line(4).edtPrixUnit, QStringLiteral("12"));
    QCOMPARE(line(4).edtPrixUnit->text(), QStringLiteral("12"));
    // An ordinary price change runs no validation, so the count is still the two from the title
    // line.
    QCOMPARE(validations.count(), 2);
}

void TestFieldGuards::depositAmountHasNoTitleRule()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    line(1).edtDescripA->setText(QStringLiteral("$TITRE"));
    line(1).edtPrixUnit->setText(QStringLiteral("5"));
    const Validations validations(app);
    Events::setText(app.entry().edtPanelSaisieSommeAcompte, QStringLiteral("20"));
    QCOMPARE(validations.count(), 0);
    QCOMPARE(line(1).edtPrixUnit->text(), QStringLiteral("5"));
}

// A client counts as chosen only when lblRefClient is both shown and holding text. Each row lacks
// at least one of the two, so every row raises the message, and only the answer decides which page
// ends up current.
void TestFieldGuards::secondDescriptionNeedsAClient_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("clientsPage");
    QTest::newRow("no client, OK") << "" << false << int(Ui::Button::Ok) << true;
    QTest::newRow("no client, Cancel") << "" << false << int(Ui::Button::Cancel) << false;
    QTest::newRow("empty caption shown") << "" << true << int(Ui::Button::Ok) << true;
    QTest::newRow("caption hidden") << "DUPONT" << false << int(Ui::Button::Cancel) << false;
}

void TestFieldGuards::secondDescriptionNeedsAClient()
{
    QFETCH(QString, caption);
    QFETCH(bool, shown);
    QFETCH(int, answer);
    QFETCH(bool, clientsPage);
    TestApp app;
    QVERIFY(app.start());
    QLabel *client = app.entry().lblRefClient;
    client->setText(caption);
    client->setVisible(shown);
    QCOMPARE(app.currentPage(), Page::Saisie);
    // The answer queued here is the one the coming message box receives.
    app.seam().answers = {Ui::Button(answer)};
    QLineEdit *description = line(2).edtDescripB;
    // Second descriptions start hidden, which lets the test see whether the handler went far
    // enough to show this one.
    QVERIFY(description->isHidden());

    Events::setText(description, QStringLiteral("Fourniture"));
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Création nouveau document"));
    QCOMPARE(box.text, QStringLiteral("Avant de saisir un nouveau document, il faut déjà choisir dans la liste des clients mémorisés."
                                      "\r\n\r\nRedirection vers l'onglet \"Clients\" après un clic sur \"OK\"..."
                                      "\r\n\r\n(Cette liste se situe en haut à droite : cliquez sur la ligne du client de votre "
                                      "choix, et vous reviendrez ici en page de saisie automatiquement)"));
    QCOMPARE(box.icon, Ui::Icon::Information);
    QCOMPARE(box.buttons, Ui::Button::Ok | Ui::Button::Cancel);
    // OK moves to the Clients page, while Cancel leaves the entry page current.
    QCOMPARE(app.currentPage(), clientsPage ? Page::Clients : Page::Saisie);
    // The handler ends there: the text stays, the field stays hidden, nothing is marked modified.
    QCOMPARE(description->text(), QStringLiteral("Fourniture"));
    QVERIFY(description->isHidden());
    QVERIFY(app.document().bRecord);

    // With a client on the page the same change goes through.
    putClient();
    Events::setText(description, QStringLiteral("Fourniture et pose"));
    // The count is still one: with a client present, the change raises no new message, shows the
    // field and marks the document modified.
    QCOMPARE(app.seam().messages.size(), 1);
    QVERIFY(!description->isHidden());
    QVERIFY(!app.document().bRecord);
}

void TestFieldGuards::lineTooWideForThePrintedPage()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    // The widest text below 1128 tenths of a millimetre, and a text of exactly 1128.
    QString below, at;
    int belowWidth = 0;
    // The loops try 30 by 32 candidates: 40 to 69 letters m, then 0 to 7 letters i (narrow / 4)
    // and 0 to 3 dots (narrow % 4).
    for (int wide = 40; wide < 70; ++wide) {
        for (int narrow = 0; narrow < 32; ++narrow) {
            // Letters of several widths reach every pixel width around the limit.
            const QString text = QString(wide, u'm') + QString(narrow / 4, u'i') + QString(narrow % 4, u'.');
            const int width = printedWidth(app, text);
            // The first text measuring exactly 1128 is kept; later hits are ignored.
            if (width == 1128 && at.isEmpty())
                at = text;
            // Among the texts under the limit, the widest is kept.
            if (width < 1128 && width > belowWidth) {
                below = text;
                belowWidth = width;
            }
        }
    }
    // Without an exact hit, or with the widest text below 1120, the font could not test the limit,
    // so the test stops here.
    QVERIFY(!at.isEmpty());
    QVERIFY(belowWidth >= 1120);

    QLineEdit *description = line(1).edtDescripB;
    // A width up to 1127 passes silently, and StringToMM reports the measure just taken.
    Events::setText(description, below);
    QCOMPARE(int(app.entry().StringToMM()), belowWidth);
    QCOMPARE(app.seam().captions(), QStringList());

    // Exactly 1128 already counts as too wide. The text measured is the one copied into the
    // service page's measure edit.
    Events::setText(description, at);
    QCOMPARE(int(app.entry().StringToMM()), 1128);
    QCOMPARE(app.service().edtMesureText->text(), at);
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Ligne trop longue"));
    QCOMPARE(box.text, QStringLiteral("Le texte de cette ligne déborde à droite."));
    QCOMPARE(box.icon, Ui::Icon::Information);
    QCOMPARE(box.buttons, Ui::Buttons(Ui::Button::Ok));
    // The text is neither cut nor refused, and the change counts.
    QCOMPARE(description->text(), at);
    QVERIFY(!app.document().bRecord);

    // Each further change while the line stays too wide says it again.
    Events::setText(description, at + u'x');
    // captions() now holds two entries: the earlier message and the one this change raised.
    QCOMPARE(app.seam().captions(), QStringList(2, QStringLiteral("Tambourelle - Ligne trop longue")));
}

QTEST_MAIN(TestFieldGuards)
#include "tst_field_guards.moc"
