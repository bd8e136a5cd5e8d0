#include "core/print/print_canvas.h"

namespace Print {

Canvas::Canvas(Model &model, const TextWidth &width) : m_model(model), m_width(width)
{
    if (m_model.pages.isEmpty())
        m_model.pages.append(Page{});
}

int Canvas::width(const QString &text) const
{
    return text.isEmpty() ? 0 : m_width(text, font);
}

void Canvas::add(Step step)
{
    m_model.pages.last().steps.append(std::move(step));
}

// An empty text draws nothing, not even its white cell.
void Canvas::addText(QPoint at, const QString &text, int escapement, const Edges &clip)
{
    if (text.isEmpty() && clip.isEmpty())
        return;
    add(TextStep{unit, at, text, font, true, escapement, clip});
}

void Canvas::text(int x, int y, const QString &text)
{
    addText({x, y}, text);
}

void Canvas::textEndingAt(int right, int y, const QString &text)
{
    textEndingAt(right, y, text, text);
}

void Canvas::textEndingAt(int right, int y, const QString &text, const QString &measured)
{
    addText({right - width(measured), y}, text);
}

void Canvas::textCentredOn(int centre, int y, const QString &text)
{
    addText({centre - width(text) / 2, y}, text);
}

void Canvas::CanvasAffiTexteIncline(int x, int y, int escapement, const QString &text)
{
    addText({x, y}, text, escapement);
}

void Canvas::clippedText(int x, int y, const QString &text, const Edges &clip)
{
    if (clip.isEmpty())
        return;
    addText({x, y}, text, 0, clip);
}

void Canvas::line(QPoint from, QPoint to)
{
    add(LineStep{from, to, penColour, penWidth});
}

void Canvas::roundRect(const Edges &edges, QSize corner)
{
    add(RoundRectStep{edges, corner, penColour, penWidth});
}

void Canvas::picture(const Edges &edges, const QString &path)
{
    add(PictureStep{edges, path});
}

void Canvas::newPage()
{
    m_model.pages.append(Page{});
}

} // namespace Print
