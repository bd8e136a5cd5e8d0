#pragma once

#include "core/format/colour_text.h"

#include <QColor>
#include <QPalette>

class QWidget;

// Colour values of the program as Qt colours: a plain colour by its red, green and blue, a
// system colour by the matching role of the application's palette.
namespace Colours {

QColor toQColor(ColourText::Colour colour);

// Converts a colour text; throws ProgramError when it does not convert.
QColor fromText(const QString &text);

// Gives the widget's own palette that colour in that role.
void setRole(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

} // namespace Colours
