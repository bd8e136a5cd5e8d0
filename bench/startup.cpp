// Start-up benchmark: the time from the launch of a process to the first paint of the program's
// main window, and the process's peak memory, beside the same figures for a bare Qt main window
// measured in the same run.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int Runs = 15;

struct Figures
{
    double milliseconds;
    long peakKiB;
};

qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

Figures runOnce(const QStringList &arguments, const QString &runtimeFolder)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("BENCH_LAUNCH_NS"), QString::number(monotonicNanoseconds()));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(STARTUP_PROBE), arguments);
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        qFatal("the start-up probe failed: %s", probe.readAllStandardError().constData());
    const QList<QByteArray> fields = probe.readAllStandardOutput().trimmed().split(' ');
    return {fields.value(0).toDouble(), fields.value(1).toLong()};
}

template<typename T>
T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char *what, double program, double bare, const char *unit)
{
    std::printf("%-34s program %9.1f %s   bare Qt window %9.1f %s   ratio %5.2f\n", what, program, unit, bare, unit,
                program / bare);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    copyTree(QStringLiteral(TAMBOURELLE_DATA), folder.path() + QStringLiteral("/program"));
    const QString runtime = folder.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QList<double> programTimes, bareTimes;
    QList<long> programPeaks, barePeaks;
    runOnce({QStringLiteral("--bare")}, runtime);  // warms the caches for both
    for (int run = 0; run < Runs; ++run) {
        // Taking turns, so that a change of the machine's load weighs on both alike.
        const Figures program = runOnce({folder.path() + QStringLiteral("/program")}, runtime);
        const Figures bare = runOnce({QStringLiteral("--bare")}, runtime);
        programTimes << program.milliseconds;
        programPeaks << program.peakKiB;
        bareTimes << bare.milliseconds;
        barePeaks << bare.peakKiB;
    }
    std::printf("Start-up, median of %d runs each:\n", Runs);
    report("launch to first paint", median(programTimes), median(bareTimes), "ms ");
    report("peak memory", median(programPeaks) / 1024.0, median(barePeaks) / 1024.0, "MiB");
    return 0;
}
