/*
 * Sets up a named spin box whose inner edit gets its own name, with accelerated stepping.
 */
#include "controls/up_down.h"

#include <QLineEdit>

TUpDown::TUpDown(const QString &name, const QString &buddyName, int minimum, int maximum, QWidget *parent)
    : QSpinBox(parent)
{
    setObjectName(name);
    lineEdit()->setObjectName(buddyName);
    setRange(minimum, maximum);
    setAccelerated(true);
}
