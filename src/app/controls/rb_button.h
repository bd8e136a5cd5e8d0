#pragma once

#include <QAbstractButton>

// A page button of the navigation bars: a vertical gradient from white inside a grey border,
// with the caption centred over a white shadow. The gradient ends in a light blue, in a darker
// blue under the mouse (where the caption turns blue) and in orange for the page being shown;
// a pressed button shows a light grey gradient.
class TRbButton : public QAbstractButton
{
    Q_OBJECT
public:
    // 137 x 37 pixels, caption in a 13-pixel "MS Sans Serif".
    TRbButton(const QString &objectName, const QString &caption, QWidget *parent);

    bool isCurrent() const { return m_current; }
    // Marks the button of the page being shown; repaints only on a change.
    void setCurrent(bool current);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHot(bool hot);

    bool m_current = false;
    bool m_hot = false;
};
