#pragma once

#include "core/records/record_lines.h"

#include <QString>

// A record file (the client book, an archive) as its lists show it.
namespace RecordFile {

// The file's lines in the record order, the order of its lists. A file that cannot be read
// raises ProgramError.
RecordLines sortedLines(const QString &path);

// A row deleted from its file.
struct Deletion
{
    RecordLines lines;    // the lines written, in the record order: the file as it now is
    QString unconfirmed;  // why the disk did not confirm the file's writing, when it did not
};

// Rewrites the file with the lines of its lists (`sorted`, in the record order) but the one at
// `row`, through a safe save, without reading the file again. Raises ProgramError when the file
// is missing or cannot be opened, is marked read-only, cannot be written, or when the lists have
// no such row ("Indice de liste hors limites (row)"); the file then stays as it was. A file
// whose new lines took the old one's place is a row deleted, even when its folder could not be
// flushed to disk after that (TextFile::Rewrite::Unconfirmed).
Deletion deleteRow(const QString &path, const RecordLines &sorted, int row);

} // namespace RecordFile
