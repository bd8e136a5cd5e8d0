/*
 * Makes a named, read-only text box at a given geometry.
 */
#include "controls/help_box.h"

#include <QTextEdit>

QTextEdit *helpBox(const QString &name, const QRect &geometry, QWidget *parent)
{
    auto *box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setGeometry(geometry);
    return box;
}
