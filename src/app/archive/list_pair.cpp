#include "archive/list_pair.h"

#include "controls/fonts.h"
#include "controls/list_box.h"
#include "controls/striped_list_delegate.h"
#include "core/records/record_file.h"

#include <QAbstractButton>

const QString SelectionHint =
    QStringLiteral(" Clic sur la ligne de votre choix afin de \r\n l'UTILISER dans le document en cours ");

namespace {

// Draws each row with the delegate of the mode in force.
class ModeRows : public QStyledItemDelegate
{
public:
    ModeRows(const QAbstractButton *deleteMode, QObject *parent)
        : QStyledItemDelegate(parent),
          m_deleteMode(deleteMode),
          m_selecting(StripedListDelegate::ClientColours, this),
          m_deleting({QColor(0, 223, 112), Qt::white, QColor(206, 0, 0)}, this)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        (m_deleteMode->isChecked() ? m_deleting : m_selecting).paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return m_selecting.sizeHint(option, index);
    }

private:
    const QAbstractButton *m_deleteMode;
    StripedListDelegate m_selecting;
    StripedListDelegate m_deleting;
};

} // namespace

int ListPair::load(const QString &path) const
{
    return show(RecordFile::sortedLines(path));
}

int ListPair::fill(RecordLines lines) const
{
    lines.sort();
    return show(lines);
}

int ListPair::show(const RecordLines &sorted) const
{
    visible->setLines(sorted, TListBox::Shown::WithoutBars);
    hidden->setLines(sorted);
    return int(sorted.size());
}

int ListPair::add(const QString &line) const
{
    RecordLines lines = hidden->lines();
    lines.insertSorted(line);
    return show(lines);
}

int ListPair::deleteRow(const QString &path, int row) const
{
    return show(RecordFile::deleteRow(path, hidden->lines(), row));
}

void ListPair::drawRows(const QAbstractButton *deleteMode) const
{
    visible->setFont(Fonts::font(QStringLiteral("Arial"), 15));
    visible->setItemDelegate(new ModeRows(deleteMode, visible));
}
