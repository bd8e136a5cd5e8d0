/*
 * Keeps one record file's lines in two list boxes, the visible one without bars and the hidden one
 * raw, both in the same sorted order, and tracks in m_holdsFile whether they still match the file.
 * load and fill set that flag and go through show, which puts the same sorted lines into both
 * lists. add inserts into a copy of the hidden list's lines. deleteLine reloads first when the
 * flag is clear, finds the line again, and has RecordFile rewrite the file from the hidden lines.
 * ModeRows picks the deleting or selecting colours at each paint from the radio button.
 */
#include "archive/list_pair.h"

#include "controls/fonts.h"
#include "controls/list_box.h"
#include "controls/striped_list_delegate.h"
#include "core/records/record_file.h"
#include "seam/interaction.h"

#include <QAbstractButton>
#include <QFileInfo>

const QString ListPair::SelectionHint =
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

    // The radio is read at every paint, so a change of mode shows at the next repaint without
    // swapping delegates.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        (m_deleteMode->isChecked() ? m_deleting : m_selecting).paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The size comes from the selecting delegate alone, so rows keep one height in both modes.
        return m_selecting.sizeHint(option, index);
    }

private:
    const QAbstractButton *m_deleteMode;
    StripedListDelegate m_selecting;
    StripedListDelegate m_deleting;
};

} // namespace

ListPair::ListPair(TListBox *visible, TListBox *hidden) : m_visible(visible), m_hidden(hidden)
{
}

int ListPair::load(const QString &path)
{
    // If the read raises, the flag is never set and both lists keep their rows.
    const int rows = show(RecordFile::sortedLines(path));
    m_holdsFile = true;
    return rows;
}

int ListPair::fill(RecordLines lines)
{
    // Taken by value, so sorting leaves the caller's lines as they were.
    lines.sort();
    m_holdsFile = true;
    return show(lines);
}

int ListPair::show(const RecordLines &sorted) const
{
    m_visible->setLines(sorted, TListBox::Shown::WithoutBars);
    m_hidden->setLines(sorted);
    return int(sorted.size());
}

int ListPair::add(const QString &line)
{
    // A line break would come back from the file as several lines, so the lists would no longer
    // match it.
    if (line.contains(u'\r') || line.contains(u'\n'))
        m_holdsFile = false;
    // The hidden list's lines are the ones that both lists show, so they are the base for the
    // insertion.
    RecordLines lines = m_hidden->lines();
    lines.insertSorted(line);
    return show(lines);
}

ListPair::Deletion ListPair::deleteLine(const QString &path, const QString &line, int row)
{
    // A load that raises stops here, before anything is written.
    if (!m_holdsFile)
        load(path);
    // Lists read again since the line was chosen may hold it at another row, or no more.
    const RecordLines &lines = m_hidden->lines();
    const QString file = QFileInfo(path).fileName();
    // Example: the line was chosen at row 3, but after a reload it stands at row 2; text(3)
    // differs, so indexOf finds 2. A line that is gone gives -1.
    if (row >= lines.size() || lines.text(row) != line)
        row = int(lines.texts().indexOf(line));
    // Nothing written: the current row count, deleted false, no unconfirmed reason.
    if (row < 0)
        return {int(lines.size()), false, file, QString()};
    const RecordFile::Deletion deletion = RecordFile::deleteRow(path, lines, row);
    // The rewritten lines are shown even when the disk left the writing unconfirmed.
    return {show(deletion.lines), true, file, deletion.unconfirmed};
}

void ListPair::Deletion::tell(const QString &caption, const QString &what) const
{
    // A deletion that was done and confirmed shows no box at all.
    if (!deleted)
        Ui::warn(caption, QStringLiteral("%1 ne figure plus dans le fichier \"%2\" : rien n'a été supprimé.\r\n\r\n"
                                         "La liste montre le fichier tel qu'il est maintenant.")
                              .arg(what, file));
    else if (!unconfirmed.isEmpty())
        Ui::warn(caption, QStringLiteral("%1 a bien été supprimé du fichier \"%2\".\r\n\r\n%3.").arg(what, file, unconfirmed));
}

void ListPair::drawRows(const QAbstractButton *deleteMode) const
{
    m_visible->setFont(Fonts::font(QStringLiteral("Arial"), 15));
    // The delegate has m_visible as its parent, so the list owns it.
    m_visible->setItemDelegate(new ModeRows(deleteMode, m_visible));
}
