#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A CUPS scheduler of the test's own, on a private socket, with queues whose back-end writes each
// job it receives to a file of the queue's own. Every CUPS client of the test process (and of its
// children) talks to it once it runs. Where CUPS is not installed or its scheduler cannot be
// started here, start() says why.
class CupsQueue
{
public:
    CupsQueue();
    ~CupsQueue();

    // Starts the scheduler, with the queue `name` when a name is given: an empty text once it
    // runs, else the reason.
    QString start(const QString &name = QString());
    // Adds the queue `name`, described by the PPD `ppd`; without one it is a raw queue, whose
    // page Qt gives its default margins. An empty text once added, else the reason.
    QString add(const QString &name, const QByteArray &ppd = QByteArray());
    QString remove(const QString &name);
    // Makes `name` the system's default printer.
    QString makeDefault(const QString &name);
    // Where the back-end of the queue `name` writes the job it receives.
    QString jobFile(const QString &name) const { return path(QStringLiteral("out/%1.pdf").arg(name)); }
    // The jobs that the queue `name` has received, or only those that its back-end has finished
    // writing, as the scheduler lists them.
    enum class Jobs { Received, Finished };
    QStringList jobs(const QString &name, Jobs which = Jobs::Received) const;

    // A PPD of a printer of A4 and US Letter paper, `paper` ("A4" or "Letter") by default, whose
    // printable area on A4 spans `left` to `right` points across, the other margins being as wide
    // as the left one; its jobs reach the back-end as the PDF files that they are.
    static QByteArray ppd(int left, int right, const QByteArray &paper = "A4");

private:
    QString path(const QString &name) const { return m_folder.path() + u'/' + name; }
    // Runs an administration tool of CUPS: an empty text when it succeeded, else the reason.
    QString admin(const QString &tool, const QStringList &arguments) const;

    // Outside the test's private folders, which the scheduler's back-end (another user) cannot
    // enter.
    QTemporaryDir m_folder;
    QProcess m_scheduler;
};
