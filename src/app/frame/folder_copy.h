#pragma once

#include <QString>

// Copies the source folder, with all its content, into the target folder, where it keeps its
// own name; or, when the source is a file, writes it under the target path (creating the
// missing folders and replacing a file of that name only once the new one is complete; a file
// copied onto itself is left as it is). Every copied file is read back and compared with its
// source: true only when all are identical. Blanks around the paths and a final separator are
// ignored.
bool CopyFolder(QString source, QString target);

// Writes the source file under the target path as CopyFolder does, both paths taken exactly as
// given (a blank ending a file's name belongs to it): the missing folders are created, the copy
// takes the target's name only once complete and checked, so that a failed copy leaves an
// earlier target whole, and a file copied onto itself is left as it is.
bool CopyFile(const QString &source, const QString &target);
