#pragma once

#include "core/print/print_model.h"

#include <QFont>

class QImage;
class QPaintDevice;
class QPainter;

// Runs the print's drawing steps on a printer. A step in tenths of a millimetre is drawn through
// a plain scale of the printer's resolution (y keeps going downwards); a text stands by the top
// of its character cell, or on the baseline of its place when it is smaller than that. The white
// under a text covers what was drawn before it, but never a part of another text's letters.
namespace Print {

// The Qt font of a step's font on a device: the family that stands for the program's font name,
// sized so that its character cell (or its characters, for a negative height) is as high as asked
// in the step's unit. Kerning, ligatures and hinting are off, so that widths grow with the size
// alone.
QFont qtFont(const PrintFont &font, const QPaintDevice &device);

// The device's measure of texts in fonts of tenths of a millimetre, in tenths of a millimetre.
TextWidth measureOn(const QPaintDevice &device);

// Draws the steps of a page; `logo` is the picture of the picture steps.
void paint(QPainter &painter, const Page &page, const QImage &logo);

} // namespace Print
