/*
 * Installs one application-wide filter that selects a one-line edit's whole text when it gains the
 * focus in a way other than a mouse click, a window activation, a popup or the menu bar.
 */
#include "controls/focus_selects.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace FocusSelects {
namespace {

bool selectsOn(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason: return false;
    default: return true;
    }
}

class SelectOnFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter never stops an event, so the edit still handles its own focus.
        if (event->type() != QEvent::FocusIn || !selectsOn(static_cast<QFocusEvent *>(event)->reason()))
            return false;
        auto *edit = qobject_cast<QLineEdit *>(watched);
        // The edit inside a counter or a drop-down belongs to that control, which has its own rule.
        if (edit && !qobject_cast<QAbstractSpinBox *>(edit->parent()) && !qobject_cast<QComboBox *>(edit->parent()))
            edit->selectAll();
        return false;
    }
};

} // namespace

void install()
{
    // The static pointer makes repeated calls install only one filter, owned by the application.
    static SelectOnFocus *filter = nullptr;
    if (filter)
        return;
    filter = new SelectOnFocus(qApp);
    qApp->installEventFilter(filter);
}

} // namespace FocusSelects
