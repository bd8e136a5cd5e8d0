#pragma once

#include <QLabel>

// A plain-text label drawn over its own silver shadow, the same text shifted 2 pixels right and
// down, on a transparent background. The shadow's shift is kept free at the right and the
// bottom of the box, so that the text and its shadow fit in it together.
class ShadowLabel : public QLabel
{
    Q_OBJECT
public:
    ShadowLabel(const QString &objectName, const QString &text, const QRect &geometry, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
