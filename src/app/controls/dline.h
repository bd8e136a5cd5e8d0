#pragma once

#include <QWidget>

// A divider line: a grey line across the middle of the control, with a white rail beside it
// that makes it look sunken (white below or right) or raised (white above or left). The
// control paints no background of its own, so its parent shows around the lines.
class TDLine : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Direction direction READ direction WRITE setDirection)
    Q_PROPERTY(RailStyle railStyle READ railStyle WRITE setRailStyle)
public:
    enum Direction { drHoriz, drVert };
    Q_ENUM(Direction)
    enum RailStyle { stNone, stSunken, stSunkenPlus, stRaised, stRaisedPlus };
    Q_ENUM(RailStyle)

    // 200 x 50 pixels, horizontal, sunken.
    TDLine(const QString &objectName, QWidget *parent);

    Direction direction() const { return m_direction; }
    RailStyle railStyle() const { return m_railStyle; }
    // Each setter repaints the line only when the value changes.
    void setDirection(Direction direction);
    void setRailStyle(RailStyle railStyle);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Direction m_direction = drHoriz;
    RailStyle m_railStyle = stSunken;
};
