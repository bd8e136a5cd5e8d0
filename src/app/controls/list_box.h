#pragma once

#include <QListView>
#include <QStringList>

class QStringListModel;

// A list of text lines: a model behind a view, so that long files load and scroll at once.
class TListBox : public QListView
{
    Q_OBJECT
public:
    explicit TListBox(const QString &name, QWidget *parent);

    QStringList items() const;
    void setItems(const QStringList &items);
    int count() const;

    // The selected row, -1 when none.
    int selectedRow() const;
    // Selects the row and scrolls it into view, as the program does: it is no click.
    void selectRow(int row);

    // The hint shown over the rows.
    void setHint(const QString &hint);

    // The horizontal scroll range, in pixels: set once, it does not follow later lines.
    void setHorizontalExtent(int pixels);
    int horizontalExtent() const { return m_extent; }

protected:
    void updateGeometries() override;

private:
    QStringListModel *m_model;
    int m_extent = 0;
};
