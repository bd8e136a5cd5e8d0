#pragma once

#include "core/format/decimal.h"

#include <QString>

// The three text forms of an amount. Every one rounds the exact value to two decimals with a
// half going away from zero (0,125 gives "0,13") and writes every integer digit in fixed
// notation, however large the number.
namespace Amounts {

// The mask "#0,.00": at least one integer digit, integer digits grouped by three with U+00A0,
// ',' before exactly two decimals, a leading '-' for a negative value that does not round to 0.
// 1234,5 gives "1 234,50" (with U+00A0).
QString amount(const Decimal &value);

// Two fixed decimals after ',', no grouping: "1234,50". Also the "%.2f" form of the NET.
QString price(const Decimal &value);

// The amount form followed by " €".
QString total(const Decimal &value);

} // namespace Amounts
