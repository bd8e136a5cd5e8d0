// One instance of the program at a time.

#include "testkit/test_app.h"

#include "frame/single_instance.h"

#include <QDirIterator>
#include <QLockFile>
#include <QProcess>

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
        m_qtFallback = QDir::tempPath() + QStringLiteral("/runtime-") + qEnvironmentVariable("USER", QStringLiteral("root"));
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

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
