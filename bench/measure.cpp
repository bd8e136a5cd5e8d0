/*
 * Out-of-line helpers for the benchmarks: a whole-file read and a flushed append that serve as
 * baselines, the process's peak memory, the launch of a start-up probe with its output parsed, and
 * a copy of a folder tree. Failures end the process with qFatal instead of returning an error.
 */
#include "measure.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QProcess>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Measure {

QByteArray rawRead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void rawAppend(const QString &path, const QByteArray &bytes)
{
    // Without O_CREAT the file must already exist. fdatasync makes the timing include the bytes
    // reaching disk.
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND);
    if (file < 0 || ::write(file, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::fdatasync(file) != 0)
        qFatal("cannot append to %s", qPrintable(path));
    ::close(file);
}

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux getrusage reports ru_maxrss in kilobytes.
    return usage.ru_maxrss;
}


StartUp startUp(const QString &probe, const QStringList &arguments, const QString &runtimeFolder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!runtimeFolder.isEmpty())
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The launch time is taken just before start(), so the probe can measure from it.
    environment.insert(QStringLiteral("BENCH_LAUNCH_NS"), QString::number(monotonicNanoseconds()));
    process.setProcessEnvironment(environment);
    process.start(probe, arguments);
    // Waits up to 120000 ms; a timeout, crash or nonzero exit aborts with the probe's error
    // output.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("the probe %s failed: %s", qPrintable(probe), process.readAllStandardError().constData());
    // Expects "milliseconds kib details" separated by spaces; missing fields become 0 or empty,
    // and only the third token reaches details.
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    return {fields.value(0).toDouble(), fields.value(1).toLong(), QString::fromUtf8(fields.value(2))};
}

void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The target path keeps the source's path relative to `from`.
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        // QFile::copy does not overwrite, so files already present under `to` are kept.
        QFile::copy(source, target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

} // namespace Measure
