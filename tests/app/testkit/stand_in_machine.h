#pragma once

#include <QString>
#include <QTemporaryDir>

// The folder of the machine `name` of tests/fixtures/machines, such as "core-i7-1260p".
QString fixtureMachine(const QString &name);

// While alive, the program reads the files of the machine `name` of tests/fixtures/machines in
// place of its machine's, then those that it read before. With a `mountPoint` (an existing
// folder), they are copied into a folder of their own whose mount table also names it as the
// mount point of a disk, written as the kernel writes it (a blank as "\040").
class StandInMachine
{
public:
    explicit StandInMachine(const QString &name, const QString &mountPoint = QString());
    ~StandInMachine();

    StandInMachine(const StandInMachine &) = delete;
    StandInMachine &operator=(const StandInMachine &) = delete;

private:
    QTemporaryDir m_root;
    QString m_before;
};
