#pragma once

#include "core/print/fitting.h"
#include "core/print/print_model.h"

// The drawing state of a printer canvas while a model is built: the font, the pen and the unit
// in force are kept from step to step until changed, as on the printer itself, and each drawing
// call adds one step to the current page.
//
// Texts in tenths of a millimetre keep on the sheet: each one that its place would put off the
// page takes the size that fits, or is cut at its floor when it is free (see fitting.h); texts
// placed side by side are fitted together before they are drawn. Everything drawn in tenths of a
// millimetre stands the sheet's bottom inset above the depth the layout gives it.
namespace Print {

class Canvas
{
public:
    Canvas(Model &model, const TextWidth &width);

    PrintFont font;
    quint32 penColour = Colour::Black;
    int penWidth = 1;
    Unit unit = Unit::DevicePixel;
    Sheet sheet;

    // A text in the font in force, of its wording (see fitting.h), fitted to the sheet alone.
    void text(int x, int y, const QString &text, Wording wording);
    // The text placed so that it ends at `right`, measured on the text itself.
    void textEndingAt(int right, int y, const QString &text, Wording wording);
    void textCentredOn(int centre, int y, const QString &text, Wording wording);

    // The same places in the font in force, to be fitted together and drawn.
    PlacedText at(int x, int y, const QString &text, Wording wording) const;
    PlacedText endingAt(int right, int y, const QString &text, Wording wording) const;
    // The text starting at `right` less the width of `measured`, another text of the page that
    // stands for it.
    PlacedText endingAt(int right, int y, const QString &text, const QString &measured, Wording wording) const;
    PlacedText centredOn(int centre, int y, const QString &text, Wording wording) const;
    // The texts fitted to the sheet, to one another and to the things `beside` them; in the
    // order given.
    QList<PlacedText> fit(const QList<PlacedText> &texts, const QList<Edges> &beside = {}) const;
    void draw(const QList<PlacedText> &texts);

    // The text turned by `escapement` tenths of a degree anticlockwise about (x, y), the top-left
    // corner of its cell, on its white cell.
    void CanvasAffiTexteIncline(int x, int y, int escapement, const QString &text);
    // The text at (x, y), cut to `clip`, which is filled white first; nothing when `clip` is empty.
    void clippedText(int x, int y, const QString &text, const Edges &clip);
    void line(QPoint from, QPoint to);
    void roundRect(const Edges &edges, QSize corner);
    void picture(const Edges &edges, const QString &path);
    void newPage();

    // The width of a text in the font in force, or in another.
    int width(const QString &text) const;
    int width(const QString &text, const PrintFont &font) const;

private:
    // How far above the layout's depths what is drawn in `in` stands on the page.
    int rise(Unit in) const;
    // The text starting `before` the x `anchor`.
    PlacedText placedBy(int anchor, int before, int y, const QString &text, Wording wording) const;
    void add(Step step);
    void addText(QPoint at, const QString &text, const PrintFont &font, int escapement = 0, const Edges &clip = {},
                 int placeHeight = 0);
    void drawAlone(const PlacedText &text);

    Model &m_model;
    const TextWidth &m_width;
};

} // namespace Print
