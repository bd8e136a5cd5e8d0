#include "core/format/amounts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace Amounts {

namespace {

// A value rounded to hundredths: its sign and the digits of its magnitude in hundredths
// ("12345" for 123.45, at least three digits).
struct Hundredths
{
    bool negative = false;
    std::string digits;
};

// Rounds the exact value of the single to hundredths, a half going away from zero. A single
// times 100 is exact in a double (24 + 7 bits), so std::round sees the single's own value.
Hundredths roundedToHundredths(float value)
{
    const double hundredths = std::round(std::fabs(double(value)) * 100);
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), hundredths,
                                   std::chars_format::fixed, 0).ptr;
    std::string digits(buffer.data(), end);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    return {std::signbit(value) && hundredths != 0, digits};
}

// The class library's text of an infinite or undefined value: "INF", "-INF" or "NAN".
QString nonFiniteText(float value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The integer digits, grouped by three with U+00A0 when asked, ',' and the two decimals.
QString written(float value, bool grouped)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const Hundredths rounded = roundedToHundredths(value);
    const QString digits = QString::fromLatin1(rounded.digits);
    QString integer = digits.left(digits.size() - 2);
    if (grouped) {
        for (qsizetype at = integer.size() - 3; at > 0; at -= 3)
            integer.insert(at, QChar(0x00A0));
    }
    return (rounded.negative ? QStringLiteral("-") : QString()) + integer + u',' + digits.right(2);
}

} // namespace

QString amount(float value)
{
    return written(value, true);
}

QString price(float value)
{
    return written(value, false);
}

QString total(float value)
{
    return amount(value) + QStringLiteral(" €");
}

} // namespace Amounts
