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

// Rewrites the whole file through QSaveFile; false with *error on any failure (the file then
// keeps its earlier content).
bool save(const QString &path, const QStringList &lines, QString *error = nullptr);

// The same for raw bytes, for files that hold more than lines of text (the INI files).
std::optional<QByteArray> loadBytes(const QString &path, QString *error = nullptr);
bool saveBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Whether the file's own marks (its mode) forbid everyone to write it: the user's "read-only",
// honoured also for a user whom the system would let write it anyway.
bool markedReadOnly(const QString &path);

// Appends the text (already holding its line ends) to an existing file; checks the write and
// flushes. Fails when the file does not exist: the program never creates its data files here.
bool append(const QString &path, const QString &text, QString *error = nullptr);

} // namespace TextFile
