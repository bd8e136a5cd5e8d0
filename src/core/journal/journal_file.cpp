/*
 * Finds the journal under the program folder, turns an entry block into bytes and appends them.
 * appendEntry first checks that the file exists, then that it may be written, before anything is
 * appended, so a refusal leaves the journal untouched.
 */
#include "core/journal/journal_file.h"

#include "core/program_error.h"
#include "core/text/cp1252.h"
#include "core/text/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace Journal {

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

} // namespace

QString GetPathJournal(const QString &programFolder)
{
    // programFolder must end with '/' because the parts are joined bare; a folder named
    // Journal.txt gives an empty path.
    const QString path = programFolder + QStringLiteral("Syst/Data/") + FileName;
    return QFileInfo(path).isFile() ? path : QString();
}

QByteArray entryBytes(const QStringList &block)
{
    QByteArray bytes;
    for (const QString &line : block) {
        bytes.append(Cp1252::encode(line));
        bytes.append(LineEnd);
    }
    return bytes;
}

void checkWritable(const QString &path)
{
    if (!TextFile::markedReadOnly(path)) {
        // Opened for appending and closed at once: nothing is written.
        QFile file(path);
        // ExistingOnly keeps this check from creating a missing file; QFile closes it when it
        // leaves scope.
        if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
            return;
    }
    throw ProgramError(QStringLiteral("Impossible de créer le fichier « %1 » : le fichier est en lecture seule").arg(path));
}

bool appendEntry(const QString &path, const QStringList &block)
{
    if (!QFileInfo(path).isFile())
        return false;
    checkWritable(path);
    QString error;
    if (!TextFile::appendBytes(path, entryBytes(block), &error))
        throw ProgramError(error);
    return true;
}

qint64 TailleFichier(const QString &path)
{
    const QFileInfo file(path);
    return file.isFile() ? file.size() : 0;
}

} // namespace Journal
