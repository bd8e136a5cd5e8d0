#include "core/format/numbers.h"

#include "core/program_error.h"

#include <QStringView>

#include <cstdint>
#include <string>

namespace Numbers {

namespace {

// The text without the blanks at both ends.
QStringView withoutBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

// Takes a leading '+' or '-' off the text; true for '-'.
bool takeSign(QStringView &text)
{
    if (text.isEmpty() || (text.front() != u'+' && text.front() != u'-'))
        return false;
    const bool negative = text.front() == u'-';
    text = text.sliced(1);
    return negative;
}

bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int hexDigitValue(QChar c)
{
    if (isDecimalDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The largest magnitude a number may have: 2^128 - 2^104 + 2^63, the largest single-precision
// number and the half step of extended precision above it. The conversion has always refused
// larger numbers, and keeps every text converting or refused as it always was.
const Decimal &largestMagnitude()
{
    static const Decimal largest(false, "340282346638528859820927555521371701248", {});
    return largest;
}

// The ASCII digits of a text; nothing when it holds anything else.
std::optional<std::string> digitsOf(QStringView text)
{
    std::string digits;
    digits.reserve(std::size_t(text.size()));
    for (const QChar c : text) {
        if (!isDecimalDigit(c))
            return std::nullopt;
        digits += char(c.unicode());
    }
    return digits;
}

// The magnitude of a decimal number "int,frac", exactly. Nothing when the text is not such a
// number or goes beyond the largest magnitude.
std::optional<Decimal> magnitudeOf(QStringView text)
{
    const qsizetype comma = text.indexOf(u',');
    const std::optional<std::string> integer = digitsOf(comma < 0 ? text : text.first(comma));
    const std::optional<std::string> fraction = digitsOf(comma < 0 ? QStringView() : text.sliced(comma + 1));
    if (!integer || !fraction || (integer->empty() && fraction->empty()))
        return std::nullopt;
    const Decimal magnitude(false, *integer, *fraction);
    if (magnitude > largestMagnitude())
        return std::nullopt;
    return magnitude;
}

std::optional<std::uint32_t> hexValue(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const QChar c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0 || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = value << 4 | std::uint32_t(digit);
    }
    return value;
}

// Decimal digits up to 2^31 (the magnitude of the lowest int).
std::optional<std::uint32_t> decimalValue(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : digits) {
        if (!isDecimalDigit(c))
            return std::nullopt;
        value = value * 10 + std::uint64_t(c.unicode() - u'0');
        if (value > 0x80000000u)
            return std::nullopt;
    }
    return std::uint32_t(value);
}

// The hexadecimal digits after "$", "0x" or "0X", or nothing when there is no such prefix.
std::optional<QStringView> afterHexPrefix(QStringView text)
{
    if (text.startsWith(u'$'))
        return text.sliced(1);
    if (text.startsWith(u"0x") || text.startsWith(u"0X"))
        return text.sliced(2);
    return std::nullopt;
}

} // namespace

Decimal toDecimal(const QString &text)
{
    QStringView number = withoutBlanks(text);
    const bool negative = takeSign(number);
    const std::optional<Decimal> magnitude = magnitudeOf(number);
    if (!magnitude)
        throw ProgramError(QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte").arg(text));
    return negative ? -*magnitude : *magnitude;
}

std::optional<int> tryToInt(const QString &text)
{
    QStringView number = withoutBlanks(text);
    const bool negative = takeSign(number);
    if (const std::optional<QStringView> hexDigits = afterHexPrefix(number)) {
        // Hexadecimal is a 32-bit pattern: "$FFFFFFFF" is -1.
        const std::optional<std::uint32_t> bits = hexValue(*hexDigits);
        if (!bits)
            return std::nullopt;
        return std::int32_t(negative ? 0u - *bits : *bits);
    }
    const std::optional<std::uint32_t> magnitude = decimalValue(number);
    if (!magnitude || (!negative && *magnitude > 0x7FFFFFFFu))
        return std::nullopt;
    return std::int32_t(negative ? 0u - *magnitude : *magnitude);
}

int toInt(const QString &text)
{
    const std::optional<int> value = tryToInt(text);
    if (!value)
        throw ProgramError(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(text));
    return *value;
}

} // namespace Numbers
