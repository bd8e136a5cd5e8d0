#include "core/print/letter_print.h"

#include "core/print/letterhead.h"

namespace Print {

Model letterPrint(const LetterSnapshot &letter, const Setup &setup, const Device &device, const TextWidth &width)
{
    Model model;
    model.title = QStringLiteral("Lettre");
    Canvas canvas(model, width);

    canvas.sheet = Head::sheet(canvas, device);
    Head::logo(canvas, device, setup.logoPath);
    canvas.unit = Unit::TenthMm;
    canvas.font.height = 40;
    canvas.textEndingAt(canvas.sheet.right(2020), 170, letter.place + u' ' + letter.head.date, Wording::Free);
    Head::clientFrame(canvas);
    Head::companyAndClient(canvas, letter.head);
    Head::mention(canvas);

    // The text in printer pixels, in 11 points of the printer's resolution: each line on a white
    // band from its top to the bottom right of the printable area, cut to it, with "…" where a
    // line goes on past its right edge.
    canvas.unit = Unit::DevicePixel;
    canvas.font = PrintFont{QStringLiteral("Arial"), -((11 * device.resolution + 36) / 72), false, false,
                           Colour::Black};
    const int right = device.printableSize.width();
    const int bottom = device.printableSize.height();
    for (int i = 0; 2500 + 100 * i < bottom; ++i) {
        const int y = 2500 + 100 * i;
        const QString line = i < letter.lines.size() ? letter.lines[i] : QString();
        canvas.clippedText(235, y, cutToFit(canvas.at(235, y, line, Wording::Free), 235, right, width).text,
                           {235, y, right, bottom});
    }

    canvas.unit = Unit::TenthMm;
    canvas.font = PrintFont{QStringLiteral("Verdana"), 40, false, false, Colour::Black};
    Head::pageLabel(canvas, QStringLiteral("Page 1/1"));
    return model;
}

} // namespace Print
