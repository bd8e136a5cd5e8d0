#include "core/format/amounts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace Amounts {

namespace {

// Every single is a multiple of 2^-149, so 149 decimals write its exact value; the largest has
// 39 integer digits.
constexpr int ExactDecimals = 149;

// A value rounded to hundredths: its sign and the digits of its magnitude in hundredths
// ("12345" for 123.45, at least three digits).
struct Hundredths
{
    bool negative = false;
    std::string digits;
};

// Rounds the exact value of the single to hundredths, a half going away from zero.
Hundredths roundedToHundredths(float value)
{
    std::array<char, 256> buffer{};
    const double magnitude = std::fabs(double(value));
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::fixed, ExactDecimals).ptr;
    std::string exact(buffer.data(), end);

    // Keep the integer digits and two decimals; the third decimal is 5 or more exactly when the
    // rest is half a hundredth or more.
    const std::size_t point = exact.find('.');
    const bool roundUp = exact[point + 3] >= '5';
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, 2);
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return {std::signbit(value) && !zero, digits};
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
