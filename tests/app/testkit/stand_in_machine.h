#pragma once

#include <QString>
#include <QTemporaryDir>

// The files of a machine of tests/fixtures/machines, copied into a folder of their own, whose
// mount table also names `mountPoint` (an existing folder) as the mount point of a disk, written
// as the kernel writes it (a blank as "\040"). The program reads its machine there for as long as
// the stand-in lives, then the machine that it read before.
class StandInMachine
{
public:
    StandInMachine(const QString &machine, const QString &mountPoint);
    ~StandInMachine();

    StandInMachine(const StandInMachine &) = delete;
    StandInMachine &operator=(const StandInMachine &) = delete;

private:
    QTemporaryDir m_root;
    QString m_before;
};
