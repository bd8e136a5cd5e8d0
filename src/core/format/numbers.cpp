#include "core/format/numbers.h"

#include "core/program_error.h"

#include <QStringView>

#include <cfloat>
#include <charconv>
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

// The digits of a decimal number "int,frac" rewritten as "int.frac" for std::from_chars, which
// reads the same whatever the C locale. Nothing when the text is not such a number.
std::optional<std::string> decimalDigits(QStringView text)
{
    std::string digits;
    bool comma = false;
    bool anyDigit = false;
    for (const QChar c : text) {
        if (isDecimalDigit(c)) {
            digits += char(c.unicode());
            anyDigit = true;
        } else if (c == u',' && !comma) {
            digits += '.';
            comma = true;
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (digits.front() == '.')
        digits.insert(digits.begin(), '0');
    if (digits.back() == '.')
        digits.pop_back();
    return digits;
}

// The exact value of the digits rounded to long double, then to single precision.
std::optional<float> singleOf(const std::string &digits)
{
    long double value = 0;
    const char *end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, std::chars_format::fixed);
    if (stop != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Beyond long double only by a huge integer part; otherwise a value too small for it.
        if (digits.find_first_not_of("0.") < digits.find('.'))
            return std::nullopt;
        value = 0;
    }
    if (value > FLT_MAX)
        return std::nullopt;
    return float(value);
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

float toFloat(const QString &text)
{
    QStringView number = withoutBlanks(text);
    const bool negative = takeSign(number);
    const std::optional<std::string> digits = decimalDigits(number);
    const std::optional<float> value = digits ? singleOf(*digits) : std::nullopt;
    if (!value)
        throw ProgramError(QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte").arg(text));
    return negative ? -*value : *value;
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
