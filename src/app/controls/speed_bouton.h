#pragma once

#include <QToolButton>

// A flat speed button that reports the mouse pointer entering and leaving it.
class TSpeedBouton : public QToolButton
{
    Q_OBJECT
public:
    TSpeedBouton(const QString &objectName, QWidget *parent);

signals:
    void mouseOver();
    void mouseOut();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
