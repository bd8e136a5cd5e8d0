#include "core/text/marked_append.h"

#include "core/text/file_tail.h"
#include "core/text/mark_file.h"
#include "core/text/text_file.h"

#include <QFileInfo>

#include <optional>

namespace MarkedAppend {

namespace {

// The mark: the file's size before the append on a line of its own, then the line appended.
struct Mark
{
    qint64 size = 0;
    QByteArray line;
};

QByteArray markText(const Mark &mark)
{
    return QByteArray::number(mark.size) + "\r\n" + mark.line;
}

// Whether the bytes are one line ended by CR LF, and nothing more.
bool isOneLine(QByteArrayView bytes)
{
    return bytes.size() > 2 && bytes.endsWith("\r\n") && !bytes.chopped(2).contains('\r') && !bytes.chopped(2).contains('\n');
}

// The mark that an append writes, or nothing when the text holds anything else: a size that is
// not negative, then one line ended by CR LF.
std::optional<Mark> markIn(const QByteArray &text)
{
    const qsizetype end = text.indexOf("\r\n");
    if (end < 0)
        return std::nullopt;
    bool sized = false;
    const Mark mark{text.left(end).toLongLong(&sized), text.mid(end + 2)};
    if (!sized || mark.size < 0 || !isOneLine(mark.line))
        return std::nullopt;
    return mark;
}

} // namespace

Resolution resolve(const QString &markPath, const QString &path, const Tell &tell)
{
    Resolution resolution;
    const std::optional<QByteArray> bytes = MarkFile::bytesToJudge(markPath, resolution, tell);
    if (!bytes)
        return resolution;
    // Every failure from here leaves the mark where it is.
    resolution.outcome = Outcome::Failed;
    const std::optional<Mark> mark = markIn(*bytes);
    if (!mark)
        return MarkFile::setAsideAndTell(markPath, resolution, true, tell);
    resolution.line = mark->line;
    // The line, and no other: its own bytes as the start, and no more.
    FileTail::OneLine line(mark->line.chopped(2), mark->line.size() - 2);
    const std::optional<FileTail::Found> tail = FileTail::after(path, mark->size, line, &resolution.error);
    if (!tail) {
        resolution.unreadable = path;
        return resolution;
    }
    switch (*tail) {
    case FileTail::Found::Part:
        if (!TextFile::cutBack(path, mark->size, &resolution.error))
            return resolution;
        [[fallthrough]];
    case FileTail::Found::Nothing:
        resolution.outcome = Outcome::TakenBack;
        // Told before the mark goes: a death meanwhile leaves the mark, and the next resolution
        // takes back nothing more and tells it again.
        if (tell)
            tell(resolution);
        break;
    case FileTail::Found::Whole:
        resolution.outcome = Outcome::Kept;
        break;
    case FileTail::Found::Other:
        return MarkFile::setAsideAndTell(markPath, resolution, false, tell);
    }
    if (!TextFile::remove(markPath, &resolution.error))
        resolution.outcome = Outcome::Failed;
    return resolution;
}

Appended append(const QString &markPath, const QString &path, const QByteArray &line)
{
    Appended appended;
    if (const Resolution pending = resolve(markPath, path); pending.pending()) {
        appended.error = pending.error;
        return appended;
    }
    const QFileInfo file(path);
    // A file that is not there is refused by the append itself: there is nothing to mark.
    if (!file.isFile()) {
        appended.written = TextFile::appendBytes(path, line, &appended.error);
        return appended;
    }
    if (!TextFile::saveBytes(markPath, markText({file.size(), line}), &appended.error))
        return appended;
    if (!TextFile::appendBytes(path, line, &appended.error)) {
        // The append takes back what it wrote; the mark makes sure of it.
        if (const Resolution undone = resolve(markPath, path); undone.pending())
            appended.error += QStringLiteral("\r\n\r\n") + undone.error;
        return appended;
    }
    // The line is whole in the file and flushed to disk. A mark that cannot be removed stays, and
    // the next resolution finds the line kept.
    appended.written = true;
    TextFile::remove(markPath, &appended.error);
    return appended;
}

} // namespace MarkedAppend
