// A document printed to a real system print queue: the test starts a CUPS scheduler of its own,
// on a private socket, with one queue whose back-end writes what it receives to a file, and the
// PDF that the program sends must arrive there. Where CUPS is not installed or its scheduler cannot
// be started here, the test says why and is skipped.

#include "controls/events.h"
#include "print/print_job.h"
#include "print/printer_list.h"
#include "testkit/sample_document.h"
#include "testkit/test_app.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The back-end of the test queue: "essai:<path>" writes the job's bytes to <path>.
const QByteArray Backend = "#!/bin/sh\n"
                           "[ $# -eq 0 ] && { echo 'direct essai \"Unknown\" \"Test\"'; exit 0; }\n"
                           "out=\"${DEVICE_URI#essai:}\"\n"
                           "if [ -n \"$6\" ]; then cat \"$6\" > \"$out\"; else cat > \"$out\"; fi\n";

bool writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.setPermissions(permissions);
}

} // namespace

class TstPrintQueue : public QObject
{
    Q_OBJECT
    TestEnvironment environment;
    // Outside the test's private folders, which the scheduler's back-end (another user) cannot
    // enter.
    QTemporaryDir m_cups{QDir::rootPath() + QStringLiteral("tmp/tambourelle-cups-XXXXXX")};
    QProcess m_scheduler;
    QString m_skip;  // why the queue could not be set up, empty when it was

private slots:
    void initTestCase();
    void cleanupTestCase();
    void documentArrivesInTheQueue();

private:
    QString setUp();
    QString path(const QString &name) const { return m_cups.path() + u'/' + name; }
};

// Sets up the scheduler and its queue; the reason when it cannot.
QString TstPrintQueue::setUp()
{
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
    const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")});
    if (cupsd.isEmpty() || lpadmin.isEmpty())
        return QStringLiteral("CUPS (cupsd, lpadmin) is not installed");
    for (const char *folder : {"etc", "spool", "cache", "log", "run", "tmp", "bin/backend", "out"})
        QDir().mkpath(path(QLatin1String(folder)));
    const auto all = QFile::Permissions(0x7777);
    QFile::setPermissions(m_cups.path(), QFile::Permissions(0x7755));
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
    if (!writeFile(path("etc/cupsd.conf"), conf, readable) || !writeFile(path("etc/cups-files.conf"), files, readable)
        || !writeFile(path("bin/backend/essai"), Backend, readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther))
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
    admin.start(lpadmin, {QStringLiteral("-p"), QStringLiteral("Essai"), QStringLiteral("-E"), QStringLiteral("-v"),
                          QStringLiteral("essai:") + path("out/job.pdf"), QStringLiteral("-m"), QStringLiteral("raw")});
    if (!admin.waitForFinished(10000) || admin.exitCode() != 0)
        return QStringLiteral("lpadmin cannot add the queue: ") + QString::fromLocal8Bit(admin.readAllStandardError());
    return {};
}

void TstPrintQueue::initTestCase()
{
    QVERIFY(m_cups.isValid());
    m_skip = setUp();
}

void TstPrintQueue::cleanupTestCase()
{
    if (m_scheduler.state() != QProcess::NotRunning) {
        m_scheduler.terminate();
        if (!m_scheduler.waitForFinished(5000))
            m_scheduler.kill();
    }
}

void TstPrintQueue::documentArrivesInTheQueue()
{
    if (!m_skip.isEmpty())
        QSKIP(qPrintable(m_skip));
    installRecording();
    const int queue = int(Printers::names().indexOf(QStringLiteral("Essai")));
    QVERIFY2(queue >= 0, qPrintable(Printers::names().join(u", ")));
    QVERIFY(!Printers::isBuiltInPdf(queue));
    Print::Setup setup;
    setup.printerIndex = QString::number(queue);
    setup.desktopFolder = environment.root();
    std::optional<Print::Model> printed;
    Events::run([&] { printed = Print::printDocument(sampleDocument(Kind::Facture, 20), setup); });
    QVERIFY(printed);
    QCOMPARE(printed->pageCount, 2);

    const QString job = path(QStringLiteral("out/job.pdf"));
    QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(job).size() > 0; }, 30000), "no job reached the queue's back-end");
    QTest::qWait(500);  // the back-end writes the job as it receives it
    QFile pdf(job);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {job, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(words.contains(QStringLiteral("FACTURE N° 2024-03-7")), qPrintable(words.left(400)));
    QVERIFY(words.contains(QStringLiteral("Ligne 20")));
}

QTEST_MAIN(TstPrintQueue)
#include "tst_print_queue.moc"
