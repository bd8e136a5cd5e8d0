// Start-up benchmark: the time from the launch of a process to the first paint of the program's
// main window, and the process's peak memory, beside the same figures for a bare Qt main window
// measured in the same run.

#include "measure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Runs = 15;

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
    Measure::copyTree(QStringLiteral(TAMBOURELLE_DATA), folder.path() + QStringLiteral("/program"));
    const QString runtime = folder.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QList<double> programTimes, bareTimes;
    QList<long> programPeaks, barePeaks;
    Measure::startUp({QStringLiteral("--bare")}, runtime);  // warms the caches for both
    for (int run = 0; run < Runs; ++run) {
        // Taking turns, so that a change of the machine's load weighs on both alike.
        const Measure::StartUp program = Measure::startUp({folder.path() + QStringLiteral("/program")}, runtime);
        const Measure::StartUp bare = Measure::startUp({QStringLiteral("--bare")}, runtime);
        programTimes << program.milliseconds;
        programPeaks << program.peakKiB;
        bareTimes << bare.milliseconds;
        barePeaks << bare.peakKiB;
    }
    std::printf("Start-up, median of %d runs each:\n", Runs);
    report("launch to first paint", Measure::median(programTimes), Measure::median(bareTimes), "ms ");
    report("peak memory", Measure::median(programPeaks) / 1024.0, Measure::median(barePeaks) / 1024.0, "MiB");
    return 0;
}
