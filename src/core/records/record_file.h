#pragma once

#include "core/records/record_lines.h"

#include <QString>

// A record file (the client book, an archive) as its lists show it.
namespace RecordFile {

// The file's lines in the record order, the order of its lists. A file that cannot be read
// raises ProgramError.
RecordLines sortedLines(const QString &path);

// Rewrites the file with the lines of its lists (`sorted`, in the record order) but the one at
// `row`, through a safe save, without reading the file again. Raises ProgramError when the file
// is missing or cannot be opened, is marked read-only, cannot be written, or when the lists have
// no such row ("Indice de liste hors limites (row)"); the file then stays as it was. Returns the
// lines written, in that order.
RecordLines deleteRow(const QString &path, const RecordLines &sorted, int row);

} // namespace RecordFile
