#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Text files of the program: Windows-1252, lines ended by CR LF, read whole into a list of lines.
namespace TextFile {

// Calls onLine(line, end) for every line of the text (a string, a byte array or a view of one),
// end being the line's own end: CR LF, a lone CR, a lone LF, or empty for a last line without
// one. An empty text has no line.
template <typename Text, typename OnLine>
void forEachLine(const Text &text, OnLine onLine)
{
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != u'\r' && text[i] != u'\n') {
            ++i;
            continue;
        }
        const qsizetype endLength = (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        onLine(text.sliced(start, i - start), text.sliced(i, endLength));
        i += endLength;
        start = i;
    }
    if (start < text.size())
        onLine(text.sliced(start), Text());
}

// Every line followed by CR LF.
QString joinLines(const QStringList &lines);

// The file's lines, or nothing when it cannot be opened (*error then says why).
std::optional<QStringList> load(const QString &path, QString *error = nullptr);

// Rewrites the whole file through QSaveFile: the new bytes are written to a temporary file and
// flushed to disk, and only then replace the old file (whose folder is flushed in turn, so that
// the new name outlives a power cut). false with *error on any failure: the file then keeps its
// earlier content, a flush to disk that failed included.
bool save(const QString &path, const QStringList &lines, QString *error = nullptr);

// The same for raw bytes, for files that hold more than lines of text (the INI files).
std::optional<QByteArray> loadBytes(const QString &path, QString *error = nullptr);
bool saveBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Whether the file's own marks (its mode) forbid everyone to write it: the user's "read-only",
// honoured also for a user whom the system would let write it.
bool markedReadOnly(const QString &path);

// Appends lines (already holding their line ends) at the end of an existing file, in place: the
// one append of every record file (client book, archives, journal). When the file's last line has
// no end, it is ended first (CR LF, or the LF that a lone CR lacks), so that the new lines start
// a line of their own; nothing else of the file is read. The write is checked and flushed to
// disk; when either fails, whatever part reached the file is taken back and false comes with
// *error. Fails when the file does not exist: the program never creates its data files here.
bool appendBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// The same for a text, in Windows-1252.
bool append(const QString &path, const QString &text, QString *error = nullptr);

// The line end that an append puts first after a file whose last byte is `last`: none after an
// LF, the LF that a lone CR lacks, else CR LF.
QByteArray lineEndAfter(char last);

// Cuts an existing file back to its first `size` bytes (what it held before an append) and
// flushes it to disk; false with *error when it cannot.
bool cutBack(const QString &path, qint64 size, QString *error = nullptr);

} // namespace TextFile
