#include "print/print_painter.h"

#include "controls/fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace Print {
namespace {

// The height of a family's character cell for characters one unit high.
qreal cellPerCharacter(const QFont &font)
{
    static QHash<QString, qreal> ratios;
    const QString key = QStringLiteral("%1|%2|%3").arg(font.family()).arg(font.bold()).arg(font.italic());
    const auto found = ratios.constFind(key);
    if (found != ratios.constEnd())
        return *found;
    QFont large(font);
    large.setPixelSize(1000);
    const QFontMetricsF metrics(large);
    const qreal ratio = metrics.ascent() + metrics.descent() > 0 ? (metrics.ascent() + metrics.descent()) / 1000 : 1;
    ratios.insert(key, ratio);
    return ratio;
}

// Tenths of a millimetre to the printer's pixels.
QTransform tenthsOfMm(const QPaintDevice &device)
{
    return QTransform::fromScale(device.logicalDpiX() / 254.0, device.logicalDpiY() / 254.0);
}

QTransform base(Unit unit, const QPaintDevice &device)
{
    return unit == Unit::TenthMm ? tenthsOfMm(device) : QTransform();
}

QRectF rect(const Edges &edges)
{
    return QRectF(edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top);
}

QColor colour(quint32 rgb)
{
    return QColor::fromRgb(QRgb(0xff000000 | rgb));
}

// The cells of the letters that a page's texts have put down so far, in the printer's pixels.
using Letters = QList<QRectF>;

// A white of a text, less the rows of the letters already on the page that it reaches into: it
// hides a text only whole (a label drawn again over itself), never a part of one (the descenders
// of the line above).
QRectF clearOf(QRectF white, const Letters &letters)
{
    for (const QRectF &other : letters) {
        if (!white.intersects(other) || white.contains(other))
            continue;
        if (other.center().y() < white.center().y())
            white.setTop(std::max(white.top(), other.bottom()));
        else
            white.setBottom(std::min(white.bottom(), other.top()));
    }
    return white;
}

void fillWhite(QPainter &painter, const QRectF &white, const Letters &letters)
{
    const QRectF clear = clearOf(white, letters);
    if (clear.isEmpty())
        return;
    painter.save();
    painter.setWorldTransform(QTransform());
    painter.fillRect(clear, Qt::white);
    painter.restore();
}

void paintText(QPainter &painter, const TextStep &step, Letters &letters)
{
    const QPaintDevice &device = *painter.device();
    const QFont font = qtFont(step.font, device);
    const QFontMetricsF metrics(font, &device);
    // A text smaller than its place stands on the baseline of the place's cell.
    PrintFont place = step.font;
    place.height = step.placeHeight;
    const qreal baseline = step.placeHeight != 0 ? QFontMetricsF(qtFont(place, device), &device).ascent() : metrics.ascent();

    painter.setWorldTransform(base(step.unit, device));
    if (!step.clip.isEmpty()) {
        fillWhite(painter, painter.worldTransform().mapRect(rect(step.clip)), letters);
        painter.setClipRect(rect(step.clip));
    }
    painter.translate(step.at);
    painter.rotate(-step.escapement / 10.0);
    const QRectF cell = painter.worldTransform().mapRect(
        QRectF(0, baseline - metrics.ascent(), metrics.horizontalAdvance(step.text), metrics.ascent() + metrics.descent()));
    if (step.opaque)
        fillWhite(painter, cell, letters);
    painter.setFont(font);
    painter.setPen(colour(step.font.colour));
    painter.drawText(QPointF(0, baseline), step.text);
    letters.append(cell);
}

QPen pen(quint32 rgb, int width)
{
    return QPen(colour(rgb), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

QFont qtFont(const PrintFont &choice, const QPaintDevice &device)
{
    QFont font(Fonts::family(choice.name));
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    font.setKerning(false);
    // A spacing of 100 % changes no width but keeps letters such as "fi" apart, without ligatures.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    const qreal characters = choice.height >= 0 ? choice.height / cellPerCharacter(font) : -choice.height;
    // Points of the device's resolution, so that the size comes out in the device's own units.
    font.setPointSizeF(std::max<qreal>(characters, 0.01) * 72.0 / device.logicalDpiY());
    return font;
}

TextWidth measureOn(const QPaintDevice &device)
{
    return [&device](const QString &text, const PrintFont &font) {
        return qRound(QFontMetricsF(qtFont(font, device), &device).horizontalAdvance(text));
    };
}

void paint(QPainter &painter, const Page &page, const QImage &logo)
{
    const QPaintDevice &device = *painter.device();
    Letters letters;
    for (const Step &step : page.steps) {
        painter.save();
        if (const auto *text = std::get_if<TextStep>(&step)) {
            paintText(painter, *text, letters);
        } else if (const auto *line = std::get_if<LineStep>(&step)) {
            painter.setWorldTransform(tenthsOfMm(device));
            painter.setPen(pen(line->colour, line->width));
            painter.drawLine(line->from, line->to);
        } else if (const auto *frame = std::get_if<RoundRectStep>(&step)) {
            painter.setWorldTransform(tenthsOfMm(device));
            painter.setPen(pen(frame->colour, frame->width));
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(rect(frame->edges), frame->corner.width() / 2.0, frame->corner.height() / 2.0);
        } else if (const auto *picture = std::get_if<PictureStep>(&step)) {
            painter.setWorldTransform(QTransform());
            painter.drawImage(rect(picture->edges), logo);
        }
        painter.restore();
    }
}

} // namespace Print
