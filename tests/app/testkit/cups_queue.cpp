#include "cups_queue.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The back-end of the test queue: "essai:<path>" writes the job's bytes to <path>.
const QByteArray Backend = "#!/bin/sh\n"
                           "[ $# -eq 0 ] && { echo 'direct essai \"Unknown\" \"Test\"'; exit 0; }\n"
                           "out=\"${DEVICE_URI#essai:}\"\n"
                           "if [ -n \"$6\" ]; then cat \"$6\" > \"$out\"; else cat > \"$out\"; fi\n";

bool writeWithMode(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.setPermissions(permissions);
}

} // namespace

CupsQueue::CupsQueue() : m_folder(QDir::rootPath() + QStringLiteral("tmp/tambourelle-cups-XXXXXX")) {}

CupsQueue::~CupsQueue()
{
    if (m_scheduler.state() != QProcess::NotRunning) {
        m_scheduler.terminate();
        if (!m_scheduler.waitForFinished(5000))
            m_scheduler.kill();
    }
}

QString CupsQueue::start(const QString &name)
{
    if (!m_folder.isValid())
        return QStringLiteral("no folder for the scheduler");
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
    const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")});
    if (cupsd.isEmpty() || lpadmin.isEmpty())
        return QStringLiteral("CUPS (cupsd, lpadmin) is not installed");
    for (const char *folder : {"etc", "spool", "cache", "log", "run", "tmp", "bin/backend", "out"})
        QDir().mkpath(path(QLatin1String(folder)));
    const auto all = QFile::Permissions(0x7777);
    QFile::setPermissions(m_folder.path(), QFile::Permissions(0x7755));
    QFile::setPermissions(path(QStringLiteral("out")), all);  // the back-end runs as the scheduler's user
    const QString socket = path(QStringLiteral("cups.sock"));
    const QByteArray conf = "Listen " + socket.toUtf8() + "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n";
    const QByteArray files = "ServerRoot " + path("etc").toUtf8() + "\nRequestRoot " + path("spool").toUtf8()
                             + "\nCacheDir " + path("cache").toUtf8() + "\nStateDir " + path("run").toUtf8()
                             + "\nTempDir " + path("tmp").toUtf8() + "\nErrorLog " + path("log/error_log").toUtf8()
                             + "\nAccessLog " + path("log/access_log").toUtf8() + "\nPageLog "
                             + path("log/page_log").toUtf8() + "\nServerBin " + path("bin").toUtf8()
                             + "\nDataDir /usr/share/cups\nSandboxing Relaxed\n";
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (!writeWithMode(path("etc/cupsd.conf"), conf, readable) || !writeWithMode(path("etc/cups-files.conf"), files, readable)
        || !writeWithMode(path("bin/backend/essai"), Backend, readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther))
        return QStringLiteral("the scheduler's files cannot be written");
    // The scheduler starts its back-ends through its own helper programs.
    if (!QFile::link(QStringLiteral("/usr/lib/cups/daemon"), path("bin/daemon")))
        return QStringLiteral("the scheduler's helper programs cannot be linked");

    m_scheduler.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), path("etc/cupsd.conf"), QStringLiteral("-s"),
                              path("etc/cups-files.conf")});
    if (!m_scheduler.waitForStarted(5000))
        return QStringLiteral("cupsd does not start: ") + m_scheduler.errorString();
    if (!QTest::qWaitFor([&] { return QFile::exists(socket) || m_scheduler.state() == QProcess::NotRunning; }, 10000)
        || m_scheduler.state() == QProcess::NotRunning)
        return QStringLiteral("cupsd ended at once (it needs to run as root here): ")
               + QString::fromLocal8Bit(m_scheduler.readAllStandardError());
    // Every CUPS client of this process and of its children talks to this scheduler.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    QProcess admin;
    admin.start(lpadmin, {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                          QStringLiteral("essai:") + path("out/job.pdf"), QStringLiteral("-m"), QStringLiteral("raw")});
    if (!admin.waitForFinished(10000) || admin.exitCode() != 0)
        return QStringLiteral("lpadmin cannot add the queue: ") + QString::fromLocal8Bit(admin.readAllStandardError());
    return {};
}
