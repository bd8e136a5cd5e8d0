// The two floating panels of the entry page move with the mouse: with the left button held over
// the totals panel (or one of its labels, lblDocEnCours among them) or over the bare surface of
// the deposit panel, the panel follows the mouse, which stays inside the visible part of the
// scroll area; the panels stay where they are dropped. A click on the deposit panel's surface
// that moved nothing validates the deposit.

#include "entry/entry_page.h"

#include "controls/event_hook.h"
#include "controls/events.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>

#include <memory>
#include <optional>

namespace {

class PanelDrag
{
public:
    // `grip` tells whether a drag may start over a child of the panel (null: the panel's own
    // surface); `clicked` runs for a click that moved nothing, when given.
    PanelDrag(QWidget *panel, QScrollArea *area, std::function<bool(QWidget *)> grip, std::function<void()> clicked)
        : m_panel(panel), m_area(area), m_grip(std::move(grip)), m_clicked(std::move(clicked))
    {
    }

    bool filter(QEvent *event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: return press(static_cast<QMouseEvent *>(event));
        case QEvent::MouseMove: return move(static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonRelease: return release(static_cast<QMouseEvent *>(event));
        default: return false;
        }
    }

private:
    bool onGrip(const QMouseEvent *event) const
    {
        return m_grip(m_panel->childAt(event->position().toPoint()));
    }

    // The mouse, kept inside the visible part of the scroll area.
    QPoint mouse(const QMouseEvent *event) const
    {
        const QWidget *view = m_area->viewport();
        const QPoint topLeft = view->mapToGlobal(QPoint(0, 0));
        const QPoint bottomRight = view->mapToGlobal(QPoint(view->width() - 1, view->height() - 1));
        const QPoint at = event->globalPosition().toPoint();
        return {std::clamp(at.x(), topLeft.x(), bottomRight.x()), std::clamp(at.y(), topLeft.y(), bottomRight.y())};
    }

    bool press(const QMouseEvent *event)
    {
        if (event->button() != Qt::LeftButton || !onGrip(event))
            return false;
        m_pressed = true;
        m_grab.reset();
        return true;
    }

    bool move(const QMouseEvent *event)
    {
        if (!event->buttons().testFlag(Qt::LeftButton))
            return false;
        if (!m_grab) {
            if (!onGrip(event))
                return false;
            m_grab = mouse(event);
            m_start = m_panel->pos();
        }
        m_panel->move(m_start + mouse(event) - *m_grab);
        return true;
    }

    bool release(const QMouseEvent *event)
    {
        if (event->button() != Qt::LeftButton || !m_pressed)
            return false;
        const bool click = !m_grab && m_panel->rect().contains(event->position().toPoint());
        m_pressed = false;
        m_grab.reset();
        if (click && m_clicked)
            Events::run(m_clicked);
        return true;
    }

    QWidget *m_panel;
    QScrollArea *m_area;
    std::function<bool(QWidget *)> m_grip;
    std::function<void()> m_clicked;
    bool m_pressed = false;
    std::optional<QPoint> m_grab;  // the mouse where the drag began
    QPoint m_start;                // the panel's place where the drag began
};

void installDrag(QWidget *panel, QScrollArea *area, std::function<bool(QWidget *)> grip,
                 std::function<void()> clicked = {})
{
    auto drag = std::make_shared<PanelDrag>(panel, area, std::move(grip), std::move(clicked));
    EventHook::install(panel, [drag](QObject *, QEvent *event) { return drag->filter(event); });
}

} // namespace

void EntryPage::connectPanelDragging()
{
    // Mouse events over a label reach the panel under it: the labels' own moves drag the panel.
    installDrag(pnlValiderMove, ScrollBox,
                [](QWidget *under) { return !under || qobject_cast<QLabel *>(under); });
    installDrag(pnlAcompte, ScrollBox, [](QWidget *under) { return !under; },
                [this] { btnPanelValiderAcompteClick(); });
}
