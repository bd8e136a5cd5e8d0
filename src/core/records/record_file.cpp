#include "core/records/record_file.h"

#include "core/program_error.h"
#include "core/records/list_index.h"
#include "core/records/record_order.h"
#include "core/text/text_file.h"

namespace RecordFile {

QStringList sortedLines(const QString &path)
{
    QString error;
    std::optional<QStringList> lines = TextFile::load(path, &error);
    if (!lines)
        throw ProgramError(error);
    RecordOrder::sort(*lines);
    return *std::move(lines);
}

QStringList deleteRow(const QString &path, int row)
{
    QStringList lines = sortedLines(path);
    checkListIndex(row, lines.size());
    if (TextFile::markedReadOnly(path))
        throw ProgramError(QStringLiteral("Impossible d'écrire le fichier « %1 » : le fichier est en lecture seule").arg(path));
    lines.removeAt(row);
    QString error;
    if (!TextFile::save(path, lines, &error))
        throw ProgramError(error);
    return lines;
}

} // namespace RecordFile
