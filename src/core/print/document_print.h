#pragma once

#include "core/print/print_model.h"
#include "core/print/print_snapshot.h"

// The print of the document on the entry page: one to three portrait pages laid out in tenths
// of a millimetre, with its letterhead, its entry lines, its totals block and its footer.
namespace Print {

// Every width the layout needs is measured with `width` on the printer; the right-hand side of
// the pages keeps to the device's printable width (Layout::rightInset).
Model documentPrint(const DocumentSnapshot &document, const Setup &setup, const Device &device,
                    const TextWidth &width);

// The caption of lblNbrPagesPrint for a page count of 1, 2 or 3.
QString pageCountCaption(int pageCount);

} // namespace Print
