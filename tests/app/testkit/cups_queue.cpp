/*
 * Runs a private CUPS scheduler for print tests. start() builds the scheduler's tree in its own
 * folder, writes the configuration and a shell back-end, starts cupsd in the foreground and points
 * CUPS_SERVER at its socket. After that, add(), remove() and makeDefault() drive lpadmin through
 * admin(), and jobs() asks lpstat. The queue functions return an empty string on success or the
 * reason for the failure; ppd() only builds bytes.
 */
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

// False as soon as opening, the full write or the permission change fails; the later steps are
// then skipped.
bool writeWithMode(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.setPermissions(permissions);
}

} // namespace

CupsQueue::CupsQueue() : m_folder(QDir::rootPath() + QStringLiteral("tmp/tambourelle-cups-XXXXXX")) {}

// Asks a running scheduler to end, and kills it when it has not ended within 5 seconds.
CupsQueue::~CupsQueue()
{
    if (m_scheduler.state() != QProcess::NotRunning) {
        m_scheduler.terminate();
        if (!m_scheduler.waitForFinished(5000))
            m_scheduler.kill();
    }
}

// Returns an empty string when the scheduler runs and the named queue, if any, was added;
// otherwise the reason it does not.
QString CupsQueue::start(const QString &name)
{
    if (!m_folder.isValid())
        return QStringLiteral("no folder for the scheduler");
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
    const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")});
    if (cupsd.isEmpty() || lpadmin.isEmpty())
        return QStringLiteral("CUPS (cupsd, lpadmin) is not installed");
    // The scheduler's tree: configuration, spool, cache, logs, state, temporary files, back-ends,
    // and out.
    for (const char *folder : {"etc", "spool", "cache", "log", "run", "tmp", "bin/backend", "out"})
        QDir().mkpath(path(QLatin1String(folder)));
    // Qt's permission flags use one hex digit each for owner, user, group and other, so 0x7777
    // grants everything to all and 0x7755 keeps group and others from writing.
    const auto all = QFile::Permissions(0x7777);
    QFile::setPermissions(m_folder.path(), QFile::Permissions(0x7755));
    QFile::setPermissions(path(QStringLiteral("out")), all);  // the back-end runs as the scheduler's user
    const QString socket = path(QStringLiteral("cups.sock"));
    // The server listens only on a socket file inside the folder, and both its root and admin
    // locations allow every client.
    const QByteArray conf = "Listen " + socket.toUtf8() + "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n";
    // Every folder the scheduler uses lies in the tree; only DataDir stays the system one.
    const QByteArray files = "ServerRoot " + path("etc").toUtf8() + "\nRequestRoot " + path("spool").toUtf8()
                             + "\nCacheDir " + path("cache").toUtf8() + "\nStateDir " + path("run").toUtf8()
                             + "\nTempDir " + path("tmp").toUtf8() + "\nErrorLog " + path("log/error_log").toUtf8()
                             + "\nAccessLog " + path("log/access_log").toUtf8() + "\nPageLog "
                             + path("log/page_log").toUtf8() + "\nServerBin " + path("bin").toUtf8()
                             + "\nDataDir /usr/share/cups\nSandboxing Relaxed\n";
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    // The back-end is the only file made executable: the scheduler runs it from bin/backend for
    // the scheme named essai.
    if (!writeWithMode(path("etc/cupsd.conf"), conf, readable) || !writeWithMode(path("etc/cups-files.conf"), files, readable)
        || !writeWithMode(path("bin/backend/essai"), Backend, readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther))
        return QStringLiteral("the scheduler's files cannot be written");
    // The scheduler starts its back-ends through its own helper programs.
    if (!QFile::link(QStringLiteral("/usr/lib/cups/daemon"), path("bin/daemon")))
        return QStringLiteral("the scheduler's helper programs cannot be linked");

    // -f keeps cupsd in the foreground as this child process, so that the destructor's terminate()
    // reaches it; -c and -s name the two configurations.
    m_scheduler.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), path("etc/cupsd.conf"), QStringLiteral("-s"),
                              path("etc/cups-files.conf")});
    if (!m_scheduler.waitForStarted(5000))
        return QStringLiteral("cupsd does not start: ") + m_scheduler.errorString();
    // The socket file appearing means the scheduler is listening. A scheduler that has exited by
    // then, or no socket within 10 seconds, is a failure whose standard error is returned.
    if (!QTest::qWaitFor([&] { return QFile::exists(socket) || m_scheduler.state() == QProcess::NotRunning; }, 10000)
        || m_scheduler.state() == QProcess::NotRunning)
        return QStringLiteral("cupsd ended at once (it needs to run as root here): ")
               + QString::fromLocal8Bit(m_scheduler.readAllStandardError());
    // Every CUPS client of this process and of its children talks to this scheduler, whose
    // default printer is the default one.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    // With an empty name no queue is added and success is reported.
    return name.isEmpty() ? QString() : add(name);
}

// Runs an administration tool found in PATH or /usr/sbin; returns empty on success, else why it
// failed.
QString CupsQueue::admin(const QString &tool, const QStringList &arguments) const
{
    const QString program = QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/sbin")});
    if (program.isEmpty())
        return tool + QStringLiteral(" is not installed");
    QProcess process;
    process.start(program, arguments);
    // A tool that outlasts 10 seconds, crashes or exits non-zero fails, with its standard error as
    // the reason.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

QString CupsQueue::add(const QString &name, const QByteArray &ppd)
{
    // -E enables the queue and lets it accept jobs; its device is the test back-end, which writes
    // each job to jobFile(name).
    QStringList arguments{QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("essai:") + jobFile(name)};
    // Without a PPD the queue is raw; otherwise the description is first written into the folder
    // and handed over with -P.
    if (ppd.isEmpty()) {
        arguments << QStringLiteral("-m") << QStringLiteral("raw");
    } else {
        const QString description = path(name + QStringLiteral(".ppd"));
        if (!writeWithMode(description, ppd, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther))
            return QStringLiteral("the queue's PPD cannot be written");
        arguments << QStringLiteral("-P") << description;
    }
    return admin(QStringLiteral("lpadmin"), arguments);
}

QString CupsQueue::remove(const QString &name)
{
    return admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
}

QString CupsQueue::makeDefault(const QString &name)
{
    return admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
}

// Each non-empty output line of lpstat is one job; when lpstat cannot start or times out, the list
// holds whatever it printed, possibly nothing.
QStringList CupsQueue::jobs(const QString &name, Jobs which) const
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), which == Jobs::Finished ? QStringLiteral("completed") : QStringLiteral("all"),
                                            QStringLiteral("-o"), name});
    lpstat.waitForFinished(10000);
    return QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// A PostScript printer description with A4 and Letter sizes and paper as the default of each; the
// imageable area keeps a margin of `left` points on the left, top and bottom.
QByteArray CupsQueue::ppd(int left, int right, const QByteArray &paper)
{
    const auto number = [](int value) { return QByteArray::number(value); };
    // The right margin measured on A4 is kept the same on Letter: right 565 gives a margin of 30,
    // so Letter's area ends at 582.
    const int margin = 595 - right;
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n*PCFileName: \"ESSAI.PPD\"\n*Manufacturer: \"Essai\"\n*Product: \"(Essai)\"\n"
           "*ModelName: \"Essai\"\n*ShortNickName: \"Essai\"\n*NickName: \"Essai\"\n*PSVersion: \"(3010.000) 0\"\n"
           "*LanguageLevel: \"3\"\n*ColorDevice: True\n*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n"
           "*cupsVersion: 2.4\n*cupsFilter2: \"application/pdf application/pdf 0 -\"\n"
           "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: " + paper + "\n"
           "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
           "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n*CloseUI: *PageSize\n"
           "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: " + paper + "\n"
           "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
           "*PageRegion Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
           "*DefaultImageableArea: " + paper + "\n*ImageableArea A4/A4: \"" + number(left) + ' ' + number(left) + ' '
           + number(right) + ' ' + number(842 - left) + "\"\n*ImageableArea Letter/US Letter: \"" + number(left) + ' '
           + number(left) + ' ' + number(612 - margin) + ' ' + number(792 - left) + "\"\n"
           "*DefaultPaperDimension: " + paper + "\n*PaperDimension A4/A4: \"595 842\"\n"
           "*PaperDimension Letter/US Letter: \"612 792\"\n";
}
