/*
 * Checks and appends to an archive file, and words each failure in French with the path and the
 * reason. check runs its tests in order: a missing file, then a read-only mark, then a real open
 * for appending that may not create the file. append repeats only the read-only test before it
 * hands the record, ended with CR LF, to TextFile::append.
 */
#include "core/records/archive_file.h"

#include "core/text/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("Impossible d'écrire dans le fichier « %1 » : %2").arg(path, reason);
}

QString readOnly(const QString &path)
{
    return failure(path, QStringLiteral("le fichier est en lecture seule"));
}

} // namespace

namespace ArchiveFile {

Status check(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {Access::Missing, QString()};
    if (TextFile::markedReadOnly(path))
        return {Access::ReadOnly, readOnly(path)};
    QFile file(path);
    // ExistingOnly stops the open from creating a file, and an open for appending that writes
    // nothing leaves the contents as they were.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        return {Access::ReadOnly, failure(path, file.errorString())};
    return {Access::Writable, QString()};
}

bool append(const QString &path, const QString &record, QString *error)
{
    if (TextFile::markedReadOnly(path)) {
        if (error)
            *error = readOnly(path);
        return false;
    }
    return TextFile::append(path, record + QStringLiteral("\r\n"), error);
}

} // namespace ArchiveFile
