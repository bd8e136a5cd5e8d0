#include "core/records/row_search.h"

#include "core/text/cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr int Bar = '|';

// The upper-case bytes in the order of how often they come in records, the most common first;
// the others are rarer still. The search looks first for the text's least common byte, so that
// few places are tried.
constexpr char CommonBytes[] = " 0,E1AS2ITNRULOD5CP.M34'6789-VQFBGHJ:/XYZKW";

struct Tables
{
    std::array<QChar, 256> character;      // the character of each byte
    std::array<unsigned char, 256> upper;  // the byte of its upper case, itself when it has none
    std::array<int, 256> commonness;       // higher for a byte that records hold more often
};

const Tables &tables()
{
    static const Tables t = [] {
        Tables built{};
        for (int byte = 0; byte < 256; ++byte) {
            const char b = char(byte);
            const QChar c = Cp1252::character(b);
            const int upper = Cp1252::byteOf(c.toUpper());
            built.character[byte] = c;
            built.upper[byte] = static_cast<unsigned char>(upper < 0 ? byte : upper);
        }
        const int count = int(sizeof(CommonBytes)) - 1;
        for (int i = 0; i < count; ++i)
            built.commonness[static_cast<unsigned char>(CommonBytes[i])] = count - i;
        return built;
    }();
    return t;
}

int byteOfUnit(char unit)
{
    return static_cast<unsigned char>(unit);
}

int byteOfUnit(char16_t unit)
{
    return Cp1252::byteOf(QChar(unit));
}

char unitOfByte(char, unsigned char byte)
{
    return char(byte);
}

char16_t unitOfByte(char16_t, unsigned char byte)
{
    return tables().character[byte].unicode();
}

// Whether `tryAt` accepts one of the places that hold a or b, 16 bytes compared at a time.
template <typename Unit, typename TryAt>
bool anyPlaceOfEither(const Unit *row, qsizetype size, Unit a, Unit b, TryAt tryAt)
{
    using Vector [[gnu::vector_size(16)]] = Unit;
    constexpr qsizetype Lanes = 16 / sizeof(Unit);
    const Vector va = Vector{} + a;
    const Vector vb = Vector{} + b;
    const auto tryLanes = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            if ((row[i] == a || row[i] == b) && tryAt(i))
                return true;
        return false;
    };
    qsizetype i = 0;
    for (; i + Lanes <= size; i += Lanes) {
        Vector v;
        std::memcpy(&v, row + i, sizeof v);
        const auto hits = (v == va) | (v == vb);
        std::uint64_t words[2];
        static_assert(sizeof hits == sizeof words);
        std::memcpy(words, &hits, sizeof words);
        if ((words[0] | words[1]) && tryLanes(i, i + Lanes))
            return true;
    }
    return tryLanes(i, size);
}

} // namespace

RowSearch::RowSearch(QStringView text)
{
    const Tables &t = tables();
    for (const QChar c : text) {
        const int byte = Cp1252::byteOf(c);
        if (byte < 0 || byte == Bar) {
            m_text.clear();
            return;
        }
        m_text.append(char(t.upper[byte]));
    }
    for (qsizetype i = 1; i < m_text.size(); ++i)
        if (t.commonness[static_cast<unsigned char>(m_text[i])] < t.commonness[static_cast<unsigned char>(m_text[m_anchor])])
            m_anchor = i;
    if (m_text.isEmpty())
        return;
    for (int byte = 0; byte < 256; ++byte)
        if (t.upper[byte] == static_cast<unsigned char>(m_text[m_anchor]))
            m_forms.append(char(byte));
}

bool RowSearch::foundIn(QByteArrayView row) const
{
    return contains(row.data(), row.size());
}

bool RowSearch::foundIn(QStringView row) const
{
    return contains(row.utf16(), row.size());
}

// The anchor matched at `position`; the text before it and after it must surround it, bars
// skipped.
template <typename Unit>
bool RowSearch::matchesAround(const Unit *row, qsizetype size, qsizetype position) const
{
    const std::array<unsigned char, 256> &upper = tables().upper;
    const auto same = [&](qsizetype i, qsizetype j) {
        const int byte = byteOfUnit(row[i]);
        return byte >= 0 && upper[byte] == static_cast<unsigned char>(m_text[j]);
    };
    qsizetype i = position - 1;
    for (qsizetype j = m_anchor - 1; j >= 0; --i) {
        if (i < 0)
            return false;
        if (row[i] == Bar)
            continue;
        if (!same(i, j))
            return false;
        --j;
    }
    i = position + 1;
    for (qsizetype j = m_anchor + 1; j < m_text.size(); ++i) {
        if (i >= size)
            return false;
        if (row[i] == Bar)
            continue;
        if (!same(i, j))
            return false;
        ++j;
    }
    return true;
}

// Each place that holds a form of the anchor is tried; the forms are sought two at a time.
template <typename Unit>
bool RowSearch::contains(const Unit *row, qsizetype size) const
{
    for (qsizetype f = 0; f < m_forms.size(); f += 2) {
        const auto a = static_cast<unsigned char>(m_forms[f]);
        const auto b = static_cast<unsigned char>(m_forms[f + 1 < m_forms.size() ? f + 1 : f]);
        if (anyPlaceOfEither(row, size, unitOfByte(Unit(), a), unitOfByte(Unit(), b),
                             [&](qsizetype at) { return matchesAround(row, size, at); }))
            return true;
    }
    return false;
}
