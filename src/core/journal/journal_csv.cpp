#include "core/journal/journal_csv.h"

#include "core/journal/journal_lines.h"
#include "core/records/list_index.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace Journal {

namespace {

// Fields written without quotes: the header, the client's name and its five address lines.
constexpr int BareFields = 7;

constexpr char Euro = '\x80';

// A line is copied as one block of this many bytes (or half as many) when it is no longer and
// both the line's buffer and the output have that room: a journal's lines are short, and a
// fixed-size copy costs a few instructions where a call to memcpy costs many.
constexpr qsizetype CopyBlock = 32;

// What the walk notes of each line: the bytes that start the texts the export looks for. A line
// without the first byte of a text cannot hold it, so most lines are never searched.
enum Mark : unsigned char { LineEnd = 1, MayDescribe = 2, MayStartEntry = 4, HoldsEuro = 8 };

constexpr std::array<unsigned char, 256> byteMarks()
{
    std::array<unsigned char, 256> marks{};
    marks['\r'] = LineEnd;
    marks['\n'] = LineEnd;
    marks[static_cast<unsigned char>(DescriptionMarker[0])] = MayDescribe;
    marks[static_cast<unsigned char>(EntryMarker[0])] = MayStartEntry;
    marks[static_cast<unsigned char>(Euro)] = HoldsEuro;
    return marks;
}

// The lines of the text as TextFile::forEachLine gives them (ends at CR LF, a lone CR or a lone
// LF; a last line without an end still counts), each with the marks of the bytes it holds, found
// in the same one pass over its bytes.
template <typename OnLine>
void forEachMarkedLine(QByteArrayView text, OnLine onLine)
{
    static constexpr std::array<unsigned char, 256> marks = byteMarks();
    const char *start = text.data();
    const char *const end = start + text.size();
    while (start < end) {
        const char *at = start;
        unsigned seen = 0;
        for (; at < end; ++at) {
            const unsigned mark = marks[static_cast<unsigned char>(*at)];
            if (mark & LineEnd)
                break;
            seen |= mark;
        }
        onLine(QByteArrayView(start, at - start), seen);
        if (at == end)
            break;
        start = at + ((*at == '\r' && at + 1 < end && at[1] == '\n') ? 2 : 1);
    }
}

// A row that starts while an earlier one is still open: how many fields it has, and its bytes
// until it comes first.
struct LaterRow
{
    int fields = 0;
    QByteArray bytes;
};

// The journal is read once, line by line, without keeping its lines: each line goes to the rows
// still open (normally one; more when a line inside a row holds "FACTURE"), and a row that has
// its 58 fields is complete. Rows complete in the order they start, so the first open row is
// written straight at the end of the output; a later one keeps its bytes until it comes first.
class CsvRows
{
public:
    explicit CsvRows(char separator, qsizetype sizeHint) : m_separator(separator)
    {
        // Sized, not only reserved: the fields are written through a pointer, and the bytes past
        // the rows are cut off at the end.
        m_output.resize(sizeHint);
    }

    // A line of the journal, its euro signs already removed, with the marks of its bytes;
    // `readable` is the end of the buffer that holds it.
    void take(QByteArrayView line, unsigned marks, const char *readable)
    {
        if ((marks & MayDescribe) && holds(line, DescriptionMarker))
            return;
        ++m_lines;
        if ((marks & MayStartEntry) && holds(line, EntryMarker))
            ++m_openRows;
        if (m_openRows == 0)
            return;
        addField(line, readable);
        for (LaterRow &row : m_later)
            addField(row, line);
        if (m_openRows > m_later.size() + 1)
            m_later.append(LaterRow{1, fieldBytes(0, line)});
        if (m_fields == CsvFields)
            endRow();
    }

    QByteArray finished()
    {
        // Read in order, an open row first misses the line just after the last one.
        if (m_openRows > 0)
            checkListIndex(m_lines, m_lines);
        m_output.truncate(m_used);
        return std::move(m_output);
    }

private:
    // Room for `size` bytes at the end of the output, and a copy block beyond them.
    char *room(qsizetype size)
    {
        if (m_used + size + CopyBlock > m_output.size())
            m_output.resize(std::max(2 * m_output.size(), m_used + size + CopyBlock));
        char *const at = m_output.data() + m_used;
        m_used += size;
        return at;
    }

    static char *copyLine(QByteArrayView line, const char *readable, char *out)
    {
        if (readable - line.data() >= CopyBlock) {
            if (line.size() <= CopyBlock / 2) {
                std::memcpy(out, line.data(), CopyBlock / 2);
                return out + line.size();
            }
            if (line.size() <= CopyBlock) {
                std::memcpy(out, line.data(), CopyBlock);
                return out + line.size();
            }
        }
        return std::copy(line.begin(), line.end(), out);
    }

    // A field of the first open row, written at the end of the output.
    void addField(QByteArrayView line, const char *readable)
    {
        const bool quoted = m_fields >= BareFields;
        char *out = room(line.size() + (quoted ? 3 : 1));
        if (quoted)
            *out++ = '"';
        out = copyLine(line, readable, out);
        if (quoted)
            *out++ = '"';
        *out = m_separator;
        ++m_fields;
    }

    // The bytes of the field number `field` (from 0) of a row.
    QByteArray fieldBytes(int field, QByteArrayView line) const
    {
        const bool quoted = field >= BareFields;
        QByteArray bytes;
        bytes.reserve(line.size() + 3);
        if (quoted)
            bytes.append('"');
        bytes.append(line);
        if (quoted)
            bytes.append('"');
        return bytes.append(m_separator);
    }

    void addField(LaterRow &row, QByteArrayView line) const { row.bytes.append(fieldBytes(row.fields++, line)); }

    // The first open row is complete: the next one, if any, comes first.
    void endRow()
    {
        std::memcpy(room(2), "\r\n", 2);
        --m_openRows;
        m_fields = 0;
        if (m_later.isEmpty())
            return;
        LaterRow next = m_later.takeFirst();
        std::memcpy(room(next.bytes.size()), next.bytes.constData(), std::size_t(next.bytes.size()));
        m_fields = next.fields;
    }

    char m_separator;
    qsizetype m_lines = 0;     // the lines that are not descriptions, so far
    qsizetype m_openRows = 0;  // the first open row, written in the output, and the later ones
    int m_fields = 0;          // the fields of the first open row
    QList<LaterRow> m_later;
    QByteArray m_output;
    qsizetype m_used = 0;      // the output's bytes so far
};

} // namespace

QByteArray csv(QByteArrayView journal, char separator)
{
    // The rows are about as long as the journal: its dropped lines weigh what the quotes and
    // separators add.
    CsvRows rows(separator, journal.size() + journal.size() / 4);
    const char *const journalEnd = journal.data() + journal.size();
    QByteArray withoutEuro;
    forEachMarkedLine(journal, [&](QByteArrayView line, unsigned marks) {
        if (!(marks & HoldsEuro)) {
            rows.take(line, marks, journalEnd);
            return;
        }
        withoutEuro.resize(line.size() + CopyBlock);
        char *const start = withoutEuro.data();
        const qsizetype kept = std::remove_copy(line.begin(), line.end(), start, Euro) - start;
        rows.take(QByteArrayView(start, kept), marks, start + withoutEuro.size());
    });
    return rows.finished();
}

} // namespace Journal
