/*
 * Draws the entries of a combo box itself. install gives the combo a delegate it owns and gives
 * the popup view the combo's font. paint fills each row by selection and row parity and draws
 * single-line text. sizeHint keeps the base width with a fixed height.
 */
#include "controls/choice_list_delegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>

void ChoiceListDelegate::install(QComboBox *list)
{
    list->setItemDelegate(new ChoiceListDelegate(list));
    list->view()->setFont(list->font());
}

ChoiceListDelegate::ChoiceListDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void ChoiceListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // Selected rows are navy; otherwise odd rows get (240, 225, 255) and even rows (223, 217,
    // 179).
    const QColor background = selected ? QColor(0, 0, 128)
                              : index.row() % 2 ? QColor(240, 225, 255)
                                                : QColor(223, 217, 179);
    QFont font = option.font;
    font.setBold(selected);

    painter->save();
    painter->fillRect(option.rect, background);
    painter->setFont(font);
    painter->setPen(selected ? QColor(Qt::white) : option.palette.color(QPalette::Text));
    // The text is inset 3 pixels right and 2 pixels down from the row's corner.
    const QRect text = option.rect.adjusted(3, 2, 0, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize ChoiceListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Only the height is fixed, at EntryHeight; the width stays the base delegate's.
    return {QStyledItemDelegate::sizeHint(option, index).width(), EntryHeight};
}
