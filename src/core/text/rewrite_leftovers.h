#pragma once

#include <QString>
#include <QStringList>

// What a rewrite (TextFile::saveBytes, through QSaveFile) leaves behind when the program dies
// between its temporary file and the rename: beside the file, that temporary file, named after it
// by Qt as the file's name, a dot and six ASCII letters (Data.ini.uUYZDY).
namespace RewriteLeftovers {

// Removes from `folder` the leftovers of the files named `fileNames` (plain files only), and
// nothing else: not its other files, not its subfolders. A leftover that cannot be removed stays
// for a later call: nothing ever reads it.
void remove(const QString &folder, const QStringList &fileNames);

} // namespace RewriteLeftovers
