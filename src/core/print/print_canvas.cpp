/*
 * Turns drawing calls into steps on the model's last page, with the font, pen, unit and sheet kept
 * as state between calls. A text call builds a PlacedText (its anchor, how far it starts before
 * it, and its measured width) and passes it through fit, which acts only in tenths of a
 * millimetre. It then reaches addText, which lifts it by rise for the unit in force. Lines and
 * rounded rectangles are always lifted by the sheet's bottom inset, pictures never. The
 * constructor makes sure a page exists, so add always has one to append to.
 */
#include "core/print/print_canvas.h"

namespace Print {
namespace {

// The edges `rise` higher on the page.
Edges raised(Edges edges, int rise)
{
    edges.top -= rise;
    edges.bottom -= rise;
    return edges;
}

} // namespace

Canvas::Canvas(Model &model, const TextWidth &width) : m_model(model), m_width(width)
{
    if (m_model.pages.isEmpty())
        m_model.pages.append(Page{});
}

int Canvas::width(const QString &text) const
{
    return width(text, font);
}

int Canvas::width(const QString &text, const PrintFont &in) const
{
    return text.isEmpty() ? 0 : m_width(text, in);
}

void Canvas::add(Step step)
{
    m_model.pages.last().steps.append(std::move(step));
}

int Canvas::rise(Unit in) const
{
    // Only steps in tenths of a millimetre stand raised; device-pixel steps keep the depth they
    // are given.
    return in == Unit::TenthMm ? sheet.bottomInset : 0;
}

// An empty text draws nothing, not even its white cell.
void Canvas::addText(QPoint at, const QString &text, const PrintFont &in, int escapement, const Edges &clip,
                     int placeHeight)
{
    // An empty text with a non-empty clip still becomes a step, because its clip is filled white.
    if (text.isEmpty() && clip.isEmpty())
        return;
    const int up = rise(unit);
    // The clip moves up with the text; an empty clip stays empty, which is what marks it as no
    // clip in the step.
    add(TextStep{unit, at - QPoint(0, up), text, in, true, escapement, clip.isEmpty() ? clip : raised(clip, up), placeHeight});
}

PlacedText Canvas::placedBy(int anchor, int before, int y, const QString &text, Wording wording) const
{
    // The cell starts at the font height; draw passes it on as placeHeight only when fitting has
    // changed it.
    return PlacedText{text, font, wording, anchor, before, y, font.height, width(text)};
}

PlacedText Canvas::at(int x, int y, const QString &text, Wording wording) const
{
    return placedBy(x, 0, y, text, wording);
}

PlacedText Canvas::endingAt(int right, int y, const QString &text, Wording wording) const
{
    return endingAt(right, y, text, text, wording);
}

PlacedText Canvas::endingAt(int right, int y, const QString &text, const QString &measured, Wording wording) const
{
    // The text starts `right` less the measured width: with right 2020 and a measured width of
    // 300, its left is 1720.
    return placedBy(right, width(measured), y, text, wording);
}

PlacedText Canvas::centredOn(int centre, int y, const QString &text, Wording wording) const
{
    // Half the width, rounded toward zero: a width of 301 starts the text 150 left of the centre.
    return placedBy(centre, width(text) / 2, y, text, wording);
}

QList<PlacedText> Canvas::fit(const QList<PlacedText> &texts, const QList<Edges> &beside) const
{
    if (unit != Unit::TenthMm)
        return texts;
    return fitTogether(texts, sheet, beside, m_width);
}

void Canvas::draw(const QList<PlacedText> &texts)
{
    for (const PlacedText &text : texts)
        addText({text.left(), text.top}, text.text, text.font, 0, {},
                text.cell != text.font.height ? text.cell : 0);
}

void Canvas::drawAlone(const PlacedText &text)
{
    draw(fit({text}));
}

void Canvas::text(int x, int y, const QString &text, Wording wording)
{
    drawAlone(at(x, y, text, wording));
}

void Canvas::textEndingAt(int right, int y, const QString &text, Wording wording)
{
    drawAlone(endingAt(right, y, text, wording));
}

void Canvas::textCentredOn(int centre, int y, const QString &text, Wording wording)
{
    drawAlone(centredOn(centre, y, text, wording));
}

void Canvas::CanvasAffiTexteIncline(int x, int y, int escapement, const QString &text)
{
    // Goes straight to addText, with no fitting and no clip.
    addText({x, y}, text, font, escapement);
}

void Canvas::clippedText(int x, int y, const QString &text, const Edges &clip)
{
    // Drops the call here when the clip is empty, so addText never receives an unclipped text from
    // this path.
    if (clip.isEmpty())
        return;
    addText({x, y}, text, font, 0, clip);
}

void Canvas::line(QPoint from, QPoint to)
{
    // Line points are taken in tenths of a millimetre whatever unit is in force, so they are
    // always raised by the inset.
    const QPoint up(0, rise(Unit::TenthMm));
    add(LineStep{from - up, to - up, penColour, penWidth});
}

void Canvas::roundRect(const Edges &edges, QSize corner)
{
    add(RoundRectStep{raised(edges, rise(Unit::TenthMm)), corner, penColour, penWidth});
}

void Canvas::picture(const Edges &edges, const QString &path)
{
    // Picture edges are used as given, in printer pixels, and are not raised.
    add(PictureStep{edges, path});
}

void Canvas::newPage()
{
    m_model.pages.append(Page{});
}

} // namespace Print
