/*
 * Turns a key press into the single character it types. Enter and Backspace give '\r' and '\b',
 * and Ctrl with a letter gives its control code. Tab, Backtab and Delete give a null character,
 * and otherwise the press's first text character is used.
 */
#include "controls/typed_keys.h"

#include <QKeyEvent>

namespace TypedKeys {

QChar character(const QKeyEvent *press)
{
    const int key = press->key();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return {};
    case Qt::Key_Return:
    case Qt::Key_Enter: return u'\r';
    case Qt::Key_Backspace: return u'\b';
    default: break;
    }
    // Only Ctrl and Alt count, so Shift does not stop the mapping, but Ctrl+Alt together does.
    const Qt::KeyboardModifiers modifiers = press->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (modifiers == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(char16_t(key - Qt::Key_A + 1));
    return press->text().isEmpty() ? QChar() : press->text().front();
}

} // namespace TypedKeys
