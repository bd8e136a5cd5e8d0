#include "core/format/amounts.h"

#include <QtTest>

#include <cfloat>
#include <limits>

// The expected texts are written with ordinary blanks where the amount form groups digits with
// U+00A0.
static QString grouped(QString text)
{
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

void TstAmounts::forms_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("price");

    const float infinity = std::numeric_limits<float>::infinity();

    QTest::newRow("zero") << 0.0f << "0,00" << "0,00";
    QTest::newRow("negative zero") << -0.0f << "0,00" << "0,00";
    QTest::newRow("exact half up") << 0.125f << "0,13" << "0,13";
    QTest::newRow("exact half away from zero") << -0.125f << "-0,13" << "-0,13";
    QTest::newRow("three eighths") << 0.375f << "0,38" << "0,38";
    // The single nearest 1.005 is 1.00499999523...
    QTest::newRow("just below a half") << 1.005f << "1,00" << "1,00";
    // 0.285f is 0.28499999642..., which times 100 in single precision would become 28.5.
    QTest::newRow("below a half, not by scaling") << 0.285f << "0,28" << "0,28";
    // 0.005f is 0.00499999988...
    QTest::newRow("below half a cent") << 0.005f << "0,00" << "0,00";
    QTest::newRow("tiny negative gives no sign") << -0.001f << "0,00" << "0,00";
    QTest::newRow("smallest single") << std::numeric_limits<float>::denorm_min() << "0,00" << "0,00";
    // 0.995f is 0.99500000476...: the carry reaches the units.
    QTest::newRow("carry into units") << 0.995f << "1,00" << "1,00";
    // 999.999f is 999.9990234375: the carry adds a digit and a group.
    QTest::newRow("carry adds a group") << 999.999f << grouped("1 000,00") << "1000,00";
    // 123.456f is 123.45600128...
    QTest::newRow("above a half") << 123.456f << "123,46" << "123,46";
    QTest::newRow("one decimal") << 12.5f << "12,50" << "12,50";
    QTest::newRow("no group below a thousand") << 999.0f << "999,00" << "999,00";
    QTest::newRow("grouped") << 1234.5f << grouped("1 234,50") << "1234,50";
    QTest::newRow("negative grouped") << -1234.5f << grouped("-1 234,50") << "-1234,50";
    // Singles near 262144 are 1/32 apart: 262144.01f is 262144 itself.
    QTest::newRow("single coarser than a cent") << 262144.01f << grouped("262 144,00") << "262144,00";
    // 131072.015625 is a single, just above 131072.015.
    QTest::newRow("sixty-fourth") << 131072.015625f << grouped("131 072,02") << "131072,02";
    QTest::newRow("exact half in millions") << 1000000.125f << grouped("1 000 000,13") << "1000000,13";
    QTest::newRow("negative exact half in millions")
        << -1000000.125f << grouped("-1 000 000,13") << "-1000000,13";
    // 9999999.99f is 10000000.
    QTest::newRow("rounded to the single") << 9999999.99f << grouped("10 000 000,00") << "10000000,00";
    // 1e20f is 100000002004087734272.
    QTest::newRow("1e20") << 1e20f << grouped("100 000 002 004 087 734 272,00")
                          << "100000002004087734272,00";
    QTest::newRow("largest single")
        << FLT_MAX << grouped("340 282 346 638 528 859 811 704 183 484 516 925 440,00")
        << "340282346638528859811704183484516925440,00";
    QTest::newRow("lowest single")
        << -FLT_MAX << grouped("-340 282 346 638 528 859 811 704 183 484 516 925 440,00")
        << "-340282346638528859811704183484516925440,00";
    QTest::newRow("infinity") << infinity << "INF" << "INF";
    QTest::newRow("negative infinity") << -infinity << "-INF" << "-INF";
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "NAN" << "NAN";
}

void TstAmounts::forms()
{
    QFETCH(float, value);
    QFETCH(QString, amount);
    QFETCH(QString, price);
    QCOMPARE(Amounts::amount(value), amount);
    QCOMPARE(Amounts::price(value), price);
}

void TstAmounts::total_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("total");

    QTest::newRow("zero") << 0.0f << QStringLiteral("0,00 €");
    QTest::newRow("grouped") << 1234.5f << grouped("1 234,50") + QStringLiteral(" €");
    QTest::newRow("negative") << -0.125f << QStringLiteral("-0,13 €");
}

void TstAmounts::total()
{
    QFETCH(float, value);
    QFETCH(QString, total);
    QCOMPARE(Amounts::total(value), total);
    // The blank before the euro sign is an ordinary one.
    QCOMPARE(Amounts::total(value).right(2), QStringView(u" \u20AC"));
}

QTEST_GUILESS_MAIN(TstAmounts)
#include "tst_amounts.moc"
