#pragma once

#include <QObject>
#include <functional>

class QEvent;

// A function that sees the events of an object before the object does, for handlers that Qt
// offers no signal for (double clicks, typed keys, wheel turns, a popup closing). The function
// returns true to stop the event there. It is the way in of the user's events that have no
// signal (see controls/events.h): it runs the handler inside Events::run.
class EventHook : public QObject
{
    Q_OBJECT
public:
    using Filter = std::function<bool(QObject *watched, QEvent *event)>;

    // Watches `watched` (the application: every object) for as long as `owner` lives; the owner
    // is the watched object itself when none is given.
    static void install(QObject *watched, Filter filter, QObject *owner = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EventHook(QObject *owner, Filter filter);

    Filter m_filter;
};
