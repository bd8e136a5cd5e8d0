#pragma once

#include <QSize>
#include <QString>

class QFont;

// The width and height in pixels that a text takes when drawn on the screen in a font (the
// application's font when none is given): tabs expanded to stops of eight average characters,
// and over several lines (CR LF, CR or LF) the widest line and the height of all lines.
QSize StringToPixels(const QString &text, const QFont &font);
QSize StringToPixels(const QString &text);
