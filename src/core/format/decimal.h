#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

// An exact decimal number, as long as it needs to be: the quantities, unit prices and deposits as
// typed, and the amounts computed from them. Sums, differences and products are exact; the one
// rounding is the one asked for (roundedTo), so that no amount ever loses or gains a cent on the
// way and no text that a field accepts overflows.
class Decimal
{
public:
    Decimal() = default;  // zero

    // A whole number: Decimal(0), Decimal(150).
    template<typename Integer, typename = std::enable_if_t<std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>>>
    Decimal(Integer units)
        : Decimal(isBelowZero(units), std::to_string(magnitudeOf(units)), std::string_view())
    {
    }

    // The number written with the decimal digits `integer` before the separator and `fraction`
    // after it (either may be empty: both empty is zero), negative when asked.
    Decimal(bool negative, std::string_view integer, std::string_view fraction);

    bool isNegative() const { return m_negative; }
    bool isZero() const { return m_digits.empty(); }

    // Rounded to `decimals` decimals, a half going away from zero: 0,125 gives 0,13 and -0,125
    // gives -0,13.
    Decimal roundedTo(std::size_t decimals) const;

    // The digits of the magnitude before the separator ("0" below one), and those after it, all of
    // them and no trailing zero ("" for a whole number): 1234,5 gives "1234" and "5".
    std::string integerDigits() const;
    std::string fractionDigits() const;

    friend Decimal operator+(const Decimal &a, const Decimal &b);
    friend Decimal operator-(const Decimal &a, const Decimal &b);
    friend Decimal operator*(const Decimal &a, const Decimal &b);
    friend Decimal operator-(const Decimal &a);
    // Every value has one form (no leading or trailing zero, zero without sign): equal values hold
    // equal members.
    friend bool operator==(const Decimal &a, const Decimal &b) = default;
    friend bool operator<(const Decimal &a, const Decimal &b) { return compare(a, b) < 0; }
    friend bool operator>(const Decimal &a, const Decimal &b) { return compare(a, b) > 0; }

private:
    template<typename Integer>
    static bool isBelowZero(Integer units)
    {
        if constexpr (std::is_signed_v<Integer>)
            return units < 0;
        else
            return false;
    }
    template<typename Integer>
    static std::make_unsigned_t<Integer> magnitudeOf(Integer units)
    {
        using Unsigned = std::make_unsigned_t<Integer>;
        return isBelowZero(units) ? Unsigned(Unsigned(0) - Unsigned(units)) : Unsigned(units);
    }

    // Below zero, zero or above zero as a is below, equal to or above b.
    static int compare(const Decimal &a, const Decimal &b);
    // The number whose digits are `digits` with the last `decimals` of them after the separator,
    // brought to its one form.
    static Decimal of(bool negative, std::string digits, std::size_t decimals);
    // The magnitude's digits with `decimals` of them after the separator (decimals >= m_decimals).
    std::string digitsWith(std::size_t decimals) const;

    bool m_negative = false;
    std::string m_digits;         // the magnitude's digits, without leading zero; empty for zero
    std::size_t m_decimals = 0;   // how many of them come after the separator, the last not a zero
};
