#pragma once

#include <QColor>
#include <QMenuBar>

// The menu bar painted as a caption bar: a horizontal gradient from the window
// colour to the current kind's page colour, with the menu titles in the kind's font colour.
class TGradientMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit TGradientMenuBar(QWidget *parent);

    void setGradient(const QColor &endColour, const QColor &fontColour);
    QColor endColour() const { return m_end; }
    QColor fontColour() const { return m_font; }

private:
    // The window colour, read once at the creation: the bar's own style sheet changes its palette.
    const QColor m_start;
    QColor m_end;
    QColor m_font;
};
