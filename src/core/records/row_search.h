#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

// The search of the archive lists: the first row whose shown text holds the searched text
// anywhere, letters compared in upper case by the Windows-1252 rules of the user's language
// ("é" matches "É", "œ" matches "Œ", "ÿ" matches "Ÿ").
//
// A row may be given as the raw record line, as a string or as its Windows-1252 bytes: its bars
// are skipped, so the text is sought in the line as the list shows it. Nothing is allocated per
// row: a list of 10 000 records is searched at once.
class RowSearch
{
public:
    explicit RowSearch(QStringView text);

    // False for an empty text, and for a text that no shown row can hold (one with a "|", or a
    // character that Windows-1252 has not).
    bool canMatch() const { return !m_text.isEmpty(); }

    bool foundIn(QByteArrayView row) const;
    bool foundIn(QStringView row) const;

    // The index of the first row that holds the text, -1 when none does or the text cannot match.
    template <typename Rows>
    qsizetype firstRow(const Rows &rows) const
    {
        if (!canMatch())
            return -1;
        for (qsizetype i = 0; i < qsizetype(rows.size()); ++i)
            if (foundIn(rows[i]))
                return i;
        return -1;
    }

private:
    template <typename Unit>
    bool contains(const Unit *row, qsizetype size) const;
    template <typename Unit>
    bool matchesAround(const Unit *row, qsizetype size, qsizetype position) const;

    QByteArray m_text;     // the text in upper case, as Windows-1252 bytes
    qsizetype m_anchor = 0;  // the place in the text of its least common byte, sought first
    QByteArray m_forms;    // the bytes whose upper case is the anchor's
};
