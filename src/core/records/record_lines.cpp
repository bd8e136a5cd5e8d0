/*
 * Keeps a record file's bytes in blocks and its lines as views into them, decoding Windows-1252
 * text only when asked. Sorting, inserting and removal change only the views; insertSorted adds
 * one block per line, and joined() writes the rows back with CR LF.
 */
#include "core/records/record_lines.h"

#include "core/records/record_order.h"
#include "core/text/cp1252.h"
#include "core/text/text_file.h"

RecordLines RecordLines::fromBytes(QByteArray bytes)
{
    RecordLines lines;
    TextFile::forEachLine(QByteArrayView(bytes), [&lines](QByteArrayView line, QByteArrayView) { lines.m_rows.append(line); });
    lines.m_blocks.append(std::move(bytes));
    return lines;
}

RecordLines RecordLines::fromTexts(const QStringList &texts)
{
    QByteArray bytes;
    for (const QString &text : texts)
        bytes += Cp1252::encode(text) + "\r\n";
    return fromBytes(std::move(bytes));
}

std::optional<RecordLines> RecordLines::read(const QString &path, QString *error)
{
    std::optional<QByteArray> bytes = TextFile::loadBytes(path, error);
    if (!bytes)
        return std::nullopt;
    return fromBytes(*std::move(bytes));
}

QString RecordLines::text(qsizetype row) const
{
    return Cp1252::decode(m_rows[row]);
}

QStringList RecordLines::texts() const
{
    QStringList texts;
    texts.reserve(size());
    for (const QByteArrayView row : m_rows)
        texts.append(Cp1252::decode(row));
    return texts;
}

void RecordLines::sort()
{
    RecordOrder::sort(m_rows);
}

void RecordLines::insertSorted(const QString &line)
{
    m_blocks.append(Cp1252::encode(line));
    // The view points into the stored block, so it stays valid while m_blocks keeps it.
    const QByteArrayView bytes(m_blocks.constLast());
    m_rows.insert(RecordOrder::upperBound(m_rows, bytes), bytes);
}

void RecordLines::removeAt(qsizetype row)
{
    m_rows.removeAt(row);
}

QByteArray RecordLines::joined() const
{
    // Reserves once: each row plus 2 for CR LF, so rows of 3 and 5 bytes give 12.
    qsizetype size = 0;
    for (const QByteArrayView row : m_rows)
        size += row.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QByteArrayView row : m_rows)
        bytes.append(row).append("\r\n");
    return bytes;
}
