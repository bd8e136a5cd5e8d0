#pragma once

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

} // namespace DocumentNumber
