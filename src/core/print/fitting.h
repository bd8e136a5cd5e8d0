#pragma once

#include "core/print/print_model.h"

#include <QList>
#include <climits>

// The one rule that keeps every printed text whole: a text that its place would put off the page
// or into a neighbour takes the largest smaller size of its font that fits between its neighbours
// and the page's edges. A text that fits keeps its place and its size.
namespace Print {

// The least space between a text and its neighbour: a millimetre, about a blank of the rows.
constexpr int Gap = 10;

// A text at its place, in tenths of a millimetre. The layout places it by its anchor: its left
// edge, its right edge, its centre, or the end of the number before its currency sign; its cell
// starts `before` the anchor. At a smaller size it keeps its anchor, the top of its cell and the
// same share of its width before it.
struct PlacedText
{
    QString text;
    PrintFont font;
    int anchor = 0;
    int before = 0;
    int top = 0;
    int width = 0;  // in its font

    int left() const { return anchor - before; }
    int right() const { return left() + width; }
    int bottom() const { return top + font.height; }
};

// What a page gives its texts: its printable width from its left edge, and what stands on every
// page beside the texts (the vertical mention along the left margin).
struct Sheet
{
    int width = INT_MAX;
    QList<Edges> fixed;
};

// The texts, in their order, each fitted to the sheet and to its neighbours: the texts at other
// anchors and the things of `beside` whose rows it shares (texts at one anchor stand one under
// the other, never side by side). A thing that holds a text's anchor (a frame) keeps the
// text inside it; one beside it keeps the text out. Of two texts that would come closer than Gap,
// each keeps its size on its own side of the middle between their anchors, and the one that
// reaches over it yields to the other; when both reach over, they share the room at the middle.
// A text whose anchor itself lies outside its room keeps its size, for no size brings it in; one
// that fits at no size takes the smallest.
QList<PlacedText> fitTogether(QList<PlacedText> texts, const Sheet &sheet, const QList<Edges> &beside,
                              const TextWidth &width);

} // namespace Print
