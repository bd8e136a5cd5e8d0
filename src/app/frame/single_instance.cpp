#include "frame/single_instance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

namespace SingleInstance {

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

    auto candidate = std::make_unique<QLockFile>(folder + QStringLiteral("/MonMtx.lock"));
    candidate->setStaleLockTime(0);
    if (candidate->tryLock(0)) {
        lock = std::move(candidate);
        return Acquired;
    }
    return candidate->error() == QLockFile::LockFailedError ? HeldByAnother : Failed;
}

} // namespace SingleInstance
