#pragma once

#include <QString>
#include <QTimer>
#include <functional>

class QWidget;

// Runs `action` once on the first shown window named `name`, as soon as it shows, also from
// inside a modal dialog's loop or a wait (it looks every 10 ms while it lives).
class WhenShown
{
public:
    WhenShown(const QString &name, std::function<void(QWidget *)> action);
    bool seen() const { return m_seen; }

private:
    QTimer m_timer;
    std::function<void(QWidget *)> m_action;
    bool m_seen = false;
};
