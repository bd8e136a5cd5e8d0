/*
 * Makes a plain-text label act as a link. Moving the mouse over it switches it to the hot look,
 * leaving restores the plain look, and a left release inside it emits clicked.
 */
#include "dialogs/link_label.h"

#include "controls/colours.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(const QString &objectName, const QString &text, const QPoint &position, QWidget *parent)
    : QLabel(text, parent)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // Mouse tracking lets moves with no button pressed reach mouseMoveEvent, which turns on the
    // hot look.
    setMouseTracking(true);
    move(position);
    setHot(false);
    adjustSize();
}

void LinkLabel::setHot(bool hot)
{
    QFont f = font();
    f.setUnderline(hot);
    setFont(f);
    Colours::setRole(this, QPalette::WindowText, hot ? QColor(0, 0, 255) : QColor(0, 0, 128));
}

void LinkLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    setHot(true);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    setHot(false);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A release outside the label, as after dragging away, emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
