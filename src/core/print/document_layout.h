#pragma once

#include "core/print/print_model.h"
#include "core/print/print_snapshot.h"

// Where the document's pieces stand on its pages. Depths are in tenths of a millimetre below the
// top edge of the printable area; lines are numbered 1 to 48.
namespace Print::Layout {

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
