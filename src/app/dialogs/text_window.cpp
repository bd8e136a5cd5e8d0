/*
 * Builds a fixed-size text window from a TextWindow layout, centred on the primary screen: a
 * raised grey panel, a read-only memo inside it holding the layout's lines joined by line breaks,
 * and a picture button that accepts the dialog.
 */
#include "dialogs/text_window.h"

#include "controls/bouton.h"
#include "controls/colours.h"
#include "controls/fonts.h"
#include "dialogs/window_frame.h"

#include <QDialog>
#include <QFrame>
#include <QPlainTextEdit>
#include <QStyle>

void buildTextWindow(QDialog *window, const TextWindow &layout)
{
    window->setObjectName(layout.objectName);
    window->setWindowTitle(layout.caption);
    window->setFixedSize(layout.clientSize);
    // Centring reads the dialog's size, so it must come after setFixedSize.
    centreOnScreen(window);

    auto *panel = new QFrame(window);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, layout.panelWidth, 225);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    Colours::setRole(panel, QPalette::Window, QColor(223, 223, 227));

    auto *memo = new QPlainTextEdit(panel);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(8, 8, layout.memoWidth, 209);
    memo->setReadOnly(true);
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With wrapLines false, long lines run past the memo's width, and the horizontal scroll bar is
    // always off.
    memo->setLineWrapMode(layout.wrapLines ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    memo->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 11));
    Colours::setRole(memo, QPalette::Base, Qt::white);
    memo->setPlainText(layout.lines.join(u'\n'));

    auto *ok = new TBouton(QStringLiteral("Bouton1"), window);
    ok->setText(layout.buttonCaption);
    ok->setIcon(window->style()->standardIcon(QStyle::SP_DialogOkButton));
    ok->setGeometry(layout.button);
    // As the default button it is pressed by Enter anywhere in the dialog.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, window, &QDialog::accept);
}
