/*
 * Builds and runs the window of a self-closing notice. run creates the window, fits and centres
 * it, and shows it. It then lets the window system frame it, fits it again, and waits for the
 * notice's passes through Waits::processEventsFor while events keep flowing. A guard then hides
 * and releases the window if it still exists. The close box only hides the window, so the passes
 * still run to their end. The OK button runs the notice's callback and does nothing else to the
 * window.
 */
#include "seam/notice_window.h"

#include "seam/waits.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

// A notice shown while a modal dialog is open belongs to that dialog: the dialog blocks every
// window but its own, and the notice's "OK" must answer at once.
NoticeWindow::NoticeWindow(const Ui::Notice &notice)
    : QDialog(QApplication::activeModalWidget(),
              notice.toolWindow ? Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                : Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AvisTemporaire"));
    // Showing the notice does not take the focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(notice.caption);
    m_outerSize = notice.size;
    // The outer size for now; fitOuterSize shrinks it once the frame is known.
    setFixedSize(notice.size);

    QPalette palette = this->palette();
    if (notice.background) {
        palette.setColor(QPalette::Window, *notice.background);
        // Only a notice with its own background fills it.
        setAutoFillBackground(true);
    }
    if (notice.textColour)
        palette.setColor(QPalette::WindowText, *notice.textColour);
    setPalette(palette);

    auto *row = new QHBoxLayout(this);
    // With an OK button, the bottom margin keeps the text above it: height 120 and button top 80
    // give a margin of 40.
    row->setContentsMargins(12, 12, 12, notice.okButtonTop >= 0 ? height() - notice.okButtonTop : 12);
    if (notice.informationIcon) {
        auto *icon = new QLabel(this);
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(side, side));
        icon->setAlignment(Qt::AlignTop);
        row->addWidget(icon);
    }
    auto *text = new QLabel(notice.text, this);
    text->setObjectName(QStringLiteral("lblAvis"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Stretch 1 gives the text the rest of the row beside the icon.
    row->addWidget(text, 1);

    if (notice.okButtonTop >= 0) {
        auto *ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("btnAvisOK"));
        // Centred on the outer width, as the notice's sizes are outer ones.
        ok->setGeometry((notice.size.width() - 75) / 2, notice.okButtonTop, 75, 25);
        // The notice is captured by copy, so the callback outlives the caller's Notice.
        connect(ok, &QPushButton::clicked, this, [notice] {
            if (notice.okClicked)
                notice.okClicked();
        });
    }
}

void NoticeWindow::fitOuterSize()
{
    // Before the window has a native handle the frame counts as zero, and the inside equals the
    // outer size.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // Outer 300x150 with frames of 8 at the sides and bottom and 31 at the top gives an inside of
    // 284x103.
    setFixedSize(m_outerSize.shrunkBy(frame));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect outer(QPoint(), m_outerSize);
        outer.moveCenter(screen->availableGeometry().center());
        move(outer.topLeft());  // a top-level window's position is that of its frame
    }
}

void NoticeWindow::closeEvent(QCloseEvent *event)
{
    // The close box only hides the notice: its passes still run to their end.
    event->ignore();
    // Hidden, not closed: run's loop and its final release stay in charge of the window.
    hide();
}

void NoticeWindow::run(const Ui::Notice &notice)
{
    // The QPointer becomes null if the window is destroyed while events run, so every later use
    // checks it.
    QPointer<NoticeWindow> window = new NoticeWindow(notice);
    window->fitOuterSize();
    window->show();
    // Lets the window system frame the window, so the second fit uses the real margins.
    QCoreApplication::processEvents();
    if (window)
        window->fitOuterSize();
    // The destructor runs on every exit from run, an exception out of a pass included.
    struct Release
    {
        QPointer<NoticeWindow> &window;
        ~Release()
        {
            if (window) {
                window->hide();
                window->deleteLater();
            }
        }
    } release{window};
    // sleepMs is read again on each pass, so a change applies from the next pass on; with no
    // sleepMs each pass waits 0 ms, and with no passes the window is hidden at once.
    for (int pass = 0; pass < notice.passes; ++pass)
        Waits::processEventsFor(notice.sleepMs ? notice.sleepMs() : 0);
}
