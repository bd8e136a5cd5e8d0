#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// The journal file Syst/Data/Journal.txt: Windows-1252 lines ended by CR LF, one entry block after
// another. The program never creates nor deletes it.
namespace Journal {

// The journal's path under the program folder (given with its trailing '/'), or an empty text
// when there is no such file.
QString GetPathJournal(const QString &programFolder);

// The journal's bytes followed by the block's lines. Every byte of every old line is kept (NUL
// and 0x80 to 0xFF included) and every old line end (CR LF, a lone CR or a lone LF, or none
// after the last line) becomes CR LF, as a journal read into lines and written back gives; then
// each line of the block in Windows-1252, followed by CR LF. A journal whose lines all end with
// CR LF, as the program writes them, grows in place.
QByteArray appended(QByteArray journal, const QStringList &block);

// Refuses, before anything is written, an existing file that is marked read-only (no write
// permission at all, also for a user whom the system would let write it) or that this user
// cannot open for writing: a safe rewrite renames a new file over the old one, which the folder
// allows even for such a file. Throws ProgramError naming the path.
void checkWritable(const QString &path);

// Adds the block at the end of the journal file through a safe rewrite (temporary file, sync,
// rename), and gives the file's bytes from before it. Nothing, with nothing touched, when the file
// does not exist. Throws ProgramError naming the path when it cannot be read or written, or is
// read-only; the file then keeps every byte.
std::optional<QByteArray> appendEntry(const QString &path, const QStringList &block);

// The size in bytes of the file, 0 when there is none (a folder counts as none).
qint64 TailleFichier(const QString &path);

} // namespace Journal
