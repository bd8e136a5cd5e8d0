#include "controls/led.h"

#include <QPainter>

TLed::TLed(const QString &name, QColor colour, QWidget *parent) : QWidget(parent), m_colour(colour)
{
    setObjectName(name);
    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_lit = !m_lit;
        update();
    });
}

void TLed::setBlinking(bool blinking)
{
    if (blinking)
        m_timer.start();
    else
        m_timer.stop();
    m_lit = true;
    update();
}

void TLed::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_colour.darker(160));
    painter.setBrush(m_lit ? m_colour : m_colour.darker(300));
    const int side = qMin(width(), height()) - 2;
    painter.drawEllipse(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side));
}
