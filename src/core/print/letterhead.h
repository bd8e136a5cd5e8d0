#pragma once

#include "core/print/print_canvas.h"
#include "core/print/print_snapshot.h"

// The pieces that the document and the letter draw alike on their first page.
namespace Print::Head {

// In printer pixels: the font "MS Sans Serif", normal, black, and the logo stretched from
// (200, 200) by the printer's resolution over the screen's (whole numbers, kept in 8 bits). It
// moves up with the page on the canvas's sheet, as far as the printable area's top. Nothing is
// drawn when the device has no logo.
void logo(Canvas &canvas, const Device &device, const QString &path);

// What every page of the print gives its texts: the printable width of the device, less the
// vertical mention along its left margin, with the right-hand side moved in where that width is
// too narrow for the line amounts (Layout::rightInset) and the page moved up where the device's
// printable height is too short for the page labels (Layout::bottomInset), for the letter as for
// the document.
Sheet sheet(const Canvas &canvas, const Device &device);

// The client frame: a grey rounded rectangle from (1000, 420) to (1950, 870), filled white.
void clientFrame(Canvas &canvas);

// The company lines in navy at x 100: lines 1 to 5 in height 45 from y 300, lines 6 to 14 in
// height 40 from y 500, 40 apart; then the client lines in black, height 40, at x 1100 from
// y 500. The font's name is kept. The company lines beside the client frame keep out of it, the
// client lines within it.
void companyAndClient(Canvas &canvas, const Letterhead &head);

// The program's name read upwards along the left margin from 255 mm below the top: "Verdana",
// height 20, grey, turned a quarter anticlockwise at (30, 2550).
void mention(Canvas &canvas);

// The page label at (1880, 2900) in the font in force, on the right-hand side.
void pageLabel(Canvas &canvas, const QString &label);

} // namespace Print::Head
