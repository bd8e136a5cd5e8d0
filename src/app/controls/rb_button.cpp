/*
 * Paints a navigation button itself. paintEvent picks the gradient's ends from the pressed, hot
 * and current states. It fills inside a one-pixel grey border and draws the caption twice, with a
 * white copy one pixel down and right as its shadow. setCurrent and setHot repaint only on a
 * change, and the enter and leave events drive the hot state.
 */
#include "controls/rb_button.h"

#include "controls/colours.h"
#include "controls/fonts.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// Gradient colours, as $00BBGGRR values.
constexpr ColourText::Colour startColour = 0x00FFFFFF;
constexpr ColourText::Colour normalEnd = 0x00D1BEAF;
constexpr ColourText::Colour currentEnd = 0x000080FF;
constexpr ColourText::Colour hotEnd = 0x00BE9476;
constexpr ColourText::Colour pressedStart = 0x00C6CFD6;
constexpr ColourText::Colour pressedEnd = 0x00EBF3F7;
constexpr ColourText::Colour borderColour = 0x00808080;
constexpr ColourText::Colour hotTextColour = 0x00FF0000;

} // namespace

TRbButton::TRbButton(const QString &objectName, const QString &caption, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(objectName);
    setText(caption);
    setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 13));
    resize(137, 37);
}

void TRbButton::setCurrent(bool current)
{
    // An unchanged state returns early, with no repaint.
    if (current == m_current)
        return;
    m_current = current;
    update();
}

void TRbButton::setHot(bool hot)
{
    if (hot == m_hot)
        return;
    m_hot = hot;
    update();
}

void TRbButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    setHot(true);
}

void TRbButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    setHot(false);
}

void TRbButton::paintEvent(QPaintEvent *)
{
    ColourText::Colour start = startColour;
    ColourText::Colour end = m_current ? currentEnd : normalEnd;
    // Pressed overrides both ends. Hot replaces only the end, so a hot current button ends in the
    // hot blue, not orange.
    if (isDown()) {
        start = pressedStart;
        end = pressedEnd;
    } else if (m_hot) {
        end = hotEnd;
    }

    QPainter painter(this);
    // The gradient's ends sit on the centres of the first and the last row inside the border,
    // so that these rows show the two colours themselves.
    QLinearGradient gradient(0, 1.5, 0, height() - 1.5);
    gradient.setColorAt(0, Colours::toQColor(start));
    gradient.setColorAt(1, Colours::toQColor(end));
    // The fill stops one pixel short of each edge, where the border goes.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), gradient);
    painter.setPen(Colours::toQColor(borderColour));
    // A one-pixel pen draws one pixel to the right and below the rect, hence the -1 to stay inside
    // the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    painter.setPen(Qt::white);
    painter.drawText(rect().translated(1, 1), Qt::AlignCenter, text());
    // A disabled button keeps the palette's text colour even under the mouse.
    painter.setPen(m_hot && isEnabled() ? Colours::toQColor(hotTextColour)
                                        : palette().color(QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
