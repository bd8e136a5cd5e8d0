/*
 * Copies a single file, or a folder with everything under it, and checks every copied file against
 * its source. CopyFolder trims both paths, hands a lone file to CopyFile, and for a folder
 * rebuilds its tree under the target folder, copying each file through CopyFile. CopyFile writes
 * through QSaveFile, so the target name changes only on commit, and then reads both files back and
 * compares them.
 */
#include "frame/folder_copy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString cleaned(QString path)
{
    path = path.trimmed();
    // The size check keeps a lone "/" as the root: "/a/b//" becomes "/a/b".
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

bool sameBytes(const QString &a, const QString &b)
{
    QFile first(a), second(b);
    // A file that cannot be opened, or a size mismatch, counts as different.
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size())
        return false;
    while (!first.atEnd())
        if (first.read(1 << 16) != second.read(1 << 16))
            return false;
    return true;
}

bool sameFile(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    // A missing source has an empty canonical path, so two missing paths never count as the same
    // file.
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

bool CopyFile(const QString &source, const QString &target)
{
    if (sameFile(source, target))
        return true;
    if (!QDir().mkpath(QFileInfo(target).path()))
        return false;
    QFile from(source);
    QSaveFile to(target);
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly))
        return false;
    while (!from.atEnd()) {
        const QByteArray block = from.read(1 << 16);
        // An empty block before atEnd means the read failed.
        if (block.isEmpty() || to.write(block) != block.size())
            return false;
    }
    return from.error() == QFileDevice::NoError && to.commit() && sameBytes(source, target);
}

bool CopyFolder(QString source, QString target)
{
    source = cleaned(source);
    target = cleaned(target);
    const QFileInfo from(source);
    if (from.isFile())
        return CopyFile(source, target);
    if (!from.isDir())
        return false;

    // For example, source "/x/Data" and target "/y" give "/y/Data".
    const QString into = target + u'/' + from.fileName();
    if (!QDir().mkpath(into))
        return false;
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The iterator's paths start with source as given, so "/x/Data/a/b.txt" becomes
        // "/y/Data/a/b.txt".
        const QString copy = into + path.mid(source.size());
        const bool copied = it.fileInfo().isDir() ? QDir().mkpath(copy) : CopyFile(path, copy);
        // The first failure stops the walk, and whatever was already copied stays.
        if (!copied)
            return false;
    }
    return true;
}
