/*
 * Computes line amounts, TOTAL HT and NET with Decimal. Only lineAmount rounds, so sums and
 * differences of cent values stay exact.
 */
#include "core/document/totals.h"

namespace Totals {

Decimal lineAmount(const Decimal &quantity, const Money &unitPrice)
{
    return (quantity * unitPrice.value()).roundedTo(2);
}

Decimal totalHT(std::span<const Decimal> lineAmounts)
{
    Decimal sum;
    for (const Decimal &amount : lineAmounts)
        sum = sum + amount;
    return sum;
}

Decimal net(const Decimal &totalHT, const Money &deposit)
{
    return totalHT - deposit.value();
}

} // namespace Totals
