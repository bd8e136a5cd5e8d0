// Print benchmark: the print of a document to the built-in PDF entry (from the snapshot to the
// file on disk: the printer list, the logo, the model, the painting and the file), for one page
// (8 lines) and for three pages (48 lines), each beside Qt writing a PDF of the same pages with
// the same texts in the same fonts and colours at the same places and the same logo, measured in
// the same run. The building of the model alone is given as its own share.

#include "measure.h"

#include "core/format/amounts.h"
#include "core/print/document_print.h"
#include "print/print_job.h"
#include "print/print_painter.h"
#include "print/printer_list.h"
#include "testkit/test_app.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace {

// Each timing below is the median of this many runs, so that a single run slowed by the machine's
// load does not move the figure.
constexpr int Runs = 30;

// Every one of the 48 entry lines is written. The first `lines` lines get their texts, quantity
// "3", unit "m²" and a price. The others get empty texts, quantity "1", unit "Unit" and a default
// Decimal. So the 8-line and 48-line snapshots differ only in which lines carry text.
Print::DocumentSnapshot invoice(int lines)
{
    Print::DocumentSnapshot d;
    d.kind = Kind::Facture;
    d.title = QStringLiteral("FACTURE N° 2024-03-125");
    d.jobTitle = d.title;
    d.head.date = QStringLiteral("5 mars 2024");
    for (std::size_t i = 0; i < d.head.company.size(); ++i)
        d.head.company[i] = QStringLiteral("Ligne d'en-tête de l'entreprise numéro %1").arg(i + 1);
    for (std::size_t i = 0; i < d.head.client.size(); ++i)
        d.head.client[i] = QStringLiteral("Adresse du client, ligne %1").arg(i + 1);
    d.freeLine1 = QStringLiteral("OBJET : travaux de rénovation");
    d.freeLine2 = QStringLiteral("RÉF : chantier 2024-17");
    Decimal total;
    for (int n = 1; n <= 48; ++n) {
        // The lines are indexed from n - 1, so d.lines must hold at least 48 entries.
        Print::EntryLine &line = d.lines[std::size_t(n - 1)];
        const bool filled = n <= lines;
        line.descriptionA = filled ? QStringLiteral("Fourniture et pose d'un élément n° %1").arg(n) : QString();
        line.descriptionB = filled ? QStringLiteral("selon le devis accepté du 1er mars") : QString();
        line.quantity = filled ? QStringLiteral("3") : QStringLiteral("1");
        line.unit = filled ? QStringLiteral("m²") : QStringLiteral("Unit");
        line.unitPrice = filled ? Decimal(false, "1234", "5") : Decimal();
        // The amount is three times the unit price on every line. This matches the quantity "3" of
        // a filled line, whatever the quantity text.
        line.amount = 3 * line.unitPrice;
        line.unitPriceText = Amounts::price(line.unitPrice);
        line.unitPriceMeasure = Amounts::amount(line.unitPrice);
        line.amountMeasure = Amounts::amount(line.amount);
        // The total sums all 48 amounts, the unfilled lines included.
        total = total + line.amount;
    }
    d.totalHT = total;
    d.deposit = 500;
    d.net = total - d.deposit;
    d.totalHTMeasure = Amounts::total(d.totalHT);
    d.netMeasure = Amounts::total(d.net);
    d.depositKind = QStringLiteral("Acompte");
    d.depositLabel = QStringLiteral("Chèque n° 1234567");
    // The amount in words is a fixed text. It is not derived from the total or the net.
    d.amountInWords = QStringLiteral("En votre aimable règlement : Cent quatre-vingt mille euros");
    d.amountInWordsMeasure = d.amountInWords;
    d.centredLines = {QStringLiteral("Merci de votre confiance"), QStringLiteral("Paiement à réception"),
                      QStringLiteral("Pénalités de retard : trois fois le taux légal")};
    d.footerLines = {QStringLiteral("SARL au capital de 10 000 €"), QStringLiteral("SIRET 123 456 789 00012"),
                     QStringLiteral("Dispensé d'immatriculation"), QStringLiteral("IBAN FR76 0000 0000 0000"),
                     QStringLiteral("www.exemple.fr")};
    return d;
}

// The same pages as the model, written by Qt in the lightest form: each text at its place in its
// font and colour (each font made once), the logo in its rectangle; none of the white cells,
// clips, turns, lines and frames of the print.
void plainPdf(const QString &path, const Print::Model &model, const QImage &logo)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // The writer is set to 600 dots per inch on an A4 page without margins. Steps not given in
    // tenths of a millimetre are therefore drawn in its dots with the identity transform.
    QPdfWriter writer(&file);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    // One inch is 254 tenths of a millimetre, so at 600 dpi a tenth of a millimetre is 600/254
    // dots. For example, 100 tenths (10 mm) become about 236.2 dots.
    const QTransform tenthsOfMm = QTransform::fromScale(600 / 254.0, 600 / 254.0);
    struct Font
    {
        Print::PrintFont choice;
        QFont font;
        qreal ascent;
    };
    QList<Font> fonts;
    // Fonts are searched linearly by their choice. A new choice makes its QFont once, on the
    // writer, and keeps the font's ascent measured there.
    const auto fontOf = [&](const Print::PrintFont &choice) -> const Font & {
        for (const Font &font : fonts)
            if (font.choice == choice)
                return font;
        const QFont font = Print::qtFont(choice, writer);
        fonts.append({choice, font, QFontMetricsF(font, &writer).ascent()});
        return fonts.last();
    };
    for (const Print::Page &page : model.pages) {
        // Pages are compared by address. A new page is begun before every page but the first.
        if (&page != &model.pages.first())
            writer.newPage();
        for (const Print::Step &step : page.steps) {
            if (const auto *text = std::get_if<Print::TextStep>(&step)) {
                const Font &font = fontOf(text->font);
                painter.setTransform(text->unit == Print::Unit::TenthMm ? tenthsOfMm : QTransform());
                painter.setFont(font.font);
                // The colour is held as RGB without alpha; setting the top byte makes the pen
                // opaque.
                painter.setPen(QColor::fromRgb(QRgb(0xff000000 | text->font.colour)));
                // The step's point is the top of the text. Adding the ascent gives the baseline
                // that drawText expects.
                painter.drawText(QPointF(text->at.x(), text->at.y() + font.ascent), text->text);
            } else if (const auto *picture = std::get_if<Print::PictureStep>(&step)) {
                const Print::Edges &e = picture->edges;
                painter.setTransform(QTransform());
                // The picture's edges become a rectangle in device dots, drawn with the identity
                // transform.
                painter.drawImage(QRect(e.left, e.top, e.right - e.left, e.bottom - e.top), logo);
            }
        }
    }
}

int textCount(const Print::Model &model)
{
    int count = 0;
    for (const Print::Page &page : model.pages)
        for (const Print::Step &step : page.steps)
            count += std::holds_alternative<Print::TextStep>(step) ? 1 : 0;
    return count;
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform is chosen when QApplication is made. So without a display, and with no platform
    // asked for, the offscreen one is set before that.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const TestEnvironment environment;
    QApplication application(argc, argv);
    RecordingInteraction &seam = installRecording();
    QTemporaryDir folder;

    QImage logo(240, 90, QImage::Format_RGB32);
    logo.fill(QColor(0, 0, 128));
    const QString logoPath = folder.filePath(QStringLiteral("logo.bmp"));
    if (!logo.save(logoPath, "BMP"))
        qFatal("cannot write the logo");
    Print::Setup setup;
    // The printer chosen is the last entry of the printer list, given by its index as text.
    setup.printerIndex = QString::number(Printers::names().size() - 1);
    setup.logoPath = logoPath;
    setup.desktopFolder = folder.path();
    const QString document = folder.filePath(QStringLiteral("document.pdf"));
    const QString plain = folder.filePath(QStringLiteral("plain.pdf"));

    std::printf("Print of an invoice to the built-in PDF entry, median of %d runs:\n", Runs);
    for (const int lines : {8, 48}) {
        const Print::DocumentSnapshot snapshot = invoice(lines);
        std::optional<Print::Model> model;
        const double print = Measure::medianOf(Runs, [&] {
            // The file the save question answers with is set before every run, so each print
            // writes document.pdf.
            seam.chosenSaveFiles = {document};
            return Measure::milliseconds([&] { model = Print::printDocument(snapshot, setup); });
        });
        // The model kept is the last run's. Without it there are no pages for Qt to draw.
        if (!model)
            qFatal("the document was not printed");
        // Qt draws the very model the print produced, so both sides write the same pages and
        // texts.
        const double qt = Measure::medianOf(Runs, [&] { return Measure::milliseconds([&] { plainPdf(plain, *model, logo); }); });
        QPdfWriter measuring(folder.filePath(QStringLiteral("measure.pdf")));
        measuring.setResolution(600);
        const double build = Measure::medianOf(Runs, [&] {
            return Measure::milliseconds([&] {
                // 4961 by 7016 dots is A4 at 600 dpi: 210 mm × 600 / 25.4 ≈ 4961 and 297 mm × 600
                // / 25.4 ≈ 7016. The model is built against a writer of the same resolution, with
                // no file written.
                Print::Device device;
                device.physicalWidth = 4961;
                device.printableSize = {4961, 7016};
                device.logoSize = logo.size();
                Print::documentPrint(snapshot, setup, device, Print::measureOn(measuring));
            });
        });
        // The file sizes are those left by the last run of each side. A ratio above 1 means the
        // print took longer than Qt's plain PDF.
        std::printf("%d lines, %lld page(s), %d texts: print %7.2f ms (model alone %6.2f ms, %6lld KiB)   "
                    "Qt's same pages of the same texts %7.2f ms (%6lld KiB)   ratio %5.2f\n",
                    lines, qlonglong(model->pages.size()), textCount(*model), print, build,
                    QFileInfo(document).size() / 1024, qt, QFileInfo(plain).size() / 1024, print / qt);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is read as kibibytes here and divided by 1024 to give mebibytes.
    std::printf("peak memory of the run: %.1f MiB\n", double(usage.ru_maxrss) / 1024.0);
    return 0;
}
