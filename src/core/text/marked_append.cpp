#include "core/text/marked_append.h"

#include "core/text/text_file.h"

#include <QFileInfo>

#include <optional>

namespace MarkedAppend {

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The mark: the file's size before the append on a line of its own, then the bytes appended.
struct Mark
{
    qint64 size = 0;
    QByteArray bytes;
};

QByteArray markText(const Mark &mark)
{
    return QByteArray::number(mark.size) + "\r\n" + mark.bytes;
}

std::optional<Mark> read(const QByteArray &text)
{
    const qsizetype end = text.indexOf("\r\n");
    if (end < 0)
        return std::nullopt;
    bool sized = false;
    const Mark mark{text.left(end).toLongLong(&sized), text.mid(end + 2)};
    if (!sized || mark.size < 0 || mark.bytes.isEmpty())
        return std::nullopt;
    return mark;
}

} // namespace

Resolution resolve(const QString &markPath, const QString &path)
{
    if (!QFileInfo::exists(markPath))
        return {};
    Resolution resolution{Outcome::Failed, QString(), QString()};
    const std::optional<QByteArray> text = TextFile::loadBytes(markPath, &resolution.error);
    if (!text) {
        resolution.unreadable = markPath;
        return resolution;
    }
    const std::optional<Mark> mark = read(*text);
    if (!mark) {
        resolution.outcome = TextFile::remove(markPath, &resolution.error) ? Outcome::None : Outcome::Failed;
        return resolution;
    }
    const std::optional<TextFile::Appended> tail = TextFile::appendedAfter(path, mark->size, mark->bytes, &resolution.error);
    if (!tail) {
        resolution.unreadable = path;
        return resolution;
    }
    switch (*tail) {
    case TextFile::Appended::Part:
        if (!TextFile::cutBack(path, mark->size, &resolution.error))
            return resolution;
        [[fallthrough]];
    case TextFile::Appended::Nothing:
        resolution.outcome = Outcome::TakenBack;
        break;
    case TextFile::Appended::Whole:
    case TextFile::Appended::Other:
        resolution.outcome = Outcome::Kept;
        break;
    }
    if (!TextFile::remove(markPath, &resolution.error))
        resolution.outcome = Outcome::Failed;
    return resolution;
}

bool append(const QString &markPath, const QString &path, const QByteArray &bytes, QString *error)
{
    if (const Resolution pending = resolve(markPath, path); pending.outcome == Outcome::Failed) {
        setError(error, pending.error);
        return false;
    }
    const QFileInfo file(path);
    // A file that is not there is refused by the append itself: there is nothing to mark.
    if (!file.isFile())
        return TextFile::appendBytes(path, bytes, error);
    if (!TextFile::saveBytes(markPath, markText({file.size(), bytes}), error))
        return false;
    if (!TextFile::appendBytes(path, bytes, error)) {
        // The append takes back what it wrote; the mark makes sure of it.
        const Resolution undone = resolve(markPath, path);
        if (undone.outcome == Outcome::Failed && error)
            *error += QStringLiteral("\r\n\r\n") + undone.error;
        return false;
    }
    // The bytes are whole in the file and flushed to disk. A mark that cannot be removed is
    // resolved as kept by the next resolution, which tries again and tells why it fails.
    TextFile::remove(markPath);
    return true;
}

} // namespace MarkedAppend
