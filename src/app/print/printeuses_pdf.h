#pragma once

#include "print/printer_dialog.h"

// The choice of the PDF printer, stored in lblPrinteusePDF.
class TPrinteusesPDF : public PrinterDialog
{
    Q_OBJECT
public:
    explicit TPrinteusesPDF(QLabel *storedIndex, QWidget *parent = nullptr);
};

// The PDF printer's dialog made last: the hidden one of the start, or the one a click on the
// tool bar shows while it is shown.
extern TPrinteusesPDF *PrinteusesPDF;
