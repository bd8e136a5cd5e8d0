/*
 * Builds a Money only from text, rounding the parsed value to the cent.
 */
#include "core/document/money.h"

#include "core/format/numbers.h"

Money Money::fromText(const QString &text)
{
    return Money(Numbers::toDecimal(text).roundedTo(2));
}
