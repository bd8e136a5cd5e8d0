#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

// The lines of a text file read from its end, for a file whose last lines are the ones looked for
// (the journal, written in time order): only the blocks that hold the lines visited are read, and
// the memory taken stays one block and one line's first bytes, whatever the file or its lines.
namespace LinesFromEnd {

inline constexpr qint64 BlockSize = 64 * 1024;

// Calls onLine(head) for each line of the file, empty ones included, from the last to the first,
// until it returns false; `head` is the line's first bytes (at most `headSize`), without its end.
// Lines end at CR LF, a lone CR or a lone LF, as TextFile reads them: a last line without an end
// counts, and the file's last line end begins no line. false, with *error, when the file cannot
// be opened or read.
bool read(const QString &path, qsizetype headSize, const std::function<bool(QByteArrayView head)> &onLine,
          QString *error = nullptr, qint64 blockSize = BlockSize);

} // namespace LinesFromEnd
