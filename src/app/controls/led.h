#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// A small upright light that shows its true colour or its false colour; blinking, it swaps them
// at a fixed interval.
class TLed : public QWidget
{
    Q_OBJECT
public:
    TLed(const QString &name, QColor trueColour, QColor falseColour, QWidget *parent);

    // Starting or stopping, the light shows its true colour.
    void setBlinking(bool blinking);
    bool isBlinking() const { return m_timer.isActive(); }
    int blinkInterval() const { return m_timer.interval(); }
    // The colour shown now.
    QColor colour() const { return m_value ? m_trueColour : m_falseColour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_trueColour;
    QColor m_falseColour;
    bool m_value = true;
    QTimer m_timer;
};
