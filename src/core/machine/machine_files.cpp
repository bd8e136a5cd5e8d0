/*
 * Keeps the root folder in a function-local static that read prefixes to each relative path;
 * setRoot adds a missing '/' so the two join with one slash.
 */
#include "core/machine/machine_files.h"

#include <QFile>

namespace MachineFiles {
namespace {

QString &rootFolder()
{
    static QString folder = QStringLiteral("/");
    return folder;
}

} // namespace

QString root()
{
    return rootFolder();
}

void setRoot(const QString &folder)
{
    rootFolder() = folder.endsWith(u'/') ? folder : folder + u'/';
}

QByteArray read(const QString &path)
{
    QFile file(root() + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace MachineFiles
