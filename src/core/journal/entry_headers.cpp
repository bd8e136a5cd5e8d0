#include "core/journal/entry_headers.h"

#include "core/journal/entry_shape.h"
#include "core/journal/journal_entry.h"

#include <QList>

#include <algorithm>
#include <optional>
#include <utility>

namespace Journal::EntryHeaders {

namespace {

// The empty lines that end every entry.
constexpr int EndLines = 3;
// The lines of an entry before its end: the fewest, without description lines, and the most.
constexpr int FewestLines = EntryLines - EndLines;
constexpr int MostLines = FewestLines + 2 * LineCount;

// Whether lines[from] to the group's last line, then an entry's end, make one whole entry, headed
// by a line that reads as a header.
bool wholeEntry(const QList<QByteArray> &lines, qsizetype from)
{
    EntryShape shape;
    for (qsizetype i = from; i < lines.size(); ++i)
        if (!shape.takes(lines[i], true))
            return false;
    for (int i = 0; i < EndLines; ++i)
        if (!shape.takes({}, true))
            return false;
    return shape.complete();
}

// The last of the group's lines that can head the whole entry that ends it; nothing when no line
// can (lines written by hand, an entry cut short at the journal's end).
std::optional<qsizetype> lastHeader(const QList<QByteArray> &lines)
{
    for (qsizetype from = lines.size() - FewestLines; from >= 0; --from)
        if (wholeEntry(lines, from))
            return from;
    return std::nullopt;
}

// The journal's lines, from its last, gathered into groups between entry ends.
class Groups
{
public:
    explicit Groups(const OnHeader &onHeader) : m_onHeader(onHeader) {}

    // The next line towards the journal's start; false once the reader stops.
    bool line(QByteArrayView head)
    {
        if (head.isEmpty()) {
            ++m_empty;
            return true;
        }
        const int empty = std::exchange(m_empty, 0);
        if (empty >= EndLines) {
            if (!close())
                return false;
        } else if (m_size > 0) {
            // Empty lines within the group; at the journal's end, what is left of the last
            // entry's end (the journal's end stands for it).
            for (int i = 0; i < empty; ++i)
                if (!add({}))
                    return false;
        }
        return add(head);
    }

    // The journal's start: the last group is complete.
    void start() { close(); }

private:
    bool add(QByteArrayView head)
    {
        ++m_size;
        if (m_lines.size() < MostLines) {
            m_lines.append(head.toByteArray());
            return true;
        }
        // Before the group's last lines that an entry can hold: no line of the whole entry that
        // may end the group.
        return head.isEmpty() || m_onHeader(head, Heading::Possible, m_group);
    }

    // Tells the headers of the group read, and begins the next one.
    bool close()
    {
        if (m_size == 0)
            return true;
        QList<QByteArray> lines = std::move(m_lines);
        std::reverse(lines.begin(), lines.end());
        const bool whole = m_size == lines.size();  // the lines reach the group's first
        const int group = m_group++;
        m_lines.clear();
        m_size = 0;
        // The whole entry that ends the group may be headed by more than one line (a client's line
        // can pass for a description, the lines before it for the client's): each of those lines,
        // and every line before the last of them, may be a header, while the lines after it are
        // the entry's own whichever way it is read. Only a group that its first line alone can
        // head is read one way.
        const std::optional<qsizetype> header = lastHeader(lines);
        if (whole && header == 0)
            return m_onHeader(lines.front(), Heading::Proven, group);
        const qsizetype last = header.value_or(lines.size() - 1);
        for (qsizetype i = 0; i <= last; ++i)
            if (!lines[i].isEmpty() && !m_onHeader(lines[i], Heading::Possible, group))
                return false;
        return true;
    }

    const OnHeader &m_onHeader;
    QList<QByteArray> m_lines;  // the group's lines read, from its last, no more than an entry holds
    qsizetype m_size = 0;       // the group's lines read
    int m_empty = 0;            // the empty lines read since the last line that is not
    int m_group = 0;            // the group read, from the journal's end
};

} // namespace

bool read(const QString &path, qsizetype headSize, const OnHeader &onHeader, QString *error, qint64 blockSize)
{
    // Enough of each line for the entry's shape.
    headSize = std::max(headSize, EntryShape::headSize());
    Groups groups(onHeader);
    bool stopped = false;
    const auto onLine = [&](QByteArrayView head) {
        stopped = !groups.line(head);
        return !stopped;
    };
    if (!LinesFromEnd::read(path, headSize, onLine, error, blockSize))
        return false;
    if (!stopped)
        groups.start();
    return true;
}

} // namespace Journal::EntryHeaders
