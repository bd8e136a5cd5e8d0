/*
 * Moves the keyboard focus along the window's tab chain and posts synthetic Enter keys. Both act
 * on whatever widget holds the focus at the moment they run.
 */
#include "entry/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace Keyboard {

void focusNextControl(QWidget *from)
{
    QWidget *window = from->window();
    // The walk stops once it comes back round to `from` or reaches a null link, so a window with
    // no other candidate keeps its focus where it is.
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy()
            && w->isEnabled() && w->isVisibleTo(window)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void queueEnter(QObject *context, bool release)
{
    // With a queued call, the lambda waits for the event loop and is dropped if `context` is
    // destroyed first.
    QMetaObject::invokeMethod(
        context,
        [release] {
            // Each event goes to the focus of its own time: the press may move the focus on.
            const auto send = [](QEvent::Type type) {
                // With no focus widget at send time, that event is simply not sent.
                if (QWidget *target = QApplication::focusWidget()) {
                    QKeyEvent key(type, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
                    QCoreApplication::sendEvent(target, &key);
                }
            };
            send(QEvent::KeyPress);
            if (release)
                send(QEvent::KeyRelease);
        },
        Qt::QueuedConnection);
}

} // namespace Keyboard
