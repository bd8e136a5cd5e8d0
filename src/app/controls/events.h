#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QWidget;

// How events reach the handlers of the pages. Two mechanisms stand side by side, each for its own
// part of the way:
// - The user's events come in through Qt: a control's signal (textEdited, toggled, clicked,
//   valueChanged, activated...) or, where Qt has no signal for it (double clicks, typed keys,
//   mouse moves, wheel turns, a list closing), an EventHook, a function over an object's events.
//   Either one enters a top-level slot that runs the handler inside Events::run. KeyFilters
//   (entry/key_filters.h) is the key-event form of an EventHook: it splits one key press into the
//   key-down step and the typed-character step that the handlers expect.
// - The program's own changes run their handlers in a fixed order: Events::setText, setChecked
//   and setPosition change the control with its signals blocked and call its handler at once,
//   inside the setter, as a plain C++ call (an equal value runs nothing). Handlers thus nest as
//   ordinary calls; a ProgramError raised anywhere inside unwinds them all, up to the Events::run
//   of the user's event, which shows its message once. No exception ever crosses Qt's signals or
//   the event loop.
//
// This file holds the second mechanism and the entry of the first: the handler table of the
// controls, the setters that fire it, and Events::run.
namespace Events {

using Handler = std::function<void()>;

// The change handler of an edit: run for the user's edits and for the program's setText.
void onChange(QLineEdit *edit, Handler handler);
// The click handler of a button: run for the user's click, and for the program's check of a
// radio button that was not checked or of a check box whose state changes. A click on a radio
// button that is already checked runs nothing.
void onClick(QAbstractButton *button, Handler handler);
// The change handler of an up-down counter: run for the user's changes and the program's.
void onChange(QSpinBox *counter, Handler handler);

void setText(QLineEdit *edit, const QString &text);
void setChecked(QAbstractButton *button, bool checked);
void setPosition(QSpinBox *counter, int position);

// Runs a user's event: a ProgramError raised anywhere inside stops it and shows its message in
// an error box titled "Tambourelle", followed by ".".
void run(const Handler &handler);

} // namespace Events
