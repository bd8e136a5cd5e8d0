/*
 * A flat, auto-raised tool button that emits mouseOver when the pointer enters and mouseOut when
 * it leaves.
 */
#include "controls/speed_bouton.h"

TSpeedBouton::TSpeedBouton(const QString &objectName, QWidget *parent) : QToolButton(parent)
{
    setObjectName(objectName);
    setAutoRaise(true);
}

void TSpeedBouton::enterEvent(QEnterEvent *event)
{
    // QToolButton handles the event first, then the signal follows.
    QToolButton::enterEvent(event);
    emit mouseOver();
}

void TSpeedBouton::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    emit mouseOut();
}
