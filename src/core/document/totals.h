#pragma once

#include <span>

// The money of a document, in single precision as the totals are kept: every result is computed
// exactly (or in extended precision for the sum) and rounded once to a single.
namespace Totals {

// A line's amount: quantity times unit price, the exact product of the two singles rounded once.
float lineAmount(float quantity, float unitPrice);

// TOTAL HT: the line amounts added in their order in extended precision, rounded once.
float totalHT(std::span<const float> lineAmounts);

// NET: TOTAL HT less the deposit, the difference of the two singles rounded once.
float net(float totalHT, float deposit);

} // namespace Totals
