#pragma once

#include "core/records/record_lines.h"

#include <QListView>
#include <QStringList>

#include <optional>

class LineListModel;

// A list of the lines of a record file: a model behind a view, so that long files load and scroll
// at once. The lines are held once, as the file's bytes; the list shows each line as it is or, for
// the visible list, without its bars, the text made for the rows drawn or asked for only.
class TListBox : public QListView
{
    Q_OBJECT
public:
    enum class Shown { AsIs, WithoutBars };

    explicit TListBox(const QString &name, QWidget *parent);

    // The rows as shown.
    QStringList items() const;
    // Row `row` as shown; a row the list does not have raises ProgramError
    // "Indice de liste hors limites (row)".
    QString item(int row) const;
    // The lines as held, and a change of them.
    const RecordLines &lines() const;
    void setLines(const RecordLines &lines, Shown shown = Shown::AsIs);
    int count() const;

    // The first row whose shown text begins with `prefix`, letter case aside; -1 when none.
    int findPrefix(const QString &prefix) const;

    // The selected row, -1 when none.
    int selectedRow() const;
    // Selects the row and scrolls it into view, as the program does: it is no click.
    void selectRow(int row);

    // The hint shown over the rows.
    void setHint(const QString &hint);

    // Sets the horizontal scroll range, in pixels, to the advance of the widest row as shown now,
    // in the list's font (0 for an empty list). Set once, it does not follow later lines. The rows
    // are measured when the list is first shown or its range is asked for, so that the lists of
    // the pages behind cost the start nothing.
    void setHorizontalExtentToWidestRow();
    int horizontalExtent() const;

signals:
    // The user moved the selected row with a key (arrows, page keys, a typed letter): the list
    // reports it as it reports a click.
    void rowMovedByKey();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void updateGeometries() override;

private:
    struct PendingExtent
    {
        RecordLines lines;
        Shown shown;
    };

    LineListModel *m_model;
    mutable std::optional<PendingExtent> m_pendingExtent;  // the rows to measure, as they stood
    mutable int m_extent = 0;
};
