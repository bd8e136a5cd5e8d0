#pragma once

#include <QSpinBox>

class QLineEdit;

// An up-down counter and its buddy edit: the position is the counter's value, the edit shows it.
// Both keep their own names, so that each can be reached as the program names it.
class TUpDown : public QSpinBox
{
    Q_OBJECT
public:
    TUpDown(const QString &name, const QString &buddyName, int minimum, int maximum, QWidget *parent);

    int position() const { return value(); }
    QLineEdit *buddy() const { return lineEdit(); }
};
