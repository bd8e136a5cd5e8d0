#pragma once

#include <QString>

// An archive file of saved documents: one record line per document, each ended by CR LF, the
// program only ever appending to it (a deletion rewrites it whole, see record_file.h).
namespace ArchiveFile {

enum class Access {
    Writable,
    Missing,   // no file at the path: the program never creates its archives
    ReadOnly,  // marked read-only, or it cannot be opened for writing
};

struct Status
{
    Access access;
    QString reason;  // why it cannot be written, for Access::ReadOnly
};

// Whether a record can be appended, found before a save changes anything (the page, the number,
// the journal). A file without any write permission counts as read-only, also for a user whom
// the system would let write it. Nothing in the file changes, not even its time.
Status check(const QString &path);

// Appends the record line and its CR LF, to a file that is not marked read-only, through the
// append of every record file (TextFile::append): a last line without its end is ended first, so
// that the record starts a line of its own, and the record is flushed to disk. A failed write
// takes back whatever part reached the file; false with *error then.
bool append(const QString &path, const QString &record, QString *error = nullptr);

} // namespace ArchiveFile
