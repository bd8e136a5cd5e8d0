#include "frame/hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QWidget>

namespace Hints {
namespace {

constexpr int ShownMilliseconds = 15000;

// Shows every widget's hint itself, so that it comes without delay and stays its full time.
class HintFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            const QString hint = widget->toolTip();
            if (hint.isEmpty())
                return false;
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), hint, widget, QRect(),
                               ShownMilliseconds);
            return true;
        }
        return false;
    }
};

// Qt waits before it sends the hint event; this style asks it to send it at once.
class HintStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void install()
{
    static HintFilter *filter = nullptr;
    if (filter)
        return;
    filter = new HintFilter(qApp);
    qApp->installEventFilter(filter);

    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 0));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(palette);
    qApp->setStyle(new HintStyle(QStyleFactory::create(qApp->style()->name())));
}

} // namespace Hints
