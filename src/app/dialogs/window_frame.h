#pragma once

#include <Qt>

class QWidget;

// The frame of the program's dialogs: a title bar with the system menu and the close box, and a
// minimise box when asked.
Qt::WindowFlags dialogFrame(bool minimiseBox = true);

// Places a dialog in the middle of the primary screen: left = (screen width - dialog width) / 2,
// top likewise, truncated.
void centreOnScreen(QWidget *dialog);
