#include "core/text/lines_from_end.h"

#include "core/text/text_file.h"

#include <QFile>

#include <algorithm>
#include <utility>

namespace LinesFromEnd {

namespace {

// The first `size` bytes of a line whose bytes are `part`, then `rest`.
QByteArray headOf(QByteArrayView part, QByteArrayView rest, qsizetype size)
{
    QByteArray head = part.first(std::min(part.size(), size)).toByteArray();
    head += rest.first(std::min(rest.size(), size - head.size()));
    return head;
}

} // namespace

bool read(const QString &path, qsizetype headSize, const std::function<bool(QByteArrayView head)> &onLine, QString *error,
          qint64 blockSize)
{
    QFile file(path);
    const auto failed = [&](const QString &what) {
        if (error)
            *error = TextFile::failure(what, path, file.errorString());
        return false;
    };
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("Impossible d'ouvrir le fichier"));
    blockSize = std::max<qint64>(blockSize, 1);
    headSize = std::max<qsizetype>(headSize, 1);
    QByteArray block;
    // The first bytes of the line that runs on from the start of the block read last.
    QByteArray runningOn;
    // Whether the line sought is the bytes after the file's last line end: no line when there
    // are none.
    bool afterLastEnd = true;
    // Whether the byte after the one looked at is an LF that ends a line: a CR before it is the
    // same line end.
    bool afterLineFeed = false;
    for (qint64 end = file.size(); end > 0;) {
        const qint64 start = std::max<qint64>(end - blockSize, 0);
        block.resize(end - start);
        if (!file.seek(start) || file.read(block.data(), block.size()) != block.size())
            return failed(QStringLiteral("Impossible de lire le fichier"));
        // Where the line whose start is sought ends in the block: the block's end while that line
        // runs on into the blocks read before.
        qsizetype lineEnd = block.size();
        for (qsizetype i = block.size(); i-- > 0;) {
            const char byte = block[i];
            if (byte != '\r' && byte != '\n') {
                afterLineFeed = false;
                continue;
            }
            if (byte == '\r' && std::exchange(afterLineFeed, false)) {
                lineEnd = i;
                continue;
            }
            const QByteArray head = headOf(QByteArrayView(block).sliced(i + 1, lineEnd - i - 1),
                                           lineEnd == block.size() ? QByteArrayView(runningOn) : QByteArrayView(), headSize);
            if (!(std::exchange(afterLastEnd, false) && head.isEmpty()) && !onLine(head))
                return true;
            lineEnd = i;
            afterLineFeed = byte == '\n';
        }
        runningOn = headOf(QByteArrayView(block).first(lineEnd),
                           lineEnd == block.size() ? QByteArrayView(runningOn) : QByteArrayView(), headSize);
        end = start;
    }
    // The file's first line, which no line end comes before.
    if (!(afterLastEnd && runningOn.isEmpty()))
        onLine(runningOn);
    return true;
}

} // namespace LinesFromEnd
