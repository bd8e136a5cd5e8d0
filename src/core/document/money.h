#pragma once

#include "core/format/decimal.h"

#include <QString>

// A price or a deposit as it takes part in the money of a document: at the cent, as the page
// shows it, a half going away from zero ("2,675" takes part as 2,68, "33,335" as 33,34). Its text
// and zero are the only ways to have one, so no price or deposit ever takes part with more
// decimals, and the rewritten price, the amounts, the print, the journal and the archive agree.
class Money
{
public:
    Money() = default;  // zero

    // The text converted as every number of the program is (Numbers::toDecimal, whose refusal it
    // raises), then taken at the cent.
    static Money fromText(const QString &text);

    const Decimal &value() const { return m_value; }

private:
    explicit Money(const Decimal &value) : m_value(value) {}

    Decimal m_value;
};
