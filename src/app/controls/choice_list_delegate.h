#pragma once

#include <QStyledItemDelegate>

class QComboBox;

// The drawing of the program's small drop-down choice lists (ready-made prefixes of the object
// and reference lines, deposit kinds): entries 20 pixels high on alternating backgrounds, odd
// entries $00FFE1F0 and even ones $00B3D9DF, the text 3 pixels right and 2 pixels down from the
// entry's corner in the list's font; the selected entry in white bold on navy.
class ChoiceListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int EntryHeight = 20;

    // Draws the entries of `list` this way.
    static void install(QComboBox *list);

    explicit ChoiceListDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
