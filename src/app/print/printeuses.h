#pragma once

#include "print/printer_dialog.h"

// The choice of the paper printer, stored in lblPrinteusePapier.
class TPrinteuses : public PrinterDialog
{
    Q_OBJECT
public:
    explicit TPrinteuses(QLabel *storedIndex, QWidget *parent = nullptr);
};

// The paper printer's dialog made last: the hidden one of the start, or the one a click on the
// tool bar shows while it is shown.
extern TPrinteuses *Printeuses;
