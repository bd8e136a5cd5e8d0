#include "core/format/amounts.h"

namespace Amounts {

namespace {

// The integer digits, grouped by three with U+00A0 when asked, ',' and the two decimals.
QString written(const Decimal &value, bool grouped)
{
    const Decimal cents = value.roundedTo(2);
    QString integer = QString::fromStdString(cents.integerDigits());
    if (grouped) {
        for (qsizetype at = integer.size() - 3; at > 0; at -= 3)
            integer.insert(at, QChar(0x00A0));
    }
    std::string decimals = cents.fractionDigits();
    decimals.resize(2, '0');
    return (cents.isNegative() ? QStringLiteral("-") : QString()) + integer + u',' + QString::fromStdString(decimals);
}

} // namespace

QString amount(const Decimal &value)
{
    return written(value, true);
}

QString price(const Decimal &value)
{
    return written(value, false);
}

QString total(const Decimal &value)
{
    return amount(value) + QStringLiteral(" €");
}

} // namespace Amounts
