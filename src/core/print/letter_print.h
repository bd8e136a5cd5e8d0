#pragma once

#include "core/print/print_model.h"
#include "core/print/print_snapshot.h"

// The print of the letter sheet: one page, job title "Lettre", with the letterhead, the place
// and date, and the memo's lines from 2500 printer pixels down, 100 pixels apart, as many as the
// printable height holds; the lines beyond are dropped.
namespace Print {

Model letterPrint(const LetterSnapshot &letter, const Setup &setup, const Device &device, const TextWidth &width);

} // namespace Print
