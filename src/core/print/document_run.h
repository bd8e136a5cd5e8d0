#pragma once

#include "core/print/print_canvas.h"
#include "core/print/print_snapshot.h"

#include <array>

// The state of one document print while its model is built.
namespace Print {

struct DocumentRun
{
    const DocumentSnapshot &document;
    const Device &device;
    Canvas canvas;
    bool page2Begun = false;
    bool page3Begun = false;
    std::array<bool, 49> printed{};  // [N]: line N was printed, as a filled or a title line

    bool kindIs(Kind kind) const { return document.kind == kind; }

    // The font of the rows: "Verdana", height 38, normal, black.
    void rowFont();
};

// The totals block under the last printed line, with the page breaks that precede it. It
// leaves the font at height 40, normal, black.
void totalsBlock(DocumentRun &run);

// The kind's five footer lines at the foot of the current page.
void footer(DocumentRun &run);

} // namespace Print
