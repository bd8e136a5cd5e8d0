#pragma once

#include <QString>
#include <QStringList>

// A record file (the client book, an archive) as its lists show it.
namespace RecordFile {

// The file's lines in the record order, the order of its lists. A file that cannot be read
// raises ProgramError.
QStringList sortedLines(const QString &path);

// Rewrites the file without the line at `row` of that order (the row of its lists), the other
// lines in that order, through a safe save. Raises ProgramError when the file cannot be read or
// written, is marked read-only, or has no such row ("Indice de liste hors limites (row)"); the
// file then stays as it was. Returns the lines written, in that order.
QStringList deleteRow(const QString &path, int row);

} // namespace RecordFile
