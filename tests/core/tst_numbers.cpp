/*
 * Checks the Numbers conversions of typed text: toDecimal into an exact Decimal, read back through
 * exactText with a comma before the decimals, and tryToInt and toInt into int. toDecimal and toInt
 * refuse by throwing ProgramError with a French message that quotes the text. tryToInt refuses by
 * returning an empty optional. toInt reuses the rows of tryToInt, so the two must accept and
 * refuse the same texts and give the same values.
 */
#include "core/format/numbers.h"
#include "core/program_error.h"
#include "decimal_text.h"

#include <QtTest>

#include <limits>

namespace {

// The largest magnitude the conversion takes.
const QString Largest = QStringLiteral("340282346638528859820927555521371701248");

} // namespace

class TstNumbers : public QObject
{
    Q_OBJECT

private slots:
    void toDecimalAccepts_data();
    void toDecimalAccepts();
    void toDecimalRefuses_data();
    void toDecimalRefuses();
    void tryToInt_data();
    void tryToInt();
    void toInt_data();
    void toInt();
};

// Every digit is kept as typed: the number is exact, whatever its length.
void TstNumbers::toDecimalAccepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");  // every digit, ',' before the decimals

    QTest::newRow("integer") << "5" << "5";
    QTest::newRow("blanks around") << "  5,25 " << "5,25";
    QTest::newRow("plus sign") << "+7" << "7";
    QTest::newRow("minus sign") << "-7,5" << "-7,5";
    QTest::newRow("trailing comma") << "5," << "5";
    QTest::newRow("leading comma") << ",5" << "0,5";
    QTest::newRow("signed leading comma") << "-,25" << "-0,25";
    // Leading zeros and trailing decimal zeros are dropped from the exact text.
    QTest::newRow("leading and trailing zeros") << "007,50" << "7,5";
    // Negative zero reads back as plain 0, with no sign.
    QTest::newRow("negative zero") << "-0,00" << "0";
    QTest::newRow("price") << "1234,50" << "1234,5";
    QTest::newRow("a tenth, exactly") << "0,1" << "0,1";
    QTest::newRow("cents beyond single precision") << "262144,01" << "262144,01";
    QTest::newRow("eight digits and cents") << "9999999,99" << "9999999,99";
    QTest::newRow("odd integer beyond single precision") << "16777217" << "16777217";
    QTest::newRow("largest single") << "340282346638528859811704183484516925440" << "340282346638528859811704183484516925440";
    QTest::newRow("largest magnitude") << Largest << Largest;
    QTest::newRow("lowest value") << "-" + Largest << "-" + Largest;
    // Zero decimals after the largest magnitude do not push it past the limit.
    QTest::newRow("largest magnitude with zero decimals") << Largest + ",000" << Largest;
    QTest::newRow("tiny") << "0,0000000000000000000000000000000000000000000000001"
                          << "0,0000000000000000000000000000000000000000000000001";
    // The number of decimals is not limited: 3000 are kept exactly.
    QTest::newRow("3000 decimals") << "0," + QString(2999, u'0') + "7" << "0," + QString(2999, u'0') + "7";
}

void TstNumbers::toDecimalAccepts()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QCOMPARE(exactText(Numbers::toDecimal(text)), value);
}

void TstNumbers::toDecimalRefuses_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("comma alone") << ",";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("sign and comma") << "+,";
    // Only a comma separates the decimals; a full stop is refused.
    QTest::newRow("full stop") << "1.5";
    QTest::newRow("full stop kept with blanks") << " 1.5 ";
    // Blanks are trimmed around the number but refused inside it.
    QTest::newRow("grouping blank") << "1 234,5";
    QTest::newRow("two commas") << "1,2,3";
    QTest::newRow("exponent") << "1e5";
    QTest::newRow("letters") << "abc";
    QTest::newRow("hexadecimal") << "0x10";
    QTest::newRow("two signs") << "+-5";
    QTest::newRow("sign after") << "5-";
    QTest::newRow("blank after sign") << "- 5";
    // A tab before the digits is refused, unlike the blanks around.
    QTest::newRow("tab") << "\t5";
    // One above the largest magnitude is refused.
    QTest::newRow("one above the largest magnitude") << "340282346638528859820927555521371701249";
    // A fraction is refused once the integer part already equals the limit.
    QTest::newRow("a fraction above the largest magnitude") << Largest + ",0000000001";
    QTest::newRow("below the lowest value") << "-340282346638528859820927555521371701249";
    QTest::newRow("2^128") << "340282366920938463463374607431768211456";
    QTest::newRow("forty digits") << "1" + QString(39, u'0');
}

void TstNumbers::toDecimalRefuses()
{
    QFETCH(QString, text);
    try {
        const Decimal value = Numbers::toDecimal(text);
        // QFAIL shows what a refused text converted to.
        QFAIL(qPrintable(QStringLiteral("converted to %1").arg(exactText(value))));
    } catch (const ProgramError &error) {
        // The message must match exactly, the quoted text included.
        QCOMPARE(error.message(), "'" + text + "' n'est pas une valeur en virgule flottante correcte");
    }
}

void TstNumbers::tryToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("blanks around") << "  42  " << true << 42;
    QTest::newRow("plus sign") << "+7" << true << 7;
    QTest::newRow("minus sign") << "-7" << true << -7;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("highest") << "2147483647" << true << std::numeric_limits<int>::max();
    QTest::newRow("lowest") << "-2147483648" << true << std::numeric_limits<int>::min();
    // "$" and "0x" mark hexadecimal, so $10 is 16.
    QTest::newRow("dollar") << "$10" << true << 16;
    QTest::newRow("0x") << "0x10" << true << 16;
    QTest::newRow("0X, mixed case digits") << "0XfF" << true << 255;
    // A sign goes before the prefix; after it, the text is refused.
    QTest::newRow("sign before dollar") << "-$10" << true << -16;
    QTest::newRow("colour") << "$00FF8000" << true << 0x00FF8000;
    // Eight hex digits are read as 32 bits and may wrap to a negative int: FFFFFFFF gives -1.
    QTest::newRow("all bits") << "$FFFFFFFF" << true << -1;
    QTest::newRow("high bit") << "$80000005" << true << int(0x80000005u);
    // Leading zeros do not count toward the 32-bit limit.
    QTest::newRow("hex leading zero beyond eight digits") << "$000000010" << true << 16;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "  " << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("just above highest") << "2147483648" << false << 0;
    QTest::newRow("just below lowest") << "-2147483649" << false << 0;
    QTest::newRow("far out of range") << "99999999999999999999" << false << 0;
    // Nine significant hex digits exceed 32 bits.
    QTest::newRow("hex beyond 32 bits") << "$100000000" << false << 0;
    QTest::newRow("dollar alone") << "$" << false << 0;
    QTest::newRow("0x alone") << "0x" << false << 0;
    QTest::newRow("not a hex digit") << "$1G" << false << 0;
    QTest::newRow("sign after dollar") << "$-10" << false << 0;
    // Hex digits without a prefix are refused.
    QTest::newRow("hex digits without prefix") << "1F" << false << 0;
    QTest::newRow("decimal comma") << "1,5" << false << 0;
    QTest::newRow("full stop") << "1.5" << false << 0;
    QTest::newRow("blank inside") << "1 2" << false << 0;
    QTest::newRow("two signs") << "--1" << false << 0;
}

void TstNumbers::tryToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<int> result = Numbers::tryToInt(text);
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, value);
}

void TstNumbers::toInt_data()
{
    // The rows are shared so both conversions keep the same rules.
    tryToInt_data();
}

void TstNumbers::toInt()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    try {
        const int result = Numbers::toInt(text);
        // An invalid row that converts fails here and shows the value it gave.
        QVERIFY2(valid, qPrintable(QStringLiteral("converted to %1").arg(result)));
        QCOMPARE(result, value);
    } catch (const ProgramError &error) {
        // A valid row that throws fails here and shows the message.
        QVERIFY2(!valid, qPrintable(error.message()));
        QCOMPARE(error.message(), "'" + text + "' n'est pas une valeur entière correcte");
    }
}

QTEST_GUILESS_MAIN(TstNumbers)
#include "tst_numbers.moc"
