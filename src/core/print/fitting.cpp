#include "core/print/fitting.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace Print {
namespace {

struct Room
{
    int left;
    int right;
};

bool fits(const PlacedText &text, const Room &room)
{
    return text.left() >= room.left && text.right() <= room.right;
}

// Whether the cell of `text` shares rows with what spans from `top` to `bottom`.
bool shareRows(const PlacedText &text, int top, int bottom)
{
    return text.top < bottom && top < text.bottom();
}

// The text `shown` at a height of its font, at the place of `text`.
PlacedText placedAs(const PlacedText &text, const QString &shown, int height, const TextWidth &width)
{
    PlacedText smaller = text;
    smaller.text = shown;
    smaller.font.height = height;
    smaller.width = width(shown, smaller.font);
    smaller.before = text.width > 0
        ? int((2 * qint64(text.before) * smaller.width + text.width) / (2 * qint64(text.width)))
        : 0;
    return smaller;
}

PlacedText atHeight(const PlacedText &text, int height, const TextWidth &width)
{
    return placedAs(text, text.text, height, width);
}

// Of the texts that `make` gives for the values from `low` to `high`, whose widths grow with the
// value, the one of the largest value that fits the room, by halving; none when none fits.
template<typename Make>
std::optional<PlacedText> largestFitting(qsizetype low, qsizetype high, const Make &make, const Room &room)
{
    std::optional<PlacedText> best;
    while (low <= high) {
        const qsizetype middle = low + (high - low) / 2;
        PlacedText candidate = make(middle);
        if (fits(candidate, room)) {
            best = std::move(candidate);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

PlacedText fitted(const PlacedText &text, const Room &room, const TextWidth &width)
{
    if (fits(text, room) || text.anchor < room.left || text.anchor > room.right)
        return text;
    const int floor = text.wording == Wording::Free ? floorOf(text.cell) : 1;
    const auto atSize = [&](qsizetype height) { return atHeight(text, int(height), width); };
    if (std::optional<PlacedText> smaller = largestFitting(floor, text.font.height - 1, atSize, room))
        return *smaller;
    if (text.wording == Wording::Free)
        return cutToFit(atHeight(text, floor, width), room.left, room.right, width);
    return atHeight(text, 1, width);
}

// Narrows the room of a text whose anchor is `anchor` by a thing of the page that shares its rows.
void keepClearOf(Room &room, int anchor, const Edges &thing)
{
    if (anchor < thing.left) {
        room.right = std::min(room.right, thing.left - Gap);
    } else if (anchor > thing.right) {
        room.left = std::max(room.left, thing.right + Gap);
    } else {
        room.left = std::max(room.left, thing.left + Gap);
        room.right = std::min(room.right, thing.right - Gap);
    }
}

} // namespace

PlacedText cutToFit(const PlacedText &text, int left, int right, const TextWidth &width)
{
    const Room room{left, right};
    if (fits(text, room))
        return text;
    const bool keepsEnd = text.before > 0 && text.before >= text.width;
    const auto keeping = [&](qsizetype characters) {
        const QString shown = keepsEnd ? Ellipsis + text.text.right(characters).trimmed()
                                       : text.text.left(characters).trimmed() + Ellipsis;
        return placedAs(text, shown, text.font.height, width);
    };
    return largestFitting(1, text.text.size() - 1, keeping, room).value_or(keeping(0));
}

int floorOf(int height)
{
    constexpr int FivePointCell = 21;
    return std::min(height, std::max((2 * height + 2) / 3, FivePointCell));
}

QList<PlacedText> fitTogether(QList<PlacedText> texts, const Sheet &sheet, const QList<Edges> &beside,
                              const TextWidth &width)
{
    // From right to left: a text meets its right neighbours as they were fitted, its left ones
    // as the layout places them.
    std::vector<qsizetype> order(std::size_t(texts.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&texts](qsizetype a, qsizetype b) { return texts[a].anchor > texts[b].anchor; });

    for (const qsizetype i : order) {
        const PlacedText text = texts[i];
        if (text.text.isEmpty())
            continue;
        Room room{0, sheet.width};
        for (const QList<Edges> *things : {&sheet.fixed, &beside})
            for (const Edges &thing : *things)
                if (shareRows(text, thing.top, thing.bottom))
                    keepClearOf(room, text.anchor, thing);
        for (qsizetype j = 0; j < texts.size(); ++j) {
            // Texts at one anchor stand one under the other, never side by side.
            const PlacedText &other = texts[j];
            if (other.anchor == text.anchor || other.text.isEmpty() || !shareRows(text, other.top, other.bottom()))
                continue;
            if (other.anchor < text.anchor) {
                const int middle = (other.anchor + text.anchor) / 2;
                room.left = std::max(room.left, std::min(middle + Gap / 2, other.right() + Gap));
            } else {
                room.right = std::min(room.right, other.left() - Gap);
            }
        }
        texts[i] = fitted(text, room, width);
    }
    return texts;
}

} // namespace Print
