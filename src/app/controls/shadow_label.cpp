/*
 * Paints the label's text twice in its contents rectangle: first in silver, shifted ShadowShift
 * pixels right and down, then in the window-text colour on top, so the text sits over its shadow.
 */
#include "controls/shadow_label.h"

#include <QPainter>

namespace {

constexpr int ShadowShift = 2;

} // namespace

ShadowLabel::ShadowLabel(const QString &objectName, const QString &text, const QRect &geometry, QWidget *parent)
    : QLabel(text, parent)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setGeometry(geometry);
    // The right and bottom margins keep ShadowShift pixels free, so the shifted shadow still falls
    // inside the widget.
    setContentsMargins(0, 0, ShadowShift, ShadowShift);
}

void ShadowLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const int flags = int(alignment());
    painter.setPen(QColor(192, 192, 192));
    painter.drawText(area.translated(ShadowShift, ShadowShift), flags, text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, flags, text());
}
