#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <algorithm>
#include <cmath>

// A PDF file read back with poppler's pdftotext -bbox: its title, its pages and each word with
// its box, in points from the top-left corner of its page.
struct PdfText
{
    struct Word
    {
        int page;  // from 1
        QString text;
        QRectF box;  // from the font's ascent above the baseline to its descent below it

        // The line that the word stands on: its box's bottom less its font's descent, a fifth of
        // the box in the printer's fonts (Liberation Sans 0.19, DejaVu Sans 0.20), within 0.2 pt.
        double baseline() const { return box.bottom() - box.height() / 5; }
    };

    bool read = false;  // false when pdftotext failed
    QString title;
    int pages = 0;
    QList<QSizeF> pageSizes;  // in points
    QList<Word> words;

    QList<Word> find(const QString &text) const;
    // The first word `text`; when there is none, a word of page 0 far off any page.
    Word first(const QString &text) const;
    // The words of a page, in reading order, joined by blanks.
    QString pageText(int page) const;
    // The words of a page whose top lies at `depth` (tenths of a millimetre), and those printed
    // smaller on the same baseline, left to right.
    QList<Word> row(int page, int depth) const;
    // The words of the row that holds `word` (the same baseline), left to right.
    QList<Word> rowOf(const Word &word) const;
    // The words of the row that holds the first word `first`, left to right, joined by blanks.
    QString rowOf(const QString &first) const;
};

PdfText readPdfText(const QString &path);

// A word for a failure's message: its text, page and box in points.
QString described(const PdfText::Word &word);

// Points from tenths of a millimetre.
inline double pointsOfTenths(double tenths)
{
    return tenths / 254.0 * 72.0;
}

// The least height of a word printed in a place `height` tenths of a millimetre high: about two
// thirds of the place's, and never under a 5-point text's. pdftotext gives a word the height of
// its font's cell, 1.15 (Liberation Sans) to 1.18 (DejaVu Sans) times its size.
inline double readable(int height)
{
    return std::max(0.65 * pointsOfTenths(height), 5 * 1.15);
}

// A position read back in points lies within 1.5 pt of the one given in tenths of a millimetre.
inline bool nearTenths(double points, double tenths)
{
    return std::abs(points - pointsOfTenths(tenths)) <= 1.5;
}

#define QVERIFY_AT(actual, tenths)                                                                     \
    QVERIFY2(nearTenths((actual), (tenths)), qPrintable(QStringLiteral("%1 pt, expected %2 pt")          \
                                                            .arg(actual)                               \
                                                            .arg(pointsOfTenths(tenths))))
