#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// A small round light that can blink.
class TLed : public QWidget
{
    Q_OBJECT
public:
    TLed(const QString &name, QColor colour, QWidget *parent);

    void setBlinking(bool blinking);
    bool isBlinking() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    bool m_lit = true;
    QTimer m_timer;
};
