#include "core/text/cp1252.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Characters of the bytes 0x80 to 0x9F; every other byte is the character of the same value.
// The five bytes Windows leaves undefined keep the C1 control of their own value.
constexpr std::array<char16_t, 32> HighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

struct Reverse
{
    char16_t character;
    unsigned char byte;
};

// The same 32 characters sorted by code point, for a binary search on encoding.
constexpr std::array<Reverse, 32> reverseTable()
{
    std::array<Reverse, 32> table{};
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        table[i] = {HighControls[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(table.begin(), table.end(),
              [](const Reverse &a, const Reverse &b) { return a.character < b.character; });
    return table;
}

constexpr std::array<Reverse, 32> ReverseTable = reverseTable();

// The character of every byte.
constexpr std::array<char16_t, 256> characterTable()
{
    std::array<char16_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = byte >= 0x80 && byte <= 0x9F ? HighControls[byte - 0x80] : char16_t(byte);
    return table;
}

constexpr std::array<char16_t, 256> Characters = characterTable();

bool isHighControlByte(char16_t c)
{
    return c >= 0x80 && c <= 0x9F;
}

// The byte of the character, or nothing when Windows-1252 has no byte for it.
std::optional<unsigned char> byteFor(char16_t c)
{
    if (c <= 0xFF && !isHighControlByte(c))
        return static_cast<unsigned char>(c);
    const auto it = std::lower_bound(ReverseTable.begin(), ReverseTable.end(), c,
                                     [](const Reverse &entry, char16_t value) { return entry.character < value; });
    if (it != ReverseTable.end() && it->character == c)
        return it->byte;
    return std::nullopt;
}

} // namespace

namespace Cp1252 {

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char b : bytes)
        *out++ = Characters[static_cast<unsigned char>(b)];
    return text;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character outside the 16-bit plane is one '?', not one per half of its pair.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const auto byte = byteFor(c.unicode());
        bytes.append(byte ? char(*byte) : '?');
    }
    return bytes;
}

QChar character(char byte)
{
    return QChar(Characters[static_cast<unsigned char>(byte)]);
}

int byteOf(QChar c)
{
    const auto byte = byteFor(c.unicode());
    return byte ? int(*byte) : -1;
}

bool canEncode(QChar c)
{
    return byteFor(c.unicode()).has_value();
}

bool canEncode(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return canEncode(c); });
}

} // namespace Cp1252
