#pragma once

// The one-line edits of every window select their whole text when they get the focus by the
// keyboard or by the program (a panel that opens, an Enter move, a page shown); a mouse click
// places the caret, and a window or a popup that gives the focus back leaves the selection as
// it was.
namespace FocusSelects {

void install();

} // namespace FocusSelects
