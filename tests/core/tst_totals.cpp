#include "core/document/totals.h"
#include "core/format/amounts.h"

#include <QtTest>

#include <bit>

#include <vector>

namespace {

// The single itself, bit for bit: QCOMPARE on floats forgives a difference in the last digits.
quint32 bits(float value)
{
    return std::bit_cast<quint32>(value);
}

} // namespace

class TstTotals : public QObject
{
    Q_OBJECT

private slots:
    void lineAmount_data();
    void lineAmount();
    void totalHT_data();
    void totalHT();
    void net_data();
    void net();
};

void TstTotals::lineAmount_data()
{
    QTest::addColumn<float>("quantity");
    QTest::addColumn<float>("price");
    QTest::addColumn<float>("amount");
    QTest::addColumn<QString>("text");

    QTest::newRow("half a cent, away from zero") << 0.5f << 0.25f << 0.125f << "0,13";
    QTest::newRow("grouped") << 1.0f << 1234.5f << 1234.5f << "1\u00a0234,50";
    // 50331645 lies between the singles 50331644 and 50331648: the exact product is rounded once.
    QTest::newRow("rounded once to a single") << 3.0f << 16777215.0f << 50331644.0f << "50\u00a0331\u00a0644,00";
    QTest::newRow("zero price") << 7.0f << 0.0f << 0.0f << "0,00";
}

void TstTotals::lineAmount()
{
    QFETCH(float, quantity);
    QFETCH(float, price);
    QFETCH(float, amount);
    QFETCH(QString, text);
    const float computed = Totals::lineAmount(quantity, price);
    QCOMPARE(bits(computed), bits(amount));
    QCOMPARE(Amounts::amount(computed), text);
}

void TstTotals::totalHT_data()
{
    QTest::addColumn<std::vector<float>>("amounts");
    QTest::addColumn<float>("total");

    // Added one by one in single precision, each 1 would be lost against 2^24.
    QTest::newRow("small amounts after a large one") << std::vector<float>{16777216.0f, 1.0f, 1.0f} << 16777218.0f;
    // Ten singles 0.1 add up to 1.0000000149, which rounds once to 1 (a running single sum
    // ends at 1.0000001192).
    QTest::newRow("ten tenths") << std::vector<float>(10, 0.1f) << 1.0f;
    QTest::newRow("48 empty lines") << std::vector<float>(48, 0.0f) << 0.0f;
    QTest::newRow("two lines") << std::vector<float>{7.5f, 20.0f} << 27.5f;
}

void TstTotals::totalHT()
{
    QFETCH(std::vector<float>, amounts);
    QFETCH(float, total);
    QCOMPARE(bits(Totals::totalHT(amounts)), bits(total));
}

void TstTotals::net_data()
{
    QTest::addColumn<float>("total");
    QTest::addColumn<float>("deposit");
    QTest::addColumn<float>("net");

    QTest::newRow("deposit equal to the total") << 27.5f << 27.5f << 0.0f;
    QTest::newRow("no deposit") << 27.5f << 0.0f << 27.5f;
    // 16777217 is no single: the difference rounds once, to the even 16777216.
    QTest::newRow("rounded once") << 16777218.0f << 1.0f << 16777216.0f;
}

void TstTotals::net()
{
    QFETCH(float, total);
    QFETCH(float, deposit);
    QFETCH(float, net);
    QCOMPARE(bits(Totals::net(total, deposit)), bits(net));
}

QTEST_GUILESS_MAIN(TstTotals)
#include "tst_totals.moc"
