/*
 * Draws the totals block and the footer of a document print. totalsBlock first begins any page the
 * rows left pending, then draws a rule at the depth totalsOrigin gives. It gathers every text of
 * the block into one list and fits them together, so labels, amounts and centred lines give way to
 * one another. The document's kind picks the rows: an invoice adds the deposit, the net to pay and
 * the amount in words, a credit note the net to deduct, and a quote its centred lines right under
 * the total.
 */
#include "core/document/deposit_kind.h"
#include "core/format/amounts.h"
#include "core/print/document_layout.h"
#include "core/print/document_run.h"

namespace Print {

namespace {

bool isDepositKind(const QString &caption)
{
    // A caption counts as a deposit kind only when it equals the indication of one of
    // DepositKinds::all().
    for (const DepositKind &kind : DepositKinds::all())
        if (kind.indication == caption)
            return true;
    return false;
}

} // namespace

void totalsBlock(DocumentRun &run)
{
    using enum Wording;
    Canvas &canvas = run.canvas;
    const DocumentSnapshot &document = run.document;
    // The amounts end at 2018, on the page's right-hand side.
    const int amounts = canvas.sheet.right(2018);
    const bool invoice = run.kindIs(Kind::Facture);
    const bool creditNote = run.kindIs(Kind::FactureAv);
    const int y0 = Layout::totalsOrigin(document.lines);

    canvas.font = PrintFont{QStringLiteral("Verdana"), 43, true, false, Colour::Black};
    if (run.printed[11] && !run.page2Begun) {
        canvas.newPage();
        run.page2Begun = true;
    }
    if (run.printed[31] && !run.page3Begun) {
        canvas.newPage();
        run.page3Begun = true;
    }

    canvas.penColour = Colour::Black;
    canvas.penWidth = 2;
    // The rule runs from 1400 to the amounts' end, 2 wide in black, at y0.
    canvas.line({canvas.sheet.right(1400), y0}, {amounts, y0});

    // The texts of the block side by side, in the order they are drawn.
    QList<PlacedText> block;
    block.append(canvas.endingAt(amounts, y0 + 30, Amounts::total(document.totalHT), document.totalHTMeasure, Whole));

    // The deposit amount is drawn at 40 and normal weight, between two bold rows at 43.
    canvas.font.height = 40;
    canvas.font.bold = false;
    if (invoice)
        block.append(canvas.endingAt(amounts, y0 + 83, Amounts::total(document.deposit), Whole));

    canvas.font.height = 43;
    canvas.font.bold = true;
    const QString net = Amounts::total(document.net);
    if (invoice)
        block.append(canvas.endingAt(amounts, y0 + 140, net, document.netMeasure, Whole));
    else if (creditNote)
        block.append(canvas.endingAt(amounts, y0 + 90, net, document.netMeasure, Whole));
    // The labels start left of 1650 by the width of the net's measure: a measure 300 wide puts
    // them at 1350 with no right inset.
    const int labels = canvas.sheet.right(1650) - canvas.width(document.netMeasure);

    canvas.font.bold = false;
    block.append(canvas.at(200, y0 + 30, QStringLiteral("TVA non applicable, article 293 B du Code général des impôts"), Whole));
    canvas.font.bold = true;
    block.append(canvas.at(labels, y0 + 30, QStringLiteral("TOTAL HT"), Whole));
    canvas.font.bold = false;
    // The deposit caption is printed only for an invoice, and only when it is one of the known
    // deposit kinds.
    if (invoice && isDepositKind(document.depositKind))
        block.append(canvas.at(labels, y0 + 80, document.depositKind, Whole));
    canvas.font.bold = true;
    if (invoice)
        block.append(canvas.at(labels, y0 + 140, QStringLiteral("NET À PAYER"), Whole));
    else if (creditNote)
        block.append(canvas.at(labels, y0 + 90, QStringLiteral("NET À DÉDUIRE"), Whole));

    canvas.font.height = 40;
    canvas.font.bold = false;
    canvas.font.colour = Colour::Blue;
    if (invoice)
        block.append(canvas.endingAt(amounts, y0 + 220, document.amountInWords, document.amountInWordsMeasure, Whole));
    canvas.font.colour = Colour::Black;
    // The deposit label is drawn for every kind, in black again after the blue amount in words.
    block.append(canvas.endingAt(amounts, y0 + 280, document.depositLabel, Free));

    // A quote has no NET: its centred lines come right under the totals.
    const int centre = Layout::pageCentre(run.device);
    if (document.kind) {
        // For an invoice with y0 at 2150, the centred lines stand at 2510, 2560 and 2610, above
        // the footer's first line at 2690.
        const int first = run.kindIs(Kind::Devis) ? y0 + 200 : y0 + 360;
        for (int i = 0; i < 3; ++i)
            block.append(canvas.centredOn(centre, first + 50 * i, document.centredLines[std::size_t(i)], Free));
    }
    // All texts of the block are fitted at once, so the VAT mention and the labels give way to the
    // amounts rather than overlap them.
    canvas.draw(canvas.fit(block));
}

void footer(DocumentRun &run)
{
    Canvas &canvas = run.canvas;
    // The font is set before the early return, so it is the same whether or not the document has a
    // kind.
    canvas.font.bold = false;
    canvas.font.colour = Colour::Blue;
    canvas.font.height = 30;
    if (!run.document.kind)
        return;
    const int centre = Layout::pageCentre(run.device);
    for (int i = 0; i < 5; ++i)
        canvas.textCentredOn(centre, 2690 + 40 * i, run.document.footerLines[std::size_t(i)], Wording::Free);
}

} // namespace Print
