// One instance of the program at a time.

#include "testkit/test_app.h"

#include "frame/single_instance.h"

#include <QDirIterator>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>

#include <optional>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// Every file of a folder with its bytes.
QMap<QString, QByteArray> contents(const QString &folder)
{
    QMap<QString, QByteArray> result;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        result.insert(it.filePath(), file.readAll());
    }
    return result;
}

// The real program, started from a copy of the data folder of `app` with its executable beside it.
class RunningProgram
{
public:
    explicit RunningProgram(const TestApp &app)
    {
        const QString executable = app.programFolder() + QStringLiteral("/tambourelle");
        QFile::copy(QStringLiteral(TAMBOURELLE_BINARY), executable);
        m_process.setProgram(executable);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
    }
    ~RunningProgram()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

// While alive, neither the runtime folder nor Qt's own fallback can be used.
class NoRuntimeFolder
{
public:
    explicit NoRuntimeFolder(const QString &root) : m_runtime(qgetenv("XDG_RUNTIME_DIR"))
    {
        const QString blocker = root + QStringLiteral("/not-a-folder");
        QFile(blocker).open(QIODevice::WriteOnly);
        qputenv("XDG_RUNTIME_DIR", blocker.toLocal8Bit());
        // Qt names its fallback after the user's account name, whatever USER says.
        const passwd *account = getpwuid(geteuid());
        m_qtFallback = QDir::tempPath() + QStringLiteral("/runtime-") + QString::fromLocal8Bit(account ? account->pw_name : "");
        QFile(m_qtFallback).open(QIODevice::WriteOnly);
    }
    ~NoRuntimeFolder()
    {
        QFile::remove(m_qtFallback);
        qputenv("XDG_RUNTIME_DIR", m_runtime);
    }
    bool isActive() const { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty(); }

private:
    QByteArray m_runtime;
    QString m_qtFallback;
};

// The name of this program as a lock file of its own records it.
QString recordedProgramName(const QString &folder)
{
    QLockFile probe(folder + QStringLiteral("/probe.lock"));
    QString name;
    if (!probe.tryLock(0) || !probe.getLockInfo(nullptr, nullptr, &name))
        qFatal("cannot write a lock file in %s", qPrintable(folder));
    return name;
}

// Sets the file's (or folder's) times an hour back: what a crash long ago left behind.
void makeOld(const QString &path)
{
    timeval times[2];
    gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    if (utimes(QFile::encodeName(path).constData(), times) != 0)
        qFatal("cannot set the times of %s", qPrintable(path));
}

// A live process that holds the file open under an exclusive lock, as a start does from the
// instant it has created its lock file.
class HeldOpen
{
public:
    explicit HeldOpen(const QString &path) : m_fd(open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        if (m_fd < 0 || flock(m_fd, LOCK_EX | LOCK_NB) != 0)
            qFatal("cannot hold %s", qPrintable(path));
    }
    ~HeldOpen() { close(m_fd); }

private:
    int m_fd;
};

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void refusedWhileTheLockIsHeld();
    void refusedWhileAnotherProgramRunsThenAcceptedWhenItWasKilled();
    void secondProgramEndsAtOnceAndTouchesNothing();
    void lockFallsBackToTheTemporaryFolder();
    void lockThatCannotBeMadeGivesTheMutexError();
    void lockIsReleasedWhenTheWindowIsDestroyed();
    void lockFileFoundAtStart_data();
    void lockFileFoundAtStart();
};

void TestSingleInstance::refusedWhileTheLockIsHeld()
{
    QLockFile held(SingleInstance::lockFolder() + QStringLiteral("/MonMtx.lock"));
    QVERIFY(held.tryLock(0));
    TestApp app;
    const auto before = contents(app.programFolder());
    QVERIFY(!app.start());
    QVERIFY(!MainForm);
    QCOMPARE(app.seam().tones.size(), 1);
    QCOMPARE(app.seam().tones.first().hertz, 600);
    QCOMPARE(app.seam().tones.first().milliseconds, 500);
    QVERIFY(app.seam().messages.isEmpty());
    QCOMPARE(contents(app.programFolder()), before);
}

void TestSingleInstance::refusedWhileAnotherProgramRunsThenAcceptedWhenItWasKilled()
{
    TestApp first;
    RunningProgram running(first);
    QVERIFY(running.process().waitForStarted());
    // Its start is over once it has appended its settings backup.
    QTRY_VERIFY_WITH_TIMEOUT(!first.readData(QStringLiteral("SaveParam1.tbq")).isEmpty(), 20000);

    TestApp second;
    QVERIFY(!second.start());
    QCOMPARE(second.seam().tones.size(), 1);
    QVERIFY(second.readData(QStringLiteral("SaveParam1.tbq")).isEmpty());

    running.process().kill();
    QVERIFY(running.process().waitForFinished());
    TestApp third;
    QVERIFY(third.start());
    QVERIFY(third.seam().tones.isEmpty());
    QVERIFY(!third.readData(QStringLiteral("SaveParam1.tbq")).isEmpty());
}

void TestSingleInstance::secondProgramEndsAtOnceAndTouchesNothing()
{
    TestApp first;
    QVERIFY(first.start());
    TestApp other;
    const auto before = contents(other.programFolder());
    RunningProgram second(other);
    QVERIFY(second.process().waitForFinished(10000));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QVERIFY(contents(other.programFolder()).size() == before.size() + 1);  // the executable copied in
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(contents(other.programFolder()).value(it.key()), it.value());
}

void TestSingleInstance::lockFallsBackToTheTemporaryFolder()
{
    const NoRuntimeFolder blocked(environment.root());
    if (!blocked.isActive())
        QSKIP("Qt found a runtime folder of its own");
    const QString expected = QDir::tempPath() + QStringLiteral("/tambourelle-") + QString::number(getuid());
    QCOMPARE(SingleInstance::lockFolder(), expected);

    TestApp app;
    QVERIFY(app.start());
    QVERIFY(QFile::exists(expected + QStringLiteral("/MonMtx.lock")));
    // A private folder: nobody but its owner may enter it.
    const QFileDevice::Permissions permissions = QFile::permissions(expected);
    QVERIFY(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)));
    app.destroy();
    QDir(expected).removeRecursively();
}

void TestSingleInstance::lockThatCannotBeMadeGivesTheMutexError()
{
    const NoRuntimeFolder blocked(environment.root());
    if (!blocked.isActive())
        QSKIP("Qt found a runtime folder of its own");
    const QString fallback = QDir::tempPath() + QStringLiteral("/tambourelle-") + QString::number(getuid());
    QDir(fallback).removeRecursively();
    QFile(fallback).open(QIODevice::WriteOnly);  // a file where the folder should be

    TestApp app;
    const auto before = contents(app.programFolder());
    QVERIFY(!app.start());
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.seam().messages.first().caption, QStringLiteral("Tambourelle"));
    QCOMPARE(app.seam().messages.first().text, QStringLiteral("Erreur de Mutex"));
    QCOMPARE(app.seam().messages.first().buttons, Ui::Buttons(Ui::Button::Ok));
    QVERIFY(app.seam().tones.isEmpty());
    QCOMPARE(contents(app.programFolder()), before);
    QFile::remove(fallback);
}

void TestSingleInstance::lockIsReleasedWhenTheWindowIsDestroyed()
{
    TestApp app;
    QVERIFY(app.start());
    QLockFile other(SingleInstance::lockFolder() + QStringLiteral("/MonMtx.lock"));
    QVERIFY(!other.tryLock(0));
    app.closeWithEscape();
    QVERIFY(other.tryLock(0));
}

// Only a lock naming a live process of this program on this host, or one that a live process
// holds, means another instance; any other lock file is taken over; a lock file that cannot be
// replaced gives the mutex error.
void TestSingleInstance::lockFileFoundAtStart_data()
{
    QTest::addColumn<QString>("found");     // "bytes", "folder", or the process the lock names
    QTest::addColumn<QByteArray>("bytes");  // the file, when found as bytes
    QTest::addColumn<QString>("program");   // the program the lock records; "" this program
    QTest::addColumn<QString>("host");      // the host the lock records; "" this host
    QTest::addColumn<bool>("held");         // a live process holds the file under its lock
    QTest::addColumn<bool>("fresh");        // changed just now rather than an hour ago
    QTest::addColumn<QString>("outcome");   // "starts", "beep" or the message

    const QString starts = QStringLiteral("starts"), beep = QStringLiteral("beep");
    QTest::newRow("empty") << "bytes" << QByteArray() << "" << "" << false << false << starts;
    QTest::newRow("garbage") << "bytes" << QByteArrayLiteral("\xff\x00MonMtx\n\n") << "" << "" << false << false << starts;
    QTest::newRow("empty, just written") << "bytes" << QByteArray() << "" << "" << false << true << starts;
    QTest::newRow("empty, held by a live process") << "bytes" << QByteArray() << "" << "" << true << false << beep;
    // QLockFile's own check: the process is gone, or its number now runs a program other than
    // the one the lock records.
    QTest::newRow("dead process") << "dead" << QByteArray() << "" << "" << false << false << starts;
    QTest::newRow("live process of another program, recorded as this one")
        << "sleep" << QByteArray() << "" << "" << false << false << starts;
    QTest::newRow("live process of another program, recorded as that one")
        << "sleep" << QByteArray() << "sleep" << "" << false << false << starts;
    QTest::newRow("live process of this program on another host")
        << "this" << QByteArray() << "" << "ailleurs" << false << false << starts;
    QTest::newRow("live process of this program") << "this" << QByteArray() << "" << "" << false << false << beep;
    QTest::newRow("a folder in its place") << "folder" << QByteArray() << "" << "" << false << false << "Erreur de Mutex";
}

void TestSingleInstance::lockFileFoundAtStart()
{
    QFETCH(QString, found);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, program);
    QFETCH(QString, host);
    QFETCH(bool, held);
    QFETCH(bool, fresh);
    QFETCH(QString, outcome);

    const QString path = SingleInstance::lockFolder() + QStringLiteral("/MonMtx.lock");
    QProcess other;
    const auto cleanUp = qScopeGuard([&] {
        other.kill();
        other.waitForFinished();
        QFile::remove(path);
        QDir(path).removeRecursively();
    });
    if (found == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        qint64 pid = QCoreApplication::applicationPid();
        if (found != u"bytes" && found != u"this") {
            other.start(found == u"sleep" ? QStringLiteral("sleep") : QStringLiteral("true"), {QStringLiteral("30")});
            QVERIFY(other.waitForStarted());
            pid = other.processId();
            if (found == u"dead")
                QVERIFY(other.waitForFinished());
        }
        if (found != u"bytes") {
            bytes = QByteArray::number(pid) + '\n'
                    + (program.isEmpty() ? recordedProgramName(environment.root()) : program).toUtf8() + '\n'
                    + (host.isEmpty() ? QSysInfo::machineHostName() : host).toUtf8() + '\n';
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    if (!fresh)
        makeOld(path);
    std::optional<HeldOpen> holder;
    if (held)
        holder.emplace(path);

    TestApp app;
    const bool started = app.start();
    if (outcome == u"starts") {
        QVERIFY(started);
        QVERIFY(app.seam().tones.isEmpty());
        QLockFile lock(path);
        qint64 owner = 0;
        QVERIFY(lock.getLockInfo(&owner, nullptr, nullptr));
        QCOMPARE(owner, QCoreApplication::applicationPid());
    } else if (outcome == u"beep") {
        QVERIFY(!started);
        QCOMPARE(app.seam().tones.size(), 1);
        QCOMPARE(app.seam().tones.first().hertz, 600);
        QVERIFY(app.seam().messages.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    } else {
        QVERIFY(!started);
        QVERIFY(app.seam().tones.isEmpty());
        QCOMPARE(app.seam().messages.size(), 1);
        QCOMPARE(app.seam().messages.first().text, outcome);
    }
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
