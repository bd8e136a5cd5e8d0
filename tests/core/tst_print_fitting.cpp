// The rule that keeps printed texts whole: which texts take a smaller size, how small, and where
// they stand then; with the measure of the print tests (a character of a 40 font is 16 wide).

#include "core/print/fitting.h"
#include "print_test_steps.h"

#include <QRegularExpression>
#include <QtTest>

using namespace Print;

namespace {

// "<characters><L|R|C|M><anchor>[/<characters before the anchor>]@<top>[ free]": a text of that
// many "x" in Verdana 40, left-aligned (L), right-aligned (R), centred (C) or ending at its anchor
// after its first characters (M, an amount and its currency sign); whole, or free when said.
PlacedText text(const QString &shorthand)
{
    // Groups 1 to 6 are the count, the alignment letter, the anchor, the optional count before the
    // anchor, the top and the free mark; group 6 decides the wording.
    static const QRegularExpression form(QStringLiteral("^(\\d+)([LRCM])(\\d+)(?:/(\\d+))?@(\\d+)( free)?$"));
    const QRegularExpressionMatch match = form.match(shorthand);
    if (!match.hasMatch())
        qFatal("bad text %s", qPrintable(shorthand));
    PlacedText placed;
    placed.text = QString(match.captured(1).toInt(), u'x');
    placed.font = PrintFont{QStringLiteral("Verdana"), 40, false, false, Colour::Black};
    placed.wording = match.hasCaptured(6) ? Wording::Free : Wording::Whole;
    placed.anchor = match.captured(3).toInt();
    placed.top = match.captured(5).toInt();
    // The cell is the height of the text's place before any shrinking; fitTogether must hand it
    // back unchanged.
    placed.cell = placed.font.height;
    placed.width = PrintTest::width(placed.text, placed.font);
    const QChar align = match.captured(2)[0];
    // The distance from the left edge to the anchor: 10 x at 16 each are 160 wide, so "10C…" puts
    // 80 before it. An M without "/n" has an empty count, which reads as 0.
    placed.before = align == u'L' ? 0
                  : align == u'R' ? placed.width
                  : align == u'C' ? placed.width / 2
                                  : PrintTest::width(QString(match.captured(4).toInt(), u'x'), placed.font);
    return placed;
}

// "left,top,right,bottom"
QList<Edges> things(const QStringList &shorthands)
{
    QList<Edges> result;
    for (const QString &shorthand : shorthands) {
        const QStringList edges = shorthand.split(u',');
        // Each shorthand must hold four comma-separated numbers.
        result.append(Edges{edges[0].toInt(), edges[1].toInt(), edges[2].toInt(), edges[3].toInt()});
    }
    return result;
}

} // namespace

class TstPrintFitting : public QObject
{
    Q_OBJECT

private slots:
    void fitTogether_data();
    void fitTogether();
    void floorOf_data();
    void floorOf();
};

void TstPrintFitting::fitTogether_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("fixed");   // on the sheet, 2100 wide
    QTest::addColumn<QStringList>("beside");
    QTest::addColumn<QStringList>("placed");  // "x,height" of each text, and what is left of a cut
                                              // one: "<n>x…" or "…<n>x"

    const QStringList none;
    // A thin upright strip near the left edge, from 30 to 50 across and 2200 to 2550 down.
    const QStringList mention{"30,2200,50,2550"};
    // The same rectangle as the grey round frame of the letter.
    const QStringList frame{"1000,420,1950,870"};

    QTest::newRow("fits: kept") << QStringList{"10L100@0"} << none << none << QStringList{"100,40"};
    QTest::newRow("off the right edge: its left edge kept")
        << QStringList{"200L100@0"} << none << none << QStringList{"100,25"};
    QTest::newRow("off the left edge: its right edge kept")
        << QStringList{"200R2018@0"} << none << none << QStringList{"18,25"};
    QTest::newRow("centred: on its centre") << QStringList{"200C1050@0"} << none << none << QStringList{"10,26"};
    // At top 2300 the text is beside the strip, whose right edge is 50. At 25 it is 2000 wide and
    // would start at 18; at 24 it is 1920 wide and starts at 98, clear of it.
    QTest::newRow("beside the mention: clear of it")
        << QStringList{"200R2018@2300"} << mention << none << QStringList{"98,24"};
    QTest::newRow("under the mention: to the edge")
        << QStringList{"200R2018@2600"} << mention << none << QStringList{"18,25"};
    // At 40 the left text spans 100 to 580 and the right one 540 to 700. Only the left text
    // yields, to 35: 420 wide, it ends at 520, short of 540.
    QTest::newRow("the left text reaches over the middle: it yields")
        << QStringList{"30L100@0", "10R700@0"} << none << none << QStringList{"100,35", "540,40"};
    QTest::newRow("the right text reaches over the middle: it yields")
        << QStringList{"5L100@0", "40R700@0"} << none << none << QStringList{"100,40", "204,31"};
    QTest::newRow("both reach over the middle: both yield")
        << QStringList{"30L100@0", "30R700@0"} << none << none << QStringList{"100,25", "412,24"};
    QTest::newRow("an amount and its currency sign beside another")
        << QStringList{"10M1770/8@0", "14M1990/12@0"} << none << none << QStringList{"1642,40", "1813,37"};
    QTest::newRow("apart on other rows") << QStringList{"30L100@0", "30R700@40"} << none << none
                                         << QStringList{"100,40", "220,40"};
    QTest::newRow("at one anchor, one under the other")
        << QStringList{"30L100@300", "30L100@330"} << none << none << QStringList{"100,40", "100,40"};
    // The first text at 40 would run from 100 to 1060, into the frame at 1000; at 37 it is 888
    // wide and ends at 988. The second must end by the frame's right edge, 1950: at 35 it runs
    // from 1100 to 1940. The third, from 300 to 340 down, is above the frame's top at 420.
    QTest::newRow("beside a frame: out of it, within it, or above it")
        << QStringList{"60L100@500", "60L1100@500", "60L100@300"} << none << frame
        << QStringList{"100,37", "1100,35", "100,40"};
    QTest::newRow("an empty text is no neighbour")
        << QStringList{"0L1540@0", "17M1770/15@0"} << none << none << QStringList{"1540,40", "1530,40"};
    // Here the amount starts 240 before 1770, at 1530, under the one-character text from 1540 to
    // 1556. At 34 it has 204 before the anchor and starts at 1566.
    QTest::newRow("a text is a neighbour")
        << QStringList{"1L1540@0", "17M1770/15@0"} << none << none << QStringList{"1540,40", "1566,34"};
    QTest::newRow("anchor off the sheet: no size helps, kept")
        << QStringList{"10R2150@0"} << none << none << QStringList{"1990,40"};
    // 6000 x at size 1 are still 2400 wide, wider than the sheet, yet a whole text is never cut.
    QTest::newRow("too long for any size: the smallest, whole")
        << QStringList{"6000L100@0"} << none << none << QStringList{"100,1"};
    QTest::newRow("free, its floor fits: smaller, whole")
        << QStringList{"60L1100@500 free"} << none << frame << QStringList{"1100,35"};
    QTest::newRow("free, too long for its floor: cut at the room's right edge")
        << QStringList{"6000L100@0 free"} << none << none << QStringList{"100,27,184x…"};
    QTest::newRow("free and right-aligned: cut at the left edge, its end kept")
        << QStringList{"6000R2018@0 free"} << none << none << QStringList{"10,27,…185x"};
    QTest::newRow("free and centred: its beginning kept, centred")
        << QStringList{"6000C1050@0 free"} << none << none << QStringList{"2,27,193x…"};
    QTest::newRow("free beside a neighbour: cut at the neighbour")
        << QStringList{"300L100@0 free", "10R700@0"} << none << none << QStringList{"100,27,38x…", "540,40"};
}

void TstPrintFitting::fitTogether()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, fixed);
    QFETCH(QStringList, beside);
    QFETCH(QStringList, placed);

    QList<PlacedText> given;
    for (const QString &shorthand : texts)
        given.append(text(shorthand));
    // The test's own measure is passed in, so fitTogether measures each text as the expected
    // widths do.
    const QList<PlacedText> fitted = Print::fitTogether(given, Sheet{2100, things(fixed)}, things(beside), &PrintTest::width);

    QStringList result;
    for (qsizetype i = 0; i < fitted.size(); ++i) {
        const PlacedText &one = fitted[i];
        QString placedOne = QStringLiteral("%1,%2").arg(one.left()).arg(one.font.height);
        // Only a cut text differs from what was given. Its count of kept x goes before or after
        // the ellipsis, on the side where it was cut.
        if (one.text != given[i].text) {
            const QString kept = QStringLiteral("%1x").arg(one.text.count(u'x'));
            placedOne += u',' + (one.text.startsWith(Ellipsis) ? Ellipsis + kept : kept + Ellipsis);
            QCOMPARE(one.text.count(Ellipsis), 1);
        }
        result.append(placedOne);
        // A text keeps its anchor and the cell of its place, and is measured as it is printed.
        QCOMPARE(one.anchor, given[i].anchor);
        QCOMPARE(one.top, given[i].top);
        QCOMPARE(one.cell, given[i].cell);
        QCOMPARE(one.wording, given[i].wording);
        QCOMPARE(one.width, PrintTest::width(one.text, one.font));
    }
    // The whole list is compared at once, so a failing row shows where every text went.
    QCOMPARE(result, placed);
}

void TstPrintFitting::floorOf_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("floor");

    // Two thirds of the place's height, rounded up.
    QTest::newRow("title") << 50 << 34;
    QTest::newRow("company lines 1 to 5") << 45 << 30;
    QTest::newRow("totals") << 43 << 29;
    QTest::newRow("letterhead and centred lines") << 40 << 27;
    QTest::newRow("rows") << 38 << 26;
    QTest::newRow("column header") << 32 << 22;
    // The cell of a 5-point text, 21, is the least.
    QTest::newRow("footer: not under 5 points") << 30 << 21;
    // A place under 21 keeps its own height, so the floor is never above the height.
    QTest::newRow("a place smaller than that: its own") << 20 << 20;
}

void TstPrintFitting::floorOf()
{
    QFETCH(int, height);
    QFETCH(int, floor);
    QCOMPARE(Print::floorOf(height), floor);
}

QTEST_GUILESS_MAIN(TstPrintFitting)
#include "tst_print_fitting.moc"
