#pragma once

#include "core/format/decimal.h"

#include <QString>
#include <optional>

// The one number conversion of the program (validation, journal, print, settings): a decimal
// comma whatever the system's locale, never the C locale.
namespace Numbers {

// Optional blanks around, optional sign, digits with at most one ',' and at least one digit
// ("5," and ",5" convert, a lone "," does not), no grouping character, a magnitude up to
// 340282346638528859820927555521371701248. Converted exactly, every digit kept. Throws
// ProgramError "'%s' n'est pas une valeur en virgule flottante correcte" (the text in place of
// %s) when refused.
Decimal toDecimal(const QString &text);

// 32-bit integer: optional blanks around, optional sign, decimal digits, or hexadecimal digits
// after "$" or "0x"/"0X". Nothing when refused or out of range.
std::optional<int> tryToInt(const QString &text);

// As tryToInt; throws ProgramError "'%s' n'est pas une valeur entière correcte" when refused.
int toInt(const QString &text);

} // namespace Numbers
