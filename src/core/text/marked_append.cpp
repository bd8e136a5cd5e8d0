#include "core/text/marked_append.h"

#include "core/text/text_file.h"
#include "core/text/write_steps.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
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

bool removeMark(const QString &markPath, QString *error)
{
    QFile file(markPath);
    if (!file.remove()) {
        setError(error, QStringLiteral("Impossible de supprimer le fichier « %1 » : %2").arg(markPath, file.errorString()));
        return false;
    }
    WriteSteps::reached(WriteSteps::Step::Removed, markPath);
    return true;
}

// What the file holds after the size that the mark noted, read no further than the append reaches.
enum class Tail {
    Nothing,   // nothing after the size
    Whole,     // the whole append
    Part,      // its beginning only: the rest never reached the file
    Other,     // bytes that the append did not write, or fewer bytes than the size: changed since
    Unreadable,
};

Tail tailOf(const QString &path, const Mark &mark, QString *error)
{
    QFile file(path);
    const auto unreadable = [&](const QString &what) {
        setError(error, QStringLiteral("%1 « %2 » : %3").arg(what, path, file.errorString()));
        return Tail::Unreadable;
    };
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(QStringLiteral("Impossible d'ouvrir le fichier"));
    if (file.size() < mark.size)
        return Tail::Other;
    if (file.size() == mark.size)
        return Tail::Nothing;
    QByteArray expected = mark.bytes;
    if (mark.size > 0) {
        char last = 0;
        if (!file.seek(mark.size - 1) || !file.getChar(&last))
            return unreadable(QStringLiteral("Impossible de lire le fichier"));
        // The append ended the file's last line first when it lacked its end.
        expected.prepend(TextFile::lineEndAfter(last));
    }
    const QByteArray tail = file.read(std::min(file.size() - mark.size, qint64(expected.size())));
    if (file.error() != QFileDevice::NoError)
        return unreadable(QStringLiteral("Impossible de lire le fichier"));
    if (tail == expected)
        return Tail::Whole;
    return expected.startsWith(tail) ? Tail::Part : Tail::Other;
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
        resolution.outcome = removeMark(markPath, &resolution.error) ? Outcome::None : Outcome::Failed;
        return resolution;
    }
    switch (tailOf(path, *mark, &resolution.error)) {
    case Tail::Unreadable:
        resolution.unreadable = path;
        return resolution;
    case Tail::Part:
        if (!TextFile::cutBack(path, mark->size, &resolution.error))
            return resolution;
        [[fallthrough]];
    case Tail::Nothing:
        resolution.outcome = Outcome::TakenBack;
        break;
    case Tail::Whole:
    case Tail::Other:
        resolution.outcome = Outcome::Kept;
        break;
    }
    if (!removeMark(markPath, &resolution.error))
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
    removeMark(markPath, nullptr);
    return true;
}

} // namespace MarkedAppend
