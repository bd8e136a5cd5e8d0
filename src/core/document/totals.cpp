#include "core/document/totals.h"

namespace Totals {

Decimal lineAmount(const Decimal &quantity, const Decimal &unitPrice)
{
    return (quantity * unitPrice).roundedTo(2);
}

Decimal totalHT(std::span<const Decimal> lineAmounts)
{
    Decimal sum;
    for (const Decimal &amount : lineAmounts)
        sum = sum + amount;
    return sum;
}

Decimal net(const Decimal &totalHT, const Decimal &deposit)
{
    return totalHT - deposit;
}

} // namespace Totals
