#pragma once

#include "core/print/print_model.h"

#include <QList>
#include <climits>

// The one rule that keeps every printed text readable and whole or visibly cut: a text that its
// place would put off the page or into a neighbour takes the largest smaller size of its font that
// fits between its neighbours and the page's edges, down to a floor that people read. A text that
// fits keeps its place and its size.
namespace Print {

// The least space between a text and its neighbour: a millimetre, about a blank of the rows.
constexpr int Gap = 10;

// The smallest size that people read on paper, as the height of a character cell: about two
// thirds of the height that a text's place gives, and never under the cell of a 5-point text
// (5 points are 17.6 tenths of a millimetre, and the cells of the printer's fonts are 1.15 to
// 1.17 times their size). A place smaller than that is its own floor.
int floorOf(int height);

// What a text may lose when even its floor does not fit its room.
enum class Wording {
    // Bounded by what it says: an amount, a quantity, a unit (six characters at most), the
    // amount in words, the document's title and date, the page labels and the program's own
    // captions (column headers, the VAT mention, the labels of the totals). Never cut: it takes
    // the size that fits, under the floor if it must.
    Whole,
    // Typed freely, at any length: a description, a letterhead or client line, the object and
    // reference lines, the deposit label, the kind's centred and footer lines, the place of a
    // letter. At its floor, it is cut at its room's edge and "…" marks where it goes on.
    Free,
};

// "…", the mark of a cut text.
constexpr QChar Ellipsis = QChar(0x2026);

// A text at its place, in tenths of a millimetre. The layout places it by its anchor: its left
// edge, its right edge, its centre, or the end of the number before its currency sign; its cell
// starts `before` the anchor. At a smaller size it keeps its anchor, its baseline (that of the
// place's cell) and the same share of its width before it. A cut text keeps the end at its anchor
// (its end when placed by its right edge, its beginning otherwise).
struct PlacedText
{
    QString text;
    PrintFont font;       // the size it is printed in
    Wording wording = Wording::Whole;
    int anchor = 0;
    int before = 0;
    int top = 0;          // the top of the place's cell
    int cell = 0;         // the height of the place's cell: the rows it holds, and its baseline
    int width = 0;        // in its font

    int left() const { return anchor - before; }
    int right() const { return left() + width; }
    int bottom() const { return top + cell; }
};

// What a page gives its texts: its printable width from its left edge, what stands on every page
// beside the texts (the vertical mention along the left margin), how far left of the layout's
// places its right-hand side stands (see Layout::rightInset) and how far above the layout's
// depths the whole page stands (see Layout::bottomInset).
struct Sheet
{
    int width = INT_MAX;
    QList<Edges> fixed;
    int rightInset = 0;
    int bottomInset = 0;

    // Where an x of the page's right-hand side stands on this sheet.
    int right(int x) const { return x - rightInset; }
};

// The texts, in their order, each fitted to the sheet and to its neighbours: the texts at other
// anchors and the things of `beside` whose rows it shares (texts at one anchor stand one under
// the other, never side by side). A thing that holds a text's anchor (a frame) keeps the
// text inside it; one beside it keeps the text out. Of two texts that would come closer than Gap,
// each keeps its size on its own side of the middle between their anchors, and the one that
// reaches over it yields to the other; when both reach over, they share the room at the middle.
// A text whose anchor itself lies outside its room keeps its size, for no size brings it in. A
// free text that fits at no size above its floor is cut at its floor; a whole one takes the
// largest size that fits, however small.
QList<PlacedText> fitTogether(QList<PlacedText> texts, const Sheet &sheet, const QList<Edges> &beside,
                              const TextWidth &width);

// The text at its size, as much of it as fits from `left` to `right` with "…" where it goes on
// (its end kept when it is placed by its right edge, its beginning otherwise); the text itself
// when it fits whole.
PlacedText cutToFit(const PlacedText &text, int left, int right, const TextWidth &width);

} // namespace Print
