/*
 * Paints its caption twice, first in light grey shifted 2 pixels right and down, then in the
 * palette's text colour over it, so the text sits on its own shadow.
 */
#include "dialogs/shadow_label.h"

#include <QPainter>

ShadowLabel::ShadowLabel(const QString &objectName, const QString &text, const QRect &geometry, QWidget *parent)
    : QWidget(parent), m_text(text)
{
    setObjectName(objectName);
    setGeometry(geometry);
}

void ShadowLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    // The 2-pixel shrink keeps the shifted shadow copy inside the widget.
    const QRect area = rect().adjusted(0, 0, -2, -2);
    painter.setPen(QColor(192, 192, 192));
    painter.drawText(area.translated(2, 2), Qt::AlignLeft | Qt::AlignTop, m_text);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, m_text);
}
