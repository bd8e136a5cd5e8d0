#include "core/journal/entry_shape.h"

#include "core/journal/journal_entry.h"
#include "core/journal/journal_lines.h"
#include "core/text/one_line_text.h"

namespace Journal {

namespace {

// The places of an entry's lines, description lines aside.
constexpr int FirstSlot = 1 + ClientLines;
constexpr int Total = FirstSlot + LineCount;
constexpr int FirstEmpty = Total + 3;

// The description lines of one item slot: description A, and B when it is not empty.
constexpr int DescriptionsPerSlot = 2;

} // namespace

qsizetype EntryShape::longestLine() const
{
    return 4 * LongestOneLineText;
}

bool EntryShape::takes(QByteArrayView line, bool ended)
{
    if (m_line == EntryLines)
        return false;
    if (m_line >= FirstSlot && m_line < Total && m_descriptions < DescriptionsPerSlot && ended
        && line.startsWith(DescriptionMarker)) {
        ++m_descriptions;
        return true;
    }
    bool fits = true;
    if (m_line == 0)
        fits = FileTail::begins(line, m_header, ended);
    else if (m_line == Total)
        fits = FileTail::begins(line, TotalMarker, ended);
    else if (m_line >= FirstEmpty)
        fits = line.isEmpty();
    else if (m_line >= FirstSlot)
        fits = !line.startsWith(EntryMarker);
    m_descriptions = 0;
    ++m_line;
    return fits;
}

bool EntryShape::complete() const
{
    return m_line == EntryLines;
}

} // namespace Journal
