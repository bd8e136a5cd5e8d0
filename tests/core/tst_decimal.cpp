/*
 * Checks Decimal, an exact number read from text with a comma before its decimals. Rows give two
 * numbers and the exact text of their sum, difference and product, and their order, checked both
 * ways round. Further rows check rounding to cents across very long runs of digits, and
 * construction from whole numbers up to the 64-bit limits.
 */
#include "decimal_text.h"

#include <QtTest>

#include <cstdint>
#include <limits>

class TstDecimal : public QObject
{
    Q_OBJECT

private slots:
    void arithmetic_data();
    void arithmetic();
    void roundedToCents_data();
    void roundedToCents();
    void wholeNumbers();
};

// Sum, difference, product and order of two numbers, exactly, whatever their length.
void TstDecimal::arithmetic_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("order");  // of a against b: -1, 0 or 1

    // exactText drops trailing zeros and a comma with nothing after it, so "0,00" reads as zero
    // and is written as "0".
    QTest::newRow("zeros") << "0" << "0,00" << "0" << "0" << "0" << 0;
    QTest::newRow("a half quantity") << "1,5" << "33,35" << "34,85" << "-31,85" << "50,025" << -1;
    // 0,999 + 0,001 carries through every decimal into the units, giving 1 with no decimals left.
    QTest::newRow("carry across the comma") << "0,999" << "0,001" << "1" << "0,998" << "0,000999" << 1;
    QTest::newRow("signs") << "-7,25" << "2,5" << "-4,75" << "-9,75" << "-18,125" << -1;
    QTest::newRow("opposites add up to an unsigned zero") << "10" << "-10" << "0" << "20" << "-100" << 1;
    QTest::newRow("two negatives") << "-0,5" << "-0,25" << "-0,75" << "-0,25" << "0,125" << -1;
    QTest::newRow("fewer digits, smaller") << "0,05" << "0,5" << "0,55" << "-0,45" << "0,025" << -1;
    // 12,50 and 012,5 are equal although their texts differ, so the comparisons work on values,
    // not digits.
    QTest::newRow("equal in another form") << "12,50" << "012,5" << "25" << "0" << "156,25" << 0;
    QTest::newRow("borrow through thirty digits")
        << "1000000000000000000000000000000" << "0,01" << "1000000000000000000000000000000,01"
        << "999999999999999999999999999999,99" << "10000000000000000000000000000" << 1;
    // The product runs to 47 digits, well past what a 64-bit integer holds, and must come out
    // digit for digit.
    QTest::newRow("largest quantity times largest price")
        << "99999999" << "340282346638528859820927555521371701248" << "340282346638528859820927555521471701247"
        << "-340282346638528859820927555521271701249" << "34028234323570539343563895731209614603428298752" << -1;
}

void TstDecimal::arithmetic()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, sum);
    QFETCH(QString, difference);
    QFETCH(QString, product);
    QFETCH(int, order);
    const Decimal x = decimal(a);
    const Decimal y = decimal(b);
    QCOMPARE(exactText(x + y), sum);
    QCOMPARE(exactText(y + x), sum);
    QCOMPARE(exactText(x - y), difference);
    QCOMPARE(exactText(x * y), product);
    QCOMPARE(exactText(y * x), product);
    // Order is checked with <, > and == from both sides, so a row with order 0 needs both strict
    // tests to be false.
    QCOMPARE(x < y, order < 0);
    QCOMPARE(x > y, order > 0);
    QCOMPARE(x == y, order == 0);
    QCOMPARE(y < x, order > 0);
    QCOMPARE(y > x, order < 0);
}

// Half a cent and more goes away from zero, less goes toward it, however far the digits run.
void TstDecimal::roundedToCents_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("rounded");

    QTest::newRow("half a cent") << "0,125" << "0,13";
    QTest::newRow("negative half a cent") << "-0,125" << "-0,13";
    QTest::newRow("just below half a cent") << "0,124999" << "0,12";
    QTest::newRow("carry into the units") << "0,995" << "1";
    // 999,995 rounds up to 1000,00, which carries into a fourth integer digit and is written as
    // "1000".
    QTest::newRow("carry into a new digit") << "999,995" << "1000";
    QTest::newRow("negative that rounds to zero") << "-0,004" << "0";
    QTest::newRow("half a cent alone") << "0,005" << "0,01";
    QTest::newRow("no decimals to drop") << "12,3" << "12,3";
    QTest::newRow("whole number") << "262144" << "262144";
    // Only the digits decide. 0,004 followed by 3000 nines stays below 0,005 however close it
    // gets, and 0,005 followed by 2999 zeros and a 1 is above it.
    QTest::newRow("below half a cent by the 3000th digit")
        << "0,004" + QString(3000, u'9') << "0";
    QTest::newRow("above half a cent by the 3000th digit")
        << "0,005" + QString(2999, u'0') + "1" << "0,01";
}

void TstDecimal::roundedToCents()
{
    QFETCH(QString, value);
    QFETCH(QString, rounded);
    QCOMPARE(exactText(decimal(value).roundedTo(2)), rounded);
}

void TstDecimal::wholeNumbers()
{
    QCOMPARE(Decimal(0), Decimal());
    QVERIFY(Decimal(0).isZero());
    QCOMPARE(Decimal(150), decimal(QStringLiteral("150,00")));
    QCOMPARE(Decimal(-5), decimal(QStringLiteral("-5")));
    // The smallest int64 has no positive counterpart in int64, so its magnitude and sign must both
    // come through exactly.
    QCOMPARE(exactText(Decimal(std::numeric_limits<std::int64_t>::min())), QStringLiteral("-9223372036854775808"));
    QCOMPARE(exactText(Decimal(std::numeric_limits<std::uint64_t>::max())), QStringLiteral("18446744073709551615"));
}

QTEST_GUILESS_MAIN(TstDecimal)
#include "tst_decimal.moc"
