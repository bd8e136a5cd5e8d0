/*
 * Paints each list row itself. It fills the row with its stripe or selection colour, then draws
 * the display text in one line, bold and white when the row is selected. The text is cut with "…"
 * only when the view does not scroll sideways. install is the way a combo box gets this drawing
 * together with a font for its drop-down view.
 */
#include "controls/striped_list_delegate.h"

#include "controls/text_fit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QScrollBar>
#include <optional>

namespace {

// The width that a list that does not scroll sideways shows of a row's text that begins at `left`
// in its viewport: up to its right edge. A list that scrolls sideways shows the rest of a row as it
// scrolls.
std::optional<int> shownWidth(const QStyleOptionViewItem &option, int left)
{
    // A widget that is not an item view gives the row's own right edge: with rect.right() at 199
    // and left at 3, 199 + 1 - 3 = 197 pixels.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (!view)
        return option.rect.right() + 1 - left;
    // A horizontal scroll bar with any range means the view scrolls sideways, so the row is left
    // uncut.
    if (view->horizontalScrollBar()->maximum() > 0)
        return std::nullopt;
    return view->viewport()->width() - left;
}

} // namespace

const StripedListDelegate::Colours StripedListDelegate::ClientColours = {QColor(255, 255, 0), QColor(Qt::white), QColor(0, 0, 255)};
const StripedListDelegate::Colours StripedListDelegate::ChoiceColours = {QColor(223, 217, 179), QColor(240, 225, 255), QColor(0, 0, 128)};

StripedListDelegate::StripedListDelegate(const Colours &colours, QObject *parent)
    : QStyledItemDelegate(parent), m_colours(colours)
{
}

void StripedListDelegate::install(QComboBox *list, const Colours &colours)
{
    // The combo box parents the delegate, so the delegate goes with it. The view takes the combo's
    // font, which the rows then receive in option.font.
    list->setItemDelegate(new StripedListDelegate(colours, list));
    list->view()->setFont(list->font());
}

void StripedListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    QFont font = option.font;
    font.setBold(selected);

    painter->save();
    // Row 0 takes the even colour, row 1 the odd colour, and so on.
    painter->fillRect(option.rect, selected ? m_colours.selected : index.row() % 2 ? m_colours.odd : m_colours.even);
    painter->setFont(font);
    painter->setPen(selected ? QColor(Qt::white) : option.palette.color(QPalette::Text));
    // The text starts 3 pixels right of the row's left edge and 2 pixels below its top.
    const QRect room = option.rect.adjusted(3, 2, 0, 0);
    QString text = index.data(Qt::DisplayRole).toString();
    if (const std::optional<int> width = shownWidth(option, room.left()))
        text = TextFit::cut(text, font, *width);
    painter->drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

QSize StripedListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The base width is kept, and every row is RowHeight pixels high whatever its font.
    return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight};
}
