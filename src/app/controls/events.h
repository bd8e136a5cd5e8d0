#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QWidget;

// Control events as the program fires them. A change made by the program runs the control's
// handler at once, inside the setter; setting an equal value runs nothing. A user's change
// enters through Qt's signal into a top-level slot, which stops the whole operation on a
// ProgramError and shows its message once (no exception ever crosses the event loop).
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
