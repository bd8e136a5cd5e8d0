#pragma once

#include "seam/interaction.h"

#include <QDialog>

// The window of a self-closing notice: a message without buttons of its own (or with one "OK"
// button), centred on the screen and above every other window.
class NoticeWindow : public QDialog
{
    Q_OBJECT
public:
    explicit NoticeWindow(const Ui::Notice &notice);

    // Shows the notice, lets its passes run while the program goes on handling events, then
    // hides and releases it.
    static void run(const Ui::Notice &notice);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The notice's size is its outer size, frame included: once the window system has framed the
    // window, its inside shrinks by the frame, and the notice is centred again.
    void fitOuterSize();

    QSize m_outerSize;
};
