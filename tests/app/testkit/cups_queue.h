#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A CUPS scheduler of the test's own, on a private socket, with one queue whose back-end writes
// each job it receives to a file. Every CUPS client of the test process (and of its children)
// talks to it once it runs. Where CUPS is not installed or its scheduler cannot be started here,
// start() says why.
class CupsQueue
{
public:
    CupsQueue();
    ~CupsQueue();

    // Starts the scheduler with the queue `name`: an empty text once it runs, else the reason.
    QString start(const QString &name);
    // Where the queue's back-end writes the job it receives.
    QString jobFile() const { return path(QStringLiteral("out/job.pdf")); }

private:
    QString path(const QString &name) const { return m_folder.path() + u'/' + name; }

    // Outside the test's private folders, which the scheduler's back-end (another user) cannot
    // enter.
    QTemporaryDir m_folder;
    QProcess m_scheduler;
};
