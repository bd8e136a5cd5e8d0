#include "core/journal/journal_csv.h"

#include "core/journal/journal_lines.h"
#include "core/records/list_index.h"
#include "core/text/text_file.h"

#include <QList>

#include <algorithm>

namespace Journal {

namespace {

// Fields written without quotes: the header, the client's name and its five address lines.
constexpr int BareFields = 7;

constexpr char Euro = '\x80';

} // namespace

QByteArray csv(QByteArrayView journal, char separator)
{
    // The journal without its euro signs, then the lines that are not descriptions.
    QByteArray text(journal.size(), Qt::Uninitialized);
    text.truncate(std::remove_copy(journal.begin(), journal.end(), text.begin(), Euro) - text.begin());
    QList<QByteArrayView> lines;
    lines.reserve(text.size() / 8);
    TextFile::forEachLine(QByteArrayView(text), [&lines](QByteArrayView line, QByteArrayView) {
        if (!holds(line, DescriptionMarker))
            lines.append(line);
    });

    QByteArray rows;
    rows.reserve(text.size());
    for (qsizetype start = 0; start < lines.size(); ++start) {
        if (!holds(lines[start], EntryMarker))
            continue;
        // Read in order, a row that runs past the end first misses the line just after the last.
        if (start + CsvFields > lines.size())
            checkListIndex(lines.size(), lines.size());
        for (int field = 0; field < CsvFields; ++field) {
            const bool quoted = field >= BareFields;
            if (quoted)
                rows.append('"');
            rows.append(lines[start + field]);
            if (quoted)
                rows.append('"');
            rows.append(separator);
        }
        rows.append("\r\n");
    }
    return rows;
}

} // namespace Journal
