#pragma once

#include "core/print/print_model.h"
#include "core/print/print_snapshot.h"

#include <QStringList>

#include <cstdlib>

// What the print tests share: a measure that stands for the printer's, a device, documents of
// filled lines, and readers of the steps.
namespace PrintTest {

// Each character two fifths of the font's height wide (of its cell, or of its characters for a
// negative height), as in the printer's fonts, and two more fifths of 5 in bold: widths that tell
// the fonts apart, so that a text measured in the wrong font lands elsewhere, and that leave the
// usual texts side by side as on paper.
inline int width(const QString &text, const Print::PrintFont &font)
{
    return int(text.size()) * (std::abs(font.height) + (font.bold ? 5 : 0)) * 2 / 5;
}

// An A4 sheet at 600 pixels per inch without margins, a logo of 100 × 40 pixels.
inline Print::Device a4()
{
    Print::Device device;
    device.physicalWidth = 4961;
    device.printableSize = {4961, 7016};
    device.logoSize = {100, 40};
    return device;
}

// Lines 1 to `last` filled ("Ligne N", 2 × 10,00), the others as a cleared page leaves them.
inline Print::DocumentSnapshot document(int last, Kind kind = Kind::Facture)
{
    Print::DocumentSnapshot snapshot;
    snapshot.kind = kind;
    snapshot.jobTitle = QStringLiteral("FACTURE N° 2024-03-7");
    snapshot.title = QStringLiteral("FACTURE N° 2024-03-8");
    for (int n = 1; n <= 48; ++n) {
        Print::EntryLine &line = snapshot.lines[std::size_t(n - 1)];
        const bool filled = n <= last;
        line.descriptionA = filled ? QStringLiteral("Ligne %1").arg(n) : QString();
        line.quantity = filled ? QStringLiteral("2") : QStringLiteral("1");
        line.unit = filled ? QStringLiteral("h") : QStringLiteral("Unit");
        line.unitPriceText = filled ? QStringLiteral("10,00") : QStringLiteral("0,00");
        line.unitPrice = filled ? 10 : 0;
        line.amount = filled ? 20 : 0;
        line.unitPriceMeasure = line.unitPriceText;
        line.amountMeasure = filled ? QStringLiteral("20,00") : QStringLiteral("0,00");
    }
    return snapshot;
}

inline QList<Print::TextStep> texts(const Print::Page &page)
{
    QList<Print::TextStep> result;
    for (const Print::Step &step : page.steps)
        if (const auto *text = std::get_if<Print::TextStep>(&step))
            result.append(*text);
    return result;
}

// The steps drawing `text` on the page, in order.
inline QList<Print::TextStep> find(const Print::Page &page, const QString &text)
{
    QList<Print::TextStep> result;
    for (const Print::TextStep &step : texts(page))
        if (step.text == text)
            result.append(step);
    return result;
}

// The index of the page that holds `text`, -1 for none.
inline int pageOf(const Print::Model &model, const QString &text)
{
    for (qsizetype i = 0; i < model.pages.size(); ++i)
        if (!find(model.pages[i], text).isEmpty())
            return int(i);
    return -1;
}

// The texts of the page from the first step drawing `from` on, as "text@x,y".
inline QStringList placedFrom(const Print::Page &page, const QString &from)
{
    QStringList result;
    bool started = false;
    for (const Print::TextStep &step : texts(page)) {
        started = started || step.text == from;
        if (started)
            result.append(QStringLiteral("%1@%2,%3").arg(step.text).arg(step.at.x()).arg(step.at.y()));
    }
    return result;
}

} // namespace PrintTest
