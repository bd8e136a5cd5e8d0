#pragma once

#include <QChar>

class QKeyEvent;

// The characters that keys type, as the entry fields' typed-character handlers get them.
namespace TypedKeys {

// The character that a key press types: Enter is '\r', Backspace '\b', Ctrl with a letter its
// control character (Ctrl+V is 22). Null for a key that types nothing: Tab and Shift+Tab,
// which move the focus, Delete, arrows, function keys.
QChar character(const QKeyEvent *press);

} // namespace TypedKeys
