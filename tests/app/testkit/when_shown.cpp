#include "when_shown.h"

#include <QApplication>
#include <QWidget>

WhenShown::WhenShown(const QString &name, std::function<void(QWidget *)> action) : m_action(std::move(action))
{
    QObject::connect(&m_timer, &QTimer::timeout, [this, name] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->objectName() == name) {
                m_timer.stop();
                m_seen = true;
                m_action(window);
                return;
            }
        }
    });
    m_timer.start(10);
}
