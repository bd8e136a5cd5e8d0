#include "controls/gradient_menu_bar.h"

TGradientMenuBar::TGradientMenuBar(QWidget *parent) : QMenuBar(parent), m_start(palette().color(QPalette::Base))
{
    setObjectName(QStringLiteral("MainMenu"));
    setNativeMenuBar(false);
    // The titles keep the window's font as the bar's own: a style sheet set again (each change of
    // kind sets one) would resolve the bar's font from the application's instead, wider and a
    // pixel lower, and the pages would move up.
    setFont(parent->font());
    m_end = m_start;
    m_font = palette().color(QPalette::WindowText);
}

void TGradientMenuBar::setGradient(const QColor &endColour, const QColor &fontColour)
{
    m_end = endColour;
    m_font = fontColour;
    const QString style = QStringLiteral("QMenuBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                         "stop:0 %1, stop:1 %2); color: %3; }"
                                         "QMenuBar::item { background: transparent; color: %3; }"
                                         "QMenuBar::item:selected { background: rgba(255, 255, 255, 110); }")
                              .arg(m_start.name(), endColour.name(), fontColour.name());
    // The same colours again (each showing of the entry page sets them): no new styling pass.
    if (style != styleSheet())
        setStyleSheet(style);
}
