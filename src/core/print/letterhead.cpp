#include "core/print/letterhead.h"

#include <algorithm>

namespace Print::Head {

void logo(Canvas &canvas, const Device &device, const QString &path)
{
    canvas.unit = Unit::DevicePixel;
    canvas.font = PrintFont{QStringLiteral("MS Sans Serif"), canvas.font.height, false, false, Colour::Black};
    if (device.logoSize.isEmpty())
        return;
    const int screen = std::max(1, device.screenResolution);
    const int kx = quint8(device.resolution / screen);
    const int ky = quint8(device.resolution / screen);
    canvas.picture({200, 200, 200 + device.logoSize.width() * kx, 200 + device.logoSize.height() * ky}, path);
}

void clientFrame(Canvas &canvas)
{
    canvas.penColour = Colour::Grey;
    canvas.roundRect({1000, 420, 1950, 870}, {40, 40});
}

void companyAndClient(Canvas &canvas, const Letterhead &head)
{
    canvas.font.colour = Colour::Navy;
    canvas.font.bold = false;
    for (int i = 0; i < 14; ++i) {
        canvas.font.height = i < 5 ? 45 : 40;
        canvas.text(100, 300 + 40 * i, head.company[std::size_t(i)]);
    }
    canvas.font.colour = Colour::Black;
    canvas.font.height = 40;
    for (int i = 0; i < 6; ++i)
        canvas.text(1100, 500 + 40 * i, head.client[std::size_t(i)]);
}

void mention(Canvas &canvas)
{
    canvas.font = PrintFont{QStringLiteral("Verdana"), 20, false, false, Colour::Grey};
    canvas.CanvasAffiTexteIncline(30, 2550, 900, QStringLiteral("Tambourelle des Éditions Mirabelune"));
}

void pageLabel(Canvas &canvas, const QString &label)
{
    canvas.text(1880, 2900, label);
}

} // namespace Print::Head
