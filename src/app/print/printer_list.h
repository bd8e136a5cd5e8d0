#pragma once

#include <QPrinterInfo>
#include <QStringList>

class QPrinter;

// The printers a print can go to, by index: the system's printers in the order QPrinterInfo
// gives them, then one built-in entry "PDF" that writes a PDF file, so that a machine without
// any printer can still print.
namespace Printers {

QStringList names();

// The entry that a stored index names: the index itself inside the list; -1 the system's default
// printer, or the built-in PDF entry when there is none. Throws "Indice imprimante hors limites"
// for any other index.
int resolve(int index);

bool isBuiltInPdf(int index);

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
