#pragma once

#include <QByteArrayView>

#include <algorithm>
#include <optional>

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

// The number that the digits at the start of `text` write, as a title bears it after its kind's
// prefix and year-month; a number beyond Last counts as Last. Nothing when `text` does not begin
// with a digit.
inline std::optional<int> read(QByteArrayView text)
{
    if (text.isEmpty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    int number = 0;
    for (qsizetype i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        number = std::min(number * 10 + (text[i] - '0'), Last);
    return number;
}

} // namespace DocumentNumber
