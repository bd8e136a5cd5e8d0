#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The journal file Syst/Data/Journal.txt: Windows-1252 lines ended by CR LF, one entry block after
// another. The program never creates nor deletes it.
namespace Journal {

inline const QString FileName = QStringLiteral("Journal.txt");

// The journal's path under the program folder (given with its trailing '/'), or an empty text
// when there is no such file.
QString GetPathJournal(const QString &programFolder);

// The bytes of an entry block: each line in Windows-1252, followed by CR LF.
QByteArray entryBytes(const QStringList &block);

// Refuses, before anything is written, an existing file that is marked read-only (no write
// permission at all, also for a user whom the system would let write it) or that this user
// cannot open for writing: a safe rewrite renames a new file over the old one, which the folder
// allows even for such a file. Throws ProgramError naming the path.
void checkWritable(const QString &path);

// Adds the block at the end of the journal file, in place, through the append of every record
// file (TextFile::appendBytes): a last line without its end is ended first, nothing else of the
// journal is read or rewritten, and the entry is flushed to disk. false, with nothing touched,
// when the file does not exist. Throws ProgramError naming the path when it cannot be written or
// is read-only; whatever part of the block reached the file is then taken back.
bool appendEntry(const QString &path, const QStringList &block);

// The size in bytes of the file, 0 when there is none (a folder counts as none).
qint64 TailleFichier(const QString &path);

} // namespace Journal
