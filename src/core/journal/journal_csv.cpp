#include "core/journal/journal_csv.h"

#include "core/journal/journal_lines.h"
#include "core/records/list_index.h"
#include "core/text/text_file.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace Journal {

namespace {

// Fields written without quotes: the header, the client's name and its five address lines.
constexpr int BareFields = 7;

constexpr char Euro = '\x80';

// A row being filled: how many fields it has, and its bytes while an earlier row is still open.
struct OpenRow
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
    explicit CsvRows(char separator, qsizetype sizeHint) : m_separator(separator) { m_output.reserve(sizeHint); }

    // A line of the journal, its euro signs already removed.
    void take(QByteArrayView line)
    {
        if (holds(line, DescriptionMarker))
            return;
        ++m_lines;
        if (holds(line, EntryMarker))
            m_open.append(OpenRow{});
        for (qsizetype i = 0; i < m_open.size(); ++i)
            addField(i == 0 ? m_output : m_open[i].bytes, m_open[i].fields, line);
        if (!m_open.isEmpty() && m_open.first().fields == CsvFields) {
            m_output.append("\r\n");
            m_open.removeFirst();
            if (!m_open.isEmpty())
                m_output.append(std::exchange(m_open.first().bytes, QByteArray()));
        }
    }

    QByteArray finished()
    {
        // Read in order, an open row first misses the line just after the last one.
        if (!m_open.isEmpty())
            checkListIndex(m_lines, m_lines);
        return std::move(m_output);
    }

private:
    // Written in one step: a few hundred thousand fields make a journal of ten years.
    void addField(QByteArray &row, int &fields, QByteArrayView line) const
    {
        const bool quoted = fields >= BareFields;
        const qsizetype at = row.size();
        row.resize(at + line.size() + (quoted ? 3 : 1));
        char *out = row.data() + at;
        if (quoted)
            *out++ = '"';
        out = std::copy(line.begin(), line.end(), out);
        if (quoted)
            *out++ = '"';
        *out = m_separator;
        ++fields;
    }

    char m_separator;
    qsizetype m_lines = 0;  // the lines that are not descriptions, so far
    QList<OpenRow> m_open;
    QByteArray m_output;
};

} // namespace

QByteArray csv(QByteArrayView journal, char separator)
{
    // The rows are about as long as the journal: its dropped lines weigh what the quotes and
    // separators add.
    CsvRows rows(separator, journal.size() + journal.size() / 4);
    QByteArray withoutEuro;
    TextFile::forEachLine(journal, [&](QByteArrayView line, QByteArrayView) {
        if (!line.contains(Euro)) {
            rows.take(line);
            return;
        }
        withoutEuro.resize(line.size());
        withoutEuro.truncate(std::remove_copy(line.begin(), line.end(), withoutEuro.begin(), Euro) - withoutEuro.begin());
        rows.take(withoutEuro);
    });
    return rows.finished();
}

} // namespace Journal
