#include "controls/striped_list_delegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>

const StripedListDelegate::Colours StripedListDelegate::ClientColours = {QColor(255, 255, 0), QColor(Qt::white), QColor(0, 0, 255)};
const StripedListDelegate::Colours StripedListDelegate::ChoiceColours = {QColor(223, 217, 179), QColor(240, 225, 255), QColor(0, 0, 128)};

StripedListDelegate::StripedListDelegate(const Colours &colours, QObject *parent)
    : QStyledItemDelegate(parent), m_colours(colours)
{
}

void StripedListDelegate::install(QComboBox *list, const Colours &colours)
{
    list->setItemDelegate(new StripedListDelegate(colours, list));
    list->view()->setFont(list->font());
}

void StripedListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    QFont font = option.font;
    font.setBold(selected);

    painter->save();
    painter->fillRect(option.rect, selected ? m_colours.selected : index.row() % 2 ? m_colours.odd : m_colours.even);
    painter->setFont(font);
    painter->setPen(selected ? QColor(Qt::white) : option.palette.color(QPalette::Text));
    painter->drawText(option.rect.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize StripedListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight};
}
