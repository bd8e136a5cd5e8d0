#pragma once

#include <QAbstractButton>
#include <QColor>

// A flat button that stands for a colour: its face is that colour, its caption centred; while
// the mouse is over it or it is pressed, it is drawn in the button-face colour with a navy
// caption.
class ColourButton : public QAbstractButton
{
    Q_OBJECT
public:
    ColourButton(const QString &objectName, const QString &caption, QWidget *parent);

    QColor faceColour() const { return m_face; }
    // Sets the face and repaints it at once.
    void setFaceColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor m_face = Qt::white;
};
