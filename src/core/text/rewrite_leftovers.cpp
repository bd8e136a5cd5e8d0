/*
 * Deletes from a folder the plain files, links excepted, whose name is one of the given names
 * followed by a dot and six ASCII letters, such as Data.tbq.AbCdEf.
 */
#include "core/text/rewrite_leftovers.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace RewriteLeftovers {

namespace {

constexpr qsizetype PlaceholderLength = 6;

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Whether `name` is the name of a leftover of the file named `fileName`.
bool isLeftoverOf(QStringView name, QStringView fileName)
{
    // For "Clients.dat" (11 characters) only an 18-character name can match, and the prefix is
    // compared with case.
    if (name.size() != fileName.size() + 1 + PlaceholderLength || !name.startsWith(fileName)
        || name[fileName.size()] != u'.')
        return false;
    const QStringView placeholder = name.last(PlaceholderLength);
    return std::all_of(placeholder.begin(), placeholder.end(), isAsciiLetter);
}

} // namespace

void remove(const QString &folder, const QStringList &fileNames)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted)) {
        if (std::any_of(fileNames.begin(), fileNames.end(), [&](const QString &fileName) { return isLeftoverOf(name, fileName); }))
            QFile::remove(dir.filePath(name));
    }
}

} // namespace RewriteLeftovers
