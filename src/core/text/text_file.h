#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <type_traits>

// Text files of the program: Windows-1252, lines ended by CR LF, read whole into a list of lines.
namespace TextFile {

// The line ends of a text found one after the other, each the first CR or LF at or after a place
// that never moves back. For bytes each of the two is sought once over the text (memchr), so
// that a text of lone CRs or lone LFs is scanned once too.
class ByteLineEnds
{
public:
    explicit ByteLineEnds(QByteArrayView text) : m_text(text) {}
    qsizetype from(qsizetype start);

private:
    QByteArrayView m_text;
    qsizetype m_cr = -1;  // the next CR (or the size) found from an earlier start
    qsizetype m_lf = -1;
};

class CharLineEnds
{
public:
    explicit CharLineEnds(QStringView text) : m_text(text) {}
    qsizetype from(qsizetype start) const;

private:
    QStringView m_text;
};

// Calls onLine(line, end) for every line of the text (a string, a byte array or a view of one),
// end being the line's own end: CR LF, a lone CR, a lone LF, or empty for a last line without
// one. An empty text has no line.
template <typename Text, typename OnLine>
void forEachLine(const Text &text, OnLine onLine)
{
    using LineEnds = std::conditional_t<std::is_convertible_v<const Text &, QStringView>, CharLineEnds, ByteLineEnds>;
    LineEnds ends(text);
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype i = ends.from(start);
        if (i == text.size()) {
            onLine(text.sliced(start), Text());
            return;
        }
        const qsizetype endLength = (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        onLine(text.sliced(start, i - start), text.sliced(i, endLength));
        start = i + endLength;
    }
}

// Every line followed by CR LF.
QString joinLines(const QStringList &lines);

// The file's lines, or nothing when it cannot be opened (*error then says why).
std::optional<QStringList> load(const QString &path, QString *error = nullptr);

// How far a rewrite went.
enum class Rewrite {
    Done,
    Failed,       // the file keeps its earlier content
    Unconfirmed,  // the new bytes stand in the old file's place, but its folder could not be
                  // flushed to disk: a power cut may yet bring the earlier content back
};

// Rewrites the whole file through QSaveFile: the new bytes are written to a temporary file and
// flushed to disk, and only then replace the old file, whose folder is flushed in turn, so that
// the new name outlives a power cut. *error says why when the rewrite is not done; a failure
// before the replacement (a flush of the new bytes to disk included) leaves the earlier content.
Rewrite rewriteBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// The same, true only when done, for files that hold more than lines of text (the INI files)...
bool saveBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// ...and for lines, each followed by CR LF.
bool save(const QString &path, const QStringList &lines, QString *error = nullptr);

// The raw bytes of the file, or nothing when it cannot be opened or read (*error then says why).
std::optional<QByteArray> loadBytes(const QString &path, QString *error = nullptr);
// Whether the file can be opened for reading, as load() opens it; *error says why not.
bool canOpen(const QString &path, QString *error = nullptr);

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

// The text of a failure on a file, as every message of the program gives it: what could not be
// done, the path between « », then the system's reason.
QString failure(const QString &what, const QString &path, const QString &reason);

// Cuts an existing file back to its first `size` bytes (what it held before an append) and
// flushes it to disk; false with *error when it cannot.
bool cutBack(const QString &path, qint64 size, QString *error = nullptr);

// Removes the file; false with *error when it cannot.
bool remove(const QString &path, QString *error = nullptr);

} // namespace TextFile
