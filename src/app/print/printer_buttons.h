#pragma once

class QLabel;
class QToolButton;
class QWidget;

// The tool bar's two printer buttons: a click shows the printer's choice dialog
// (btnToolBarChoixPrinterPapClick, btnToolBarChoixPrinterPDFClick), and every movement of the
// pointer over a button selects the stored printer and names it in the button's hint
// (btnToolBarChoixPrinterPapMouseMove, btnToolBarChoixPrinterPDFMouseMove). The dialogs are owned
// by `owner`; the indexes are kept in the two labels.
namespace PrinterButtons {

void connect(QToolButton *paper, QToolButton *pdf, QLabel *paperIndex, QLabel *pdfIndex, QWidget *owner);

} // namespace PrinterButtons
