/*
 * Drops a combo box's list down from a double click and reports when the list closes.
 * ReleaseHoldBack, set up by dropDownOnDoubleClick, swallows the one release that would close the
 * list at once.
 */
#include "controls/drop_down.h"

#include "controls/event_hook.h"
#include "controls/events.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace {

// Holds back the next button release of the application while the list is dropped down.
class ReleaseHoldBack : public QObject
{
public:
    // Parented to the popup, it is deleted with it; it filters every event of the application.
    explicit ReleaseHoldBack(QWidget *popup) : QObject(popup), m_popup(popup) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool release = event->type() == QEvent::MouseButtonRelease;
        // Any press or release, or the popup hiding, ends the hold-back, but only a release is
        // stopped.
        if (release || event->type() == QEvent::MouseButtonPress || (event->type() == QEvent::Hide && watched == m_popup)) {
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return release;
    }

private:
    QWidget *m_popup;
};

} // namespace

void dropDownOnDoubleClick(QComboBox *list)
{
    list->show();
    list->showPopup();
    QWidget *popup = list->view()->window();
    // It is set up only when the popup really opened and a button is still down, since otherwise
    // no release would follow.
    if (popup->isVisible() && QGuiApplication::mouseButtons() != Qt::NoButton)
        new ReleaseHoldBack(popup);
}

void onCloseUp(QComboBox *list, std::function<void()> closeUp)
{
    // The view's parent is the popup container, whose Hide marks the close-up; returning false
    // lets it hide.
    EventHook::install(list->view()->parentWidget(), [closeUp = std::move(closeUp)](QObject *, QEvent *event) {
        if (event->type() == QEvent::Hide)
            Events::run(closeUp);
        return false;
    });
}
