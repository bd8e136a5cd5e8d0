#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// A PDF file read back with poppler's pdftotext -bbox: its title, its pages and each word with
// its box, in points from the top-left corner of its page.
struct PdfText
{
    struct Word
    {
        int page;  // from 1
        QString text;
        QRectF box;
    };

    bool read = false;  // false when pdftotext failed
    QString title;
    int pages = 0;
    QList<Word> words;

    QList<Word> find(const QString &text) const;
    // The first word `text`; when there is none, a word of page 0 far off any page.
    Word first(const QString &text) const;
    // The words of a page, in reading order, joined by blanks.
    QString pageText(int page) const;
};

PdfText readPdfText(const QString &path);

// Points from tenths of a millimetre.
inline double pointsOfTenths(double tenths)
{
    return tenths / 254.0 * 72.0;
}
