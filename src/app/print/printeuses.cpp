/*
 * The paper printer's choice dialog: a PrinterDialog for PrinterTarget::Paper.
 */
#include "print/printeuses.h"

TPrinteuses *Printeuses = nullptr;

TPrinteuses::TPrinteuses(QLabel *storedIndex, QWidget *parent) : PrinterDialog(PrinterTarget::Paper, storedIndex, parent)
{
    setObjectName(QStringLiteral("Printeuses"));
}
