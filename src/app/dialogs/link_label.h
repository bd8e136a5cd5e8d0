#pragma once

#include <QLabel>

// A web link as a label: navy with a hand pointer, underlined and blue while the mouse moves over
// it, plain navy again when it leaves; a left click reports `clicked`. Its text is plain text.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    LinkLabel(const QString &objectName, const QString &text, const QPoint &position, QWidget *parent);

signals:
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setHot(bool hot);
};
