#pragma once

#include <QPoint>
#include <functional>

class QLineEdit;

// The standard edit menu of a one-line edit, opened at a screen point, whose "Paste" entry runs
// `paste` in place of the edit's own paste, or stays greyed when no `paste` is given.
void popupEditMenu(QLineEdit *edit, const QPoint &globalPos, const std::function<void()> &paste);
