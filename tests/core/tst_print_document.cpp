/*
 * Tests documentPrint, which lays a document snapshot out as a Model whose pages hold drawing
 * steps (texts, lines, rounded frames, pictures), mostly in tenths of a millimetre. The helpers at
 * the top build a model on the a4() device with a fixed logo path and the PrintTest width measure,
 * fill a snapshot's totals block, and read back the page labels and the totals rule. The slots
 * check where lines, the block and the footer land for every line count and for skipped lines,
 * each line's two rows, title lines, the totals block of each kind, the head, the cutting of long
 * typed texts, a missing kind or logo, the page centre, and how the layout moves when the
 * printable area is narrower or shorter. Expected values are fixed coordinates compared exactly.
 */
#include "core/format/amounts.h"
#include "core/print/document_layout.h"
#include "core/print/document_print.h"
#include "core/print/fitting.h"
#include "decimal_text.h"
#include "print_test_steps.h"

#include <QtTest>

using namespace Print;
using namespace PrintTest;

namespace {

// Every model here is laid out with PrintTest::width as its measure in place of a device's fonts,
// so all the expected coordinates below follow from that measure; device defaults to a4().
Model build(const DocumentSnapshot &snapshot, const Device &device = a4())
{
    Setup setup;
    // The logo path is checked back on the page's first step in head().
    setup.logoPath = QStringLiteral("/logo/entreprise.bmp");
    return documentPrint(snapshot, setup, device, &PrintTest::width);
}

// The page labels of the model as "page:label:height", pages counted from 1.
QStringList labels(const Model &model)
{
    // Only texts beginning with "Page " are taken, in the order of the pages and of their steps;
    // the font height in each entry tells the two kinds of label apart.
    QStringList result;
    for (qsizetype i = 0; i < model.pages.size(); ++i)
        for (const TextStep &step : texts(model.pages[i]))
            if (step.text.startsWith(u"Page "))
                result.append(QStringLiteral("%1:%2:%3").arg(i + 1).arg(step.text).arg(step.font.height));
    return result;
}

// The page (from 1) and depth of the totals block's rule.
QPair<int, int> rule(const Model &model)
{
    // The first LineStep found, searching the pages in order, is taken as the block's rule; {0, 0}
    // means the model has no line at all.
    for (qsizetype i = 0; i < model.pages.size(); ++i)
        for (const Step &step : model.pages[i].steps)
            if (const auto *line = std::get_if<LineStep>(&step))
                return {int(i + 1), line->from.y()};
    return {0, 0};
}

// A document of `last` lines whose totals are 1234,50 less the deposit, with every text of the
// block filled.
DocumentSnapshot withTotals(Kind kind, bool deposit, int last = 1)
{
    // With deposit, 200 is taken off 1234,50, so net is 1034,50; without it net equals the total.
    // The kind and label texts also change with deposit, so each case shows which of them is
    // printed.
    DocumentSnapshot snapshot = document(last, kind);
    snapshot.totalHT = decimal(QStringLiteral("1234,5"));
    snapshot.deposit = deposit ? 200 : 0;
    snapshot.net = snapshot.totalHT - snapshot.deposit;
    snapshot.totalHTMeasure = Amounts::total(snapshot.totalHT);
    snapshot.netMeasure = Amounts::total(snapshot.net);
    snapshot.depositKind = deposit ? QStringLiteral("Acomptes et avoirs") : QStringLiteral("Acompte");
    snapshot.depositLabel = deposit ? QStringLiteral("Chèque n° 12") : QString();
    snapshot.amountInWords = QStringLiteral("En lettres");
    // The measure differs from the printed words by one character: what is measured and what is
    // drawn are separate fields.
    snapshot.amountInWordsMeasure = QStringLiteral("En lettres!");
    snapshot.centredLines = {QStringLiteral("Centre 1"), QStringLiteral("Centre 2"), QStringLiteral("Centre 3")};
    snapshot.footerLines = {QStringLiteral("Pied 4"), QStringLiteral("Pied 5"), QStringLiteral("Pied 6"),
                            QStringLiteral("Pied 7"), QStringLiteral("Pied 8")};
    return snapshot;
}

// A text in tenths of a millimetre on its white cell.
TextStep placed(QPoint at, const QString &text, const PrintFont &font, int escapement = 0)
{
    // Opaque is set and the unit is tenths of a millimetre, as for the head's texts; escapement
    // 900 serves the vertical mention.
    return TextStep{Unit::TenthMm, at, text, font, true, escapement, Edges{}};
}

} // namespace

class TstPrintDocument : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void everyLineCount_data();
    void everyLineCount();
    void gaps_data();
    void gaps();
    void rows_data();
    void rows();
    void filledLineColumns();
    void emptyDocumentPrintsLineOne();
    void skippedLinesKeepTheirSlots();
    void titleLines();
    void titleOnLineNineMakesTwoPages();
    void totals_data();
    void totals();
    void totalsFonts();
    void head();
    void freeTextsCutFiguresWhole();
    void withoutKindOrLogo();
    void pageCentre_data();
    void pageCentre();
    void rightHandSideOnANarrowArea_data();
    void rightHandSideOnANarrowArea();
    void wholePageOnAShortArea_data();
    void wholePageOnAShortArea();
};

void TstPrintDocument::pages_data()
{
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("rulePage");
    QTest::addColumn<int>("ruleDepth");
    QTest::addColumn<int>("footerPage");

    const QString one = QStringLiteral("Une seule page à imprimer");
    const QString two = QStringLiteral("Deux pages à imprimer");
    const QString three = QStringLiteral("Trois pages à imprimer");
    // In these tables the label's height tells which one it is: 38 on every page but the last, 40
    // on the last page, and a single page carries both.
    const QStringList labels1{"1:Page 1/1:38", "1:Page 1/1:40"};
    const QStringList labels2{"1:Page 1/2:38", "2:Page 2/2:40"};
    const QStringList labels3{"1:Page 1/3:38", "2:Page 2/3:38", "3:Page 3/3:40"};

    // Each further line on page 1 lowers the rule one row of 130: 1 line gives 1200, 8 lines give
    // 1200 + 7 × 130 = 2110.
    QTest::newRow("1 line") << 1 << 1 << one << labels1 << 1 << 1200 << 1;
    QTest::newRow("8 lines") << 8 << 1 << one << labels1 << 1 << 2110 << 1;
    // With 9 and 10 lines the block stays on page 1 while the document already needs two pages.
    QTest::newRow("9 lines: footer alone on page 2") << 9 << 2 << two << labels2 << 1 << 2240 << 2;
    QTest::newRow("10 lines") << 10 << 2 << two << labels2 << 1 << 2370 << 2;
    QTest::newRow("11 lines: totals at the top of page 2") << 11 << 2 << two << labels2 << 2 << 200 << 2;
    QTest::newRow("13 lines") << 13 << 2 << two << labels2 << 2 << 200 << 2;
    QTest::newRow("14 lines") << 14 << 2 << two << labels2 << 2 << 330 << 2;
    QTest::newRow("18 lines") << 18 << 2 << two << labels2 << 2 << 850 << 2;
    QTest::newRow("19 lines") << 19 << 2 << two << labels2 << 2 << 980 << 2;
    QTest::newRow("28 lines") << 28 << 2 << two << labels2 << 2 << 2150 << 2;
    // The same pattern repeats on page 3: the footer alone from 29 lines, the block there from 31,
    // and one row lower for each line from 34.
    QTest::newRow("29 lines: footer alone on page 3") << 29 << 3 << three << labels3 << 2 << 2240 << 3;
    QTest::newRow("30 lines") << 30 << 3 << three << labels3 << 2 << 2370 << 3;
    QTest::newRow("31 lines: totals at the top of page 3") << 31 << 3 << three << labels3 << 3 << 200 << 3;
    QTest::newRow("33 lines: 220, not 200") << 33 << 3 << three << labels3 << 3 << 220 << 3;
    QTest::newRow("34 lines") << 34 << 3 << three << labels3 << 3 << 330 << 3;
    QTest::newRow("47 lines") << 47 << 3 << three << labels3 << 3 << 2020 << 3;
    QTest::newRow("48 lines") << 48 << 3 << three << labels3 << 3 << 2150 << 3;
}

void TstPrintDocument::pages()
{
    QFETCH(int, last);
    QFETCH(int, pages);
    QFETCH(QString, caption);
    QFETCH(QStringList, labels);
    QFETCH(int, rulePage);
    QFETCH(int, ruleDepth);
    QFETCH(int, footerPage);

    DocumentSnapshot snapshot = document(last);
    // Only the first footer line is named, so pageOf can find the footer's page.
    snapshot.footerLines[0] = QStringLiteral("Pied de page");
    const Model model = build(snapshot);
    QCOMPARE(model.pages.size(), pages);
    QCOMPARE(model.pageCount, pages);
    QCOMPARE(pageCountCaption(model.pageCount), caption);
    QCOMPARE(::labels(model), labels);
    QCOMPARE(rule(model), qMakePair(rulePage, ruleDepth));
    // pageOf counts pages from 0, hence the + 1 against the table's page numbers.
    QCOMPARE(pageOf(model, QStringLiteral("Pied de page")) + 1, footerPage);
    // Every page carries the vertical mention once at least.
    for (const Page &page : model.pages)
        QVERIFY(!find(page, QStringLiteral("Tambourelle des Éditions Mirabelune")).isEmpty());
    // Lines 1 to 13 on page 1, 14 to 33 on page 2, 34 to 48 on page 3.
    for (int n = 1; n <= last; ++n)
        QCOMPARE(pageOf(model, QStringLiteral("Ligne %1").arg(n)), n <= 13 ? 0 : n <= 33 ? 1 : 2);
}

void TstPrintDocument::everyLineCount_data()
{
    QTest::addColumn<int>("last");

    for (int last = 1; last <= 48; ++last)
        QTest::newRow(qPrintable(QStringLiteral("%1 lines").arg(last))) << last;
}

// A document of lines 1 to `last` without gaps: its pages, labels, totals block and footer as
// the tables of the layout give them, each line's rows A and B on their page.
void TstPrintDocument::everyLineCount()
{
    QFETCH(int, last);
    // The depth of the block's rule by the first unused line, 2 to 48 (49: line 48 used).
    static const int origins[] = {0, 0, 1200, 1330, 1460, 1590, 1720, 1850, 1980, 2110, 2240, 2370, 200, 200,
                                  200, 330, 460, 590, 720, 850, 980, 1110, 1240, 1370, 1500, 1630, 1760,
                                  1890, 2020, 2150, 2240, 2370, 200, 200, 220, 330, 460, 590, 720, 850, 980,
                                  1110, 1240, 1370, 1500, 1630, 1760, 1890, 2020, 2150};
    // A document needs a second page from 9 lines and a third from 29, but its block moves only
    // from 11 and 31 lines; with 9, 10, 29 or 30 lines the footer stands alone on the last page.
    const int pages = last <= 8 ? 1 : last <= 28 ? 2 : 3;
    const int totalsPage = last <= 10 ? 1 : last <= 30 ? 2 : 3;
    const QStringList expectedLabels = pages == 1   ? QStringList{"1:Page 1/1:38", "1:Page 1/1:40"}
                                       : pages == 2 ? QStringList{"1:Page 1/2:38", "2:Page 2/2:40"}
                                                    : QStringList{"1:Page 1/3:38", "2:Page 2/3:38", "3:Page 3/3:40"};

    DocumentSnapshot snapshot = document(last);
    // Every line gets a row B text, so both rows of every line are checked for position.
    for (int n = 1; n <= last; ++n)
        snapshot.lines[std::size_t(n - 1)].descriptionB = QStringLiteral("B%1").arg(n);
    snapshot.footerLines[0] = QStringLiteral("Pied de page");
    const Model model = build(snapshot);

    QCOMPARE(model.pages.size(), pages);
    QCOMPARE(model.pageCount, pages);
    QCOMPARE(labels(model), expectedLabels);
    // origins[last + 1] is the rule's depth for `last` lines: for 8 lines origins[9] is 2110.
    // Entries 0 and 1 are never read, since last starts at 1.
    QCOMPARE(rule(model), qMakePair(totalsPage, origins[last + 1]));
    QCOMPARE(pageOf(model, QStringLiteral("TOTAL HT")) + 1, totalsPage);
    QCOMPARE(pageOf(model, QStringLiteral("Pied de page")) + 1, pages);
    for (int page = 0; page < pages; ++page)
        QVERIFY(!find(model.pages[page], QStringLiteral("Tambourelle des Éditions Mirabelune")).isEmpty());
    // Rows A 130 apart from 1100 on page 1 (lines 1 to 13), from 200 on page 2 (14 to 28), then
    // from 2140 for 29 to 33 with their rows B 50 below; from 200 on page 3 (34 to 48).
    for (int n = 1; n <= last; ++n) {
        // Page index from 0, by the same ranges as in pages(): 1 to 13, 14 to 33, 34 to 48.
        const int page = n <= 13 ? 0 : n <= 33 ? 1 : 2;
        const int a = n <= 13 ? 1100 + 130 * (n - 1) : n <= 28 ? 200 + 130 * (n - 14)
                    : n <= 33 ? 2140 + 130 * (n - 29) : 200 + 130 * (n - 34);
        const int b = a + (n >= 29 && n <= 33 ? 50 : 40);
        // value(0) yields a default TextStep when the text is absent, so a missing line fails the
        // comparison instead of reading past the list.
        QCOMPARE(find(model.pages[page], QStringLiteral("Ligne %1").arg(n)).value(0).at, QPoint(82, a));
        QCOMPARE(find(model.pages[page], QStringLiteral("B%1").arg(n)).value(0).at, QPoint(82, b));
    }
}

void TstPrintDocument::gaps_data()
{
    QTest::addColumn<QList<int>>("used");      // the lines with a price; the others skipped
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("rulePage");
    QTest::addColumn<int>("ruleDepth");
    QTest::addColumn<QStringList>("linesAt");  // "line:page:depth" of some printed lines

    // A skipped line keeps no room: the next lines stand at their own places, on the page begun
    // by then, and the block stands under the line before the first skipped one.
    QTest::newRow("line 6 skipped of 12") << QList<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12} << 2 << 2
                                          << QStringList{"1:Page 1/2:38", "2:Page 2/2:40"} << 2 << 1720
                                          << QStringList{"7:1:1880", "12:1:2530"};
    QTest::newRow("line 14 skipped of 20") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 20}
                                           << 2 << 2 << QStringList{"1:Page 1/2:38", "2:Page 2/2:40"} << 2
                                           << 200 << QStringList{"13:1:2660", "15:1:330", "20:1:980"};
    QTest::newRow("line 10 alone after 1") << QList<int>{1, 10} << 1 << 1
                                           << QStringList{"1:Page 1/1:38", "1:Page 1/1:40"} << 1 << 1200
                                           << QStringList{"10:1:2270"};
    QTest::newRow("line 11 printed, line 9 not") << QList<int>{1, 11} << 2 << 1 << QStringList{"1:Page 1/1:38"}
                                                 << 2 << 1200 << QStringList{"11:1:2400"};
    QTest::newRow("lines 1 and 29") << QList<int>{1, 29} << 2 << 3
                                    << QStringList{"1:Page 1/3:38", "1:Page 2/3:38", "1:Page 1/1:40", "2:Page 3/3:40"}
                                    << 1 << 1200 << QStringList{"29:1:2140"};
    QTest::newRow("lines 1 to 9 and 34") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 34} << 3 << 2
                                         << QStringList{"1:Page 1/2:38", "3:Page 2/2:40"} << 2 << 2240
                                         << QStringList{"9:1:2140", "34:2:200"};
    QTest::newRow("line 48 used, 2 to 47 not") << QList<int>{1, 48} << 1 << 1
                                               << QStringList{"1:Page 1/1:38", "1:Page 1/1:40"} << 1 << 2150
                                               << QStringList{"48:1:2020"};
}

void TstPrintDocument::gaps()
{
    QFETCH(QList<int>, used);
    QFETCH(int, pages);
    QFETCH(int, pageCount);
    QFETCH(QStringList, labels);
    QFETCH(int, rulePage);
    QFETCH(int, ruleDepth);
    QFETCH(QStringList, linesAt);

    DocumentSnapshot snapshot = document(48);
    for (int n = 2; n <= 48; ++n)
        if (!used.contains(n))
            snapshot.lines[std::size_t(n - 1)].unitPriceText = QStringLiteral("0,00");
    const Model model = build(snapshot);
    QCOMPARE(model.pages.size(), pages);
    QCOMPARE(model.pageCount, pageCount);
    QCOMPARE(::labels(model), labels);
    QCOMPARE(rule(model), qMakePair(rulePage, ruleDepth));
    // Each entry reads as line, page from 1, depth of row A.
    for (const QString &at : linesAt) {
        const QStringList parts = at.split(u':');
        const QString text = QStringLiteral("Ligne ") + parts[0];
        QCOMPARE(pageOf(model, text) + 1, parts[1].toInt());
        QCOMPARE(find(model.pages[parts[1].toInt() - 1], text)[0].at, QPoint(82, parts[2].toInt()));
    }
    // Every line from 2 to 48 is printed on some page exactly when it is listed in used.
    for (int n = 2; n <= 48; ++n)
        QCOMPARE(pageOf(model, QStringLiteral("Ligne %1").arg(n)) >= 0, used.contains(n));
}

void TstPrintDocument::rows_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");

    QTest::newRow("1") << 1 << 1100 << 1140;
    QTest::newRow("13") << 13 << 2660 << 2700;
    QTest::newRow("14") << 14 << 200 << 240;
    QTest::newRow("28") << 28 << 2020 << 2060;
    QTest::newRow("29: rows 50 apart") << 29 << 2140 << 2190;
    QTest::newRow("33") << 33 << 2660 << 2710;
    QTest::newRow("34") << 34 << 200 << 240;
    QTest::newRow("48") << 48 << 2020 << 2060;
}

void TstPrintDocument::rows()
{
    QFETCH(int, line);
    QFETCH(int, a);
    QFETCH(int, b);
    // The layout's row functions are checked directly first, then against the printed model.
    QCOMPARE(Layout::rowA(line), a);
    QCOMPARE(Layout::rowB(line), b);

    DocumentSnapshot snapshot = document(48);
    // Only this line carries row B text, so "Détail" is found once, on the same page as its row A.
    snapshot.lines[std::size_t(line - 1)].descriptionB = QStringLiteral("Détail");
    const Model model = build(snapshot);
    // The page is chosen by the same ranges as in pages(), and exactly one row A text is expected
    // there.
    const QList<TextStep> lineA = find(model.pages[line <= 13 ? 0 : line <= 33 ? 1 : 2], QStringLiteral("Ligne %1").arg(line));
    QCOMPARE(lineA.size(), 1);
    QCOMPARE(lineA[0].at, QPoint(82, a));
    QCOMPARE(find(model.pages[pageOf(model, lineA[0].text)], QStringLiteral("Détail"))[0].at, QPoint(82, b));
}

void TstPrintDocument::filledLineColumns()
{
    DocumentSnapshot snapshot = document(1);
    EntryLine &line = snapshot.lines[0];
    line.descriptionB = QStringLiteral("détail");
    line.quantity = QStringLiteral("12,5");
    line.unitPrice = decimal(QStringLiteral("1234,5"));
    line.amount = decimal(QStringLiteral("15431,25"));
    line.unitPriceText = QStringLiteral("1234,50");
    // The measure texts use a no-break space as thousands separator, and the printed figures show
    // them followed by " €".
    line.unitPriceMeasure = QStringLiteral("1\u00a0234,50");
    line.amountMeasure = QStringLiteral("15\u00a0431,25");
    const Model model = build(snapshot);

    // The numbers end at 1770 and 1990 (Verdana 38: 15 a character), their " €" beyond.
    QCOMPARE(placedFrom(model.pages[0], QStringLiteral("Ligne 1")).mid(0, 6),
             QStringList({"Ligne 1@82,1100", "détail@82,1140", "12,5@1430,1100", "h@1540,1100",
                          "1\u00a0234,50 €@1649,1100", "15\u00a0431,25 €@1854,1100"}));
    const TextStep quantity = find(model.pages[0], QStringLiteral("12,5"))[0];
    // Row texts use Verdana at height 38 in black, not bold, each on an opaque cell placed in
    // tenths of a millimetre.
    QCOMPARE(quantity.font, (PrintFont{QStringLiteral("Verdana"), 38, false, false, Colour::Black}));
    QVERIFY(quantity.opaque);
    QCOMPARE(quantity.unit, Unit::TenthMm);
}

void TstPrintDocument::emptyDocumentPrintsLineOne()
{
    const Model model = build(document(0));
    QCOMPARE(placedFrom(model.pages[0], QStringLiteral("1")).mid(0, 4),
             QStringList({"1@1475,1100", "Unit@1540,1100", "0,00 €@1710,1100", "0,00 €@1930,1100"}));
    QCOMPARE(rule(model), qMakePair(1, 1200));
}

void TstPrintDocument::skippedLinesKeepTheirSlots()
{
    DocumentSnapshot snapshot = document(4);
    // Line 3: text but no price, so not printed; line 2: hidden on the page does not matter.
    snapshot.lines[2].unitPriceText = QStringLiteral("0,00");
    snapshot.lines[2].descriptionA = QStringLiteral("Sans prix");
    const Model model = build(snapshot);
    QVERIFY(find(model.pages[0], QStringLiteral("Sans prix")).isEmpty());
    QCOMPARE(find(model.pages[0], QStringLiteral("Ligne 4"))[0].at, QPoint(82, 1490));
    // The block stands under the line before the first skipped one.
    QCOMPARE(rule(model), qMakePair(1, 1330));
}

void TstPrintDocument::titleLines()
{
    DocumentSnapshot snapshot = document(15);
    EntryLine &title = snapshot.lines[13];
    title.descriptionA = QStringLiteral("$Travaux $extérieurs");
    // A title prints even though its price text is "0,00", which would skip an ordinary line.
    title.unitPriceText = QStringLiteral("0,00");
    const Model model = build(snapshot);

    // titleLines holds line numbers counted from 1.
    QCOMPARE(model.titleLines, QList<int>{14});
    // A title on line 14 begins page 2 and stands on row B, without its "$" signs.
    const QList<TextStep> printed = find(model.pages[1], QStringLiteral("Travaux extérieurs"));
    QCOMPARE(printed.size(), 1);
    QCOMPARE(printed[0].at, QPoint(82, 240));
    // Titles are Verdana 40 bold, against 38 for ordinary rows.
    QCOMPARE(printed[0].font, (PrintFont{QStringLiteral("Verdana"), 40, true, false, Colour::Black}));
    // Nothing else of the line: no quantity, unit or amounts on its row A.
    for (const TextStep &step : texts(model.pages[1]))
        QVERIFY2(step.at.y() != 200, qPrintable(step.text));
    // The next line is back in the rows' font.
    QCOMPARE(find(model.pages[1], QStringLiteral("Ligne 15"))[0].font.height, 38);
    QVERIFY(!find(model.pages[1], QStringLiteral("Ligne 15"))[0].font.bold);
}

void TstPrintDocument::titleOnLineNineMakesTwoPages()
{
    DocumentSnapshot snapshot = document(8);
    snapshot.lines[8].descriptionA = QStringLiteral("Fin$");
    snapshot.lines[8].unitPriceText = QStringLiteral("15,00");  // a title keeps none of its line
    const Model model = build(snapshot);
    QCOMPARE(model.pageCount, 2);
    QCOMPARE(labels(model), QStringList({"1:Page 1/2:38", "2:Page 2/2:40"}));
    QCOMPARE(find(model.pages[0], QStringLiteral("Fin"))[0].at, QPoint(82, 2180));
    for (const TextStep &step : texts(model.pages[0]))
        QVERIFY2(step.at.y() != Layout::rowA(9), qPrintable(step.text));
    QCOMPARE(model.titleLines, QList<int>{9});
}

void TstPrintDocument::totals_data()
{
    // Kind is stored as an int and cast back in totals().
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("deposit");
    QTest::addColumn<QStringList>("placed");

    const QString vat = QStringLiteral("TVA non applicable, article 293 B du Code général des impôts@200,1230");
    const QStringList tail{"Page 1/1@1880,2900", "Pied 4@1014,2690", "Pied 5@1014,2730", "Pied 6@1014,2770",
                           "Pied 7@1014,2810", "Pied 8@1014,2850"};
    // A quote's centred lines start at 1400; every other kind starts them 160 lower, at 1560.
    const QStringList centredHigh{"Centre 1@986,1400", "Centre 2@986,1450", "Centre 3@986,1500"};
    const QStringList centredLow{"Centre 1@986,1560", "Centre 2@986,1610", "Centre 3@986,1660"};
    const QString total = QStringLiteral("1\u00a0234,50 €@1826,1230");
    const QString label = QStringLiteral("Chèque n° 12@1826,1480");

    // A quote shows only TOTAL HT; with a deposit the label at 1480 is added and the labels'
    // column stands at 1439 instead of 1458.
    QTest::newRow("quote") << int(Kind::Devis) << false
                           << QStringList{total, vat, "TOTAL HT@1458,1230"} + centredHigh + tail;
    QTest::newRow("quote, deposit label")
        << int(Kind::Devis) << true
        << QStringList{total, vat, "TOTAL HT@1439,1230", label} + centredHigh + tail;
    // An invoice adds the deposit row at 1283, NET À PAYER at 1340 and the amount in words at
    // 1420; with no deposit the deposit amount prints as 0,00 €.
    QTest::newRow("invoice") << int(Kind::Facture) << false
                             << QStringList{total, "0,00 €@1922,1283", "1\u00a0234,50 €@1826,1340", vat,
                                            "TOTAL HT@1458,1230", "Acompte@1458,1280", "NET À PAYER@1458,1340",
                                            "En lettres@1842,1420"}
                                    + centredLow + tail;
    QTest::newRow("invoice, deposit")
        << int(Kind::Facture) << true
        << QStringList{total, "200,00 €@1890,1283", "1\u00a0034,50 €@1807,1340", vat, "TOTAL HT@1439,1230",
                       "Acomptes et avoirs@1439,1280", "NET À PAYER@1439,1340", "En lettres@1842,1420", label}
               + centredLow + tail;
    QTest::newRow("deposit invoice") << int(Kind::FactureAc) << false
                                     << QStringList{total, vat, "TOTAL HT@1458,1230"} + centredLow + tail;
    QTest::newRow("deposit invoice, label")
        << int(Kind::FactureAc) << true << QStringList{total, vat, "TOTAL HT@1439,1230", label} + centredLow + tail;
    // A credit note puts NET À DÉDUIRE at 1290 and shows no deposit row.
    QTest::newRow("credit note") << int(Kind::FactureAv) << false
                                 << QStringList{total, "1\u00a0234,50 €@1826,1290", vat, "TOTAL HT@1458,1230",
                                                "NET À DÉDUIRE@1458,1290"}
                                        + centredLow + tail;
    QTest::newRow("credit note, deposit")
        << int(Kind::FactureAv) << true
        << QStringList{total, "1\u00a0034,50 €@1807,1290", vat, "TOTAL HT@1439,1230", "NET À DÉDUIRE@1439,1290", label}
               + centredLow + tail;
}

void TstPrintDocument::totals()
{
    QFETCH(int, kind);
    QFETCH(bool, deposit);
    QFETCH(QStringList, placed);

    DocumentSnapshot snapshot = withTotals(Kind(kind), deposit);
    if (deposit) {
        // A NET of 11 characters: the labels' column moves 19 to the left, for every kind.
        snapshot.netMeasure = QStringLiteral("10\u00a0034,50 €");
    }
    const Model model = build(snapshot);
    QCOMPARE(model.pages.size(), 1);
    // The expected list is compared in order, starting from the total's text.
    QCOMPARE(placedFrom(model.pages[0], QStringLiteral("1\u00a0234,50 €")), placed);
    QCOMPARE(rule(model), qMakePair(1, 1200));
}

void TstPrintDocument::totalsFonts()
{
    DocumentSnapshot snapshot = withTotals(Kind::Facture, true);
    // The kind text is given a trailing space, and the test requires that this text never prints.
    snapshot.depositKind = QStringLiteral("Acompte ");  // not one of the six kinds: not printed
    const Model model = build(snapshot);
    const Page &page = model.pages[0];
    const PrintFont bold43{QStringLiteral("Verdana"), 43, true, false, Colour::Black};
    const PrintFont normal43{QStringLiteral("Verdana"), 43, false, false, Colour::Black};
    const PrintFont normal40{QStringLiteral("Verdana"), 40, false, false, Colour::Black};
    QCOMPARE(find(page, QStringLiteral("1\u00a0234,50 €"))[0].font, bold43);
    QCOMPARE(find(page, QStringLiteral("NET À PAYER"))[0].font, bold43);
    QCOMPARE(find(page, QStringLiteral("TOTAL HT"))[0].font, bold43);
    QCOMPARE(find(page, QStringLiteral("TVA non applicable, article 293 B du Code général des impôts"))[0].font, normal43);
    QCOMPARE(find(page, QStringLiteral("200,00 €"))[0].font, normal40);
    QCOMPARE(find(page, QStringLiteral("Chèque n° 12"))[0].font, normal40);
    QCOMPARE(find(page, QStringLiteral("Centre 2"))[0].font, normal40);
    PrintFont blue40 = normal40;
    blue40.colour = Colour::Blue;
    QCOMPARE(find(page, QStringLiteral("En lettres"))[0].font, blue40);
    PrintFont blue30 = blue40;
    blue30.height = 30;
    QCOMPARE(find(page, QStringLiteral("Pied 8"))[0].font, blue30);
    QVERIFY(find(page, QStringLiteral("Acompte ")).isEmpty());

    const auto *ruleStep = std::get_if<LineStep>(&*std::find_if(page.steps.begin(), page.steps.end(), [](const Step &s) {
        return std::holds_alternative<LineStep>(s);
    }));
    QCOMPARE(*ruleStep, (LineStep{{1400, 1200}, {2018, 1200}, Colour::Black, 2}));
}

void TstPrintDocument::head()
{
    DocumentSnapshot snapshot = document(1);
    snapshot.head.date = QStringLiteral("5 mars 2024");
    snapshot.head.company[0] = QStringLiteral("Société");
    snapshot.head.company[5] = QStringLiteral("Rue");
    snapshot.head.company[13] = QStringLiteral("SIRET");
    snapshot.head.client[0] = QStringLiteral("Client");
    snapshot.head.client[5] = QStringLiteral("Ville");
    snapshot.freeLine1 = QStringLiteral("OBJET : x");
    snapshot.freeLine2 = QStringLiteral("RÉF : y");
    const Model model = build(snapshot);
    const Page &page = model.pages[0];

    QCOMPARE(model.title, QStringLiteral("FACTURE N° 2024-03-7"));
    // The logo is the page's first step and carries the path set in build().
    QCOMPARE(page.steps[0], Step(PictureStep{{200, 200, 800, 440}, QStringLiteral("/logo/entreprise.bmp")}));
    const TextStep title = find(page, QStringLiteral("FACTURE N° 2024-03-8"))[0];
    QCOMPARE(title.at, QPoint(1580, 100));
    QCOMPARE(title.font, (PrintFont{QStringLiteral("MS Sans Serif"), 50, true, false, Colour::Black}));
    QCOMPARE(placedFrom(page, QStringLiteral("5 mars 2024")).mid(0, 1), QStringList{"5 mars 2024@1844,170"});
    // The fourth step is the grey rounded frame, with a rounding of 40 by 40.
    QCOMPARE(page.steps[3], Step(RoundRectStep{{1000, 420, 1950, 870}, {40, 40}, Colour::Grey, 1}));
    const PrintFont navy45{QStringLiteral("MS Sans Serif"), 45, false, false, Colour::Navy};
    // Company lines stand 40 apart from 300, so company[13] is at 300 + 13 × 40 = 820; the first
    // is navy at 45, the rest at height 40.
    QCOMPARE(find(page, QStringLiteral("Société"))[0], placed({100, 300}, "Société", navy45));
    QCOMPARE(find(page, QStringLiteral("Rue"))[0].at, QPoint(100, 500));
    QCOMPARE(find(page, QStringLiteral("Rue"))[0].font.height, 40);
    QCOMPARE(find(page, QStringLiteral("SIRET"))[0].at, QPoint(100, 820));
    const PrintFont black40{QStringLiteral("MS Sans Serif"), 40, false, false, Colour::Black};
    // Client lines stand 40 apart from 500, so client[5] is at 700.
    QCOMPARE(find(page, QStringLiteral("Client"))[0], placed({1100, 500}, "Client", black40));
    QCOMPARE(find(page, QStringLiteral("Ville"))[0].at, QPoint(1100, 700));
    PrintFont bold40 = black40;
    bold40.bold = true;
    QCOMPARE(find(page, QStringLiteral("OBJET : x"))[0], placed({78, 885}, "OBJET : x", bold40));
    QCOMPARE(find(page, QStringLiteral("RÉF : y"))[0].at, QPoint(78, 925));
    // The column headings lie between two rules of 218 hyphens, at 960 and 1036.
    QCOMPARE(placedFrom(page, QString(218, u'-')).mid(0, 7),
             QStringList({QString(218, u'-') + "@78,960", "Descriptif@78,1000", "Qté@1436,996", "Unité@1538,996",
                          "Prix unit. HT@1652,1000", "Prix total HT@1855,1000", QString(218, u'-') + "@78,1036"}));
    QCOMPARE(find(page, QStringLiteral("Qté"))[0].font,
             (PrintFont{QStringLiteral("MS Sans Serif"), 32, true, false, Colour::Black}));
    QCOMPARE(find(page, QStringLiteral("Tambourelle des Éditions Mirabelune"))[0],
             placed({30, 2550}, "Tambourelle des Éditions Mirabelune",
                    PrintFont{QStringLiteral("Verdana"), 20, false, false, Colour::Grey}, 900));
}

void TstPrintDocument::freeTextsCutFiguresWhole()
{
    // Every typed text at 300 characters, each of its own letter, and figures of 17 digits: the
    // typed texts are cut with "…" at about two thirds of their places' heights, the figures
    // whole at whatever size their rooms give.
    DocumentSnapshot snapshot = withTotals(Kind::Facture, true);
    const auto at300 = [](char16_t letter) { return QString(300, QChar(letter)); };
    for (std::size_t i = 0; i < 14; ++i)
        snapshot.head.company[i] = at300(u'a');
    for (std::size_t i = 0; i < 6; ++i)
        snapshot.head.client[i] = at300(u'b');
    snapshot.freeLine1 = at300(u'c');
    snapshot.freeLine2 = at300(u'd');
    snapshot.lines[0].descriptionA = at300(u'e');
    snapshot.lines[0].descriptionB = at300(u'f');
    snapshot.depositLabel = at300(u'g');
    snapshot.centredLines = {at300(u'h'), at300(u'h'), at300(u'h')};
    snapshot.footerLines = {at300(u'i'), at300(u'i'), at300(u'i'), at300(u'i'), at300(u'i')};
    const Decimal huge = decimal(QStringLiteral("99999999999999999,99"));
    snapshot.lines[0].unitPrice = huge;
    snapshot.lines[0].amount = huge;
    snapshot.lines[0].unitPriceMeasure = Amounts::amount(huge);
    snapshot.lines[0].amountMeasure = Amounts::amount(huge);
    const Model model = build(snapshot);
    const Page &page = model.pages[0];

    // "letter:height of its places:count of its texts"; the deposit label, placed by its right
    // edge, keeps its end.
    const QStringList typedTexts{"a:45:5", "a:40:9", "b:40:6", "c:40:1", "d:40:1", "e:38:1", "f:38:1", "g:40:1",
                                 "h:40:3", "i:30:5"};
    // For each entry, count the steps made only of that letter and ellipses whose place height
    // matches, check that each is cut with its ellipsis at floorOf's height for the place, then
    // check the count.
    for (const QString &typed : typedTexts) {
        const QChar letter = typed[0];
        const int place = typed.section(u':', 1, 1).toInt();
        qsizetype count = 0;
        for (const TextStep &step : texts(page)) {
            // A step is skipped unless its text is nothing but the letter and ellipses and its
            // place height (the font height when placeHeight is 0) is the one sought; this way the
            // company's lines at 45 and at 40 are counted apart.
            if (!step.text.contains(letter) || QString(step.text).remove(letter).remove(Ellipsis) != QString()
                || (step.placeHeight != 0 ? step.placeHeight : step.font.height) != place)
                continue;
            ++count;
            QVERIFY2(letter == u'g' ? step.text.startsWith(Ellipsis) : step.text.endsWith(Ellipsis), qPrintable(typed));
            QCOMPARE(step.font.height, floorOf(place));
            QCOMPARE(step.placeHeight, place);
        }
        QCOMPARE(count, typed.section(u':', 2).toInt());
    }
    // Both figures print whole, each at a font below the row's reduced height, while their place
    // stays 38.
    for (const TextStep &step : find(page, Amounts::amount(huge) + QStringLiteral(" €"))) {
        QVERIFY(step.font.height < floorOf(38));
        QCOMPARE(step.placeHeight, 38);
    }
    QCOMPARE(find(page, Amounts::amount(huge) + QStringLiteral(" €")).size(), 2);
}

void TstPrintDocument::withoutKindOrLogo()
{
    DocumentSnapshot snapshot = withTotals(Kind::Facture, true);
    // With no kind, the title, centred lines, footer lines and net row are all left out, while
    // TOTAL HT still prints.
    snapshot.kind.reset();
    Device device = a4();
    // An empty logo size on the device leaves no PictureStep on the page.
    device.logoSize = {};
    const Model model = build(snapshot, device);
    const Page &page = model.pages[0];
    for (const Step &step : page.steps)
        QVERIFY(!std::holds_alternative<PictureStep>(step));
    QVERIFY(find(page, QStringLiteral("FACTURE N° 2024-03-8")).isEmpty());
    QVERIFY(find(page, QStringLiteral("Centre 1")).isEmpty());
    QVERIFY(find(page, QStringLiteral("Pied 4")).isEmpty());
    QVERIFY(find(page, QStringLiteral("NET À PAYER")).isEmpty());
    QVERIFY(!find(page, QStringLiteral("TOTAL HT")).isEmpty());
}

void TstPrintDocument::pageCentre_data()
{
    QTest::addColumn<int>("physicalWidth");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("centre");

    // The page width in tenths of a millimetre is width × 254 / resolution, rounded to a whole
    // millimetre and halved: 4961 at 600 is 210.0 mm, so 1050.
    QTest::newRow("A4 at 600") << 4961 << 600 << 1050;
    QTest::newRow("A4 at 300") << 2480 << 300 << 1050;
    // Letter, 5100 at 600, is 215.9 mm, rounded to 216, giving 1080.
    QTest::newRow("Letter at 600") << 5100 << 600 << 1080;
    QTest::newRow("209.6 mm rounds up") << 4951 << 600 << 1050;
    // 4946 at 600 is about 209.4 mm, rounded down to 209, so the centre is 1045.
    QTest::newRow("209.4 mm rounds down") << 4946 << 600 << 1045;
}

void TstPrintDocument::pageCentre()
{
    QFETCH(int, physicalWidth);
    QFETCH(int, resolution);
    QFETCH(int, centre);
    Device device;
    device.physicalWidth = physicalWidth;
    device.resolution = resolution;
    QCOMPARE(Layout::pageCentre(device), centre);
}

void TstPrintDocument::rightHandSideOnANarrowArea_data()
{
    QTest::addColumn<int>("printable");  // the printable area's width in pixels, at 600 per inch
    QTest::addColumn<int>("inset");      // how far left the right-hand side stands

    // The widest text of the right-hand side, a line amount, ends with its " €" (30 wide here)
    // at 2020, and a tenth more is kept for the rounding of the measures.
    QTest::newRow("A4 without margins: 2100") << 4961 << 0;
    // Any width of 2021 tenths or more leaves the page as it is.
    QTest::newRow("margins of 10 pt: 2028") << 4791 << 0;
    QTest::newRow("2021") << 4775 << 0;
    // Pixels × 254 / 600 is kept in whole tenths: 4773 pixels are 2020.6, kept as 2020, one short
    // of 2021, so an inset of 1; 4724 give 1999, 22 short.
    QTest::newRow("2020") << 4773 << 1;
    QTest::newRow("margins of 5 mm: 1999") << 4724 << 22;
    QTest::newRow("margins of 6.35 mm: 1971") << 4658 << 50;
}

void TstPrintDocument::rightHandSideOnANarrowArea()
{
    // Every text of the right-hand side moves left as one; the rest of the page stays.
    QFETCH(int, printable);
    QFETCH(int, inset);
    DocumentSnapshot snapshot = withTotals(Kind::Facture, true);
    snapshot.head.date = QStringLiteral("5 mars 2024");
    snapshot.head.company[0] = QStringLiteral("Société");
    snapshot.head.client[0] = QStringLiteral("Client");
    snapshot.freeLine1 = QStringLiteral("OBJET");
    Device narrow = a4();
    narrow.printableSize.setWidth(printable);
    // The same snapshot built on the full A4 area gives the positions each text is compared
    // against.
    const Model wide = build(snapshot);
    const Model model = build(snapshot, narrow);

    // Every text listed here must move left by exactly inset; every other text keeps its x.
    const QStringList rightHand{snapshot.title, "5 mars 2024", "Qté", "Unité", "Prix unit. HT", "Prix total HT", "2", "h",
                                "10,00 €", "20,00 €", "Page 1/1", "1\u00a0234,50 €", "200,00 €", "1\u00a0034,50 €",
                                "TOTAL HT", "Acomptes et avoirs", "NET À PAYER", "En lettres", "Chèque n° 12"};
    const QList<TextStep> before = texts(wide.pages[0]);
    const QList<TextStep> after = texts(model.pages[0]);
    QCOMPARE(after.size(), before.size());
    QSet<QString> moved;
    for (qsizetype i = 0; i < before.size(); ++i) {
        // Steps are matched by index, so narrowing must keep the same texts in the same order and
        // at the same depth.
        QCOMPARE(after[i].text, before[i].text);
        QCOMPARE(after[i].at.y(), before[i].at.y());
        if (before[i].at.x() != after[i].at.x())
            moved.insert(before[i].text);
        const int expected = rightHand.contains(before[i].text) ? before[i].at.x() - inset : before[i].at.x();
        QVERIFY2(after[i].at.x() == expected, qPrintable(QStringLiteral("%1 at %2").arg(after[i].text).arg(after[i].at.x())));
    }
    // With an inset every listed text moves, so the set of moved texts is the whole list; without
    // one nothing moves.
    QCOMPARE(moved.size(), inset == 0 ? 0 : rightHand.size());
    for (const Step &step : model.pages[0].steps)
        if (const auto *line = std::get_if<LineStep>(&step))
            QCOMPARE(qMakePair(line->from.x(), line->to.x()), qMakePair(1400 - inset, 2018 - inset));
}

void TstPrintDocument::wholePageOnAShortArea_data()
{
    QTest::addColumn<int>("printable");  // the printable area's height in pixels, at 600 per inch
    QTest::addColumn<int>("inset");      // how far up every page stands

    // The page labels end at 2940, under the footer's last line (2880) and the third centred line
    // of a document whose last line is 10 or 30 (2870). The title stands 100 below the top.
    QTest::newRow("A4 without margins: 2970") << 7016 << 0;
    // Heights of 2940 tenths or more leave the pages as they are; below that the pages rise by
    // 2940 minus the height, up to 100: 6850 pixels are 2899 tenths, so 41.
    QTest::newRow("2940") << 6946 << 0;
    QTest::newRow("2939") << 6944 << 1;
    QTest::newRow("margins of 10 pt: 2899") << 6850 << 41;
    QTest::newRow("margins of 6.35 mm: 2843") << 6716 << 97;
    QTest::newRow("2840: the title at the top") << 6709 << 100;
    // At 100 the title reaches the top, so a shorter area raises the pages no further: 6544 pixels
    // give 2770, still 100.
    QTest::newRow("margins of 10 mm: 2770, no further") << 6544 << 100;
}

void TstPrintDocument::wholePageOnAShortArea()
{
    // Every page of every kind moves up as one, the logo with it as far as the area's top, so that
    // the labels, the footer lines and the centred lines end inside the area while every text keeps
    // its place beside the others.
    QFETCH(int, printable);
    QFETCH(int, inset);
    Device shortArea = a4();
    shortArea.printableSize.setHeight(printable);
    // Whole tenths of a millimetre, truncated: 6944 pixels give 2939.
    const int height = printable * 254 / 600;
    for (const Kind kind : {Kind::Devis, Kind::Facture, Kind::FactureAc, Kind::FactureAv}) {
        for (const int last : {10, 30, 48}) {
            const QString document = QStringLiteral("kind %1, %2 lines").arg(int(kind)).arg(last);
            DocumentSnapshot snapshot = withTotals(kind, true, last);
            snapshot.head.date = QStringLiteral("5 mars 2024");
            snapshot.head.company[0] = QStringLiteral("Société");
            snapshot.head.client[0] = QStringLiteral("Client");
            const Model wide = build(snapshot);
            const Model model = build(snapshot, shortArea);
            // Pages are compared step by step against the full-area build, each step shifted by
            // the expected amount.
            QCOMPARE(model.pages.size(), wide.pages.size());
            QStringList lowest;
            for (qsizetype page = 0; page < model.pages.size(); ++page) {
                const QList<Step> &before = wide.pages[page].steps;
                const QList<Step> &after = model.pages[page].steps;
                QCOMPARE(after.size(), before.size());
                for (qsizetype i = 0; i < before.size(); ++i) {
                    Step expected = before[i];
                    if (auto *text = std::get_if<TextStep>(&expected)) {
                        // Only texts placed in tenths of a millimetre rise; texts in other units
                        // keep their place.
                        text->at.ry() -= text->unit == Unit::TenthMm ? inset : 0;
                        // A turned text, the vertical mention, runs upward from its point by its
                        // width, so its top is at.y minus the width and its bottom is at.y.
                        const int top = text->escapement == 0 ? text->at.y() : text->at.y() - PrintTest::width(text->text, text->font);
                        const int bottom = text->escapement == 0 ? text->at.y() + text->font.height : text->at.y();
                        QVERIFY2(top >= 0, qPrintable(document + u' ' + text->text));
                        // Once the rise is capped at 100 the lowest texts may still end below the
                        // area, so the bottom is checked only below the cap.
                        if (inset < 100)
                            QVERIFY2(bottom <= height, qPrintable(QStringLiteral("%1: \"%2\" ends at %3").arg(document, text->text).arg(bottom)));
                        // Texts ending within 100 of the area's bottom are gathered to check what
                        // ends lowest.
                        if (bottom > height - 100)
                            lowest.append(text->text);
                    } else if (auto *line = std::get_if<LineStep>(&expected)) {
                        line->from.ry() -= inset;
                        line->to.ry() -= inset;
                    } else if (auto *frame = std::get_if<RoundRectStep>(&expected)) {
                        frame->edges.top -= inset;
                        frame->edges.bottom -= inset;
                    } else if (auto *logo = std::get_if<PictureStep>(&expected)) {
                        // The inset is turned from tenths of a millimetre into 600-per-inch
                        // pixels, rounded to nearest, and capped at 200 so the logo rises at most
                        // to the area's top: an inset of 41 gives (24600 + 127) / 254 = 97.
                        const int rise = std::min(200, (inset * 600 + 127) / 254);
                        logo->edges.top -= rise;
                        logo->edges.bottom -= rise;
                    }
                    QVERIFY2(after[i] == expected, qPrintable(QStringLiteral("%1, page %2, step %3").arg(document).arg(page + 1).arg(i)));
                }
            }
            // What ends lowest: the labels, and the footer on the last page.
            QVERIFY2(lowest.contains(QStringLiteral("Pied 8")), qPrintable(document + u' ' + lowest.join(u", ")));
            // The last page's label, Page N/N with N the page count, must also be among the
            // lowest.
            QVERIFY2(lowest.contains(QStringLiteral("Page %1/%1").arg(model.pages.size())), qPrintable(document + u' ' + lowest.join(u", ")));
        }
    }
}

QTEST_GUILESS_MAIN(TstPrintDocument)
#include "tst_print_document.moc"
