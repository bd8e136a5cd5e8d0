// "Valider" on the entry page: line amounts, rewritten prices, totals, the amount in words, the
// stop on a text that does not convert, and the lines that stay on the page afterwards.

#include "testkit/entry_page_setup.h"
#include "testkit/test_app.h"

#include "controls/cues.h"
#include "controls/events.h"
#include "controls/text_fit.h"
#include "decimal_text.h"
#include "entry/entry_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The prefix that the long forms of the phrase carry: lblSommeEnLettres and edtSommeEnLettres show
// it before the words, while lblSomme and edtMesureSomme show the words alone.
const QString Introduction = QStringLiteral("En votre aimable règlement : ");

// Amounts group their digits with U+00A0; the expected texts below are written with plain
// blanks between the digits.
QString grouped(QString text)
{
    // Only a blank with a digit on both sides is replaced, so in "262 144,01 €" the blank between
    // "2" and "1" becomes U+00A0 while the blank before "€" stays plain. Being static, the
    // expression is built once for every call.
    static const QRegularExpression between(QStringLiteral("(?<=\\d) (?=\\d)"));
    return text.replace(between, QString(QChar(0x00A0)));
}

QLineEdit *field(TestApp &app, const QString &name, int line)
{
    return app.control<QLineEdit>(name.arg(line));
}

void validate(TestApp &app)
{
    // The validation goes through a mouse click on the button, the way the user triggers it, not
    // through a direct call.
    QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
}

// The two ways of validating from a price: a click on "Valider", or Enter in the price.
void addValidationWays()
{
    // Each test whose data function calls this one fetches "enter" and passes it to validateFrom,
    // so its body runs once per way of validating.
    QTest::addColumn<bool>("enter");
    QTest::newRow("Valider") << false;
    QTest::newRow("Enter in the price") << true;
}

void validateFrom(TestApp &app, QLineEdit *price, bool enter)
{
    // The "Valider" way needs no focus and no event processing: the click alone runs the
    // validation.
    if (!enter) {
        validate(app);
        return;
    }
    // The price gets the focus first, as it has when the user presses Enter while typing in it.
    price->setFocus();
    QTest::keyClick(price, Qt::Key_Return);
    QCoreApplication::processEvents();  // the two Enter presses it queues, which validate again
}

// Makes a lone "," as the filters let the user do it: "5,", then the "5" deleted.
void typeLoneComma(QLineEdit *edit)
{
    // Home puts the cursor before the "5", so the Delete that follows takes the digit and leaves
    // "," alone in the field.
    typeOver(edit, QStringLiteral("5,"));
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
}

// Types a line's quantity (unless it is the default "1") and price, then validates, which
// brings the next line onto the page.
void fillLine(TestApp &app, int line, const QString &quantity, const QString &price)
{
    // Line quantities start at "1", so a quantity of "1" is left as it is and only other
    // quantities are typed over.
    if (quantity != u"1")
        typeOver(field(app, QStringLiteral("edtQte%1"), line), quantity);
    typeOver(field(app, QStringLiteral("edtPrixUnit%1"), line), price);
    validate(app);
}

// Lines 1 to count typed and validated: quantity 1, the line number as its price.
void fillPricedLines(TestApp &app, int count)
{
    for (int line = 1; line <= count; ++line)
        fillLine(app, line, QStringLiteral("1"), QString::number(line));
}

// The lines whose description A is on the page, and those whose number is.
QList<int> range(int first, int last)
{
    // Both ends are included, so range(1, 1) is {1}; a first beyond the last gives an empty list.
    QList<int> lines;
    for (int line = first; line <= last; ++line)
        lines << line;
    return lines;
}

} // namespace

// The environment is a member, so it lasts through every test function; each test builds and
// starts its own TestApp, and each *_data function feeds rows to the test of the same name.
class TestValidation : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void validations_data();
    void validations();
    void untouchedPage();
    void textThatDoesNotConvertStopsTheValidation_data();
    void textThatDoesNotConvertStopsTheValidation();
    void errorInsideThePageShowStopsTheWholeShow_data();
    void errorInsideThePageShowStopsTheWholeShow();
    void netBeyondTheWordsStopsAtTheWords_data();
    void netBeyondTheWordsStopsAtTheWords();
    void stoppedValidationLeavesNothingToPrint_data();
    void stoppedValidationLeavesNothingToPrint();
    void priceWithMoreDecimalsTakesPartAtTheCent_data();
    void priceWithMoreDecimalsTakesPartAtTheCent();
    void emptyFirstPriceKeepsThePreviousPhrase();
    void linesAfterValidation_data();
    void linesAfterValidation();
    void emptiedLineHidesTheLinesAfterIt();
    void dollarInsideADescriptionEndsNothing();
    void titleLineKeepsItsDescriptionAndNumber_data();
    void titleLineKeepsItsDescriptionAndNumber();
    void emptyFirstLineEndsNothing();
    void priceTypedAsZeroIsFilledUntilRewritten();
    void zeroOnLine20OfAFullPage();
    void nothingBeforeTheFirstPaint();
};

void TestValidation::validations_data()
{
    QTest::addColumn<QStringList>("typed");      // "quantity|price" per line
    QTest::addColumn<QStringList>("amounts");    // shown amounts
    QTest::addColumn<QStringList>("prices");     // rewritten prices
    QTest::addColumn<QStringList>("measures");   // prices in the amount form, for the print
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("wordsPoints");  // 11 points below 80 printed mm, 8 points from there (the
                                           // size meant, which a text too wide takes smaller still)

    QTest::newRow("a half cent goes away from zero")
        << QStringList{",5|0,25"} << QStringList{"0,13"} << QStringList{"0,25"} << QStringList{"0,25"} << "0,13 €"
        << "Zéro euro et treize centimes" << 11;
    // A price typed with one decimal is rewritten with two: "12,5" becomes "12,50" in the price
    // and in its print form.
    QTest::newRow("one decimal")
        << QStringList{"1|12,5"} << QStringList{"12,50"} << QStringList{"12,50"} << QStringList{"12,50"} << "12,50 €"
        << "Douze euros et cinquante centimes" << 11;
    // 1,5 × 33,35 = 50,025; the half cent rounds up to 50,03, and the words say "trois centimes".
    QTest::newRow("1,5 × 33,35 is 50,025")
        << QStringList{"1,5|33,35"} << QStringList{"50,03"} << QStringList{"33,35"} << QStringList{"33,35"} << "50,03 €"
        << "Cinquante euros et trois centimes" << 11;
    // 0,5 × 45,05 = 22,525 rounds to 22,53; the quantity ",5" is typed without a leading zero.
    QTest::newRow("0,5 × 45,05 is 22,525")
        << QStringList{",5|45,05"} << QStringList{"22,53"} << QStringList{"45,05"} << QStringList{"45,05"} << "22,53 €"
        << "Vingt deux euros et cinquante trois centimes" << 11;
    // The rewritten price keeps plain digits ("262144,01"), while the line amount, the price's
    // print form and the total group them.
    QTest::newRow("cents above 262144")
        << QStringList{"1|262144,01"} << QStringList{grouped("262 144,01")} << QStringList{"262144,01"}
        << QStringList{grouped("262 144,01")} << grouped("262 144,01 €")
        << "Deux cent soixante deux mille cent quarante quatre euros et un centime" << 11;
    // The phrase is long enough that its designed size drops to 8 points.
    QTest::newRow("eight digits and cents")
        << QStringList{"1|9999999,99"} << QStringList{grouped("9 999 999,99")} << QStringList{"9999999,99"}
        << QStringList{grouped("9 999 999,99")} << grouped("9 999 999,99 €")
        << "Neuf millions neuf cent quatre-vingt dix neuf mille neuf cent quatre-vingt dix neuf euros et quatre-vingt "
           "dix neuf centimes"
        << 8;
    // Only the price field keeps the digits ungrouped; its print form, the line amount and the
    // total group them as "1 234,50".
    QTest::newRow("grouped amount, plain price")
        << QStringList{"1|1234,5"} << QStringList{grouped("1 234,50")} << QStringList{"1234,50"}
        << QStringList{grouped("1 234,50")} << grouped("1 234,50 €")
        << "Mille deux cent trente quatre euros et cinquante centimes" << 11;
    // "Quatre-vingts" takes its "s" when it ends the number, for the euros and the centimes alike;
    // the other rows write "quatre-vingt dix" without it.
    QTest::newRow("eighty")
        << QStringList{"1|80,8"} << QStringList{"80,80"} << QStringList{"80,80"} << QStringList{"80,80"} << "80,80 €"
        << "Quatre-vingts euros et quatre-vingts centimes" << 11;
    // 3 × 2,5 = 7,50, 2 × 10 = 20,00 and 4 × 0,1 = 0,40, which add up to 27,90.
    QTest::newRow("three lines")
        << QStringList{"3|2,5", "2|10", "4|0,1"} << QStringList{"7,50", "20,00", "0,40"}
        << QStringList{"2,50", "10,00", "0,10"} << QStringList{"2,50", "10,00", "0,10"} << "27,90 €"
        << "Vingt sept euros et quatre-vingt dix centimes" << 11;
    // Added one by one in single precision, the two units would be lost against 2^24.
    QTest::newRow("sum beyond single steps")
        << QStringList{"1|16777216", "1|1", "1|1"} << QStringList{grouped("16 777 216,00"), "1,00", "1,00"}
        << QStringList{"16777216,00", "1,00", "1,00"} << QStringList{grouped("16 777 216,00"), "1,00", "1,00"}
        << grouped("16 777 218,00 €") << "Seize millions sept cent soixante dix sept mille deux cent dix huit euros"
        << 11;
    // Like the eight-digit row, the phrase is sized at 8 points rather than 11.
    QTest::newRow("long phrase")
        << QStringList{"1|1777777,75"} << QStringList{grouped("1 777 777,75")} << QStringList{"1777777,75"}
        << QStringList{grouped("1 777 777,75")} << grouped("1 777 777,75 €")
        << "Un million sept cent soixante dix sept mille sept cent soixante dix sept euros et soixante quinze centimes"
        << 8;
    // Each line shows its own cents; their sum is exact to the cent beyond 131 072.
    QStringList typed(11, QStringLiteral("1|10922,67"));
    // Eleven lines of 10 922,67 make 120 149,37; the twelfth, 10 922,70, brings the total to 131
    // 072,07.
    typed << QStringLiteral("1|10922,7");
    // The same list serves as the shown amounts and as the print forms of the prices, since each
    // line has quantity 1.
    QStringList amounts(11, grouped("10 922,67"));
    amounts << grouped("10 922,70");
    QStringList prices(11, QStringLiteral("10922,67"));
    prices << QStringLiteral("10922,70");
    // amounts is passed twice, for the "amounts" and the "measures" columns.
    QTest::newRow("twelve lines above 131 072")
        << typed << amounts << prices << amounts << grouped("131 072,07 €")
        << "Cent trente et un mille soixante douze euros et sept centimes" << 11;
}

void TestValidation::validations()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, prices);
    QFETCH(QStringList, measures);
    QFETCH(QString, total);
    QFETCH(QString, words);
    QFETCH(int, wordsPoints);

    TestApp app;
    QVERIFY(app.start());
    // fillLine validates after each line, which brings the next line onto the page before it is
    // typed.
    for (int i = 0; i < typed.size(); ++i) {
        const QStringList entry = typed[i].split(u'|');
        fillLine(app, i + 1, entry[0], entry[1]);
    }

    for (int i = 0; i < typed.size(); ++i) {
        const int line = i + 1;
        // Each amount is checked in four places: the label, its edit copy, the print form of the
        // amount and, below, the price with its print form.
        QCOMPARE(labelText(app, QStringLiteral("lblSomme%1").arg(line)), amounts[i]);
        QCOMPARE(field(app, QStringLiteral("edtSomme%1"), line)->text(), amounts[i]);
        QCOMPARE(field(app, QStringLiteral("edtSomme%1Mesur"), line)->text(), amounts[i]);
        QCOMPARE(field(app, QStringLiteral("edtPrixUnit%1"), line)->text(), prices[i]);
        QCOMPARE(field(app, QStringLiteral("edtPrixUnit%1Mesur"), line)->text(), measures[i]);
    }
    // The empty line after them, and the hidden ones, hold zero.
    const int next = int(typed.size()) + 1;
    QCOMPARE(labelText(app, QStringLiteral("lblSomme%1").arg(next)), QStringLiteral("0,00"));
    QCOMPARE(field(app, QStringLiteral("edtSomme%1Mesur"), 48)->text(), QStringLiteral("0,00"));
    QCOMPARE(field(app, QStringLiteral("edtPrixUnit%1Mesur"), 48)->text(), QStringLiteral("0,00"));

    // Nothing is typed as a deposit, so the deposit reads 0,00 € and the net to pay equals the
    // total excluding tax.
    QCOMPARE(app.control<QLineEdit>("edtTotalHTMesur")->text(), total);
    QCOMPARE(app.control<QLineEdit>("edtAcompteMesur")->text(), QStringLiteral("0,00 €"));
    QCOMPARE(app.control<QLineEdit>("edtNetAPayerMesur")->text(), total);
    QCOMPARE(labelText(app, "lblTotalHT"), total);
    QCOMPARE(labelText(app, "lblAcompte"), QStringLiteral("0,00 €"));
    QCOMPARE(labelText(app, "lblNetAPayer"), total);

    QCOMPARE(labelText(app, "lblSomme"), words);
    QCOMPARE(app.control<QLineEdit>("edtMesureSomme")->text(), words);
    QCOMPARE(labelText(app, "lblSommeEnLettres"), Introduction + words);
    QCOMPARE(app.control<QLineEdit>("edtSommeEnLettres")->text(), Introduction + words);
    // The designed size is compared, not the size a too-wide text ends up taking.
    QCOMPARE(TextFit::designedFont(app.control<QLabel>("lblSomme")).pointSize(), wordsPoints);

    QVERIFY(shown(app, "btnImprimer"));
    // One Son006 cue is played per validation, and fillLine validates once per line, so the count
    // equals the number of lines.
    QCOMPARE(app.seam().cues.count(cuePath(Cue::Son006)), typed.size());
    // No message box comes up on any row: every typed text converts.
    QCOMPARE(app.seam().messages.size(), 0);
}

void TestValidation::untouchedPage()
{
    TestApp app;
    QVERIFY(app.start());
    // Before any validation the phrase label is empty; one validation of the untouched page writes
    // "Zéro euro".
    QCOMPARE(labelText(app, "lblSomme"), QString());
    // The cues played while starting are cleared, so the comparison below sees only the
    // validation's own cue.
    app.seam().cues.clear();
    validate(app);
    for (const char *total : {"lblTotalHT", "lblAcompte", "lblNetAPayer"})
        QCOMPARE(labelText(app, QLatin1String(total)), QStringLiteral("0,00 €"));
    QCOMPARE(labelText(app, "lblSomme1"), QStringLiteral("0,00"));
    QCOMPARE(field(app, QStringLiteral("edtPrixUnit%1"), 1)->text(), QStringLiteral("0,00"));
    QCOMPARE(labelText(app, "lblSomme"), QStringLiteral("Zéro euro"));
    QCOMPARE(labelText(app, "lblSommeEnLettres"), Introduction + QStringLiteral("Zéro euro"));
    // A first line left at zero reveals no second line.
    QCOMPARE(shownLines(app, QStringLiteral("edtDescrip%1A")), QList<int>{1});
    QVERIFY(shown(app, "btnImprimer"));
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son006)});
    QCOMPARE(app.document().MontantTotalHT, Decimal());
    QCOMPARE(app.document().MontantNet, Decimal());
}

void TestValidation::textThatDoesNotConvertStopsTheValidation_data()
{
    QTest::addColumn<QString>("badField");
    QTest::addColumn<QString>("storedPrice1");  // the first line's price converted before the stop
    QTest::addColumn<QString>("badText");

    QTest::newRow("price of line 2") << "edtPrixUnit2" << "7,5" << ",";
    QTest::newRow("quantity of line 1") << "edtQte1" << "3" << ",";
    // ",," is typed over the field directly, while a lone "," has to be made through
    // typeLoneComma.
    QTest::newRow("quantity of line 2") << "edtQte2" << "7,5" << ",,";
}

void TestValidation::textThatDoesNotConvertStopsTheValidation()
{
    QFETCH(QString, badField);
    QFETCH(QString, storedPrice1);
    QFETCH(QString, badText);

    TestApp app;
    QVERIFY(app.start());
    // The first validation gives 2 × 3 = 6,00 €, the values that the stopped validation must leave
    // in place.
    fillLine(app, 1, QStringLiteral("2"), QStringLiteral("3"));
    QCOMPARE(labelText(app, "lblTotalHT"), QStringLiteral("6,00 €"));

    typeOver(field(app, QStringLiteral("edtPrixUnit%1"), 1), QStringLiteral("7,5"));
    typeOver(field(app, QStringLiteral("edtPrixUnit%1"), 2), QStringLiteral("4"));
    auto *bad = app.control<QLineEdit>(badField);
    if (badText == u",")
        typeLoneComma(bad);
    else
        typeOver(bad, badText);
    // The test first makes sure the field really holds the bad text, so the message checked below
    // names exactly that text.
    QCOMPARE(bad->text(), badText);
    app.seam().cues.clear();
    validate(app);

    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle"));
    // The message quotes the text that failed to convert, here "," or ",,".
    QCOMPARE(box.text, QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte.").arg(badText));
    QCOMPARE(box.icon, Ui::Icon::Error);
    QCOMPARE(box.buttons, Ui::Buttons(Ui::Button::Ok));

    // The validation began (cue, lines revealed by the typed prices), then stopped before
    // writing anything.
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son006)});
    QVERIFY(shown(app, "edtDescrip3A"));
    QCOMPARE(app.document().PrixUnitaires[1].value(), decimal(storedPrice1));
    QCOMPARE(field(app, QStringLiteral("edtPrixUnit%1"), 1)->text(), QStringLiteral("7,5"));
    QCOMPARE(bad->text(), badText);
    // The amount, the print form of the price, the total and the words all keep what the first
    // validation wrote: 6,00, 3,00, 6,00 € and "Six euros".
    QCOMPARE(labelText(app, "lblSomme1"), QStringLiteral("6,00"));
    QCOMPARE(field(app, QStringLiteral("edtPrixUnit%1Mesur"), 1)->text(), QStringLiteral("3,00"));
    QCOMPARE(labelText(app, "lblTotalHT"), QStringLiteral("6,00 €"));
    QCOMPARE(app.document().MontantTotalHT, Decimal(6));
    QCOMPARE(labelText(app, "lblSomme"), QStringLiteral("Six euros"));
}

void TestValidation::errorInsideThePageShowStopsTheWholeShow_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("scroll");  // where the page show leaves the page, from 500

    // A price that converts lets the show scroll from 500 up to 380 without a box; a lone comma
    // brings one box and leaves the bar at 500.
    QTest::newRow("a price that converts") << "4" << 0 << 380;
    QTest::newRow("a lone comma") << "," << 1 << 500;
}

void TestValidation::errorInsideThePageShowStopsTheWholeShow()
{
    QFETCH(QString, price);
    QFETCH(int, boxes);
    QFETCH(int, scroll);

    TestApp app;
    QVERIFY(app.start());
    if (price == u",")
        typeLoneComma(field(app, QStringLiteral("edtPrixUnit%1"), 1));
    else
        typeOver(field(app, QStringLiteral("edtPrixUnit%1"), 1), price);
    // Leaving for another page makes the next show of the entry page run its validation and its
    // scrolling.
    app.form()->showPage(Page::Clients);
    auto *bar = app.control<QScrollArea>("ScrollBox")->verticalScrollBar();
    // The bar is set to 500 while the entry page is away, so the scrolling that comes with the
    // show can be measured from there.
    bar->setValue(500);
    // Showing the entry page validates, then scrolls back toward the top: an error in the
    // validation stops the whole show and is told once.
    app.form()->showPage(Page::Saisie);
    QCOMPARE(app.seam().messages.size(), boxes);
    QCOMPARE(bar->value(), scroll);
}

// The largest texts the quantity (8 characters) and the price take: every amount exact, in
// fixed notation; the words stop at euros beyond 32 bits.
void TestValidation::netBeyondTheWordsStopsAtTheWords_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("rewritten");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("euros");

    // 99999999 × 30 = 2 999 999 970, which the amounts show in full while the words refuse it.
    QTest::newRow("three milliards") << "99999999" << "30" << "30,00" << "2 999 999 970,00" << "2999999970";
    // The amount is the exact product 99999999 × price, written in fixed notation to its last
    // digit, with no exponent and no rounding.
    QTest::newRow("largest quantity and price")
        << "99999999" << "340282346638528859820927555521371701248" << "340282346638528859820927555521371701248,00"
        << "34 028 234 323 570 539 343 563 895 731 209 614 603 428 298 752,00"
        << "34028234323570539343563895731209614603428298752";
}

void TestValidation::netBeyondTheWordsStopsAtTheWords()
{
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, rewritten);
    QFETCH(QString, amount);
    QFETCH(QString, euros);

    TestApp app;
    QVERIFY(app.start());
    // The first validation writes "Dix euros" (2 × 5), the phrase that has to survive the failed
    // one.
    fillLine(app, 1, QStringLiteral("2"), QStringLiteral("5"));
    QCOMPARE(labelText(app, "lblSomme"), QStringLiteral("Dix euros"));

    typeOver(field(app, QStringLiteral("edtQte%1"), 1), quantity);
    typeOver(field(app, QStringLiteral("edtPrixUnit%1"), 1), price);
    validate(app);

    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.seam().messages.first().caption, QStringLiteral("Tambourelle"));
    // The message quotes the euros as an integer text, without the cents.
    QCOMPARE(app.seam().messages.first().text, QStringLiteral("'%1' n'est pas une valeur entière correcte.").arg(euros));
    // The price, the line amount and the totals are written before the words stop, so they show
    // the new figures while the phrase keeps the old ones.
    QCOMPARE(field(app, QStringLiteral("edtPrixUnit%1"), 1)->text(), rewritten);
    QCOMPARE(labelText(app, "lblSomme1"), grouped(amount));
    QCOMPARE(labelText(app, "lblTotalHT"), grouped(amount + " €"));
    QCOMPARE(labelText(app, "lblNetAPayer"), grouped(amount + " €"));
    QCOMPARE(labelText(app, "lblSomme"), QStringLiteral("Dix euros"));
    QCOMPARE(labelText(app, "lblSommeEnLettres"), Introduction + QStringLiteral("Dix euros"));
}

void TestValidation::stoppedValidationLeavesNothingToPrint_data()
{
    addValidationWays();
}

// A validation that stops on an error after the totals were written (a NET beyond the words)
// leaves the print button hidden, the error told as it is, until a validation completes.
void TestValidation::stoppedValidationLeavesNothingToPrint()
{
    QFETCH(bool, enter);
    TestApp app;
    QVERIFY(app.start());
    fillLine(app, 1, QStringLiteral("2"), QStringLiteral("5"));
    QVERIFY(shown(app, "btnImprimer"));

    QLineEdit *quantity = field(app, QStringLiteral("edtQte%1"), 1);
    QLineEdit *price = field(app, QStringLiteral("edtPrixUnit%1"), 1);
    typeOver(quantity, QStringLiteral("99999999"));
    // 99999999 × 25 = 2 499 999 975, a net that the words refuse.
    typeOver(price, QStringLiteral("25"));
    validateFrom(app, price, enter);

    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle"));
    QCOMPARE(box.text, QStringLiteral("'2499999975' n'est pas une valeur entière correcte."));
    QCOMPARE(box.icon, Ui::Icon::Error);
    QCOMPARE(labelText(app, "lblNetAPayer"), grouped("2 499 999 975,00 €"));
    // The print button that the first validation showed is hidden again by the stopped one.
    QVERIFY(!shown(app, "btnImprimer"));
    // Validating again with the same figures stops again: a second box, and the print button stays
    // hidden.
    validate(app);
    QCOMPARE(app.seam().messages.size(), 2);
    QVERIFY(!shown(app, "btnImprimer"));

    // Quantity 2 makes 2 × 25 = 50: the validation completes with no new box, and the print button
    // comes back.
    typeOver(quantity, QStringLiteral("2"));
    validate(app);
    QCOMPARE(app.seam().messages.size(), 2);
    QCOMPARE(labelText(app, "lblSomme"), QStringLiteral("Cinquante euros"));
    QVERIFY(shown(app, "btnImprimer"));
}

void TestValidation::priceWithMoreDecimalsTakesPartAtTheCent_data()
{
    addValidationWays();
}

// A price with a third decimal (as a reloaded record sets it; the keys refuse it) takes part at
// the cent, as its rewritten text shows it: "Valider" and Enter give the same figures, and the
// next validation changes nothing.
void TestValidation::priceWithMoreDecimalsTakesPartAtTheCent()
{
    QFETCH(bool, enter);
    TestApp app;
    QVERIFY(app.start());
    putClient();
    QLineEdit *price = field(app, QStringLiteral("edtPrixUnit%1"), 1);
    // Events::setText puts the text in without typing it, so the third decimal gets past the keys.
    Events::setText(field(app, QStringLiteral("edtQte%1"), 1), QStringLiteral("2"));
    // The price is taken at the cent it is rewritten to, 2,68: the line is 2 × 2,68 = 5,36, not 2
    // × 2,675 = 5,35.
    Events::setText(price, QStringLiteral("2,675"));
    validateFrom(app, price, enter);

    // The second pass checks the same figures after one more validation, so a validation changes
    // nothing once the price is rewritten.
    for (int run = 0; run < 2; ++run) {
        QCOMPARE(price->text(), QStringLiteral("2,68"));
        QCOMPARE(field(app, QStringLiteral("edtPrixUnit%1Mesur"), 1)->text(), QStringLiteral("2,68"));
        QCOMPARE(app.document().PrixUnitaires[1].value(), decimal("2,68"));
        QCOMPARE(labelText(app, "lblSomme1"), QStringLiteral("5,36"));
        QCOMPARE(labelText(app, "lblTotalHT"), QStringLiteral("5,36 €"));
        QCOMPARE(labelText(app, "lblNetAPayer"), QStringLiteral("5,36 €"));
        QCOMPARE(labelText(app, "lblSomme"), QStringLiteral("Cinq euros et trente six centimes"));
        validate(app);
    }
    QCOMPARE(app.seam().messages.size(), 0);
}

void TestValidation::emptyFirstPriceKeepsThePreviousPhrase()
{
    TestApp app;
    QVERIFY(app.start());
    fillLine(app, 1, QStringLiteral("1"), QStringLiteral("2"));
    // No typing leaves a price empty (its guard puts "0,00" back); the words only refuse it.
    field(app, QStringLiteral("edtPrixUnit%1"), 1)->setText(QString());
    // The net is set to 5 directly, so if the phrase were rewritten it would become "Cinq euros";
    // it stays "Deux euros".
    app.document().MontantNet = 5;
    app.entry().MiseEnLettres();
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.seam().messages.first().caption, QStringLiteral("Tambourelle - Champ de saisie vide"));
    QCOMPARE(app.seam().messages.first().text,
             QStringLiteral("Il faut commencer par saisir une somme dans le premier champ en haut."));
    QCOMPARE(app.seam().messages.first().icon, Ui::Icon::Warning);
    QCOMPARE(labelText(app, "lblSomme"), QStringLiteral("Deux euros"));
}

void TestValidation::linesAfterValidation_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<bool>("pageTwo");
    QTest::addColumn<bool>("pageThree");
    QTest::addColumn<bool>("end");

    // n lines filled show n + 1 lines; the page-two marker appears from 8 filled lines, the
    // page-three marker from 28 and the end marker from 47.
    QTest::newRow("1") << 1 << false << false << false;
    QTest::newRow("7") << 7 << false << false << false;
    QTest::newRow("8") << 8 << true << false << false;
    QTest::newRow("27") << 27 << true << false << false;
    QTest::newRow("28") << 28 << true << true << false;
    QTest::newRow("47") << 47 << true << true << true;
    QTest::newRow("48") << 48 << true << true << true;
}

void TestValidation::linesAfterValidation()
{
    QFETCH(int, filled);
    QFETCH(bool, pageTwo);
    QFETCH(bool, pageThree);
    QFETCH(bool, end);

    TestApp app;
    QVERIFY(app.start());
    fillPricedLines(app, filled);

    // The count is capped at 48, the last line: 47 and 48 filled lines both show all 48.
    const QList<int> expected = range(1, std::min(filled + 1, 48));
    QCOMPARE(shownLines(app, QStringLiteral("edtDescrip%1A")), expected);
    QCOMPARE(shownLines(app, QStringLiteral("edtPrixUnit%1")), expected);
    QCOMPARE(shownLines(app, QStringLiteral("lblSomme%1")), expected);
    QCOMPARE(shownLines(app, QStringLiteral("lbl%1")), expected);
    QCOMPARE(shown(app, "lblDebPage2"), pageTwo);
    QCOMPARE(shown(app, "lblDebPage3"), pageThree);
    QCOMPARE(shown(app, "lblIndicSaisieEnd"), end);
}

void TestValidation::emptiedLineHidesTheLinesAfterIt()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    fillPricedLines(app, 12);
    QTest::keyClicks(field(app, QStringLiteral("edtDescrip%1A"), 9), QStringLiteral("Pose"));
    typeOver(field(app, QStringLiteral("edtQte%1"), 9), QStringLiteral("3"));
    validate(app);

    typeOver(field(app, QStringLiteral("edtPrixUnit%1"), 5), QStringLiteral("0,00"));
    validate(app);

    QCOMPARE(shownLines(app, QStringLiteral("edtDescrip%1A")), range(1, 5));
    QCOMPARE(shownLines(app, QStringLiteral("lbl%1")), range(1, 5));
    for (int line = 6; line <= 48; ++line)
        QCOMPARE(field(app, QStringLiteral("edtPrixUnit%1"), line)->text(), QStringLiteral("0,00"));
    // The hidden line keeps what was typed in it, but its price.
    QCOMPARE(field(app, QStringLiteral("edtDescrip%1A"), 9)->text(), QStringLiteral("Pose"));
    QCOMPARE(field(app, QStringLiteral("edtQte%1"), 9)->text(), QStringLiteral("3"));
    QCOMPARE(labelText(app, "lblTotalHT"), QStringLiteral("10,00 €"));
    // Five lines do not reach the point where the page-two marker appears.
    QVERIFY(!shown(app, "lblDebPage2"));
}

void TestValidation::dollarInsideADescriptionEndsNothing()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    fillPricedLines(app, 6);
    // The "$" is inside the description, not at its start, and the line's price is then zeroed.
    QTest::keyClicks(field(app, QStringLiteral("edtDescrip%1A"), 4), QStringLiteral("Prix en $"));
    typeOver(field(app, QStringLiteral("edtPrixUnit%1"), 4), QStringLiteral("0,00"));
    validate(app);

    QCOMPARE(shownLines(app, QStringLiteral("edtDescrip%1A")), range(1, 7));
    QCOMPARE(shownLines(app, QStringLiteral("lbl%1")), range(1, 7));
    // Not a title: its fields stay.
    for (const char *name : {"edtDescrip%1B", "edtQte%1", "edtUnit%1", "edtPrixUnit%1", "lblSomme%1"})
        QVERIFY2(shown(app, QString::fromLatin1(name).arg(4)), name);
    QCOMPARE(labelText(app, "lblTotalHT"), QStringLiteral("17,00 €"));
}

void TestValidation::titleLineKeepsItsDescriptionAndNumber_data()
{
    QTest::addColumn<int>("titleLine");
    QTest::newRow("line 1") << 1;
    QTest::newRow("line 3") << 3;
}

void TestValidation::titleLineKeepsItsDescriptionAndNumber()
{
    QFETCH(int, titleLine);

    TestApp app;
    QVERIFY(app.start());
    putClient();
    // For titleLine 1 no line is filled, so the title is typed on an untouched page.
    fillPricedLines(app, titleLine - 1);
    // The description starts with "$", which makes the line a title.
    QTest::keyClicks(field(app, QStringLiteral("edtDescrip%1A"), titleLine), QStringLiteral("$Travaux"));
    validate(app);

    // Only the description A field and the line number stay visible on the title line; its other
    // fields are hidden.
    QVERIFY(shown(app, QStringLiteral("edtDescrip%1A").arg(titleLine)));
    QVERIFY(shown(app, QStringLiteral("lbl%1").arg(titleLine)));
    for (const char *name : {"edtDescrip%1B", "edtQte%1", "edtUnit%1", "edtPrixUnit%1", "lblSomme%1"})
        QVERIFY2(!shown(app, QString::fromLatin1(name).arg(titleLine)), name);
    // A title line is empty, and holds "$": it ends nothing, and reveals nothing either.
    QCOMPARE(shownLines(app, QStringLiteral("edtDescrip%1A")), range(1, titleLine));
    QCOMPARE(shownLines(app, QStringLiteral("lbl%1")), range(1, titleLine));
}

void TestValidation::emptyFirstLineEndsNothing()
{
    TestApp app;
    QVERIFY(app.start());
    fillPricedLines(app, 5);
    typeOver(field(app, QStringLiteral("edtPrixUnit%1"), 1), QStringLiteral("0,00"));
    validate(app);
    QCOMPARE(shownLines(app, QStringLiteral("edtDescrip%1A")), range(1, 6));
    QCOMPARE(labelText(app, "lblTotalHT"), QStringLiteral("14,00 €"));
}

void TestValidation::priceTypedAsZeroIsFilledUntilRewritten()
{
    TestApp app;
    QVERIFY(app.start());
    fillPricedLines(app, 6);
    typeOver(field(app, QStringLiteral("edtPrixUnit%1"), 4), QStringLiteral("0"));
    validate(app);
    QCOMPARE(shownLines(app, QStringLiteral("edtDescrip%1A")), range(1, 4));
    QCOMPARE(field(app, QStringLiteral("edtPrixUnit%1"), 4)->text(), QStringLiteral("0,00"));
    // The sum was made before the lines after it were cut.
    QCOMPARE(labelText(app, "lblTotalHT"), QStringLiteral("17,00 €"));
}

void TestValidation::zeroOnLine20OfAFullPage()
{
    TestApp app;
    QVERIFY(app.start());
    // Filling all 48 lines brings the end marker onto the page.
    fillPricedLines(app, 48);
    QVERIFY(shown(app, "lblIndicSaisieEnd"));

    typeOver(field(app, QStringLiteral("edtPrixUnit%1"), 20), QStringLiteral("0"));
    validate(app);
    QCOMPARE(shownLines(app, QStringLiteral("edtDescrip%1A")), range(1, 20));
    QVERIFY(shown(app, "lblDebPage2"));
    QVERIFY(!shown(app, "lblDebPage3"));
    // The end marker survives the cut and only goes at the next validation, while the shown lines
    // stay at 1 to 20.
    QVERIFY(shown(app, "lblIndicSaisieEnd"));

    validate(app);
    QCOMPARE(shownLines(app, QStringLiteral("edtDescrip%1A")), range(1, 20));
    QVERIFY(!shown(app, "lblIndicSaisieEnd"));
}

void TestValidation::nothingBeforeTheFirstPaint()
{
    TestApp app;
    QVERIFY(app.start());
    // With FormeAffichee false the validation does nothing: the price keeps "12,5", no amount,
    // total or phrase is written, no line is revealed, no cue plays and the stored price is
    // unchanged.
    app.document().FormeAffichee = false;
    typeOver(field(app, QStringLiteral("edtPrixUnit%1"), 1), QStringLiteral("12,5"));
    validate(app);
    QCOMPARE(field(app, QStringLiteral("edtPrixUnit%1"), 1)->text(), QStringLiteral("12,5"));
    QCOMPARE(labelText(app, "lblSomme1"), QStringLiteral("0,00"));
    QCOMPARE(labelText(app, "lblTotalHT"), QStringLiteral("0,00 €"));
    QCOMPARE(labelText(app, "lblSomme"), QString());
    QVERIFY(!shown(app, "edtDescrip2A"));
    QVERIFY(!shown(app, "btnImprimer"));
    QVERIFY(app.seam().cues.isEmpty());
    QCOMPARE(app.document().PrixUnitaires[1].value(), Decimal());
}

QTEST_MAIN(TestValidation)
#include "tst_validation.moc"
