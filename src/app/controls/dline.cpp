#include "controls/dline.h"

#include <QPainter>

namespace {

constexpr int penWidth = 1;

// How far the white rail lies from the grey line: below or right is positive.
int railOffset(TDLine::RailStyle style)
{
    switch (style) {
    case TDLine::stNone: return 0;
    case TDLine::stSunken: return 1;
    case TDLine::stSunkenPlus: return 2;
    case TDLine::stRaised: return -1;
    case TDLine::stRaisedPlus: return -2;
    }
    return 0;
}

} // namespace

TDLine::TDLine(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(200, 50);
}

void TDLine::setDirection(Direction direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    update();
}

void TDLine::setRailStyle(RailStyle railStyle)
{
    if (railStyle == m_railStyle)
        return;
    m_railStyle = railStyle;
    update();
}

void TDLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Each line runs from the first pixel to the last one inside the control; the painter
    // clips a rail that falls outside it.
    const auto drawAt = [&](int offset, const QColor &colour) {
        painter.setPen(QPen(colour, penWidth));
        if (m_direction == drHoriz)
            painter.drawLine(0, offset, width() - 1, offset);
        else
            painter.drawLine(offset, 0, offset, height() - 1);
    };
    const int middle = ((m_direction == drHoriz ? height() : width()) - penWidth) / 2;
    drawAt(middle, QColor(128, 128, 128));
    if (m_railStyle != stNone)
        drawAt(middle + railOffset(m_railStyle), Qt::white);
}
