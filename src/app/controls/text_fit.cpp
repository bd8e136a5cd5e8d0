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
#include <QPainter>
#include <QPaintEvent>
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

// The dynamic properties that keep the program's font of a widget whose text made it smaller, the
// program's text margins of an edit whose rest took them away, and what a widget fitted when drawn
// holds.
constexpr char DesignedFontProperty[] = "designedFont";
constexpr char DesignedMarginsProperty[] = "designedMargins";
constexpr char ContentProperty[] = "textContent";

// How much of its room a text needs.
enum class Measure {
    Caption,  // a caption on one line, as Qt lays it out
    Wrapped,  // a word-wrapped label: its lines in the room's width
    Advance,  // an edit's line as Qt lays it out: the advance of its characters
    Ink,      // an edit's line that the program draws: the pixels its glyphs cover, a pixel of the
              // room left beside them on either side, and its advance, which Qt lays out unscrolled
};

// The pixels of the room that a text drawn by the program leaves beside its ink on either side,
// so that no glyph touches the edge of its box.
constexpr int InkClearance = 1;

// Where a widget draws its text.
struct TextBox
{
    QString text;
    QRect room;
    int flags = 0;  // Qt::TextShowMnemonic for the captions of buttons and group boxes
    Measure measure = Measure::Caption;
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
                       label->buddy() ? Qt::TextShowMnemonic : 0,
                       label->wordWrap() ? Measure::Wrapped : Measure::Caption};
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

// Where an edit with these text margins lays its text out: inside its frame and margins. Qt
// keeps 2 pixels of that room on either side of the text.
QRect editTextRoom(const QLineEdit *edit, const QMargins &margins)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(margins);
}

// The text margins the program gave an edit, whatever its rest made them.
QMargins designedMargins(const QLineEdit *edit)
{
    const QVariant designed = edit->property(DesignedMarginsProperty);
    return designed.isValid() ? designed.value<QMargins>() : edit->textMargins();
}

// Where an edit at rest in its own margins shows its text whole without scrolling it: its text's
// room less Qt's 2 pixels on either side, and a pixel for the caret after the last character.
TextBox ownBox(const QLineEdit *edit)
{
    return TextBox{edit->displayText(), editTextRoom(edit, designedMargins(edit)).adjusted(2, 0, -3, 0), 0,
                   Measure::Advance};
}

// Where the program draws the text of an edit at rest that gave up Qt's margins: the whole room
// of its text, a pixel of which stays beside the text's ink on either side.
TextBox bareBox(const QLineEdit *edit)
{
    return TextBox{edit->displayText(), editTextRoom(edit, designedMargins(edit)), 0, Measure::Ink};
}

// The text margins with which Qt lays an edit's text out on its whole room, unscrolled: Qt's 2
// pixels on either side and the caret's pixel taken back.
QMargins edgeless(const QMargins &margins)
{
    return margins - QMargins(2, 0, 3, 0);
}

QSize need(const TextBox &box, const QFontMetrics &metrics)
{
    switch (box.measure) {
    case Measure::Wrapped:
        return metrics.boundingRect(QRect(0, 0, box.room.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, box.text).size();
    case Measure::Advance:
        return {metrics.horizontalAdvance(box.text), metrics.height()};
    case Measure::Ink:
        return {std::max(metrics.boundingRect(box.text).width() + 2 * InkClearance, metrics.horizontalAdvance(box.text)),
                metrics.height()};
    case Measure::Caption:
        break;
    }
    return metrics.size(box.flags, box.text);
}

bool fits(const TextBox &box, const QFont &font)
{
    const QSize needed = need(box, QFontMetrics(font));
    return needed.width() <= box.room.width() && needed.height() <= box.room.height();
}

// The fonts that a text may take after the program's own, largest first: the smaller pixel sizes
// of its family down to `least`, and at the floor, before any smaller, the narrower widths of
// the family down to `narrowest` percent.
QList<QFont> smallerFonts(const QFont &designed, int least, int narrowest)
{
    QList<QFont> fonts;
    QFont font = designed;
    const int own = QFontInfo(designed).pixelSize();
    for (int pixels = own; pixels >= least; --pixels) {
        font.setPixelSize(pixels);
        if (pixels < own)
            fonts << font;
        if (pixels != Floor)
            continue;
        for (int stretch = 99; stretch >= narrowest; --stretch) {
            QFont narrower = font;
            narrower.setStretch(stretch);
            fonts << narrower;
        }
    }
    return fonts;
}

// The font with which the box shows its text whole: the program's own, else the first of the
// smaller fonts down to `least` and `narrowest` that holds it; none when not even the last does.
std::optional<QFont> fittingFont(const TextBox &box, const QFont &designed, int least, int narrowest = 100)
{
    if (box.text.isEmpty() || box.room.isEmpty() || fits(box, designed))
        return designed;
    for (const QFont &font : smallerFonts(designed, least, narrowest))
        if (fits(box, font))
            return font;
    return std::nullopt;
}

// The least size that a text of that content takes: an amount, which is never cut, goes under the
// floor when it must; a free text stops there.
int least(Content content)
{
    return content == Content::Amount ? 1 : Floor;
}

// The narrowest width, in percent, that a text of that content takes at the floor: an amount
// rather draws a tenth narrower than smaller; a free text keeps its family's width.
int narrowest(Content content)
{
    return content == Content::Amount ? 90 : 100;
}

// What the widget's text holds: what it was fitted when drawn for, else a free text (the fixed
// texts of the windows, a client's caption, a printer's name, a version's name).
Content contentOf(const QWidget *widget)
{
    const QVariant content = widget->property(ContentProperty);
    return content.isValid() ? Content(content.toInt()) : Content::FreeText;
}

// A label's text is drawn cut when it is a free text that not even the floor holds; an amount is
// never cut.
bool drawnCut(const QWidget *widget, const TextBox &box, Content content)
{
    return content == Content::FreeText && qobject_cast<const QLabel *>(widget) && !fits(box, widget->font());
}

// The longest beginning of the box's text that holds in it with "…" after it.
QString cutToFit(TextBox box, const QFont &font)
{
    const QString whole = box.text;
    qsizetype held = 0;
    for (qsizetype low = 1, high = whole.size() - 1; low <= high;) {
        const qsizetype kept = (low + high) / 2;
        box.text = whole.left(kept) + u'…';
        if (fits(box, font)) {
            held = kept;
            low = kept + 1;
        } else {
            high = kept - 1;
        }
    }
    return whole.left(held) + u'…';
}

QFont atFloor(QFont font)
{
    font.setPixelSize(Floor);
    return font;
}

// The font of a text in its box: the largest down to the floor with which it shows whole; an
// amount that not even the floor holds takes a narrower width, then a smaller size still, a free
// text the floor.
QFont fittedFont(const TextBox &box, const QFont &designed, Content content)
{
    if (std::optional<QFont> font = fittingFont(box, designed, least(content), narrowest(content)))
        return *font;
    return atFloor(designed);
}

void setFittedFont(QWidget *widget, const QFont &font)
{
    const QFont designed = designedFont(widget);
    if (font != designed)
        widget->setProperty(DesignedFontProperty, designed);
    if (widget->font() != font)
        widget->setFont(font);
}

void fitBox(QWidget *widget, const TextBox &box, Content content)
{
    setFittedFont(widget, fittedFont(box, designedFont(widget), content));
}

void setLook(QLineEdit *edit, const QFont &font, const QMargins &margins)
{
    setFittedFont(edit, font);
    const QMargins designed = designedMargins(edit);
    if (margins != designed)
        edit->setProperty(DesignedMarginsProperty, QVariant::fromValue(designed));
    if (edit->textMargins() != margins)
        edit->setTextMargins(margins);
}

// An edit at rest: its text whole in the largest size down to the floor, in its own margins, or
// else drawn by the program on its whole room (bare); an amount that not even the floor holds
// takes a narrower width, then a smaller size still; a free text stays at the floor, to be cut.
void takeRestLook(QLineEdit *edit, Content content)
{
    const QFont designed = designedFont(edit);
    const QMargins own = designedMargins(edit);
    if (std::optional<QFont> font = fittingFont(ownBox(edit), designed, Floor))
        return setLook(edit, *font, own);
    const std::optional<QFont> font = fittingFont(bareBox(edit), designed, least(content), narrowest(content));
    setLook(edit, font.value_or(atFloor(designed)), edgeless(own));
}

// The edit at rest gave up Qt's margins: the program draws its text.
bool bare(const QLineEdit *edit)
{
    return edit->textMargins() != designedMargins(edit);
}

// Paints a bare edit's text: Qt paints the edit (its own event handler, past the filters), then
// the room of its text is painted again, and the text that it shows at rest drawn on the line
// where Qt places it, a pixel of the room left beside its ink on the side of its alignment (and
// so, as it fits, on the other side too).
void paintBare(QLineEdit *edit, QPaintEvent *event)
{
    static_cast<QObject *>(edit)->event(event);
    QStyleOptionFrame option;
    option.initFrom(edit);
    const QRect room = bareBox(edit).room;
    const QRect inside = room.adjusted(InkClearance, 0, -InkClearance, 0);
    const QFontMetrics metrics(edit->font());
    const QString shown = shownAtRest(edit);
    const QRect ink = metrics.boundingRect(shown);
    const Qt::Alignment alignment = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
    const int x = alignment & Qt::AlignRight     ? inside.right() - ink.right()
                  : alignment & Qt::AlignHCenter ? inside.left() + (inside.width() - ink.width()) / 2 - ink.left()
                                                 : inside.left() - ink.left();
    const int top = room.y() + (room.height() - metrics.height() + 1) / 2;
    QPainter painter(edit);
    painter.fillRect(room, option.palette.brush(QPalette::Base));
    painter.setPen(option.palette.color(QPalette::Text));
    painter.drawText(QPoint(x, top + metrics.ascent()), shown);
}

// Draws the beginning of a label's text cut with "…" at its box's edge, where and as Qt draws a
// label's plain text.
void paintCut(QLabel *label, const TextBox &box)
{
    QStyleOption option;
    option.initFrom(label);
    const int flags = QStyle::visualAlignment(label->layoutDirection(), label->alignment()) | box.flags
                      | (box.measure == Measure::Wrapped ? Qt::TextWordWrap : 0);
    QPainter painter(label);
    label->style()->drawItemText(&painter, box.room, flags, option.palette, label->isEnabled(),
                                 cutToFit(box, label->font()), label->foregroundRole());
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

// Fits the texts of the widgets it watches as they are drawn, and draws a text cut where it is.
class FitWhenDrawn : public QObject
{
public:
    using QObject::QObject;

    static FitWhenDrawn *filter()
    {
        static FitWhenDrawn *const filter = new FitWhenDrawn(qApp);
        return filter;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const Content content = contentOf(widget);
        auto *edit = qobject_cast<QLineEdit *>(widget);
        if (!edit) {
            const std::optional<TextBox> box = textBox(widget);
            if (!box)
                return false;
            fitBox(widget, *box, content);
            if (!drawnCut(widget, *box, content))
                return false;
            paintCut(static_cast<QLabel *>(widget), *box);
            return true;
        }
        if (edit->hasFocus()) {
            setLook(edit, designedFont(edit), designedMargins(edit));
            return false;
        }
        takeRestLook(edit, content);
        if (!bare(edit))
            return false;
        paintBare(edit, static_cast<QPaintEvent *>(event));
        return true;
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
    const std::optional<TextBox> box = textBox(widget);
    if (!box)
        return;
    const Content content = contentOf(widget);
    fitBox(widget, *box, content);
    // A text cut from now on is drawn cut.
    if (drawnCut(widget, *box, content))
        widget->installEventFilter(FitWhenDrawn::filter());
}

void fitWhenDrawn(QWidget *widget, Content content)
{
    widget->setProperty(ContentProperty, int(content));
    widget->installEventFilter(FitWhenDrawn::filter());
}

QString shownAtRest(const QLineEdit *edit)
{
    const TextBox box = bare(edit) ? bareBox(edit) : ownBox(edit);
    return fits(box, edit->font()) ? box.text : cutToFit(box, edit->font());
}

QString cut(const QString &text, const QFont &font, int width)
{
    const TextBox box{text, QRect(0, 0, std::max(width, 0), QWIDGETSIZE_MAX)};
    return fits(box, font) ? text : cutToFit(box, font);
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
