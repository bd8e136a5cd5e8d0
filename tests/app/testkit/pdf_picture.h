#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

// A part of a PDF page drawn by poppler's pdftoppm without smoothing, so that each pixel is
// either paper (white) or the plain colour of what covers it. Places are in points from the
// top-left corner of the page, as pdftotext gives them.
class PdfPicture
{
public:
    // The area of the page (from 1) at `dpi` pixels per inch; null when pdftoppm failed.
    PdfPicture(const QString &path, int page, const QRectF &area, int dpi);

    bool isNull() const { return m_image.isNull(); }

    // The depth (points from the page's top) of the lowest pixel within `within` that is not
    // paper; -1 when all of it is paper.
    double lowestInk(const QRectF &within) const;
    // The bounds of the pixels of exactly `colour`; empty when there is none.
    QRectF bounds(QRgb colour) const;

private:
    // The pixels of the page that cover an area, and the points of a pixel's edge.
    QRect pixels(const QRectF &points) const;
    double points(int pixel) const;

    int m_dpi;
    QPoint m_offset;  // the page's pixel at the picture's top-left corner
    QImage m_image;
};
