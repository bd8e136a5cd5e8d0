#include "frame/single_instance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace SingleInstance {

namespace {

using namespace std::chrono_literals;

// QLockFile creates its file empty, then locks and writes it: a file changed less than this
// ago may be one that another start is still writing.
constexpr std::chrono::milliseconds WritingTime = 1s;
// How long a start waits on a lock file that another start is writing or taking over.
constexpr std::chrono::milliseconds Patience = 5s;
constexpr unsigned long PauseMs = 20;

// The lock file names a live process of this program on this host.
bool namesLiveInstance(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host, program;
    if (!lock.getLockInfo(&pid, &host, &program) || pid > INT_MAX)
        return false;
    const bool thisHost = host.isEmpty() || host == QSysInfo::machineHostName();
    const bool thisProgram = program == QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const bool alive = ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
    return thisHost && thisProgram && alive;
}

bool changedLately(const QString &path)
{
    const QDateTime changed = QFileInfo(path).lastModified();
    return changed.isValid() && std::chrono::milliseconds(qAbs(changed.msecsTo(QDateTime::currentDateTime()))) < WritingTime;
}

enum class Removal { Removed, Held, Failed };

// Removes the lock file unless a live process holds it open under its lock, as QLockFile does
// from the instant it has created the file.
Removal removeUnlessHeld(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Removal::Removed : Removal::Failed;
    Removal result = Removal::Removed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        result = errno == EWOULDBLOCK ? Removal::Held : Removal::Failed;
    else if (::unlink(name.constData()) != 0 && errno != ENOENT)
        result = Removal::Failed;
    ::close(fd);
    return result;
}

} // namespace

QString lockFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime;
    return QDir::tempPath() + QStringLiteral("/tambourelle-") + QString::number(getuid());
}

Result acquire(std::unique_ptr<QLockFile> &lock)
{
    const QString folder = lockFolder();
    if (!QDir().mkpath(folder))
        return Failed;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QString path = folder + QStringLiteral("/MonMtx.lock");
    auto candidate = std::make_unique<QLockFile>(path);
    // No lock grows stale with age: the program holds it for the whole run.
    candidate->setStaleLockTime(0);
    const QDeadlineTimer patience(Patience);
    while (!candidate->tryLock(0)) {
        if (candidate->error() != QLockFile::LockFailedError)
            return Failed;
        if (patience.hasExpired())
            return HeldByAnother;
        // One start at a time judges and removes the lock file, under the guard that QLockFile
        // takes for the same purpose.
        QLockFile guard(path + QStringLiteral(".rmlock"));
        if (guard.tryLock(0)) {
            if (namesLiveInstance(*candidate))
                return HeldByAnother;
            if (!changedLately(path)) {
                switch (removeUnlessHeld(path)) {
                case Removal::Removed:
                    continue;
                case Removal::Held:
                    return HeldByAnother;
                case Removal::Failed:
                    return Failed;
                }
            }
        } else if (guard.error() != QLockFile::LockFailedError) {
            return Failed;
        }
        QThread::msleep(PauseMs);
    }
    lock = std::move(candidate);
    return Acquired;
}

} // namespace SingleInstance
