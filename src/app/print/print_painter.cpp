#include "print/print_painter.h"

#include "controls/fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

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

void paintText(QPainter &painter, const TextStep &step)
{
    const QFont font = qtFont(step.font, *painter.device());
    const QFontMetricsF metrics(font, painter.device());
    painter.setWorldTransform(base(step.unit, *painter.device()));
    if (!step.clip.isEmpty()) {
        painter.setClipRect(rect(step.clip));
        painter.fillRect(rect(step.clip), Qt::white);
    }
    painter.translate(step.at);
    painter.rotate(-step.escapement / 10.0);
    if (step.opaque)
        painter.fillRect(QRectF(0, 0, metrics.horizontalAdvance(step.text), metrics.ascent() + metrics.descent()),
                         Qt::white);
    painter.setFont(font);
    painter.setPen(colour(step.font.colour));
    painter.drawText(QPointF(0, metrics.ascent()), step.text);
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
    for (const Step &step : page.steps) {
        painter.save();
        if (const auto *text = std::get_if<TextStep>(&step)) {
            paintText(painter, *text);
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
