#pragma once

#include <QWidget>

// A caption drawn over its own shadow, shifted 2 pixels right and down, on a transparent
// background.
class ShadowLabel : public QWidget
{
    Q_OBJECT
public:
    ShadowLabel(const QString &objectName, const QString &text, const QRect &geometry, QWidget *parent);

    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};
