/*
 * Checks the money texts made from a decimal value: Amounts::amount groups thousands with a
 * no-break space, Amounts::price writes the same digits ungrouped, and Amounts::total puts a blank
 * and the euro sign after the grouped form. Each value is turned by decimal() from a text written
 * with a decimal comma, so values with more digits than a double holds, up to the largest
 * magnitude, are given exactly. Each forms row feeds one value to both amount and price, so the
 * two must round alike and differ only in grouping.
 */
#include "core/format/amounts.h"
#include "decimal_text.h"

#include <QtTest>

// The expected texts are written with ordinary blanks where the amount form groups digits with
// U+00A0.
static QString grouped(QString text)
{
    // The copy taken by value is changed in place and returned, so a literal such as "1 234,50"
    // becomes the form the code returns.
    return text.replace(u' ', QChar(0x00A0));
}

class TstAmounts : public QObject
{
    Q_OBJECT

private slots:
    void forms_data();
    void forms();
    void total_data();
    void total();
};

// The exact value rounded once to the cent, a half going away from zero, every digit written.
void TstAmounts::forms_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("price");

    QTest::newRow("zero") << "0" << "0,00" << "0,00";
    // A negative zero is written without a minus sign.
    QTest::newRow("negative zero") << "-0" << "0,00" << "0,00";
    // 0,125 is exact in decimal, so it tests the half rule directly: away from zero gives 0,13 and
    // -0,13, where rounding half to even would give 0,12.
    QTest::newRow("exact half up") << "0,125" << "0,13" << "0,13";
    QTest::newRow("exact half away from zero") << "-0,125" << "-0,13" << "-0,13";
    QTest::newRow("three eighths") << "0,375" << "0,38" << "0,38";
    // 1,005 and 0,285 have no exact binary double, and the nearest double lies just below the
    // half, so these rows expect the half to be seen on the decimal value itself.
    QTest::newRow("half a cent above one") << "1,005" << "1,01" << "1,01";
    QTest::newRow("half a cent, 0,285") << "0,285" << "0,29" << "0,29";
    QTest::newRow("half a cent alone") << "0,005" << "0,01" << "0,01";
    // 0,004999… rounds to 0,00; rounding first to three places would make it 0,005 and then carry
    // it to 0,01.
    QTest::newRow("below half a cent") << "0,00499999999999999999999999" << "0,00" << "0,00";
    // -0,001 gives zero cents, and a zero result is written without its minus, as for -0.
    QTest::newRow("tiny negative gives no sign") << "-0,001" << "0,00" << "0,00";
    // 0,995 gives 100 cents, so the carry reaches the units: 1,00.
    QTest::newRow("carry into units") << "0,995" << "1,00" << "1,00";
    // 999,999 carries to 1000,00, which crosses a thousand: amount gains a group, while price
    // stays ungrouped.
    QTest::newRow("carry adds a group") << "999,999" << grouped("1 000,00") << "1000,00";
    QTest::newRow("above a half") << "123,456" << "123,46" << "123,46";
    QTest::newRow("one decimal") << "12,5" << "12,50" << "12,50";
    QTest::newRow("no group below a thousand") << "999" << "999,00" << "999,00";
    QTest::newRow("grouped") << "1234,5" << grouped("1 234,50") << "1234,50";
    QTest::newRow("negative grouped") << "-1234,5" << grouped("-1 234,50") << "-1234,50";
    QTest::newRow("cents above 262144") << "262144,01" << grouped("262 144,01") << "262144,01";
    QTest::newRow("cents above 131072") << "131072,01" << grouped("131 072,01") << "131072,01";
    QTest::newRow("exact half in millions") << "1000000,125" << grouped("1 000 000,13") << "1000000,13";
    QTest::newRow("negative exact half in millions") << "-1000000,125" << grouped("-1 000 000,13") << "-1000000,13";
    QTest::newRow("eight digits and cents") << "9999999,99" << grouped("9 999 999,99") << "9999999,99";
    // 100000000000000000000 is beyond the range of a 64-bit integer, and every digit must still
    // come out.
    QTest::newRow("1e20") << "100000000000000000000" << grouped("100 000 000 000 000 000 000,00")
                          << "100000000000000000000,00";
    QTest::newRow("largest magnitude")
        << "340282346638528859820927555521371701248" << grouped("340 282 346 638 528 859 820 927 555 521 371 701 248,00")
        << "340282346638528859820927555521371701248,00";
    // …247,995 is half a cent above …247,99, so it rounds away from zero to …248,00, the largest
    // magnitude with a minus.
    QTest::newRow("half a cent carried into the lowest value")
        << "-340282346638528859820927555521371701247,995"
        << grouped("-340 282 346 638 528 859 820 927 555 521 371 701 248,00") << "-340282346638528859820927555521371701248,00";
}

void TstAmounts::forms()
{
    QFETCH(QString, value);
    QFETCH(QString, amount);
    QFETCH(QString, price);
    // One value is checked through both forms, so a row fails when either one rounds or signs
    // differently.
    QCOMPARE(Amounts::amount(decimal(value)), amount);
    QCOMPARE(Amounts::price(decimal(value)), price);
}

void TstAmounts::total_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("total");

    QTest::newRow("zero") << "0" << QStringLiteral("0,00 €");
    QTest::newRow("grouped") << "1234,5" << grouped("1 234,50") + QStringLiteral(" €");
    // total rounds like the other forms: -0,125 gives -0,13.
    QTest::newRow("negative") << "-0,125" << QStringLiteral("-0,13 €");
}

void TstAmounts::total()
{
    QFETCH(QString, value);
    QFETCH(QString, total);
    QCOMPARE(Amounts::total(decimal(value)), total);
    // The blank before the euro sign is an ordinary one.
    QCOMPARE(Amounts::total(decimal(value)).right(2), QStringView(u" \u20AC"));
}

// Creates a QCoreApplication rather than a QApplication and runs every slot of TstAmounts over its
// data rows.
QTEST_GUILESS_MAIN(TstAmounts)
#include "tst_amounts.moc"
