#include "controls/tab_headers.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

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

} // namespace

void TabHeaders::hideBar(QTabWidget *pages)
{
    QTabBar *bar = pages->tabBar();
    auto *style = new ShownHeadersStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(bar);
    bar->setStyle(style);
    bar->hide();
}
