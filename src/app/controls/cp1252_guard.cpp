/*
 * Keeps the text a one-line edit takes in through keys, input methods, pasting, dropping and its
 * edit menu limited to what Cp1252 can encode, with pasted or dropped text passed through
 * oneLineText. One EventHook on the edit hands each event type to its handler below. A handler
 * that returns true stops the event before the edit's own handling, which is how the program's
 * paste replaces Qt's own. A handler that returns false lets the edit go on as usual.
 */
#include "controls/cp1252_guard.h"

#include "controls/edit_menu.h"
#include "controls/event_hook.h"
#include "core/text/cp1252.h"
#include "core/text/one_line_text.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

namespace {

void paste(QLineEdit *edit, QClipboard::Mode mode)
{
    if (edit->isReadOnly())
        return;
    // An empty result still goes in when text is selected, so a paste that keeps nothing deletes
    // the selection.
    const QString kept = oneLineText(QGuiApplication::clipboard()->text(mode));
    if (!kept.isEmpty() || edit->hasSelectedText())
        edit->insert(kept);
}

bool keyPress(QLineEdit *edit, const QKeyEvent *press)
{
    // The paste shortcut is taken whatever its text, since the edit's own paste would insert the
    // clipboard unfiltered.
    if (press->matches(QKeySequence::Paste)) {
        paste(edit, QClipboard::Clipboard);
        return true;
    }
    // Stops a typed key whose text Cp1252 cannot encode.
    return !Cp1252::canEncode(press->text());
}

void inputMethod(QInputMethodEvent *event)
{
    const QString kept = oneLineText(event->commitString());
    // The commit string is rewritten in place only when filtering changed it, and the edit then
    // commits the kept text.
    if (kept != event->commitString())
        event->setCommitString(kept, event->replacementStart(), event->replacementLength());
}

// A drop whose text has nothing to lose goes on as usual; another is put in kept.
bool drop(QLineEdit *edit, QDropEvent *event)
{
    if (!event->mimeData()->hasText() || edit->isReadOnly())
        return false;
    const QString text = event->mimeData()->text();
    const QString kept = oneLineText(text);
    if (kept == text)
        return false;
    // Moves the caret to the drop point first, since insert writes at the caret.
    edit->setCursorPosition(edit->cursorPositionAt(event->position().toPoint()));
    edit->insert(kept);
    event->acceptProposedAction();
    return true;
}

bool middleButtonPaste(QLineEdit *edit, const QMouseEvent *release)
{
    // The middle button pastes only where the clipboard has a selection mode; elsewhere the
    // release goes on to the edit.
    if (release->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
        return false;
    // Deselecting first makes the insert go in at the caret instead of replacing the edit's
    // selection.
    edit->deselect();
    paste(edit, QClipboard::Selection);
    return true;
}

bool contextMenu(QLineEdit *edit, const QContextMenuEvent *event)
{
    // A custom or disabled menu policy is left to Qt.
    if (edit->contextMenuPolicy() != Qt::DefaultContextMenu)
        return false;
    popupEditMenu(edit, event->globalPos(), [edit] { paste(edit, QClipboard::Clipboard); });
    return true;
}

} // namespace

void Cp1252Guard::install(QLineEdit *edit)
{
    // The hook's owner is the edit, so it lives exactly as long as the edit.
    EventHook::install(edit, [edit](QObject *, QEvent *event) {
        switch (event->type()) {
        case QEvent::KeyPress: return keyPress(edit, static_cast<QKeyEvent *>(event));
        case QEvent::InputMethod: inputMethod(static_cast<QInputMethodEvent *>(event)); return false;
        case QEvent::Drop: return drop(edit, static_cast<QDropEvent *>(event));
        case QEvent::MouseButtonRelease: return middleButtonPaste(edit, static_cast<QMouseEvent *>(event));
        case QEvent::ContextMenu: return contextMenu(edit, static_cast<QContextMenuEvent *>(event));
        default: return false;
        }
    });
}
