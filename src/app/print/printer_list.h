#pragma once

#include "core/print/print_snapshot.h"

#include <QPrinterInfo>
#include <QStringList>

class QPrinter;

// The printers a print can go to, by index: the system's printers in the order QPrinterInfo
// gives them, then one built-in entry "PDF" that writes a PDF file, so that a machine without
// any printer can still print.
namespace Printers {

QStringList names();

// The entry that a stored index names: the index itself inside the list; -1 the system's default
// printer, or the first entry when the system has no default printer (its first printer, or the
// built-in PDF entry when it has none). Throws "Indice imprimante hors limites" for any other
// index.
int resolve(int index);

bool isBuiltInPdf(int index);

// How a stored index is read: whole (the prints, the tool bar's hints), or narrowed to 8 bits as
// the printer choice dialogs read it (255 is -1).
enum class Width { Whole, EightBits };
// The index that a print target's stored index names, for select(). An empty one is a target for
// which no printer has been chosen yet, as the program is shipped: it names the system's default
// printer for paper (as -1 does) and the built-in PDF entry for PDF, on every machine. Any other
// text is a whole number; Numbers::toInt's error when it is not one.
int storedIndex(const QString &stored, Print::Target target, Width width = Width::Whole);

// The printer that the program has selected last (the prints, the printer choice dialogs and
// the pointer over the tool bar's printer buttons select one), as an index of names(). The
// hidden printer choice dialogs of the start select the first entry before anything else runs.
int current();
// Selects the entry that a stored index names (see resolve) and gives its index; throws as
// resolve does, and then the selection stays as it was.
int select(int index);

// The system printer of an index below the built-in entry.
QPrinterInfo systemPrinter(int index);

// The index of the choice that Qt's print dialog left in `printer`: printing to a PDF file is the
// built-in entry; -1 for a printer that is not in the list.
int indexOf(const QPrinter &printer);

} // namespace Printers
