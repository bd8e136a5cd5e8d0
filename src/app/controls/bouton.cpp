/*
 * Push button that emits mouseOver and mouseOut after the base class has handled the pointer
 * entering or leaving.
 */
#include "controls/bouton.h"

TBouton::TBouton(const QString &objectName, QWidget *parent) : QPushButton(parent)
{
    setObjectName(objectName);
}

void TBouton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    emit mouseOver();
}

void TBouton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    emit mouseOut();
}
