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

void TListBox::updateGeometries()
{
    QListView::updateGeometries();
    horizontalScrollBar()->setRange(0, std::max(0, m_extent - viewport()->width()));
}

int TListBox::count() const
{
    return m_model->rowCount();
}
