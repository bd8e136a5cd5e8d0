#pragma once

#include "measure.h"

#include <QApplication>
#include <QWindow>

#include <cstdio>
#include <functional>

// The application of a start-up probe: once the first Expose event that finds the watched window
// exposed has been handled (the window's widgets painted and the frame flushed to the screen), it
// prints the time since the launch time given by the benchmark in BENCH_LAUNCH_NS
// (CLOCK_MONOTONIC), the process's peak memory and `details()`, then ends the event loop.
class FirstPaintApplication : public QApplication
{
public:
    using QApplication::QApplication;

    // The window whose first paint ends the probe, asked at each Expose event (it may not exist yet
    // when the probe starts), and what is printed after the figures.
    void watch(std::function<QWindow *()> window, std::function<QString()> details = {})
    {
        m_window = std::move(window);
        m_details = std::move(details);
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        QWindow *watched = !m_done && event->type() == QEvent::Expose && m_window ? m_window() : nullptr;
        const bool firstPaint = watched && receiver == watched;
        const bool result = QApplication::notify(receiver, event);
        if (firstPaint && watched->isExposed()) {
            m_done = true;
            const double milliseconds = double(Measure::monotonicNanoseconds() - launched()) / 1e6;
            std::printf("%.3f %ld %s\n", milliseconds, peakKiB(), m_details ? qPrintable(m_details()) : "");
            std::fflush(stdout);
            exit(0);
        }
        return result;
    }

    static qint64 launched() { return qEnvironmentVariable("BENCH_LAUNCH_NS").toLongLong(); }

    // The high-water mark of the process's resident memory. (getrusage's maximum would not do: it
    // carries over the launching process's own through fork and exec.)
    static long peakKiB() { return Measure::statusKiB("VmHWM:"); }

private:
    std::function<QWindow *()> m_window;
    std::function<QString()> m_details;
    bool m_done = false;
};
