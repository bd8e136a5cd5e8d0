/*
 * Paints a rounded light whose colour a timer flips while it blinks.
 */
#include "controls/led.h"

#include <QPainter>

namespace {
constexpr int BlinkMilliseconds = 200;
}

TLed::TLed(const QString &name, QColor trueColour, QColor falseColour, QWidget *parent)
    : QWidget(parent), m_trueColour(trueColour), m_falseColour(falseColour)
{
    setObjectName(name);
    m_timer.setInterval(BlinkMilliseconds);
    // Each timeout swaps the shown colour and repaints.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_value = !m_value;
        update();
    });
}

void TLed::setBlinking(bool blinking)
{
    if (blinking)
        m_timer.start();
    else
        m_timer.stop();
    // Both starting and stopping begin again from the true colour.
    m_value = true;
    update();
}

void TLed::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour().darker(170));
    painter.setBrush(colour());
    // The half-pixel insets put the one-pixel outline on whole pixels, and a radius of half the
    // width rounds the ends: a 12 by 20 widget gives a 7 by 17 body with radius 3.5.
    const QRectF body = QRectF(rect()).adjusted(2.5, 1.5, -2.5, -1.5);
    painter.drawRoundedRect(body, body.width() / 2, body.width() / 2);
}
