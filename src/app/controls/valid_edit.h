#pragma once

#include <QLineEdit>

// An edit whose text stands right-aligned while it does not have the focus, as amounts do.
class TValidEdit : public QLineEdit
{
    Q_OBJECT
public:
    TValidEdit(const QString &objectName, QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
