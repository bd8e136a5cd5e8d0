// Shows the program's main window (or, with --bare, an empty Qt main window of the same size)
// and, at the window's first paint, prints the time since the launch time given by the
// benchmark in BENCH_LAUNCH_NS (CLOCK_MONOTONIC) and the process's peak memory, then ends.

#include "measure.h"

#include "frame/application_forms.h"
#include "frame/main_form.h"

#include <QApplication>
#include <QMainWindow>
#include <QWindow>

#include <cstdio>
#include <sys/resource.h>

namespace {

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            const qint64 launched = qEnvironmentVariable("BENCH_LAUNCH_NS").toLongLong();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("%.3f %ld\n", double(Measure::monotonicNanoseconds() - launched) / 1e6, usage.ru_maxrss);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool bare = application.arguments().contains(QStringLiteral("--bare"));
    FirstPaint firstPaint;
    QMainWindow *window = nullptr;
    if (bare) {
        window = new QMainWindow;
        window->setFixedSize(1016, 660);
    } else {
        if (!createApplicationForms(application.arguments().value(1)))
            return 1;
        window = MainForm;
    }
    window->winId();
    window->windowHandle()->installEventFilter(&firstPaint);
    window->show();
    const int result = application.exec();
    // Ends without closing the window: the benchmark's data folder is not written back.
    if (bare)
        delete window;
    else
        destroyApplicationForms();
    return result;
}
