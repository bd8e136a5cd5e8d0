#include "core/records/record_file.h"

#include "core/program_error.h"
#include "core/records/list_index.h"
#include "core/text/text_file.h"

namespace RecordFile {

RecordLines sortedLines(const QString &path)
{
    QString error;
    std::optional<RecordLines> lines = RecordLines::read(path, &error);
    if (!lines)
        throw ProgramError(error);
    lines->sort();
    return *std::move(lines);
}

Deletion deleteRow(const QString &path, const RecordLines &sorted, int row)
{
    checkListIndex(row, sorted.size());
    // The file is rewritten, never made anew: one that is gone or that cannot be opened stops the
    // deletion as a read of it would.
    QString error;
    if (!TextFile::canOpen(path, &error))
        throw ProgramError(error);
    if (TextFile::markedReadOnly(path))
        throw ProgramError(QStringLiteral("Impossible d'écrire le fichier « %1 » : le fichier est en lecture seule").arg(path));
    RecordLines lines = sorted;
    lines.removeAt(row);
    const TextFile::Rewrite rewrite = TextFile::rewriteBytes(path, lines.joined(), &error);
    if (rewrite == TextFile::Rewrite::Failed)
        throw ProgramError(error);
    return {std::move(lines), rewrite == TextFile::Rewrite::Unconfirmed ? error : QString()};
}

} // namespace RecordFile
