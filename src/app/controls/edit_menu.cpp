#include "controls/edit_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

void popupEditMenu(QLineEdit *edit, const QPoint &globalPos, const std::function<void()> &paste)
{
    QMenu *menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The entries carry translated captions: the paste entry is the one bound to the edit's paste
    // (by name in Qt 6.4, by member in later versions).
    for (QAction *entry : menu->actions()) {
        if (!QObject::disconnect(entry, SIGNAL(triggered()), edit, SLOT(paste()))
            && !QObject::disconnect(entry, &QAction::triggered, edit, &QLineEdit::paste))
            continue;
        if (paste)
            QObject::connect(entry, &QAction::triggered, edit, paste);
        else
            entry->setEnabled(false);
    }
    menu->popup(globalPos);
}
