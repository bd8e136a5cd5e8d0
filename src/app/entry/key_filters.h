#pragma once

#include <QChar>
#include <functional>

class QLineEdit;

// The key filter of an entry field: the key-event form of an EventHook (see controls/events.h),
// which runs, on each key press, the field's key-down step and then its typed-character step, in
// that order.
namespace KeyFilters {

// A field of free text keeps its input method, and the typed-character step also runs on each
// character that the input method commits. A number field turns input methods, drops, middle
// button pastes and paste keys off, and its edit menu (where it has one) offers no paste.
enum class Input { Text, Number };

struct Handlers
{
    // Gets the Qt key and the modifiers; a key set to 0 is dropped: the field never sees it,
    // while the typed-character step still gets the character that the key types.
    std::function<void(int &key, Qt::KeyboardModifiers shift)> keyDown;
    // Gets each typed character (see TypedKeys::character); a null character afterwards refuses
    // it, another character is typed in its place.
    std::function<void(QChar &key)> keyPress;
    // Run when a mouse button is released over the field.
    std::function<void()> mouseUp;
};

// Binds the handlers (any of them may be empty) for as long as the field lives. A ProgramError
// raised by a handler stops the key's whole operation, which then never reaches the field.
void install(QLineEdit *field, Input input, Handlers handlers);

// The rules of an amount typed with at most two decimals (unit prices, the deposit amount): a
// second separator is refused, and so is anything typed after the separator once the two
// decimals are there, and a separator or a digit that would leave more than two digits after
// the separator wherever the caret stands (typed over the selection, when there is one).
bool refusedByDecimalRules(const QLineEdit *field, QChar key);

} // namespace KeyFilters
