/*
 * Paints a flat colour-swatch button itself. It draws the face in the stored colour, or in the
 * palette's button colour while the button is hot. The caption's colour is chosen to stay readable
 * against that face.
 */
#include "dialogs/colour_button.h"

#include <QPainter>
#include <QStyle>

ColourButton::ColourButton(const QString &objectName, const QString &caption, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(objectName);
    setText(caption);
    setAttribute(Qt::WA_Hover);
}

void ColourButton::setFaceColour(const QColor &colour)
{
    m_face = colour;
    // repaint draws at once rather than waiting, as update would.
    repaint();
}

void ColourButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool hot = underMouse() || isDown();
    painter.fillRect(rect(), hot ? palette().color(QPalette::Button) : m_face);
    // The caption stays readable on a dark face.
    const QColor caption = hot ? QColor(0, 0, 128) : (m_face.lightnessF() < 0.45 ? QColor(Qt::white) : QColor(Qt::black));
    painter.setPen(caption);
    painter.drawText(rect().adjusted(8, 4, -8, -4), Qt::AlignCenter, text());
    if (hasFocus())
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

void ColourButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    // Schedules a repaint so the hot look follows the mouse in and out.
    update();
}

void ColourButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    update();
}
