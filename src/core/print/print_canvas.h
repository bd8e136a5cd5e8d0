#pragma once

#include "core/print/print_model.h"

// The drawing state of a printer canvas while a model is built: the font, the pen and the unit
// in force are kept from step to step until changed, as on the printer itself, and each drawing
// call adds one step to the current page.
namespace Print {

class Canvas
{
public:
    Canvas(Model &model, const TextWidth &width);

    PrintFont font;
    quint32 penColour = Colour::Black;
    int penWidth = 1;
    Unit unit = Unit::DevicePixel;

    void text(int x, int y, const QString &text);
    // The text placed so that it ends at `right`, measured on the text itself.
    void textEndingAt(int right, int y, const QString &text);
    // The text starting at `right` less the width of `measured`, another text of the page that
    // stands for it.
    void textEndingAt(int right, int y, const QString &text, const QString &measured);
    void textCentredOn(int centre, int y, const QString &text);
    // The text turned by `escapement` tenths of a degree anticlockwise about (x, y), the top-left
    // corner of its cell, on its white cell.
    void CanvasAffiTexteIncline(int x, int y, int escapement, const QString &text);
    // The text at (x, y), cut to `clip`, which is filled white first; nothing when `clip` is empty.
    void clippedText(int x, int y, const QString &text, const Edges &clip);
    void line(QPoint from, QPoint to);
    void roundRect(const Edges &edges, QSize corner);
    void picture(const Edges &edges, const QString &path);
    void newPage();

    // The width of a text in the font in force.
    int width(const QString &text) const;

private:
    void add(Step step);
    void addText(QPoint at, const QString &text, int escapement = 0, const Edges &clip = {});

    Model &m_model;
    const TextWidth &m_width;
};

} // namespace Print
