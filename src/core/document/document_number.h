#pragma once

#include <algorithm>

// Document numbers: the quote counter and the counter the three invoice kinds share both run from
// First to Last.
namespace DocumentNumber {

inline constexpr int First = 1;
inline constexpr int Last = 32500;

// The number after a save: one more, but Last stays Last.
constexpr int next(int number)
{
    return number < Last ? number + 1 : Last;
}

// Where the program's own counting takes a counter that stands at `number` (as read at the start,
// or next() after a save) while the archives of the counter hold numbers up to `highestArchived`
// under the titles' year-month: past every number they hold, so that no title is made twice nor
// a number given again once its document was deleted; a counter already beyond stays. Last at
// most: beyond it there is no number left to take.
constexpr int pastArchived(int number, int highestArchived)
{
    return std::min(std::max(number, highestArchived + 1), Last);
}

} // namespace DocumentNumber
