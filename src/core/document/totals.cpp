#include "core/document/totals.h"

namespace Totals {

float lineAmount(float quantity, float unitPrice)
{
    // Two 24-bit significands make at most 48 bits: a double holds the product exactly.
    return float(double(quantity) * double(unitPrice));
}

float totalHT(std::span<const float> lineAmounts)
{
    long double sum = 0;
    for (const float amount : lineAmounts)
        sum += amount;
    return float(sum);
}

float net(float totalHT, float deposit)
{
    // An IEEE single subtraction is the exact difference rounded once.
    return totalHT - deposit;
}

} // namespace Totals
