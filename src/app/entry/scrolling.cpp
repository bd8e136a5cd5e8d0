// Scrolling the entry page with the mouse wheel, and the two panels that float over its lines:
// the Valider panel stays between 250 and 300 pixels below the visible top, the navigation bar
// 162 pixels above it. They follow the wheel turned with the focus in the page and the pointer
// moved over its bare surface; the wheel turned with the focus elsewhere scrolls the page under
// them.

#include "entry/entry_page.h"

#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/nav_bar.h"
#include "core/format/numbers.h"
#include "entry/service_page.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

namespace {

constexpr int HighestPanelTop = 250;
constexpr int LowestPanelTop = 300;
constexpr int NavAbovePanel = 162;

// A control's top in the visible coordinates of the scroll box: on the scrolled surface less
// the scroll position.
int visibleTop(const QWidget *control, int scroll)
{
    return control->y() - scroll;
}

void setVisibleTop(QWidget *control, int top, int scroll)
{
    control->move(control->x(), top + scroll);
}

// The Valider panel `top` pixels below the visible top, kept between its limits, and the
// navigation bar above it.
void placePanels(QWidget *panel, QWidget *navigation, int top, int scroll)
{
    top = std::max(std::min(top, LowestPanelTop), HighestPanelTop);
    setVisibleTop(panel, top, scroll);
    setVisibleTop(navigation, top - NavAbovePanel, scroll);
}

} // namespace

void EntryPage::ScrollBoxMouseWheel(int wheelDelta)
{
    QScrollBar *bar = ScrollBox->verticalScrollBar();
    // A notch (120) moves 12 pixels; the bar keeps the position within its range, while the
    // panels follow the position asked for. The navigation bar comes along at once: left where
    // it stood, a page scrolled back up would leave it out of sight until the pointer moves.
    const int position = bar->value() - wheelDelta / 10;
    bar->setValue(position);
    placePanels(pnlValiderMove, pnlNav, position, bar->value());
}

void EntryPage::FormMouseWheel(int wheelDelta)
{
    QScrollBar *bar = ScrollBox->verticalScrollBar();
    const int step = pnlCorpsDePage->contentsRect().height() / 20;
    if (wheelDelta > 0)
        bar->setValue(bar->value() - step);
    else if (wheelDelta < 0)
        bar->setValue(bar->value() + step);
}

void EntryPage::ScrollBoxMouseMove()
{
    GetScrollPos();
}

int EntryPage::GetScrollPos()
{
    const int position = ScrollBox->verticalScrollBar()->value();
    Events::setText(m_service.edtMove, QString::number(position));
    return position;
}

void EntryPage::edtMoveChange()
{
    const int scroll = ScrollBox->verticalScrollBar()->value();
    int top = visibleTop(pnlValiderMove, scroll);
    if (const QString text = m_service.edtMove->text(); !text.isEmpty())
        top = Numbers::toInt(text);
    placePanels(pnlValiderMove, pnlNav, top, scroll);
}

void EntryPage::connectScrolling()
{
    Events::onChange(m_service.edtMove, [this] { edtMoveChange(); });

    // Moves over the bare surface of the scroll box, not over its controls.
    QWidget *surface = content;
    surface->setMouseTracking(true);
    EventHook::install(surface, [this, surface](QObject *, QEvent *event) {
        if (event->type() == QEvent::MouseMove
            && !surface->childAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
            Events::run([this] { ScrollBoxMouseMove(); });
        return false;
    });

    // A wheel turn belongs to the control that has the focus: the scroll box's handler takes it
    // while the focus is in the box; otherwise the window's handler scrolls the entry page and
    // the turn goes on to the control under the pointer, unless that is the scroll box, which
    // has just been scrolled.
    EventHook::install(
        qApp,
        [this](QObject *watched, QEvent *event) {
            // The turns over the page's window; a dropped-down list or an open menu takes the wheel
            // for itself.
            QWidget *frame = window();
            if (event->type() != QEvent::Wheel || watched != frame->windowHandle() || QApplication::activePopupWidget())
                return false;
            const auto *wheel = static_cast<QWheelEvent *>(event);
            const int delta = wheel->angleDelta().y();
            if (delta == 0)
                return false;
            const QScrollArea *box = ScrollBox;
            const auto inBox = [box](const QWidget *control) { return control && (control == box || box->isAncestorOf(control)); };
            if (inBox(frame->focusWidget())) {
                Events::run([this, delta] { ScrollBoxMouseWheel(delta); });
                return true;
            }
            Events::run([this, delta] { FormMouseWheel(delta); });
            return inBox(frame->childAt(wheel->position().toPoint()));
        },
        this);
}
