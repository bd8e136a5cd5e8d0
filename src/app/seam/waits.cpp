/*
 * Waits by running a nested event loop that a precise single-shot timer quits, so events keep
 * being handled meanwhile.
 */
#include "seam/waits.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace Waits {

void processEventsFor(int milliseconds)
{
    if (milliseconds <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace Waits
