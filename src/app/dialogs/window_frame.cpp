/*
 * Window helpers for the dialogs: their title-bar flags, and centring on the primary screen.
 */
#include "dialogs/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

Qt::WindowFlags dialogFrame(bool minimiseBox)
{
    // CustomizeWindowHint turns off the default decorations, so only the hints listed here appear.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (minimiseBox)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

void centreOnScreen(QWidget *dialog)
{
    // Without a primary screen the dialog stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        dialog->move(area.left() + (area.width() - dialog->width()) / 2,
                     area.top() + (area.height() - dialog->height()) / 2);
    }
}
