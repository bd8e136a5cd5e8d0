/*
 * Points MachineFiles at a fixture machine's folder for the life of a StandInMachine and puts the
 * previous root back on destruction. Without a mount point the fixture folder is used as it is.
 * With one, its cpuinfo, meminfo and mount table are copied into a temporary folder, and the mount
 * table gains one ext4 entry for that point.
 */
#include "testkit/stand_in_machine.h"

#include "core/machine/machine_files.h"
#include "file_bytes.h"
#include "testkit/files.h"

#include <QFile>

namespace {

// A path as the kernel writes it in a mount table: a blank, a tab, a line end and a backslash as
// a backslash and their three octal digits.
QByteArray escaped(const QString &path)
{
    QByteArray written;
    for (const char c : QFile::encodeName(path)) {
        // Example: a blank, byte 32, is written as \040; a tab as \011, a line end as \012 and a
        // backslash as \134.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\')
            written += '\\' + QByteArray::number(int(c), 8).rightJustified(3, '0');
        else
            written += c;
    }
    return written;
}

} // namespace

QString fixtureMachine(const QString &name)
{
    return QStringLiteral(TAMBOURELLE_FIXTURES "/machines/") + name;
}

// m_before is read in the initializer, before any setRoot call, so the destructor restores
// whatever root was active before.
StandInMachine::StandInMachine(const QString &name, const QString &mountPoint) : m_before(MachineFiles::root())
{
    const QString machine = fixtureMachine(name);
    if (mountPoint.isEmpty()) {
        MachineFiles::setRoot(machine);
        return;
    }
    const QByteArray mountinfo = readAll(machine + QStringLiteral("/proc/self/mountinfo")) + "600 29 8:33 / " + escaped(mountPoint)
                                 + " rw,nosuid,nodev,relatime shared:530 - ext4 /dev/sdb1 rw,errors=remount-ro\n";
    if (!writeFile(m_root.filePath(QStringLiteral("proc/cpuinfo")), readAll(machine + QStringLiteral("/proc/cpuinfo")))
        || !writeFile(m_root.filePath(QStringLiteral("proc/meminfo")), readAll(machine + QStringLiteral("/proc/meminfo")))
        || !writeFile(m_root.filePath(QStringLiteral("proc/self/mountinfo")), mountinfo))
        qFatal("cannot lay out a stand-in machine in %s", qPrintable(m_root.path()));
    MachineFiles::setRoot(m_root.path());
}

StandInMachine::~StandInMachine()
{
    MachineFiles::setRoot(m_before);
}
