#include "core/journal/entry_shape.h"

#include "core/journal/journal_entry.h"
#include "core/journal/journal_lines.h"
#include "core/journal/title_frame.h"
#include "core/text/one_line_text.h"

#include <algorithm>
#include <cstring>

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
    if (m_line >= FirstSlot && m_line < Total && line.startsWith(DescriptionMarker)) {
        // No item line begins so: a description, when its slot can still take one.
        if (m_descriptions == DescriptionsPerSlot || m_undescribed)
            return false;
        ++m_descriptions;
        return true;
    }
    bool fits = true;
    if (m_line == 0) {
        m_frame = headerFrame(line);
        fits = FileTail::begins(line, m_start, ended) && (m_frame || !ended);
    } else if (m_line == Total) {
        fits = FileTail::begins(line, TotalMarker, ended);
    } else if (m_line == Total + 1) {
        fits = m_frame && (m_frame->depositLine ? !line.startsWith(EmptyFieldMarker)
                                                : FileTail::begins(line, EmptyFieldMarker, ended));
    } else if (m_line == Total + 2) {
        fits = m_frame && FileTail::begins(line, m_frame->netBeforeBytes, ended);
    } else if (m_line >= FirstEmpty) {
        fits = line.isEmpty();
    } else if (m_line >= FirstSlot) {
        fits = !line.startsWith(EntryMarker);
        m_undescribed = m_undescribed || m_descriptions == 0;
    }
    m_descriptions = 0;
    ++m_line;
    return fits;
}

bool EntryShape::complete() const
{
    return m_line == EntryLines;
}

qsizetype EntryShape::headSize()
{
    return std::max({frameHeadSize(), qsizetype(std::strlen(TotalMarker)), qsizetype(std::strlen(DescriptionMarker)),
                     qsizetype(std::strlen(EmptyFieldMarker))});
}

} // namespace Journal
