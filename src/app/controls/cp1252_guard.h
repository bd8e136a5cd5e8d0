#pragma once

class QLineEdit;

// Keeps a one-line edit whose text reaches a data file within Windows-1252: a typed or composed
// character that Windows-1252 cannot hold never reaches the edit, and a text pasted (keys, edit
// menu, middle button) or dropped into it loses such characters, each of its line breaks
// becoming a blank. Input methods stay on: dead keys and compose give "ê", "ï"...
namespace Cp1252Guard {

// For as long as the edit lives. Install it before the edit's own key filter, so that the
// filter sees every key first.
void install(QLineEdit *edit);

} // namespace Cp1252Guard
