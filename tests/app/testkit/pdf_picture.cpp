/*
 * Renders a rectangle of one PDF page through pdftoppm into an RGB image and answers questions
 * about its pixels in points. The constructor turns the area into page pixels, keeps their
 * top-left corner as m_offset and has pdftoppm crop to them. Each query maps points to page
 * pixels, subtracts the offset to index the image, and adds it back before turning pixels into
 * points.
 */
#include "pdf_picture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

PdfPicture::PdfPicture(const QString &path, int page, const QRectF &area, int dpi) : m_dpi(dpi)
{
    const QRect cropped = pixels(area);
    m_offset = cropped.topLeft();
    QTemporaryDir folder;
    const QString root = folder.filePath(QStringLiteral("page"));
    const QStringList arguments{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                                QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                                QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                                QStringLiteral("-x"), QString::number(cropped.x()), QStringLiteral("-y"),
                                QString::number(cropped.y()), QStringLiteral("-W"), QString::number(cropped.width()),
                                QStringLiteral("-H"), QString::number(cropped.height()), path, root};
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), arguments);
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        m_image = QImage(root + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB32);
}

QRect PdfPicture::pixels(const QRectF &area) const
{
    // Points are 1/72 inch; at 144 dpi, 10.3 pt gives floor(20.6) = 20.
    const auto pixel = [this](double points) { return int(std::floor(points * m_dpi / 72.0)); };
    const int left = pixel(area.left());
    const int top = pixel(area.top());
    // The width counts both edge pixels, so the area 0 to 10 pt at 72 dpi spans 11 pixels.
    return QRect(left, top, pixel(area.right()) - left + 1, pixel(area.bottom()) - top + 1);
}

double PdfPicture::points(int pixel) const
{
    return pixel * 72.0 / m_dpi;
}

double PdfPicture::lowestInk(const QRectF &within) const
{
    const QRect area = pixels(within).translated(-m_offset).intersected(m_image.rect());
    for (int y = area.bottom(); y >= area.top(); --y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (m_image.pixel(x, y) != qRgb(255, 255, 255))
                return points(m_offset.y() + y + 1);
    return -1;
}

QRectF PdfPicture::bounds(QRgb colour) const
{
    QRect found;
    for (int y = 0; y < m_image.height(); ++y)
        for (int x = 0; x < m_image.width(); ++x)
            if (m_image.pixel(x, y) == (colour | 0xff000000))
                found |= QRect(x, y, 1, 1);
    if (found.isEmpty())
        return {};
    found.translate(m_offset);
    return QRectF(QPointF(points(found.left()), points(found.top())), QPointF(points(found.right() + 1), points(found.bottom() + 1)));
}
