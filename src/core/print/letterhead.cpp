/*
 * Draws the first-page pieces that the letter and the document share: the logo in printer pixels,
 * the sheet that texts are fitted to, the grey client frame, the company and client lines, the
 * vertical mention and the page label. sheet must be set on the canvas before the rest, because
 * the canvas raises what it draws in tenths of a millimetre by the sheet's bottom inset and fits
 * texts to its width. logo also reads that inset, so it comes after sheet, as letterPrint calls
 * them. ClientFrame is shared: clientFrame draws it and companyAndClient fits its lines beside it.
 */
#include "core/print/letterhead.h"

#include "core/print/document_layout.h"

#include <algorithm>

namespace Print::Head {
namespace {

const Edges ClientFrame{1000, 420, 1950, 870};

const QString Mention = QStringLiteral("Tambourelle des Éditions Mirabelune");
const PrintFont MentionFont{QStringLiteral("Verdana"), 20, false, false, Colour::Grey};
const QPoint MentionAt{30, 2550};

} // namespace

void logo(Canvas &canvas, const Device &device, const QString &path)
{
    canvas.unit = Unit::DevicePixel;
    canvas.font = PrintFont{QStringLiteral("MS Sans Serif"), canvas.font.height, false, false, Colour::Black};
    if (device.logoSize.isEmpty())
        return;
    // A screen resolution of 0 or less counts as 1, so the division cannot fail. The scale is the
    // whole quotient, so 600 over 96 gives 6, not 6.25.
    const int screen = std::max(1, device.screenResolution);
    const int kx = quint8(device.resolution / screen);
    const int ky = quint8(device.resolution / screen);
    const int resolution = std::max(1, device.resolution);
    // Turns the bottom inset from tenths of a millimetre into printer pixels, rounded to the
    // nearest: an inset of 50 at 600 ppi gives (30000 + 127) / 254 = 118, so the logo's top is 82.
    // An inset worth 200 pixels or more puts the top at 0.
    const int top = 200 - std::min(200, (canvas.sheet.bottomInset * resolution + 127) / 254);
    canvas.picture({200, top, 200 + device.logoSize.width() * kx, top + device.logoSize.height() * ky}, path);
}

Sheet sheet(const Canvas &canvas, const Device &device)
{
    // The mention reads upwards from its point: its cell's height lies across the page.
    const Edges mention{MentionAt.x(), MentionAt.y() - canvas.width(Mention, MentionFont),
                        MentionAt.x() + MentionFont.height, MentionAt.y()};
    const int resolution = std::max(1, device.resolution);
    // Converts printer pixels to tenths of a millimetre (254 per inch), multiplied in 64 bits so
    // the product cannot overflow: 4800 pixels at 600 ppi give 2032.
    const int width = int(qint64(device.printableSize.width()) * 254 / resolution);
    const int height = int(qint64(device.printableSize.height()) * 254 / resolution);
    const auto measure = [&canvas](const QString &text, const PrintFont &font) { return canvas.width(text, font); };
    return Sheet{width, {mention}, Layout::rightInset(width, measure), Layout::bottomInset(height)};
}

void clientFrame(Canvas &canvas)
{
    // The pen stays grey for later lines and frames until a caller sets another colour.
    canvas.penColour = Colour::Grey;
    canvas.roundRect(ClientFrame, {40, 40});
}

void companyAndClient(Canvas &canvas, const Letterhead &head)
{
    QList<PlacedText> lines;
    canvas.font.colour = Colour::Navy;
    canvas.font.bold = false;
    for (int i = 0; i < 14; ++i) {
        // The y step stays 40 whatever the height, so index 5 lands at 300 + 200 = 500.
        canvas.font.height = i < 5 ? 45 : 40;
        lines.append(canvas.at(100, 300 + 40 * i, head.company[std::size_t(i)], Wording::Free));
    }
    canvas.font.colour = Colour::Black;
    canvas.font.height = 40;
    for (int i = 0; i < 6; ++i)
        lines.append(canvas.at(1100, 500 + 40 * i, head.client[std::size_t(i)], Wording::Free));
    // All twenty lines go to fit in one call, so company and client lines are fitted against each
    // other as well as against the frame. In a unit other than tenths of a millimetre they would
    // come back unchanged.
    canvas.draw(canvas.fit(lines, {ClientFrame}));
}

void mention(Canvas &canvas)
{
    // This replaces the whole font, so grey Verdana 20 stays in force after the call until the
    // caller sets another.
    canvas.font = MentionFont;
    canvas.CanvasAffiTexteIncline(MentionAt.x(), MentionAt.y(), 900, Mention);
}

void pageLabel(Canvas &canvas, const QString &label)
{
    canvas.text(canvas.sheet.right(1880), Layout::PageLabelDepth, label, Wording::Whole);
}

} // namespace Print::Head
