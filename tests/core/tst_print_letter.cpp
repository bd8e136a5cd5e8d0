#include "core/print/letter_print.h"
#include "print_test_steps.h"

#include <QtTest>

using namespace Print;
using namespace PrintTest;

namespace {

Model build(const LetterSnapshot &letter, const Device &device = a4())
{
    Setup setup;
    setup.logoPath = QStringLiteral("logo.bmp");
    return letterPrint(letter, setup, device, &PrintTest::width);
}

QList<TextStep> memoLines(const Page &page)
{
    QList<TextStep> result;
    for (const TextStep &step : texts(page))
        if (step.unit == Unit::DevicePixel)
            result.append(step);
    return result;
}

// A letter from Nancy, with a first and a last company line and a last client line.
LetterSnapshot headed()
{
    LetterSnapshot letter;
    letter.place = QStringLiteral("Nancy");
    letter.head.date = QStringLiteral("5 mars 2024");
    letter.head.company[0] = QStringLiteral("Société");
    letter.head.company[13] = QStringLiteral("SIRET");
    letter.head.client[5] = QStringLiteral("Ville");
    return letter;
}

QStringList numbered(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Ligne %1").arg(i));
    return lines;
}

} // namespace

class TstPrintLetter : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void lineSteps();
    void lineWiderThanThePage();
    void page();
    void narrowArea();
    void shortArea();
};

void TstPrintLetter::lines_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("printableHeight");
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("lastDepth");

    QTest::newRow("empty memo: white bands only") << 0 << 7016 << 46 << 7000;
    QTest::newRow("three lines") << 3 << 7016 << 46 << 7000;
    QTest::newRow("10 000 lines: the rest dropped") << 10000 << 7016 << 46 << 7000;
    QTest::newRow("a printer with margins") << 10000 << 6800 << 43 << 6700;
    QTest::newRow("a band must start above the bottom") << 10000 << 7000 << 45 << 6900;
    QTest::newRow("no room") << 10 << 2500 << 0 << 0;
}

void TstPrintLetter::lines()
{
    QFETCH(int, count);
    QFETCH(int, printableHeight);
    QFETCH(int, bands);
    QFETCH(int, lastDepth);

    LetterSnapshot letter;
    letter.lines = numbered(count);
    Device device = a4();
    device.printableSize.setHeight(printableHeight);
    const Model model = build(letter, device);
    QCOMPARE(model.pages.size(), 1);
    const QList<TextStep> steps = memoLines(model.pages[0]);
    QCOMPARE(steps.size(), bands);
    for (int i = 0; i < bands; ++i) {
        QCOMPARE(steps[i].at, QPoint(235, 2500 + 100 * i));
        QCOMPARE(steps[i].text, i < count ? QStringLiteral("Ligne %1").arg(i + 1) : QString());
        QCOMPARE(steps[i].clip, (Edges{235, 2500 + 100 * i, 4961, printableHeight}));
    }
    if (bands > 0)
        QCOMPARE(steps.last().at.y(), lastDepth);
}

void TstPrintLetter::lineSteps()
{
    LetterSnapshot letter;
    letter.lines = QStringList{QStringLiteral("Madame,"), QString(), QStringLiteral("\tSuite")};
    const QList<TextStep> steps = memoLines(build(letter).pages[0]);
    // 11 points of a 600-pixel inch: characters 92 pixels high.
    QCOMPARE(steps[0], (TextStep{Unit::DevicePixel, {235, 2500}, QStringLiteral("Madame,"),
                                 PrintFont{QStringLiteral("Arial"), -92, false, false, Colour::Black}, true, 0,
                                 Edges{235, 2500, 4961, 7016}}));
    QCOMPARE(steps[1].text, QString());
    QCOMPARE(steps[2].text, QStringLiteral("\tSuite"));

    Device coarse = a4();
    coarse.resolution = 300;
    coarse.printableSize = {2480, 3508};
    QCOMPARE(memoLines(build(letter, coarse).pages[0])[0].font.height, -46);
}

void TstPrintLetter::lineWiderThanThePage()
{
    // 300 characters of 36,8 pixels from 235: what fits before the right edge at 4961, then "…".
    LetterSnapshot letter;
    letter.lines = QStringList{QString(300, u'x'), QStringLiteral("Suite")};
    const QList<TextStep> steps = memoLines(build(letter).pages[0]);
    QCOMPARE(steps[0].text, QString(127, u'x') + QChar(0x2026));
    QCOMPARE(steps[0].clip, (Edges{235, 2500, 4961, 7016}));
    QCOMPARE(steps[1].text, QStringLiteral("Suite"));
}

void TstPrintLetter::page()
{
    LetterSnapshot letter = headed();
    const Model model = build(letter);
    QCOMPARE(model.title, QStringLiteral("Lettre"));
    QCOMPARE(model.pageCount, 1);
    QVERIFY(model.titleLines.isEmpty());
    const Page &page = model.pages[0];

    QCOMPARE(page.steps[0], Step(PictureStep{{200, 200, 800, 440}, QStringLiteral("logo.bmp")}));
    // "Nancy 5 mars 2024": 17 characters of 16.
    const TextStep date = find(page, QStringLiteral("Nancy 5 mars 2024"))[0];
    QCOMPARE(date.at, QPoint(1748, 170));
    QCOMPARE(date.font, (PrintFont{QStringLiteral("MS Sans Serif"), 40, false, false, Colour::Black}));
    QCOMPARE(page.steps[2], Step(RoundRectStep{{1000, 420, 1950, 870}, {40, 40}, Colour::Grey, 1}));
    QCOMPARE(find(page, QStringLiteral("Société"))[0].at, QPoint(100, 300));
    QCOMPARE(find(page, QStringLiteral("Société"))[0].font.colour, Colour::Navy);
    QCOMPARE(find(page, QStringLiteral("SIRET"))[0].at, QPoint(100, 820));
    QCOMPARE(find(page, QStringLiteral("Ville"))[0].at, QPoint(1100, 700));
    const TextStep mention = find(page, QStringLiteral("Tambourelle des Éditions Mirabelune"))[0];
    QCOMPARE(mention.at, QPoint(30, 2550));
    QCOMPARE(mention.escapement, 900);
    QCOMPARE(mention.font, (PrintFont{QStringLiteral("Verdana"), 20, false, false, Colour::Grey}));
    // The label comes last, over the white bands of the text.
    const TextStep label = texts(page).last();
    QCOMPARE(label.text, QStringLiteral("Page 1/1"));
    QCOMPARE(label.at, QPoint(1880, 2900));
    QCOMPARE(label.unit, Unit::TenthMm);
    QCOMPARE(label.font, (PrintFont{QStringLiteral("Verdana"), 40, false, false, Colour::Black}));

    // Without a place the date line begins with a blank; without a logo nothing is drawn for it.
    letter.place.clear();
    Device device = a4();
    device.logoSize = {};
    const Model plain = build(letter, device);
    QVERIFY(!find(plain.pages[0], QStringLiteral(" 5 mars 2024")).isEmpty());
    for (const Step &step : plain.pages[0].steps)
        QVERIFY(!std::holds_alternative<PictureStep>(step));
}

void TstPrintLetter::narrowArea()
{
    // On a printable area of 1971 (margins of 6.35 mm), the date and the page label move left as
    // the document's right-hand side does; the letterhead stays.
    Device device = a4();
    device.printableSize.setWidth(4658);
    const Page page = build(headed(), device).pages[0];
    QCOMPARE(find(page, QStringLiteral("Nancy 5 mars 2024"))[0].at, QPoint(1748 - 50, 170));
    QCOMPARE(find(page, QStringLiteral("Page 1/1"))[0].at, QPoint(1880 - 50, 2900));
    QCOMPARE(find(page, QStringLiteral("Société"))[0].at, QPoint(100, 300));
    QCOMPARE(find(page, QStringLiteral("Ville"))[0].at, QPoint(1100, 700));
}

void TstPrintLetter::shortArea()
{
    // On a printable area of 2843 (margins of 6.35 mm), the whole letterhead and the page label
    // move up 97, as the document's pages do, and the logo as far as the area's top: the label
    // ends at the area's bottom. The lines of the text keep their places.
    Device device = a4();
    device.printableSize.setHeight(6716);
    LetterSnapshot letter = headed();
    letter.lines = numbered(3);
    const Page page = build(letter, device).pages[0];
    QCOMPARE(page.steps[0], Step(PictureStep{{200, 0, 800, 240}, QStringLiteral("logo.bmp")}));
    QCOMPARE(find(page, QStringLiteral("Nancy 5 mars 2024"))[0].at, QPoint(1748, 170 - 97));
    QCOMPARE(page.steps[2], Step(RoundRectStep{{1000, 420 - 97, 1950, 870 - 97}, {40, 40}, Colour::Grey, 1}));
    QCOMPARE(find(page, QStringLiteral("Société"))[0].at, QPoint(100, 300 - 97));
    QCOMPARE(find(page, QStringLiteral("Ville"))[0].at, QPoint(1100, 700 - 97));
    QCOMPARE(find(page, QStringLiteral("Tambourelle des Éditions Mirabelune"))[0].at, QPoint(30, 2550 - 97));
    const TextStep label = find(page, QStringLiteral("Page 1/1"))[0];
    QCOMPARE(label.at, QPoint(1880, 2900 - 97));
    QCOMPARE(label.at.y() + label.font.height, 6716 * 254 / 600);
    QCOMPARE(find(page, QStringLiteral("Ligne 1"))[0].at, QPoint(235, 2500));
    QCOMPARE(find(page, QStringLiteral("Ligne 3"))[0].at, QPoint(235, 2700));

    // Qt's default margins of 10 pt leave 2899: the logo moves up 97 of its pixels.
    device.printableSize.setHeight(6850);
    const Page page10 = build(letter, device).pages[0];
    QCOMPARE(page10.steps[0], Step(PictureStep{{200, 103, 800, 343}, QStringLiteral("logo.bmp")}));
    QCOMPARE(find(page10, QStringLiteral("Page 1/1"))[0].at, QPoint(1880, 2900 - 41));
}

QTEST_GUILESS_MAIN(TstPrintLetter)
#include "tst_print_letter.moc"
