#include "controls/page_control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QWheelEvent>

namespace {

// Qt draws the current tab of a bar even when its header is hidden: in the empty box of a hidden
// header, at the bar's corner, where its caption spills out above the headers shown. A tab
// without a box is not drawn.
class ShownHeadersStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_TabBarTab && option->rect.isEmpty())
            return;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Headers that only a click uses: Qt's bar turns its pages at a turn of the wheel, which goes on
// to the window here, and at the arrow keys once it has the focus, which it neither takes nor
// uses.
class ClickedHeaders : public QTabBar
{
public:
    explicit ClickedHeaders(QWidget *parent) : QTabBar(parent) { setFocusPolicy(Qt::NoFocus); }

protected:
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }
};

} // namespace

TPageControl::TPageControl(QWidget *parent) : QTabWidget(parent)
{
    setTabBar(new ClickedHeaders(this));
}

void TPageControl::hideHeaders()
{
    QTabBar *bar = tabBar();
    auto *style = new ShownHeadersStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(bar);
    bar->setStyle(style);
    bar->hide();
}

void TPageControl::keyPressEvent(QKeyEvent *event)
{
    // The keys with which page controls turn their pages stop here and do nothing; every other
    // key goes on to the window, as Qt's page control lets it.
    const int key = event->key();
    const bool pageKey = event->modifiers().testFlag(Qt::ControlModifier)
                         && (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_PageUp || key == Qt::Key_PageDown);
    event->setAccepted(pageKey);
}
