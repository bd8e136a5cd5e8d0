/*
 * Keeps one handler per control in a static table keyed by the control's address. Signals and
 * setters both reach a handler through fire. A signal runs it inside run, which catches
 * ProgramError. A setter blocks the control's signals, makes the change and calls fire directly,
 * so errors go back to whoever called the setter.
 */
#include "controls/events.h"

#include "core/program_error.h"
#include "seam/interaction.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace Events {
namespace {

QHash<const QObject *, Handler> &handlers()
{
    static QHash<const QObject *, Handler> table;
    return table;
}

void attach(QObject *control, Handler handler)
{
    handlers().insert(control, std::move(handler));
    // Removing the entry on destruction keeps a later object at the same address from getting a
    // stale handler.
    QObject::connect(control, &QObject::destroyed, [control] { handlers().remove(control); });
}

void fire(const QObject *control)
{
    const auto it = handlers().constFind(control);
    if (it != handlers().constEnd() && *it) {
        // The copy keeps the running function alive if the handler calls attach and replaces its
        // table entry.
        const Handler handler = *it;  // the handler may replace itself
        handler();
    }
}

} // namespace

void run(const Handler &handler)
{
    try {
        handler();
    } catch (const ProgramError &e) {
        Ui::error(QStringLiteral("Tambourelle"), e.message() + u'.');
    }
}

void onChange(QLineEdit *edit, Handler handler)
{
    attach(edit, std::move(handler));
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { run([edit] { fire(edit); }); });
}

void onClick(QAbstractButton *button, Handler handler)
{
    attach(button, std::move(handler));
    const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
    // A radio button that turns off also emits toggled; skipping it makes a click in a group fire
    // only the button that turns on.
    QObject::connect(button, &QAbstractButton::toggled, button, [button, radio](bool checked) {
        if (checked || !radio)
            run([button] { fire(button); });
    });
    // Checkable buttons report clicks through toggled; others emit only clicked.
    if (!button->isCheckable())
        QObject::connect(button, &QAbstractButton::clicked, button, [button] { run([button] { fire(button); }); });
}

void onChange(QSpinBox *counter, Handler handler)
{
    attach(counter, std::move(handler));
    QObject::connect(counter, &QSpinBox::valueChanged, counter, [counter] { run([counter] { fire(counter); }); });
}

void setText(QLineEdit *edit, const QString &text)
{
    if (edit->text() == text)
        return;
    {
        const QSignalBlocker blocker(edit);
        edit->setText(text);
    }
    fire(edit);
}

void setChecked(QAbstractButton *button, bool checked)
{
    if (button->isChecked() == checked)
        return;
    {
        const QSignalBlocker blocker(button);
        button->setChecked(checked);
    }
    if (checked || !qobject_cast<QRadioButton *>(button))
        fire(button);
}

void setPosition(QSpinBox *counter, int position)
{
    // The value is compared after the set because the counter clamps it: at its maximum of 10,
    // setPosition(15) leaves 10 and fires nothing.
    const int before = counter->value();
    {
        const QSignalBlocker blocker(counter);
        counter->setValue(position);
    }
    if (counter->value() != before)
        fire(counter);
}

} // namespace Events
