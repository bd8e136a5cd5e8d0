/*
 * Checks the French spelling of amounts: EnLettres turns a 32-bit integer into words that begin
 * with a space, phrase turns a decimal NET into the payment sentence after rounding it once to the
 * cent, and withoutIntroduction takes that sentence back to its words alone. Each test slot reads
 * its rows from the matching _data slot, which QtTest runs first and then runs the test once per
 * row. Euro parts that no longer fit a 32-bit integer must end in a ProgramError whose message
 * quotes the rounded whole part.
 */
#include "core/document/amount_in_words.h"
#include "core/program_error.h"
#include "decimal_text.h"

#include <QtTest>

#include <cstdint>
#include <limits>

class TstAmountInWords : public QObject
{
    Q_OBJECT

private slots:
    void enLettres_data();
    void enLettres();
    void phrase_data();
    void phrase();
    void eurosBeyond32BitsAreRefused_data();
    void eurosBeyond32BitsAreRefused();
};

// The rows pin the irregular forms: "et un" at 21, 61 and 71 but not at 81; "quatre-vingts" and
// "cents" take their s only when nothing follows them, so 80000 and 180000 drop it before mille;
// mille never takes an s, while millions and milliards do from two on.
void TstAmountInWords::enLettres_data()
{
    QTest::addColumn<std::int32_t>("number");
    QTest::addColumn<QString>("words");

    QTest::newRow("0") << 0 << " zéro";
    QTest::newRow("1") << 1 << " un";
    QTest::newRow("10") << 10 << " dix";
    QTest::newRow("11") << 11 << " onze";
    QTest::newRow("16") << 16 << " seize";
    QTest::newRow("17") << 17 << " dix sept";
    QTest::newRow("20") << 20 << " vingt";
    QTest::newRow("21") << 21 << " vingt et un";
    QTest::newRow("60") << 60 << " soixante";
    QTest::newRow("61") << 61 << " soixante et un";
    QTest::newRow("70") << 70 << " soixante dix";
    QTest::newRow("71") << 71 << " soixante et onze";
    QTest::newRow("72") << 72 << " soixante douze";
    QTest::newRow("77") << 77 << " soixante dix sept";
    QTest::newRow("79") << 79 << " soixante dix neuf";
    // Final 80 keeps its s, but 81 loses it and has no "et".
    QTest::newRow("80") << 80 << " quatre-vingts";
    QTest::newRow("81") << 81 << " quatre-vingt un";
    QTest::newRow("90") << 90 << " quatre-vingt dix";
    QTest::newRow("91") << 91 << " quatre-vingt onze";
    QTest::newRow("99") << 99 << " quatre-vingt dix neuf";
    QTest::newRow("100") << 100 << " cent";
    QTest::newRow("101") << 101 << " cent un";
    QTest::newRow("111") << 111 << " cent onze";
    QTest::newRow("180") << 180 << " cent quatre-vingts";
    QTest::newRow("200") << 200 << " deux cents";
    QTest::newRow("201") << 201 << " deux cent un";
    QTest::newRow("280") << 280 << " deux cent quatre-vingts";
    QTest::newRow("1000") << 1000 << " mille";
    QTest::newRow("1001") << 1001 << " mille un";
    QTest::newRow("2000") << 2000 << " deux mille";
    QTest::newRow("21000") << 21000 << " vingt et un mille";
    QTest::newRow("80000") << 80000 << " quatre-vingt mille";
    QTest::newRow("180000") << 180000 << " cent quatre-vingt mille";
    QTest::newRow("200000") << 200000 << " deux cent mille";
    QTest::newRow("200200") << 200200 << " deux cent mille deux cents";
    QTest::newRow("1000000") << 1000000 << " un million";
    QTest::newRow("1000001") << 1000001 << " un million un";
    QTest::newRow("1000080") << 1000080 << " un million quatre-vingts";
    QTest::newRow("1001000") << 1001000 << " un million mille";
    QTest::newRow("2000000") << 2000000 << " deux millions";
    QTest::newRow("2001000") << 2001000 << " deux millions mille";
    QTest::newRow("80000000") << 80000000 << " quatre-vingt millions";
    QTest::newRow("200000000") << 200000000 << " deux cent millions";
    QTest::newRow("1000000000") << 1000000000 << " un milliard";
    QTest::newRow("2000000000") << 2000000000 << " deux milliards";
    // The int32 bounds: the maximum spelled in full, and below the minimum, whose magnitude is one
    // more than the maximum's and still has to come out as "moins" and the words.
    QTest::newRow("2147483647") << std::numeric_limits<std::int32_t>::max()
                                << " deux milliards cent quarante sept millions quatre cent quatre-vingt trois mille six "
                                   "cent quarante sept";
    QTest::newRow("-5") << -5 << " moins cinq";
    QTest::newRow("-2147483648") << std::numeric_limits<std::int32_t>::min()
                                 << " moins deux milliards cent quarante sept millions quatre cent quatre-vingt trois "
                                    "mille six cent quarante huit";
}

// The whole string is compared, so the leading space and the single spaces between words are part
// of what is checked.
void TstAmountInWords::enLettres()
{
    QFETCH(std::int32_t, number);
    QFETCH(QString, words);
    QCOMPARE(AmountInWords::EnLettres(number), words);
}

// The words of the exact NET, rounded once to the cent.
void TstAmountInWords::phrase_data()
{
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("words");  // after "En votre aimable règlement : "

    // A zero cent part leaves out "et … centimes" entirely; the first word is capitalised and
    // carries no leading space.
    QTest::newRow("0") << "0" << "Zéro euro";
    QTest::newRow("0,01") << "0,01" << "Zéro euro et un centime";
    // Half a cent rounds up: 0,125 becomes 0,13, which gives "treize centimes".
    QTest::newRow("0,125 rounds up") << "0,125" << "Zéro euro et treize centimes";
    QTest::newRow("0,21") << "0,21" << "Zéro euro et vingt et un centimes";
    QTest::newRow("1") << "1" << "Un euro";
    // 1,005 rounds to 1,01, so the cents read as the singular "un centime".
    QTest::newRow("1,005 rounds up") << "1,005" << "Un euro et un centime";
    QTest::newRow("1,01") << "1,01" << "Un euro et un centime";
    QTest::newRow("1,10") << "1,1" << "Un euro et dix centimes";
    QTest::newRow("1,21") << "1,21" << "Un euro et vingt et un centimes";
    QTest::newRow("2") << "2" << "Deux euros";
    QTest::newRow("21,21") << "21,21" << "Vingt et un euros et vingt et un centimes";
    QTest::newRow("50,03") << "50,03" << "Cinquante euros et trois centimes";
    QTest::newRow("70") << "70" << "Soixante dix euros";
    QTest::newRow("71,71") << "71,71" << "Soixante et onze euros et soixante et onze centimes";
    // "80,8" is read as 80,80, and both parts end in 80, so both keep the s of "quatre-vingts".
    QTest::newRow("80,80") << "80,8" << "Quatre-vingts euros et quatre-vingts centimes";
    QTest::newRow("101,01") << "101,01" << "Cent un euros et un centime";
    QTest::newRow("200") << "200" << "Deux cents euros";
    QTest::newRow("1234,50") << "1234,5" << "Mille deux cent trente quatre euros et cinquante centimes";
    QTest::newRow("131072,07") << "131072,07" << "Cent trente et un mille soixante douze euros et sept centimes";
    QTest::newRow("262144,01") << "262144,01" << "Deux cent soixante deux mille cent quarante quatre euros et un centime";
    // A round million reads "Un million euros", with nothing placed between the number and the
    // currency.
    QTest::newRow("1000000") << "1000000" << "Un million euros";
    QTest::newRow("2147483647,99") << "2147483647,99"
                                   << "Deux milliards cent quarante sept millions quatre cent quatre-vingt trois mille six "
                                      "cent quarante sept euros et quatre-vingt dix neuf centimes";
}

void TstAmountInWords::phrase()
{
    QFETCH(QString, net);
    QFETCH(QString, words);
    // decimal() turns the row's text into the value that phrase takes.
    const QString phrase = AmountInWords::phrase(decimal(net));
    QCOMPARE(phrase, QStringLiteral("En votre aimable règlement : ") + words);
    // Stripping the introduction from the made sentence must give back exactly the row's words.
    QCOMPARE(AmountInWords::withoutIntroduction(phrase), words);
}

void TstAmountInWords::eurosBeyond32BitsAreRefused_data()
{
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("message");

    QTest::newRow("2^31") << "2147483648" << "'2147483648' n'est pas une valeur entière correcte";
    // Rounding comes before the range check: 2147483647,995 carries to 2147483648, and the message
    // quotes that rounded number rather than the text that was given.
    QTest::newRow("a half cent carried to 2^31") << "2147483647,995" << "'2147483648' n'est pas une valeur entière correcte";
    QTest::newRow("ten milliards") << "10000000000" << "'10000000000' n'est pas une valeur entière correcte";
    // Even a value of this size is quoted in full digits, not in exponent form.
    QTest::newRow("largest magnitude") << "340282346638528859820927555521371701248"
                                       << "'340282346638528859820927555521371701248' n'est pas une valeur entière correcte";
}

void TstAmountInWords::eurosBeyond32BitsAreRefused()
{
    QFETCH(QString, net);
    QFETCH(QString, message);
    // Reaching QFAIL means phrase returned without throwing; only a ProgramError is caught, and
    // its message has to match the row's.
    try {
        AmountInWords::phrase(decimal(net));
        QFAIL("the phrase was made");
    } catch (const ProgramError &error) {
        QCOMPARE(error.message(), message);
    }
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstAmountInWords)
#include "tst_amount_in_words.moc"
