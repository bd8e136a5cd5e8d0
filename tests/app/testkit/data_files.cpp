/*
 * Snapshots the data folder's plain files, hidden ones included, by name, so tests can compare it
 * before and after a run; withoutBackups drops the two settings backups that every start rewrites.
 */
#include "testkit/data_files.h"

#include "file_bytes.h"

#include <QCryptographicHash>
#include <QDir>

DataFiles dataFiles(const TestApp &app)
{
    DataFiles files;
    const QDir folder(app.dataPath(QString()));
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        // A file of exactly 1048576 bytes is still kept whole; a larger one becomes "SHA-256 "
        // followed by the hex digest of its bytes.
        if (file.size() <= 1024 * 1024) {
            files.insert(file.fileName(), readAll(file.filePath()));
            continue;
        }
        QFile bytes(file.filePath());
        QCryptographicHash digest(QCryptographicHash::Sha256);
        if (!bytes.open(QIODevice::ReadOnly) || !digest.addData(&bytes))
            qFatal("cannot read %s", qPrintable(file.filePath()));
        files.insert(file.fileName(), "SHA-256 " + digest.result().toHex());
    }
    return files;
}

DataFiles withoutBackups(DataFiles files)
{
    files.remove(QStringLiteral("SaveParam1.tbq"));
    files.remove(QStringLiteral("SaveParam2.tbq"));
    return files;
}
