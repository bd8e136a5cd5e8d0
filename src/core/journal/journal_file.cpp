#include "core/journal/journal_file.h"

#include "core/program_error.h"
#include "core/text/cp1252.h"
#include "core/text/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace Journal {

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// A file whose write permissions are all off, or that this user cannot open for writing. A safe
// rewrite renames a new file over the old one, which the folder allows even for such a file: it
// must be refused before.
bool isReadOnly(const QString &path)
{
    constexpr QFile::Permissions Writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!(QFile::permissions(path) & Writable))
        return true;
    // Opened for appending and closed at once: nothing is written.
    QFile file(path);
    return !file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly);
}

} // namespace

QString GetPathJournal(const QString &programFolder)
{
    const QString path = programFolder + QStringLiteral("Syst/Data/Journal.txt");
    return QFileInfo(path).isFile() ? path : QString();
}

QByteArray appended(QByteArrayView journal, const QStringList &block)
{
    QByteArray bytes;
    qsizetype size = journal.size() + LineEnd.size();
    for (const QString &line : block)
        size += line.size() + LineEnd.size();
    bytes.reserve(size);
    TextFile::forEachLine(journal, [&bytes](QByteArrayView line, QByteArrayView) {
        bytes.append(line);
        bytes.append(LineEnd);
    });
    for (const QString &line : block) {
        bytes.append(Cp1252::encode(line));
        bytes.append(LineEnd);
    }
    return bytes;
}

bool appendEntry(const QString &path, const QStringList &block)
{
    if (!QFileInfo(path).isFile())
        return false;
    if (isReadOnly(path))
        throw ProgramError(QStringLiteral("Impossible de créer le fichier « %1 » : le fichier est en lecture seule").arg(path));
    QString error;
    const std::optional<QByteArray> journal = TextFile::loadBytes(path, &error);
    if (!journal || !TextFile::saveBytes(path, appended(*journal, block), &error))
        throw ProgramError(error);
    return true;
}

qint64 TailleFichier(const QString &path)
{
    const QFileInfo file(path);
    return file.isFile() ? file.size() : 0;
}

} // namespace Journal
