/*
 * Creates a named, placed QLabel in plain-text format, so markup in a caption shows literally;
 * without a font it keeps its parent's.
 */
#include "controls/plain_label.h"

#include <QLabel>

QLabel *plainLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                   const std::optional<QFont> &font)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    if (font)
        label->setFont(*font);
    return label;
}
