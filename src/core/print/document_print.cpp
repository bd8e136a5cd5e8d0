#include "core/print/document_print.h"

#include "core/format/amounts.h"
#include "core/print/document_layout.h"
#include "core/print/document_run.h"
#include "core/print/letterhead.h"

namespace Print {

void DocumentRun::rowFont()
{
    canvas.font = Layout::RowFont;
}

namespace {

// A rule of 218 dashes, drawn above and below the column headers.
const QString Dashes = QString(218, u'-');

// The head of page 1, in tenths of a millimetre: title, date, client frame, company and client
// lines, the two free lines and the column header.
void head(DocumentRun &run)
{
    using enum Wording;
    Canvas &canvas = run.canvas;
    const DocumentSnapshot &document = run.document;
    const Sheet &sheet = canvas.sheet;
    // Every place from here on is in tenths of a millimetre, the unit the layout's depths use.
    canvas.unit = Unit::TenthMm;

    canvas.font.height = 50;
    canvas.font.bold = true;
    // Only a document with a kind prints a title; the date prints in any case, at 40 and not bold.
    if (document.kind)
        canvas.textEndingAt(sheet.right(2020), Layout::TitleDepth, document.title, Whole);
    canvas.font.height = 40;
    canvas.font.bold = false;
    canvas.textEndingAt(sheet.right(2020), 170, document.head.date, Whole);

    Head::clientFrame(canvas);
    Head::companyAndClient(canvas, document.head);

    canvas.font.bold = true;
    canvas.text(78, 885, document.freeLine1, Free);
    canvas.text(78, 925, document.freeLine2, Free);
    canvas.font.bold = false;

    // The column headers replace the whole font, so the rows' font must be set again afterwards,
    // which mentionThenRowFont does.
    canvas.font = PrintFont{QStringLiteral("MS Sans Serif"), 32, true, false, Colour::Black};
    canvas.text(78, 960, Dashes, Whole);
    canvas.text(78, 1000, QStringLiteral("Descriptif"), Whole);
    canvas.text(sheet.right(1436), 996, QStringLiteral("Qté"), Whole);
    canvas.text(sheet.right(1538), 996, QStringLiteral("Unité"), Whole);
    canvas.text(sheet.right(1652), 1000, QStringLiteral("Prix unit. HT"), Whole);
    canvas.text(sheet.right(1855), 1000, QStringLiteral("Prix total HT"), Whole);
    canvas.text(78, 1036, Dashes, Whole);
}

// The vertical mention, after which the rows' font is set again.
void mentionThenRowFont(DocumentRun &run)
{
    Head::mention(run.canvas);
    run.rowFont();
}

// One entry line: its rows, the page it begins, and its mark as printed.
void rowStep(DocumentRun &run, int number)
{
    using enum Wording;
    const EntryLine &line = run.document.lines[std::size_t(number - 1)];
    const Layout::LineClass kind = Layout::classify(line, number);
    if (kind == Layout::LineClass::Skipped)
        return;
    Canvas &canvas = run.canvas;
    if (number == 14 || number == 34) {
        canvas.newPage();
        (number == 14 ? run.page2Begun : run.page3Begun) = true;
    }
    const int a = Layout::rowA(number);
    const int b = Layout::rowB(number);
    const Sheet &sheet = canvas.sheet;
    if (kind == Layout::LineClass::Filled) {
        // The six texts of a filled line are fitted together, so a long description shrinks or is
        // cut rather than running into the quantity or the prices.
        canvas.draw(canvas.fit({
            canvas.at(82, a, line.descriptionA, Free),
            canvas.at(82, b, line.descriptionB, Free),
            canvas.endingAt(sheet.right(1490), a, line.quantity, Whole),
            canvas.at(sheet.right(1540), a, line.unit, Whole),
            canvas.endingAt(sheet.right(Layout::UnitPriceEnd), a, Amounts::amount(line.unitPrice) + QStringLiteral(" €"),
                            line.unitPriceMeasure, Whole),
            canvas.endingAt(sheet.right(Layout::AmountEnd), a, Amounts::amount(line.amount) + QStringLiteral(" €"),
                            line.amountMeasure, Whole),
        }));
    } else {
        canvas.font.height = 40;
        canvas.font.bold = true;
        // A title line prints its description A with every '$' removed, bold at 40 on row B's
        // depth, then sets size 38 and normal weight back.
        canvas.text(82, b, QString(line.descriptionA).remove(u'$'), Free);
        canvas.font.height = 38;
        canvas.font.bold = false;
    }
    // printed is indexed by the line number itself, 1 to 48; slot 0 stays false.
    run.printed[std::size_t(number)] = true;
}

int pageCount(const DocumentSnapshot &document)
{
    const auto printed = [&](int number) {
        return Layout::classify(document.lines[std::size_t(number - 1)], number) != Layout::LineClass::Skipped;
    };
    return printed(29) ? 3 : printed(9) ? 2 : 1;
}

QString label(int page, int count)
{
    return QStringLiteral("Page %1/%2").arg(page).arg(count);
}

} // namespace

QString pageCountCaption(int pageCount)
{
    switch (pageCount) {
    case 3: return QStringLiteral("Trois pages à imprimer");
    case 2: return QStringLiteral("Deux pages à imprimer");
    // Any count other than 2 or 3 reads as a single page.
    default: return QStringLiteral("Une seule page à imprimer");
    }
}

Model documentPrint(const DocumentSnapshot &document, const Setup &setup, const Device &device, const TextWidth &width)
{
    Model model;
    model.title = document.jobTitle;
    DocumentRun run{document, device, Canvas(model, width)};
    Canvas &canvas = run.canvas;

    // The sheet is set before anything is drawn, since every right-hand place goes through
    // sheet.right.
    canvas.sheet = Head::sheet(canvas, device);
    Head::logo(canvas, device, setup.logoPath);
    head(run);
    mentionThenRowFont(run);

    for (int number = 1; number <= 9; ++number)
        rowStep(run, number);
    model.pageCount = pageCount(document);
    Head::pageLabel(canvas, label(1, model.pageCount));

    for (int number = 10; number <= 29; ++number)
        rowStep(run, number);
    if (model.pageCount == 3)
        Head::pageLabel(canvas, label(2, 3));
    if (run.printed[9])
        mentionThenRowFont(run);

    for (int number = 30; number <= 48; ++number)
        rowStep(run, number);
    totalsBlock(run);

    // The last pages and their labels, in the font the totals block left (height 40).
    if (run.printed[9] && !run.page2Begun) {
        canvas.newPage();
        run.page2Begun = true;
    }
    // With no page 2 begun, the document has a single page, labelled here.
    if (!run.page2Begun)
        Head::pageLabel(canvas, label(1, 1));
    // With exactly two pages, page 2 is labelled now and gets its mention.
    if (run.printed[9] && model.pageCount != 3) {
        Head::pageLabel(canvas, label(2, 2));
        mentionThenRowFont(run);
    }
    if (run.printed[29]) {
        if (!run.page3Begun) {
            canvas.newPage();
            run.page3Begun = true;
        }
        Head::pageLabel(canvas, label(3, 3));
        mentionThenRowFont(run);
    }
    // The footer goes on the current page, the last one begun.
    footer(run);

    // titleLines lists the numbers of the title lines in ascending order.
    for (int number = 1; number <= 48; ++number)
        if (Layout::classify(document.lines[std::size_t(number - 1)], number) == Layout::LineClass::Title)
            model.titleLines.append(number);
    return model;
}

} // namespace Print
