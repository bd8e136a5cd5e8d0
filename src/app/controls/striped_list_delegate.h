#pragma once

#include <QColor>
#include <QStyledItemDelegate>

class QComboBox;

// The drawing of the program's own lists (client lists, drop-down choice lists): rows 20 pixels
// high on alternating backgrounds (the first row, row 0, on the even colour), the text as plain
// text 3 pixels right and 2 pixels down from the row's corner in the list's font; the selected
// row filled again in its own colour with its text white and bold. In a list that does not scroll
// sideways (the client book, the drop-down lists), a row wider than the list ends in "…" at the
// list's edge.
class StripedListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 20;

    struct Colours
    {
        QColor even;
        QColor odd;
        QColor selected;
    };

    // The client lists in "Selectionner" mode and the client drop-down: yellow and white, blue
    // when selected.
    static const Colours ClientColours;
    // The small drop-down choice lists (ready-made prefixes, deposit kinds): $00B3D9DF and
    // $00FFE1F0, navy when selected.
    static const Colours ChoiceColours;

    StripedListDelegate(const Colours &colours, QObject *parent);

    // Draws the entries of the drop-down `list` this way, in the list's own font.
    static void install(QComboBox *list, const Colours &colours);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    Colours m_colours;
};
