#pragma once

#include "core/document/money.h"
#include "core/format/decimal.h"

#include <span>

// The money of a document, exact to the cent: the one rounding is that of each line's amount.
namespace Totals {

// A line's amount: the quantity as typed times the unit price at the cent, rounded once to the
// cent, a half going away from zero (1,5 × 33,35 gives 50,03).
Decimal lineAmount(const Decimal &quantity, const Money &unitPrice);

// TOTAL HT: the exact sum of the line amounts.
Decimal totalHT(std::span<const Decimal> lineAmounts);

// NET: TOTAL HT less the deposit at the cent, exactly.
Decimal net(const Decimal &totalHT, const Money &deposit);

} // namespace Totals
