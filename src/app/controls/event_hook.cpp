/*
 * Hands an object's events to a std::function, owned by a chosen QObject.
 */
#include "controls/event_hook.h"

void EventHook::install(QObject *watched, Filter filter, QObject *owner)
{
    watched->installEventFilter(new EventHook(owner ? owner : watched, std::move(filter)));
}

EventHook::EventHook(QObject *owner, Filter filter) : QObject(owner), m_filter(std::move(filter)) {}

bool EventHook::eventFilter(QObject *watched, QEvent *event)
{
    // A false result falls through to QObject's default filter, which passes the event on.
    return m_filter(watched, event) || QObject::eventFilter(watched, event);
}
