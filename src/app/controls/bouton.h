#pragma once

#include <QPushButton>

// A push button with a picture that reports the mouse pointer entering and leaving it.
class TBouton : public QPushButton
{
    Q_OBJECT
public:
    TBouton(const QString &objectName, QWidget *parent);

signals:
    void mouseOver();
    void mouseOut();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
