#include "when_shown.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

WhenShown::WhenShown(const QString &name, std::function<void(QWidget *)> action) : m_action(std::move(action))
{
    QObject::connect(&m_timer, &QTimer::timeout, [this, name] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->objectName() == name) {
                m_timer.stop();
                m_seen = true;
                m_action(window);
                // A check that failed inside the action returned before the action closed its
                // window: close it, so that a modal loop waiting for it ends and the test reports
                // the failure instead of hanging.
                if (QTest::currentTestFailed() && window->isVisible())
                    window->close();
                return;
            }
        }
    });
    m_timer.start(10);
}
