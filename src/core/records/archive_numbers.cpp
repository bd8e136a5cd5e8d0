/*
 * Scans the record lines for the highest number under a title prefix. The prefix is compared as
 * bytes, encoded to code page 1252 like the records.
 */
#include "core/records/archive_numbers.h"

#include "core/document/document_number.h"
#include "core/text/cp1252.h"

namespace ArchiveNumbers {

int highest(const RecordLines &records, const QString &titleStart)
{
    const QByteArray start = Cp1252::encode(titleStart);
    // The first field, the number the document was saved under, ends at the first separator.
    const QByteArrayView separator("| |");
    int highest = 0;
    for (qsizetype row = 0; row < records.size(); ++row) {
        const QByteArrayView line = records[row];
        const qsizetype field = line.indexOf(separator);
        // Skips lines that do not start with a bar or have no separator; the title begins just
        // after the first "| |".
        if (!line.startsWith('|') || field < 0)
            continue;
        const QByteArrayView title = line.sliced(field + separator.size());
        if (!title.startsWith(start))
            continue;
        // Only titles whose rest DocumentNumber::read accepts count toward the highest; it starts
        // at 0, so it stays 0 if none match.
        if (const std::optional<int> number = DocumentNumber::read(title.sliced(start.size())))
            highest = std::max(highest, *number);
    }
    return highest;
}

} // namespace ArchiveNumbers
