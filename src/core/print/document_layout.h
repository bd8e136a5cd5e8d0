#pragma once

#include "core/print/print_model.h"
#include "core/print/print_snapshot.h"

// Where the document's pieces stand on its pages. Depths are in tenths of a millimetre below the
// top edge of the printable area; lines are numbered 1 to 48.
namespace Print::Layout {

// The font of the entry lines' rows.
inline const PrintFont RowFont{QStringLiteral("Verdana"), 38, false, false, Colour::Black};
// Where the numbers of a line's unit price and amount end; their currency sign stands beyond.
constexpr int UnitPriceEnd = 1770;
constexpr int AmountEnd = 1990;

// The depth of the head's first text, the document's title.
constexpr int TitleDepth = 100;
// The depth of the page label on every page, in a font 40 high at most: the lowest text.
constexpr int PageLabelDepth = 2900;
constexpr int PageEnd = PageLabelDepth + 40;

// How far above the layout's depths every page stands on a printable area `height` high. Its
// lowest text, the page label, ends at PageEnd; where the area ends before that (margins above
// and below together wider than 3 mm on A4), the whole page moves up by the difference, so that
// the label ends at the area's bottom. The whole page, for its lowest pieces stand close: the
// footer begins 40 under the last centred line of the totals, so that a foot moved up alone would
// run into them; the room is above the head's first text. At most TitleDepth, so that the head
// stays whole: an area from 284 mm high (margins of 6.5 mm above and below) holds every text. 0
// where the area holds the page.
int bottomInset(int height);

// How far left of the layout's places the right-hand side of a page stands on a printable area
// `width` wide: the columns from the quantity to the amounts with their headers, the totals
// block, the title, the date and the page labels. Its widest text, a line amount, ends with its
// currency sign past AmountEnd; where the area ends before that (margins wider than about 4 mm
// on A4), the whole side moves in so that the sign ends at the area's edge, and the room of the
// descriptions narrows by as much. 0 where the area holds it.
int rightInset(int width, const TextWidth &measure);

enum class LineClass {
    Title,    // its description A holds a "$" somewhere
    Filled,   // line 1, or a unit price other than "0,00"
    Skipped,  // neither: nothing of it is printed
};

LineClass classify(const EntryLine &line, int number);

// The depth of row A (description A, quantity, unit, price, amount) and of row B (description B,
// or the title of a title line).
int rowA(int number);
int rowB(int number);

// The depth of the totals block's rule, from the lines used.
int totalsOrigin(const std::array<EntryLine, 48> &lines);

// The centre of the paper's width from the left edge of the printable area: five times its
// width in whole millimetres (rounded to the nearest, halves to even).
int pageCentre(const Device &device);

} // namespace Print::Layout
