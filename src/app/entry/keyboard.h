#pragma once

class QObject;
class QWidget;

// The keyboard as the entry page's handlers see it.
namespace Keyboard {

// Moves the keyboard focus from `from` to the next control of its window's tab order that can
// take it as the controls stand now (shown, enabled, reached by Tab), without scrolling anything
// into view. The control gets the focus as by Tab: an edit's text is all selected.
void focusNextControl(QWidget *from);

// Queues an Enter key press (with its release when `release` is true) to the keyboard input: it
// is handled after the running event, by whichever control has the focus then, as long as
// `context` still stands.
void queueEnter(QObject *context, bool release = false);

} // namespace Keyboard
