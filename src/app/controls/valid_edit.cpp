/*
 * Switches the edit's alignment with its focus: left while the user types in it, right otherwise
 * and from construction on.
 */
#include "controls/valid_edit.h"

TValidEdit::TValidEdit(const QString &objectName, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(objectName);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TValidEdit::focusInEvent(QFocusEvent *event)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QLineEdit::focusInEvent(event);
}

void TValidEdit::focusOutEvent(QFocusEvent *event)
{
    // The base handler runs first, so the right alignment is set only once the focus has left.
    QLineEdit::focusOutEvent(event);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
