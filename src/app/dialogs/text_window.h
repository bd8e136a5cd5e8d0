#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QDialog;

// The look shared by the licence and credits windows: a bevelled grey panel holding a white,
// read-only memo with a vertical scroll bar, and under it an OK button that is both the default
// and the cancel button (a click, Enter or Escape closes the window).
struct TextWindow
{
    QString objectName;
    QString caption;
    QSize clientSize;
    int panelWidth;
    int memoWidth;
    bool wrapLines;
    QRect button;
    QString buttonCaption;  // may be empty: the button shows its picture only
    QStringList lines;
};

void buildTextWindow(QDialog *window, const TextWindow &layout);
