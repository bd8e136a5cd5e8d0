#include "core/text/text_file.h"

#include "core/text/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString failure(const QString &what, const QString &path, const QString &reason)
{
    return QStringLiteral("%1 « %2 » : %3").arg(what, path, reason);
}

// Writes every byte, writing the rest again after a write that stopped short: the system tells
// why only when a write fails from its first byte (a full disk, a file-size limit), so that the
// file's error then holds its reason.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

namespace TextFile {

QString joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

std::optional<QByteArray> loadBytes(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, failure(QStringLiteral("Impossible d'ouvrir le fichier"), path, file.errorString()));
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setError(error, failure(QStringLiteral("Impossible de lire le fichier"), path, file.errorString()));
        return std::nullopt;
    }
    return bytes;
}

bool saveBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails only when the buffer is flushed at the commit
    // would go unnoticed, and the truncated file would replace the good one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setError(error, failure(QStringLiteral("Impossible de créer le fichier"), path, file.errorString()));
        return false;
    }
    if (!writeAll(file, bytes) || !file.commit()) {
        setError(error, failure(QStringLiteral("Impossible d'écrire le fichier"), path, file.errorString()));
        return false;
    }
    return true;
}

std::optional<QStringList> load(const QString &path, QString *error)
{
    const std::optional<QByteArray> bytes = loadBytes(path, error);
    if (!bytes)
        return std::nullopt;
    // Each line decoded by itself: a long file is never held twice as a whole text.
    QStringList lines;
    forEachLine(QByteArrayView(*bytes), [&lines](QByteArrayView line, QByteArrayView) { lines.append(Cp1252::decode(line)); });
    return lines;
}

bool save(const QString &path, const QStringList &lines, QString *error)
{
    // Encoded line by line: a long file is never held whole as a text as well as its bytes.
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += Cp1252::encode(line);
        bytes += "\r\n";
    }
    return saveBytes(path, bytes, error);
}

bool markedReadOnly(const QString &path)
{
    // Not WriteUser, which tells whether this user may write it: root may write anything.
    const QFileInfo info(path);
    return info.isFile() && !(info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

bool append(const QString &path, const QString &text, QString *error)
{
    QFile file(path);
    // ExistingOnly: a missing file is an error, never created here.
    // Unbuffered: a write that fails is seen here, not later when a buffer is flushed at close.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        setError(error, failure(QStringLiteral("Impossible d'ouvrir le fichier"), path, file.errorString()));
        return false;
    }
    const QByteArray bytes = Cp1252::encode(text);
    const qint64 before = file.size();
    if (!writeAll(file, bytes) || !file.flush()) {
        setError(error, failure(QStringLiteral("Impossible d'écrire dans le fichier"), path, file.errorString()));
        // No half line is left at the end of the file.
        file.resize(before);
        return false;
    }
    return true;
}

} // namespace TextFile
