/*
 * The PDF printer's choice dialog: a PrinterDialog for PrinterTarget::Pdf.
 */
#include "print/printeuses_pdf.h"

TPrinteusesPDF *PrinteusesPDF = nullptr;

TPrinteusesPDF::TPrinteusesPDF(QLabel *storedIndex, QWidget *parent)
    : PrinterDialog(PrinterTarget::Pdf, storedIndex, parent)
{
    setObjectName(QStringLiteral("PrinteusesPDF"));
}
