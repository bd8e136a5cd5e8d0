#include "entry/key_filters.h"

#include "controls/edit_menu.h"
#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/typed_keys.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace KeyFilters {
namespace {

// The characters of a committed text that the typed-character step lets through, in their
// order and as it leaves them.
QString passed(const Handlers &handlers, const QString &typed)
{
    QString kept;
    for (QChar key : typed) {
        handlers.keyPress(key);
        if (!key.isNull())
            kept.append(key);
    }
    return kept;
}

void typeEach(QLineEdit *field, const Handlers &handlers, const QString &typed)
{
    for (QChar key : typed) {
        handlers.keyPress(key);
        if (!key.isNull())
            field->insert(QString(key));
    }
}

bool keyPress(QLineEdit *field, Input input, const Handlers &handlers, const QKeyEvent &press)
{
    bool dropped = false;
    if (handlers.keyDown) {
        int key = press.key();
        handlers.keyDown(key, press.modifiers());
        dropped = key == 0;
    }
    // A key that types several characters at once (a compose sequence, a program typing for the
    // user) types them into a number one after the other, each through the typed-character step,
    // as that many keys would.
    if (input == Input::Number && press.text().size() > 1) {
        if (!dropped && handlers.keyPress)
            typeEach(field, handlers, press.text());
        return true;
    }
    // The typed-character step sees the character of a dropped key too.
    const QChar typed = TypedKeys::character(&press);
    QChar key = typed;
    if (!typed.isNull() && handlers.keyPress)
        handlers.keyPress(key);
    if (dropped || (!typed.isNull() && key.isNull()))
        return true;
    if (input == Input::Number && press.matches(QKeySequence::Paste))
        return true;
    if (key == typed)
        return false;
    // A replacing character is typed in place of the key's own.
    field->insert(QString(key));
    return true;
}

bool inputMethod(Input input, const Handlers &handlers, QInputMethodEvent &event)
{
    if (input == Input::Number)
        return true;
    if (handlers.keyPress && !event.commitString().isEmpty()) {
        const QString kept = passed(handlers, event.commitString());
        if (kept != event.commitString())
            event.setCommitString(kept, event.replacementStart(), event.replacementLength());
    }
    return false;
}

bool filter(QLineEdit *field, Input input, const Handlers &handlers, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: return keyPress(field, input, handlers, *static_cast<QKeyEvent *>(event));
    case QEvent::InputMethod: return inputMethod(input, handlers, *static_cast<QInputMethodEvent *>(event));
    case QEvent::MouseButtonRelease:
        if (handlers.mouseUp)
            handlers.mouseUp();
        return input == Input::Number && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return input == Input::Number;
    case QEvent::ContextMenu:
        if (input != Input::Number || field->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        popupEditMenu(field, static_cast<QContextMenuEvent *>(event)->globalPos(), {});
        return true;
    default: return false;
    }
}

// The caret as the typed-character rules read it: the start of the selection, or the cursor.
int caret(const QLineEdit *field)
{
    return field->hasSelectedText() ? int(field->selectionStart()) : field->cursorPosition();
}

} // namespace

void install(QLineEdit *field, Input input, Handlers handlers)
{
    if (input == Input::Number) {
        field->setAttribute(Qt::WA_InputMethodEnabled, false);
        field->setAcceptDrops(false);
    }
    EventHook::install(field, [field, input, handlers = std::move(handlers)](QObject *, QEvent *event) {
        bool stopped = true;
        Events::run([&] { stopped = filter(field, input, handlers, event); });
        return stopped;
    });
}

bool refusedByDecimalRules(const QLineEdit *field, QChar key)
{
    const QString text = field->text();
    if (key == u',' && (text.contains(u',') || text.contains(u'.')))
        return true;
    const qsizetype separator = text.indexOf(u',') + 1;  // counted from 1, 0 when there is none
    if (separator > 0 && text.size() == separator + 2 && caret(field) >= separator)
        return true;
    if (key.isNull() || key == u'\b')
        return false;
    // Wherever the caret stands: the character typed over the selection, or at the caret, would
    // leave more than two digits after the separator.
    QString typed = text;
    typed.replace(caret(field), field->selectionLength(), key);
    const qsizetype typedSeparator = typed.indexOf(u',');
    return typedSeparator >= 0 && typed.size() - typedSeparator - 1 > 2;
}

} // namespace KeyFilters
