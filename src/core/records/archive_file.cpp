#include "core/records/archive_file.h"

#include "core/text/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The file's own marks (its mode), not whether this user may write it: root may write anything.
constexpr QFileDevice::Permissions AnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("Impossible d'écrire dans le fichier « %1 » : %2").arg(path, reason);
}

// What the file needs before a new line: nothing when it is empty or its last line is ended.
std::optional<QString> lineEndBefore(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = failure(path, file.errorString());
        return std::nullopt;
    }
    if (file.size() == 0)
        return QString();
    char last = 0;
    if (!file.seek(file.size() - 1) || !file.getChar(&last)) {
        if (error)
            *error = failure(path, file.errorString());
        return std::nullopt;
    }
    if (last == '\n')
        return QString();
    return last == '\r' ? QStringLiteral("\n") : QStringLiteral("\r\n");
}

} // namespace

namespace ArchiveFile {

Status check(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {Access::Missing, QString()};
    if (info.isFile() && !(info.permissions() & AnyWrite))
        return {Access::ReadOnly, failure(path, QStringLiteral("le fichier est en lecture seule"))};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        return {Access::ReadOnly, failure(path, file.errorString())};
    return {Access::Writable, QString()};
}

bool append(const QString &path, const QString &record, QString *error)
{
    const std::optional<QString> before = lineEndBefore(path, error);
    if (!before)
        return false;
    return TextFile::append(path, *before + record + QStringLiteral("\r\n"), error);
}

} // namespace ArchiveFile
