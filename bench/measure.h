#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <ctime>
#include <utility>

// What the benchmarks share: clocks, medians, the launch of the start-up probes and copies of
// data folders.
namespace Measure {

// CLOCK_MONOTONIC, the clock of the launch time handed to the start-up probe.
inline qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Nanoseconds taken by `step`, the events it posted processed.
template<typename Step>
qint64 timed(Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed();
}

// Milliseconds taken by `step`, the events it posted processed.
template<typename Step>
double milliseconds(Step step)
{
    return double(timed(step)) / 1e6;
}

template<typename T>
T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of the figures that `sample` returns in `runs` runs.
template<typename Sample>
double medianOf(int runs, Sample sample)
{
    QList<double> values;
    for (int run = 0; run < runs; ++run)
        values << sample();
    return median(values);
}

// The medians in milliseconds of `step` and of `baseline`, timed one after the other in each of
// `runs` runs: on a shared machine both meet the same load, so their ratio holds.
template<typename Step, typename Baseline>
std::pair<double, double> pairedMedians(int runs, Step step, Baseline baseline)
{
    QList<double> steps;
    QList<double> baselines;
    for (int run = 0; run < runs; ++run) {
        baselines << milliseconds(baseline);
        steps << milliseconds(step);
    }
    return {median(steps), median(baselines)};
}

// The whole file, as a plain read gives it: the baseline of the figures that read files.
QByteArray rawRead(const QString &path);

// The bytes appended at the end of the existing file as plainly as can be, then flushed to disk:
// the baseline of the figures that append.
void rawAppend(const QString &path, const QByteArray &bytes);

// This process's peak memory so far.
long peakKiB();

// A figure of this process's /proc/self/status in KiB, such as "VmRSS:" (its resident memory now)
// or "VmHWM:" (the high-water mark of its resident memory); 0 when the system gives none.
inline long statusKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The growth of this process's resident memory while `step` runs: its peak over the resident
// memory before, and what it still holds after. The high-water mark is brought down to the
// resident memory first, so that what ran before does not hide the step's peak.
struct Growth
{
    long peakKiB = 0;
    long heldKiB = 0;
};
template<typename Step>
Growth memoryGrowth(Step step)
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        qFatal("cannot reset the high-water mark of the resident memory");
    clear.close();
    const long before = statusKiB("VmRSS:");
    step();
    return {statusKiB("VmHWM:") - before, statusKiB("VmRSS:") - before};
}

struct StartUp
{
    double milliseconds;  // from the launch to the end of the window's first paint
    long peakKiB;         // the process's peak memory
    QString details;      // what else the probe printed
};

// Launches the probe at `probe` with `arguments` and waits for its figures. An empty runtime
// folder leaves XDG_RUNTIME_DIR as this process has it.
StartUp startUp(const QString &probe, const QStringList &arguments, const QString &runtimeFolder = {});

// Copies the files of the tree `from` into `to`, readable and writable by their owner.
void copyTree(const QString &from, const QString &to);

} // namespace Measure
