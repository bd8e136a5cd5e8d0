#pragma once

#include <QByteArray>
#include <QString>

// The files in which the kernel describes the machine that the program runs on (/proc/cpuinfo,
// /proc/meminfo, /proc/self/mountinfo), read under a root folder: "/", the machine itself,
// unless a test gives the folder of another machine's files, so that what it checks is the same
// on every machine that runs it.
namespace MachineFiles {

// The root under which the files are read, ending with '/'.
QString root();
void setRoot(const QString &folder);

// The bytes of the file at that path under the root ("proc/cpuinfo"); none when it cannot be
// read.
QByteArray read(const QString &path);

} // namespace MachineFiles
