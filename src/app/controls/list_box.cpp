#include "controls/list_box.h"

#include <QScrollBar>
#include <QStringListModel>

TListBox::TListBox(const QString &name, QWidget *parent)
    : QListView(parent), m_model(new QStringListModel(this))
{
    setObjectName(name);
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // No horizontal scrolling until the program gives the list a horizontal extent.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QStringList TListBox::items() const
{
    return m_model->stringList();
}

void TListBox::setItems(const QStringList &items)
{
    m_model->setStringList(items);
}

void TListBox::setHorizontalExtent(int pixels)
{
    m_extent = pixels;
    updateGeometries();
}

// The horizontal bar shows the extent alone, whatever the view makes of its rows: it is there
// exactly when the extent goes past the rows' width. (Left to Qt, the view's own range and the
// extent could each hide the bar that the other shows, and the layout would never settle.)
void TListBox::updateGeometries()
{
    QListView::updateGeometries();
    const int range = std::max(0, m_extent - viewport()->width());
    const Qt::ScrollBarPolicy policy = range > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (horizontalScrollBarPolicy() != policy)
        setHorizontalScrollBarPolicy(policy);
    horizontalScrollBar()->setRange(0, range);
}

int TListBox::count() const
{
    return m_model->rowCount();
}

int TListBox::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::selectRow(int row)
{
    const QModelIndex index = m_model->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void TListBox::setHint(const QString &hint)
{
    setToolTip(hint);
    viewport()->setToolTip(hint);
}
