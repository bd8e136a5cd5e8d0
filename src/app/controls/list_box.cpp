#include "controls/list_box.h"

#include "core/records/bar_record.h"
#include "core/records/list_index.h"
#include "core/text/cp1252.h"

#include <QAbstractListModel>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

QString shownText(const RecordLines &lines, TListBox::Shown shown, qsizetype row)
{
    QString text = lines.text(row);
    return shown == TListBox::Shown::WithoutBars ? BarRecord::pipeless(std::move(text)) : text;
}

// Measuring a row lays its text out, which takes long for rows of thousands of characters. A
// row's advance differs little from the sum of its characters' own advances (kerning and
// ligatures take off a little), so every row gets that sum, from a table of the advance of each
// byte's character, and only the rows whose sum comes near the widest row measured so far are
// laid out, from the largest sum down.
int widestRowAdvance(const RecordLines &lines, TListBox::Shown shown, const QFont &font)
{
    const QFontMetricsF characters(font);
    // In 64ths of a pixel, rounded up: whole numbers add faster, and no sum falls short of the
    // characters' own advances.
    std::array<quint64, 256> advances{};
    for (int byte = 0; byte < 256; ++byte)
        advances[std::size_t(byte)] = quint64(std::ceil(characters.horizontalAdvance(Cp1252::character(char(byte))) * 64));
    if (shown == TListBox::Shown::WithoutBars)
        advances[u'|'] = 0;
    std::vector<std::pair<qreal, qsizetype>> sums;
    sums.reserve(std::size_t(lines.size()));
    for (qsizetype row = 0; row < lines.size(); ++row) {
        // Four sums side by side, which the processor adds at once.
        std::array<quint64, 4> parts{};
        const auto *bytes = reinterpret_cast<const unsigned char *>(lines[row].data());
        const qsizetype size = lines[row].size();
        qsizetype i = 0;
        for (; i + 4 <= size; i += 4)
            for (std::size_t k = 0; k < 4; ++k)
                parts[k] += advances[bytes[i + qsizetype(k)]];
        for (; i < size; ++i)
            parts[0] += advances[bytes[i]];
        sums.emplace_back(qreal(parts[0] + parts[1] + parts[2] + parts[3]) / 64, row);
    }
    std::stable_sort(sums.begin(), sums.end(), [](const auto &a, const auto &b) { return a.first > b.first; });

    // Far more than kerning can add to a row.
    const auto mayReach = [](qreal sum, int widest) { return sum * 1.03 + 4 >= widest; };
    const QFontMetrics rows(font);
    int widest = 0;
    for (const auto &[sum, row] : sums) {
        if (!mayReach(sum, widest))
            break;
        widest = std::max(widest, rows.horizontalAdvance(shownText(lines, shown, row)));
    }
    return widest;
}

} // namespace

// The lines of a list and the way they are shown.
class LineListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    const RecordLines &lines() const { return m_lines; }
    TListBox::Shown shown() const { return m_shown; }

    void setLines(const RecordLines &lines, TListBox::Shown shown)
    {
        beginResetModel();
        m_lines = lines;
        m_shown = shown;
        endResetModel();
    }

    QString shownText(qsizetype row) const { return ::shownText(m_lines, m_shown, row); }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_lines.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_lines.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return shownText(index.row());
    }

private:
    RecordLines m_lines;
    TListBox::Shown m_shown = TListBox::Shown::AsIs;
};

TListBox::TListBox(const QString &name, QWidget *parent)
    : QListView(parent), m_model(new LineListModel(this))
{
    setObjectName(name);
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // No horizontal scrolling until the program gives the list a horizontal extent.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = selectedRow();
    QListView::keyPressEvent(event);
    if (selectedRow() != before)
        emit rowMovedByKey();
}

QStringList TListBox::items() const
{
    if (m_model->shown() == Shown::AsIs)
        return m_model->lines().texts();
    QStringList shown;
    shown.reserve(m_model->lines().size());
    for (qsizetype row = 0; row < m_model->lines().size(); ++row)
        shown.append(m_model->shownText(row));
    return shown;
}

QString TListBox::item(int row) const
{
    checkListIndex(row, count());
    return m_model->shownText(row);
}

const RecordLines &TListBox::lines() const
{
    return m_model->lines();
}

void TListBox::setLines(const RecordLines &lines, Shown shown)
{
    m_model->setLines(lines, shown);
}

int TListBox::findPrefix(const QString &prefix) const
{
    const RecordLines &lines = m_model->lines();
    const bool withoutBars = m_model->shown() == Shown::WithoutBars;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        if (withoutBars ? BarRecord::pipelessStartsWith(lines[row], prefix, Qt::CaseInsensitive)
                        : lines.text(row).startsWith(prefix, Qt::CaseInsensitive))
            return int(row);
    }
    return -1;
}

void TListBox::setHorizontalExtentToWidestRow()
{
    m_pendingExtent = PendingExtent{m_model->lines(), m_model->shown()};
    m_extent = 0;
    updateGeometries();
}

int TListBox::horizontalExtent() const
{
    if (m_pendingExtent) {
        m_extent = widestRowAdvance(m_pendingExtent->lines, m_pendingExtent->shown, font());
        m_pendingExtent.reset();
    }
    return m_extent;
}

void TListBox::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    if (m_pendingExtent)
        updateGeometries();
}

// The horizontal bar shows the extent alone, whatever the view makes of its rows: it is there
// exactly when the extent goes past the rows' width. (Left to Qt, the view's own range and the
// extent could each hide the bar that the other shows, and the layout would never settle.)
void TListBox::updateGeometries()
{
    QListView::updateGeometries();
    // A list not shown yet waits for its show to measure its rows.
    if (m_pendingExtent && !isVisible())
        return;
    const int range = std::max(0, horizontalExtent() - viewport()->width());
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
