#include "controls/text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <algorithm>
#include <optional>

namespace TextFit {
namespace {

// The dynamic property that keeps the program's font of a widget whose text made it smaller.
constexpr char DesignedFontProperty[] = "designedFont";

// Where a widget draws its text.
struct TextBox
{
    QString text;
    QRect room;
    int flags = 0;  // Qt::TextShowMnemonic for the captions of buttons and group boxes
    bool wraps = false;
};

// The room that a button's style leaves to its caption, beside its icon.
QRect captionRoom(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle *style = button->style();
    if (qobject_cast<const QRadioButton *>(button))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    if (qobject_cast<const QCheckBox *>(button))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    if (qobject_cast<const QPushButton *>(button)) {
        QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (!button->icon().isNull())
            room.setLeft(room.left() + button->iconSize().width() + 4);
        return room;
    }
    return button->rect();
}

std::optional<TextBox> textBox(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // A rich text lays itself out; only plain captions are measured here.
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return std::nullopt;
        const int margin = label->margin();
        return TextBox{label->text(), label->contentsRect().adjusted(margin, margin, -margin, -margin),
                       label->buddy() ? Qt::TextShowMnemonic : 0, label->wordWrap()};
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return TextBox{button->text(), captionRoom(button), Qt::TextShowMnemonic};
    if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
        // The title stands on the frame, 8 pixels in from either side; the frame's height is
        // not the title's.
        return TextBox{group->title(), QRect(8, 0, group->width() - 16, QWIDGETSIZE_MAX), Qt::TextShowMnemonic};
    }
    return std::nullopt;
}

// Where an edit draws its text without scrolling it: inside its frame and text margins, 2 pixels
// in from either side (Qt's own margin), with a pixel left for the caret after the last
// character.
TextBox editBox(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins()).adjusted(2, 0, -3, 0);
    return TextBox{edit->displayText(), room};
}

bool fits(const TextBox &box, const QFont &font)
{
    const QFontMetrics metrics(font);
    const QSize need = box.wraps ? metrics.boundingRect(QRect(0, 0, box.room.width(), QWIDGETSIZE_MAX),
                                                        Qt::TextWordWrap, box.text).size()
                                 : metrics.size(box.flags, box.text);
    return need.width() <= box.room.width() && need.height() <= box.room.height();
}

void fitBox(QWidget *widget, const TextBox &box)
{
    const QFont designed = designedFont(widget);
    QFont font = designed;
    if (!box.text.isEmpty() && !box.room.isEmpty() && !fits(box, font)) {
        for (int pixels = QFontInfo(designed).pixelSize() - 1; pixels > 1; --pixels) {
            font.setPixelSize(pixels);
            if (fits(box, font))
                break;
        }
        widget->setProperty(DesignedFontProperty, designed);
    }
    if (widget->font() != font)
        widget->setFont(font);
}

bool holds(const QLayout *layout, const QWidget *widget)
{
    if (layout->indexOf(widget) >= 0)
        return true;
    for (int i = 0; i < layout->count(); ++i) {
        const QLayout *inner = layout->itemAt(i)->layout();
        if (inner && holds(inner, widget))
            return true;
    }
    return false;
}

// A layout sizes the widgets it places to their texts (Qt's own dialogs are laid out so); the
// program places its controls itself, in the boxes its windows were drawn with.
bool placedByLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && parent->layout() && holds(parent->layout(), widget);
}

// Fits every label, button and group box of a window that the program placed itself.
void fitWindow(QWidget *window)
{
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        if (!placedByLayout(widget))
            fit(widget);
}

// Fits the texts of a window each time it shows.
class FitOnShow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            fitWindow(static_cast<QWidget *>(watched));
        return false;
    }
};

// Fits the amounts of the widgets it watches as they are drawn.
class FitWhenDrawn : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const auto *edit = qobject_cast<const QLineEdit *>(widget);
        if (!edit)
            fit(widget);
        else if (edit->hasFocus())
            fitBox(widget, TextBox{});  // nothing to fit: the edit takes back its own font
        else
            fitBox(widget, editBox(edit));
        return false;
    }
};

} // namespace

void install()
{
    static FitOnShow *filter = nullptr;
    if (filter)
        return;
    filter = new FitOnShow(qApp);
    qApp->installEventFilter(filter);
}

void fit(QWidget *widget)
{
    if (const std::optional<TextBox> box = textBox(widget))
        fitBox(widget, *box);
}

void fitWhenDrawn(QWidget *widget)
{
    static FitWhenDrawn *filter = new FitWhenDrawn(qApp);
    widget->installEventFilter(filter);
}

void setText(QLabel *label, const QString &text)
{
    label->setText(text);
    fit(label);
}

void sizeToText(QLabel *label, int right)
{
    const QFont designed = designedFont(label);
    if (label->font() != designed)
        label->setFont(designed);
    label->adjustSize();
    label->resize(std::min(label->width(), right - label->x()), label->height());
    fit(label);
}

void setFont(QWidget *widget, const QFont &font)
{
    widget->setProperty(DesignedFontProperty, QVariant());
    widget->setFont(font);
    fit(widget);
}

QFont designedFont(const QWidget *widget)
{
    const QVariant designed = widget->property(DesignedFontProperty);
    return designed.isValid() ? designed.value<QFont>() : widget->font();
}

} // namespace TextFit
