/*
 * Runs a print job from a Setup and a builder. It chooses the printer from the stored index and
 * reads the logo before any device is touched. Both routes set up an A4 portrait page at 600
 * pixels per inch and describe the device. They build the model with the device's own text
 * measure, then paint every page with one QPainter. The PDF route writes through a QSaveFile, and
 * the printer route aborts the job when a page fails.
 */
#include "print/print_job.h"

#include "core/print/document_print.h"
#include "core/print/letter_print.h"
#include "core/program_error.h"
#include "print/logo_picture.h"
#include "print/print_painter.h"
#include "print/printer_list.h"
#include "seam/interaction.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace Print {
namespace {

constexpr int Resolution = 600;

using Builder = std::function<Model(const Device &, const TextWidth &)>;

Device deviceOf(const QPagedPaintDevice &paper, const Setup &setup, const QImage &logo)
{
    Device device;
    device.resolution = paper.logicalDpiY();
    device.screenResolution = setup.screenResolution;
    const QPageLayout layout = paper.pageLayout();
    // The full page width and the size within the margins. For the PDF, whose margins are zero,
    // both are about 4961 pixels wide: 210 mm at 600 dpi.
    device.physicalWidth = layout.fullRectPixels(device.resolution).width();
    device.printableSize = layout.paintRectPixels(device.resolution).size();
    device.logoSize = logo.size();
    return device;
}

// Paints every page; false when the device refused a new page.
bool paintPages(QPagedPaintDevice &paper, QPainter &painter, const Model &model, const QImage &logo)
{
    for (qsizetype i = 0; i < model.pages.size(); ++i) {
        // The first page exists once painting begins, so newPage is asked for only from the second
        // page on.
        if (i > 0 && !paper.newPage())
            return false;
        paint(painter, model.pages[i], logo);
    }
    return true;
}

// The job's title as a file name: no folder separator, never empty.
QString proposedPdfName(const QString &title)
{
    // For example, "a/b" becomes "a-b.pdf", and a blank title becomes "Document.pdf".
    QString name = QString(title).replace(u'/', u'-').replace(QChar(0), u'-').trimmed();
    return (name.isEmpty() ? QStringLiteral("Document") : name) + QStringLiteral(".pdf");
}

std::optional<Model> toPdf(const Setup &setup, const QString &title, const QImage &logo, const Builder &build)
{
    const QString path = Ui::chooseSaveFile(QStringLiteral("Enregistrer le document PDF"), setup.desktopFolder,
                                            proposedPdfName(title), QStringLiteral("Documents PDF (*.pdf)"));
    // An empty path means the dialog was cancelled: no file is opened and no error is raised.
    if (path.isEmpty())
        return std::nullopt;
    const QString shown = QDir::toNativeSeparators(path);
    // The file is written aside and takes its name only once whole.
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and discards it unless commit() succeeds, so a throw
    // below leaves no partial PDF and no changed target.
    if (!file.open(QIODevice::WriteOnly))
        throw ProgramError(QStringLiteral("Impossible de créer le fichier \"%1\"").arg(shown));
    QPdfWriter writer(&file);
    writer.setResolution(Resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tambourelle"));
    // The model is built from measures taken on the writer itself, so text widths match what will
    // be painted.
    const Model model = build(deviceOf(writer, setup, logo), measureOn(writer));

    QPainter painter;
    if (!painter.begin(&writer))
        throw ProgramError(QStringLiteral("Impossible de créer le fichier \"%1\"").arg(shown));
    const bool painted = paintPages(writer, painter, model, logo);
    // The painter is ended before commit so that the PDF is fully written into the file being
    // saved.
    painter.end();
    if (!painted || !file.commit())
        throw ProgramError(QStringLiteral("Impossible d'enregistrer le fichier \"%1\"").arg(shown));
    return model;
}

std::optional<Model> toPrinter(int index, const Setup &setup, const QString &title, const QImage &logo,
                               const Builder &build)
{
    const QPrinterInfo info = Printers::systemPrinter(index);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setResolution(Resolution);
    // The layout is an A4 page's, whatever paper the printer takes by default (US Letter is 17.6 mm
    // shorter); the printer keeps its margins: positions count from its printable area.
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Positions then count from the printer's printable area, not from the sheet's edge.
    printer.setFullPage(false);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(title);
    const Model model = build(deviceOf(printer, setup, logo), measureOn(printer));

    QPainter painter;
    if (!painter.begin(&printer))
        throw ProgramError(QStringLiteral("L'impression sur \"%1\" n'a pas pu commencer").arg(info.printerName()));
    const bool painted = paintPages(printer, painter, model, logo);
    // Abort is called before end(), so a job that lost a page is cancelled and not sent half done.
    if (!painted)
        printer.abort();
    painter.end();
    if (!painted || printer.printerState() == QPrinter::Error)
        throw ProgramError(QStringLiteral("L'impression sur \"%1\" a échoué").arg(info.printerName()));
    return model;
}

std::optional<Model> print(const Setup &setup, const QString &title, const Builder &build)
{
    const int index = Printers::select(Printers::storedIndex(setup.printerIndex, setup.target));
    // Reading the logo here means a bad logo path stops the print before the PDF dialog or any
    // printer job.
    const QImage logo = setup.logoPath.isEmpty() ? QImage() : readLogoPicture(setup.logoPath);
    if (Printers::isBuiltInPdf(index))
        return toPdf(setup, title, logo, build);
    return toPrinter(index, setup, title, logo, build);
}

} // namespace

std::optional<Model> printDocument(const DocumentSnapshot &document, const Setup &setup)
{
    // The lambda captures by reference; print calls it before returning, while document and setup
    // are still alive.
    return print(setup, document.jobTitle, [&](const Device &device, const TextWidth &width) {
        return documentPrint(document, setup, device, width);
    });
}

std::optional<Model> printLetter(const LetterSnapshot &letter, const Setup &setup)
{
    // The fixed title is the proposed PDF name (Lettre.pdf) and the printer's document name.
    return print(setup, QStringLiteral("Lettre"), [&](const Device &device, const TextWidth &width) {
        return letterPrint(letter, setup, device, width);
    });
}

} // namespace Print
