/*
 * Implements Decimal as a sign, a string of decimal digits and a count of how many trailing digits
 * are decimals. Every result goes through of(), which strips leading zeros and zero decimals, so
 * each number has one form and zero is the one with no digits. Addition and comparison first
 * extend both digit strings to the same decimal count with digitsWith, then work on them as
 * integers.
 */
#include "core/format/decimal.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The arithmetic works on the decimal digits themselves, most significant first, as a pupil
// does on paper: the documents hold a few dozen numbers of a few dozen digits.
namespace {

int digitAt(std::string_view digits, std::size_t fromRight)
{
    // Positions past the string read as 0, so shorter operands line up on the right without
    // padding.
    return fromRight < digits.size() ? digits[digits.size() - 1 - fromRight] - '0' : 0;
}

// Two magnitudes written without leading zero: below zero, zero or above zero as a is below,
// equal to or above b.
int compareDigits(std::string_view a, std::string_view b)
{
    // With no leading zeros, the longer string is the larger number, and strings of equal length
    // compare in numeric order. Zero's empty string is the shortest.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

std::string addDigits(std::string_view a, std::string_view b)
{
    // One extra digit holds the final carry; an unused one stays as a leading '0' for of() to
    // strip (3 + 4 gives "07").
    std::string sum(std::max(a.size(), b.size()) + 1, '0');
    int carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const int digit = digitAt(a, i) + digitAt(b, i) + carry;
        sum[sum.size() - 1 - i] = char('0' + digit % 10);
        carry = digit / 10;
    }
    return sum;
}

// a - b, for a >= b.
std::string subtractDigits(std::string_view a, std::string_view b)
{
    std::string difference(a);
    int borrow = 0;
    // Since a >= b, no borrow remains after a's last digit. Leading zeros may remain: "100" - "99"
    // gives "001".
    for (std::size_t i = 0; i < a.size(); ++i) {
        int digit = digitAt(a, i) - digitAt(b, i) - borrow;
        borrow = digit < 0 ? 1 : 0;
        difference[a.size() - 1 - i] = char('0' + digit + 10 * borrow);
    }
    return difference;
}

std::string multiplyDigits(std::string_view a, std::string_view b)
{
    // Column sums first, units first; a column gathers at most 81 for each digit of the shorter.
    std::vector<std::uint64_t> columns(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            columns[i + j] += std::uint64_t(digitAt(a, i) * digitAt(b, j));
    // An m-digit by n-digit product always fits in m + n digits, so the carry is spent by the end.
    std::string product(columns.size(), '0');
    std::uint64_t carry = 0;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const std::uint64_t column = columns[k] + carry;
        product[product.size() - 1 - k] = char('0' + column % 10);
        carry = column / 10;
    }
    return product;
}

} // namespace

// Integer and fraction digits are joined, and the fraction's length gives the decimal count: "12"
// and "50" give "1250" with 2 decimals, stored as "125" with 1.
Decimal::Decimal(bool negative, std::string_view integer, std::string_view fraction)
    : Decimal(of(negative, std::string(integer).append(fraction), fraction.size()))
{
}

Decimal Decimal::of(bool negative, std::string digits, std::size_t decimals)
{
    // find_first_not_of gives npos when all digits are zero; capping it with the size clears the
    // whole string.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // Trailing zeros go only while they are decimals, so 1200 keeps its zeros.
    while (decimals > 0 && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
        --decimals;
    }
    Decimal value;
    if (digits.empty())
        return value;
    value.m_negative = negative;
    value.m_digits = std::move(digits);
    value.m_decimals = decimals;
    return value;
}

std::string Decimal::digitsWith(std::size_t decimals) const
{
    // The empty string is what the digit helpers read as 0. Callers pass at least m_decimals, so
    // the padding count never wraps.
    if (isZero())
        return {};
    return m_digits + std::string(decimals - m_decimals, '0');
}

Decimal Decimal::roundedTo(std::size_t decimals) const
{
    if (m_decimals <= decimals)
        return *this;
    const std::size_t dropped = m_decimals - decimals;
    std::string digits = m_digits;
    // Padding keeps at least one digit before those dropped. For 0,005 to two decimals, "5"
    // becomes "05"; the dropped 5 rounds up, and "0" + 1 gives 0,01.
    if (digits.size() <= dropped)
        digits.insert(0, dropped + 1 - digits.size(), '0');
    // What is dropped is a half or more exactly when its first digit is 5 or more.
    const bool up = digits[digits.size() - dropped] >= '5';
    digits.resize(digits.size() - dropped);
    // Rounding works on the magnitude, so -0,005 gives -0,01.
    return of(m_negative, up ? addDigits(digits, "1") : std::move(digits), decimals);
}

std::string Decimal::integerDigits() const
{
    if (m_digits.size() <= m_decimals)
        return "0";
    return m_digits.substr(0, m_digits.size() - m_decimals);
}

std::string Decimal::fractionDigits() const
{
    // Missing leading decimal zeros are added back: 0,05, stored as "5" with 2 decimals, gives
    // "05".
    if (m_digits.size() < m_decimals)
        return std::string(m_decimals - m_digits.size(), '0') + m_digits;
    return m_digits.substr(m_digits.size() - m_decimals);
}

Decimal operator+(const Decimal &a, const Decimal &b)
{
    const std::size_t decimals = std::max(a.m_decimals, b.m_decimals);
    const std::string x = a.digitsWith(decimals);
    const std::string y = b.digitsWith(decimals);
    // With unlike signs, the smaller magnitude is taken from the larger, which gives its sign. For
    // 3 + -5,5 this is 55 - 30 at one decimal, -2,5.
    if (a.m_negative == b.m_negative)
        return Decimal::of(a.m_negative, addDigits(x, y), decimals);
    if (compareDigits(x, y) >= 0)
        return Decimal::of(a.m_negative, subtractDigits(x, y), decimals);
    return Decimal::of(b.m_negative, subtractDigits(y, x), decimals);
}

Decimal operator-(const Decimal &a)
{
    Decimal opposite = a;
    opposite.m_negative = !a.isZero() && !a.m_negative;
    return opposite;
}

Decimal operator-(const Decimal &a, const Decimal &b)
{
    return a + -b;
}

Decimal operator*(const Decimal &a, const Decimal &b)
{
    // The decimal counts add up: 1,5 × 33,35 is 15 × 3335 = 50025 at three decimals, 50,025.
    return Decimal::of(a.m_negative != b.m_negative, multiplyDigits(a.m_digits, b.m_digits), a.m_decimals + b.m_decimals);
}

int Decimal::compare(const Decimal &a, const Decimal &b)
{
    if (a.m_negative != b.m_negative)
        return a.m_negative ? -1 : 1;
    const std::size_t decimals = std::max(a.m_decimals, b.m_decimals);
    const int magnitudes = compareDigits(a.digitsWith(decimals), b.digitsWith(decimals));
    // Between two negatives, the larger magnitude is the smaller number.
    return a.m_negative ? -magnitudes : magnitudes;
}
