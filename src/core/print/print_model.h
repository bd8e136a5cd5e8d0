#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <variant>

// What a print puts on paper, as a plain list of drawing steps per page. The builders make it
// from a snapshot of the page; the painter of the application runs it on a printer.
namespace Print {

// Colours as 0xRRGGBB.
namespace Colour {
constexpr quint32 Black = 0x000000;
constexpr quint32 Navy = 0x000080;
constexpr quint32 Grey = 0x808080;
constexpr quint32 Blue = 0x0000FF;
} // namespace Colour

// What a step's coordinates count in. Both start at the top-left corner of the printable area,
// x to the right and y downwards.
enum class Unit {
    TenthMm,      // tenths of a millimetre
    DevicePixel,  // the printer's own pixels
};

// A rectangle by its four edges, in the unit of its step.
struct Edges
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const Edges &) const = default;
};

struct PrintFont
{
    QString name;        // the program's font name ("Verdana", "MS Sans Serif", "Arial")
    int height = 0;      // > 0: the height of the character cell; < 0: the height of the
                         // characters (the cell less its inner leading); in the step's unit
    bool bold = false;
    bool italic = false;
    quint32 colour = Colour::Black;

    bool operator==(const PrintFont &) const = default;
};

// A text placed by the top-left corner of its character cell. Its white cell and the white of its
// clip cover what the page's earlier steps drew there, but never a part of another text's letters:
// a white stops at the rows of the letters it reaches into, so that a cell reaching into the line
// above leaves its descenders whole (a text drawn again over itself is covered whole).
struct TextStep
{
    Unit unit = Unit::TenthMm;
    QPoint at;
    QString text;
    PrintFont font;
    bool opaque = true;   // drawn on a white cell
    int escapement = 0;   // tenths of a degree, counter-clockwise, turned about `at`
    Edges clip;           // when not empty: the text is cut to it, all of it filled white first
    int placeHeight = 0;  // when not 0: a text smaller than its place, whose cell of that height
                          // from `at` gives the baseline it keeps

    bool operator==(const TextStep &) const = default;
};

struct LineStep  // in tenths of a millimetre
{
    QPoint from;
    QPoint to;
    quint32 colour = Colour::Black;
    int width = 1;

    bool operator==(const LineStep &) const = default;
};

struct RoundRectStep  // in tenths of a millimetre, filled white
{
    Edges edges;
    QSize corner;  // the width and height of the corners' ellipse
    quint32 colour = Colour::Black;
    int width = 1;

    bool operator==(const RoundRectStep &) const = default;
};

struct PictureStep  // the logo, stretched into its rectangle of printer pixels
{
    Edges edges;
    QString path;

    bool operator==(const PictureStep &) const = default;
};

using Step = std::variant<TextStep, LineStep, RoundRectStep, PictureStep>;

struct Page
{
    QList<Step> steps;
};

struct Model
{
    QString title;        // the job's title
    QList<Page> pages;    // one or more
    int pageCount = 1;    // the count the page labels give
    QList<int> titleLines;  // the entry lines printed as titles, in order
};

// The printer the print is made for.
struct Device
{
    int resolution = 600;        // the printer's pixels per inch, both ways
    int screenResolution = 96;   // the main window's pixels per inch: the logo's scale
    int physicalWidth = 0;       // the paper's width in printer pixels
    QSize printableSize;         // the printable area in printer pixels
    QSize logoSize;              // the logo picture's size in its pixels; empty for no logo
};

// The width of a text in a font of tenths of a millimetre, as the printer measures it, in
// tenths of a millimetre.
using TextWidth = std::function<int(const QString &text, const PrintFont &font)>;

} // namespace Print
