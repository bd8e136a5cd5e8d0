#include "core/print/document_layout.h"

#include <algorithm>
#include <cmath>

namespace Print::Layout {

LineClass classify(const EntryLine &line, int number)
{
    if (line.descriptionA.contains(u'$'))
        return LineClass::Title;
    if (number == 1 || line.unitPriceText != u"0,00")
        return LineClass::Filled;
    return LineClass::Skipped;
}

int rowA(int number)
{
    if (number <= 13)
        return 1100 + 130 * (number - 1);
    if (number <= 28)
        return 200 + 130 * (number - 14);
    if (number <= 33)
        return 2140 + 130 * (number - 29);
    return 200 + 130 * (number - 34);
}

int rowB(int number)
{
    // The rows A of lines 29 to 33 sit 10 higher than the pitch of their rows B would give.
    return rowA(number) + (number >= 29 && number <= 33 ? 50 : 40);
}

namespace {

// The depth of the block when the line before `number` is the document's last.
int originBefore(int number)
{
    if (number <= 11)
        return 1200 + 130 * (number - 2);
    if (number <= 14)
        return 200;
    if (number <= 29)
        return 330 + 130 * (number - 15);
    if (number == 30)
        return 2240;
    if (number == 31)
        return 2370;
    if (number <= 33)
        return 200;
    if (number == 34)
        return 220;
    return 330 + 130 * (number - 35);
}

} // namespace

int totalsOrigin(const std::array<EntryLine, 48> &lines)
{
    if (classify(lines[47], 48) == LineClass::Filled)
        return 2150;
    for (int number = 2; number <= 48; ++number)
        if (classify(lines[std::size_t(number - 1)], number) == LineClass::Skipped)
            return originBefore(number);
    return 2150;  // lines 2 to 47 used and line 48 a title
}

int rightInset(int width, const TextWidth &measure)
{
    // A tenth more for the rounding of the measures: an amount and its number are measured apart.
    return std::max(0, AmountEnd + measure(QStringLiteral(" €"), RowFont) + 1 - width);
}

int bottomInset(int height)
{
    return std::clamp(PageEnd - height, 0, TitleDepth);
}

int pageCentre(const Device &device)
{
    const double millimetres = double(device.physicalWidth) / double(device.resolution) * 25.4;
    return int(std::nearbyint(millimetres)) * 10 / 2;
}

} // namespace Print::Layout
