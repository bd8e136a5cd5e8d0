/*
 * Keeps the program's one selected printer as a file-scope index into names(), the system printers
 * followed by the built-in "PDF" entry. storedIndex turns a label's text into an index, resolve
 * checks it or maps -1 to the default printer, and select stores only what resolve accepts.
 * indexOf maps the choice made in Qt's print dialog back into the same list.
 */
#include "print/printer_list.h"

#include "core/format/numbers.h"
#include "core/program_error.h"

#include <QPrinter>

#include <algorithm>

namespace Printers {
namespace {

// The first entry until a select() succeeds.
int selected = 0;

} // namespace

QStringList names()
{
    QStringList result = QPrinterInfo::availablePrinterNames();
    result.append(QStringLiteral("PDF"));
    return result;
}

int resolve(int index)
{
    // A system without a default printer, or with one missing from the list, gives -1, which max
    // turns into 0; with printers "A", "B" and default "B" the result is 1.
    if (index == -1)
        return std::max(0, int(QPrinterInfo::availablePrinterNames().indexOf(QPrinterInfo::defaultPrinterName())));
    if (index < 0 || index >= names().size())
        throw ProgramError(QStringLiteral("Indice imprimante hors limites"));
    return index;
}

bool isBuiltInPdf(int index)
{
    // The built-in entry comes right after the system printers: with 2 of them it is index 2.
    return index == QPrinterInfo::availablePrinterNames().size();
}

int storedIndex(const QString &stored, Print::Target target, Width width)
{
    if (stored.isEmpty())
        return target == Print::Target::Paper ? -1 : int(QPrinterInfo::availablePrinterNames().size());
    const int index = Numbers::toInt(stored);
    // The 8-bit narrowing maps 255 to -1 and leaves 0 to 127 as they are.
    return width == Width::EightBits ? qint8(index) : index;
}

int current()
{
    return selected;
}

int select(int index)
{
    // resolve throws before the assignment, so a bad index leaves the selection unchanged.
    selected = resolve(index);
    return selected;
}

QPrinterInfo systemPrinter(int index)
{
    return QPrinterInfo::printerInfo(QPrinterInfo::availablePrinterNames().value(index));
}

int indexOf(const QPrinter &printer)
{
    const QStringList system = QPrinterInfo::availablePrinterNames();
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return int(system.size());
    return int(system.indexOf(printer.printerName()));
}

} // namespace Printers
