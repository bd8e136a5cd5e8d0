/*
 * Tests the money rules behind document totals. Money::fromText rounds typed text to the cent,
 * half away from zero; Totals::lineAmount multiplies an unrounded quantity by such a price and
 * rounds the product once to the cent; Totals::totalHT sums line amounts; Totals::net subtracts a
 * deposit taken at the cent. Values are built with decimal and exactValue and read back with
 * exactText, so every expectation is a full decimal string with a comma and no trailing zeros, and
 * a single lost digit fails the comparison.
 */
#include "core/document/totals.h"
#include "core/format/amounts.h"
#include "decimal_text.h"

#include <QtTest>

#include <vector>

namespace {

// A 39-digit integer: multiplied by an 8-digit quantity it shows whether any digit is lost.
const QString Largest = QStringLiteral("340282346638528859820927555521371701248");

// Turns each amount text into a Decimal with exactValue, in the given order, for totalHT.
std::vector<Decimal> values(const QStringList &texts)
{
    std::vector<Decimal> values;
    for (const QString &text : texts)
        values.push_back(exactValue(text));
    return values;
}

} // namespace

class TstTotals : public QObject
{
    Q_OBJECT

private slots:
    void moneyFromText_data();
    void moneyFromText();
    void lineAmount_data();
    void lineAmount();
    void halfQuantitiesToTheCent();
    void totalHT_data();
    void totalHT();
    void net_data();
    void net();
};

// A price or a deposit takes part at the cent, as the page shows it.
void TstTotals::moneyFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");

    QTest::newRow("two decimals kept") << "2,67" << "2,67";
    QTest::newRow("one decimal") << "12,5" << "12,5";
    QTest::newRow("a half cent up") << "2,675" << "2,68";
    // Only the digits past the cent decide: 0,0049 is below half a cent, so nothing is carried.
    QTest::newRow("below the half cent down") << "2,6749" << "2,67";
    QTest::newRow("a deposit's half cent") << "33,335" << "33,34";
    // The carry runs through the cents, the units and the tens: 99,995 becomes 100,00, printed as
    // 100.
    QTest::newRow("up to the next euro") << "99,995" << "100";
    // Half away from zero: -0,125 goes to -0,13, not to -0,12.
    QTest::newRow("a half away from zero below zero") << "-0,125" << "-0,13";
    // At 262144 a single-precision float steps by 1/32, so keeping the cent needs decimal digits.
    QTest::newRow("beyond single precision") << "262144,015" << "262144,02";
    QTest::newRow("trailing zeros") << "4,5000" << "4,5";
}

void TstTotals::moneyFromText()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QCOMPARE(exactText(Money::fromText(text).value()), value);
}

// Quantity as typed and unit price at the cent, their product rounded once to the cent.
void TstTotals::lineAmount_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("amount");  // every digit

    QTest::newRow("1,5 × 33,35 is 50,025") << "1,5" << "33,35" << "50,03";
    QTest::newRow("0,5 × 45,05 is 22,525") << "0,5" << "45,05" << "22,53";
    QTest::newRow("half a cent, away from zero") << ",5" << "0,25" << "0,13";
    QTest::newRow("negative half a cent") << "-1" << "0,125" << "-0,13";
    QTest::newRow("price with cents above 262144") << "1" << "262144,01" << "262144,01";
    QTest::newRow("eight digits and cents") << "1" << "9999999,99" << "9999999,99";
    QTest::newRow("odd product beyond single precision") << "3" << "16777215" << "50331645";
    QTest::newRow("price with half a cent") << "1" << "1,005" << "1,01";
    // 2,675 is first taken to 2,68, and 2 × 2,68 = 5,36; rounding only the exact product 5,35
    // would have kept 5,35.
    QTest::newRow("price at the cent before the product") << "2" << "2,675" << "5,36";
    // 0,0000001 × 50000 = 0,005, exactly half a cent, so 0,01; with 49999,99 the product
    // 0,004999999 is below half and gives 0.
    QTest::newRow("smallest quantity, half a cent") << ",0000001" << "50000" << "0,01";
    QTest::newRow("smallest quantity, below half a cent") << ",0000001" << "49999,99" << "0";
    // Three thousand nines after 0,004 still stay below 0,005, so fromText must weigh every digit
    // and round the price to 0.
    QTest::newRow("below half a cent by the 3000th digit") << "1" << "0,004" + QString(3000, u'9') << "0";
    QTest::newRow("zero price") << "7" << "0" << "0";
    // The 47-digit product must come back with every digit.
    QTest::newRow("largest quantity times largest price")
        << "99999999" << Largest << "34028234323570539343563895731209614603428298752";
}

void TstTotals::lineAmount()
{
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, amount);
    // The quantity goes through decimal unrounded, as the 0,0000001 rows need, while the price
    // goes through Money::fromText.
    QCOMPARE(exactText(Totals::lineAmount(decimal(quantity), Money::fromText(price))), amount);
}

// Every price from 0,01 to 300,00 at the quantities 0,5, 1,5 and 2,5: the amount is the price
// in cents times the quantity, a half cent going up, as whole cents reckon it.
void TstTotals::halfQuantitiesToTheCent()
{
    const Decimal cent = decimal(QStringLiteral("0,01"));
    for (const int tenths : {5, 15, 25}) {
        // tenths / 10 is 0, 1 and 2, giving the quantities 0,5, 1,5 and 2,5.
        const Decimal quantity = decimal(QStringLiteral("%1,5").arg(tenths / 10));
        for (int cents = 1; cents <= 30000; ++cents) {
            // The cents are padded to two digits: 1234 cents gives 12,34 and 5 cents gives 0,05.
            const Money price = Money::fromText(QStringLiteral("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar(u'0')));
            // Integer rounding with half up: 5 cents at 1,5 gives (75 + 5) / 10 = 8 cents.
            const int expected = (cents * tenths + 5) / 10;
            // QFAIL returns from the test, so only the first wrong product is reported.
            if (Totals::lineAmount(quantity, price) != expected * cent)
                QFAIL(qPrintable(QStringLiteral("%1 × %2 gives %3").arg(exactText(quantity), exactText(price.value()),
                                                                        exactText(Totals::lineAmount(quantity, price)))));
        }
    }
}

void TstTotals::totalHT_data()
{
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("total");

    // 16777216 + 1 + 1 must reach 16777218, keeping every unit.
    QTest::newRow("small amounts after a large one") << QStringList{"16777216", "1", "1"} << "16777218";
    QTest::newRow("ten tenths") << QStringList(10, "0,1") << "1";
    QTest::newRow("48 empty lines") << QStringList(48, "0") << "0";
    QTest::newRow("two lines") << QStringList{"7,5", "20"} << "27,5";
    QTest::newRow("a cent above 131072") << QStringList{"131000", "72,01"} << "131072,01";
    QStringList many(47, QStringLiteral("2730,67"));
    many << QStringLiteral("2730,58");
    // 47 × 2730,67 = 128341,49, and adding 2730,58 gives 131072,07.
    QTest::newRow("48 lines above 131072") << many << "131072,07";
    // 48 times the 47-digit amount gives a 49-digit total, all kept.
    QTest::newRow("48 largest lines") << QStringList(48, "34028234323570539343563895731209614603428298752")
                                      << "1633355247531385888491066995098061500964558340096";
}

void TstTotals::totalHT()
{
    QFETCH(QStringList, amounts);
    QFETCH(QString, total);
    QCOMPARE(exactText(Totals::totalHT(values(amounts))), total);
}

void TstTotals::net_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("deposit");
    QTest::addColumn<QString>("net");

    QTest::newRow("deposit equal to the total") << "27,5" << "27,5" << "0";
    QTest::newRow("no deposit") << "27,5" << "0" << "27,5";
    QTest::newRow("deposit of 50") << "120" << "50" << "70";
    QTest::newRow("odd difference beyond single precision") << "16777218" << "1" << "16777217";
    QTest::newRow("a cent above 131072") << "131072,08" << "0,01" << "131072,07";
    // The deposit 0,005 is first taken to 0,01, so the net is 100 - 0,01 = 99,99.
    QTest::newRow("deposit with a half cent takes part at the cent") << "100" << "0,005" << "99,99";
    QTest::newRow("deposit below half a cent takes no part") << "100" << "0,0049" << "100";
    // Nothing stops the net at zero: a deposit above the total gives a negative net.
    QTest::newRow("deposit above the total") << "0" << "0,01" << "-0,01";
}

void TstTotals::net()
{
    QFETCH(QString, total);
    QFETCH(QString, deposit);
    QFETCH(QString, net);
    // The total is read exactly with exactValue, and only the deposit goes through Money.
    QCOMPARE(exactText(Totals::net(exactValue(total), Money::fromText(deposit))), net);
}

QTEST_GUILESS_MAIN(TstTotals)
#include "tst_totals.moc"
