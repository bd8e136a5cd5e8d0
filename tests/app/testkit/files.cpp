/*
 * Writes test files whole and fakes the temporary file that an interrupted rewrite leaves beside
 * its target.
 */
#include "testkit/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString makeRewriteLeftover(const QString &path)
{
    QTemporaryFile leftover(path);
    // Kept on disk when the object goes, because the leftover must outlive this call.
    leftover.setAutoRemove(false);
    if (!leftover.open() || leftover.write("interrupted") != 11)
        qFatal("cannot leave a temporary file beside %s", qPrintable(path));
    // Asking for its name gives it one.
    return leftover.fileName();
}
