#include "print/printer_buttons.h"

#include "controls/event_hook.h"
#include "controls/events.h"
#include "print/printer_list.h"
#include "print/printeuses.h"
#include "print/printeuses_pdf.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>

namespace PrinterButtons {
namespace {

// The stored index selected in full (not narrowed as the dialogs do), the hint naming its printer.
// A bad index is reported at every movement and leaves the hint as it was.
void btnToolBarChoixPrinterMouseMove(QToolButton *button, const PrinterTarget &target, const QLabel *storedIndex)
{
    const int index = Printers::select(Printers::storedIndex(storedIndex->text(), target.target));
    button->setToolTip(target.hintPrefix + Printers::names().value(index) + u' ');
}

void watchPointer(QToolButton *button, const PrinterTarget &target, const QLabel *storedIndex)
{
    button->setMouseTracking(true);
    EventHook::install(button, [=](QObject *, QEvent *event) {
        if (event->type() == QEvent::MouseMove)
            Events::run([=] { btnToolBarChoixPrinterMouseMove(button, target, storedIndex); });
        return false;
    });
}

} // namespace

void connect(QToolButton *paper, QToolButton *pdf, QLabel *paperIndex, QLabel *pdfIndex, QWidget *owner)
{
    Events::onClick(paper, [=] { showPrinterChoice(Printeuses, paperIndex, owner); });
    Events::onClick(pdf, [=] { showPrinterChoice(PrinteusesPDF, pdfIndex, owner); });
    watchPointer(paper, PrinterTarget::Paper, paperIndex);
    watchPointer(pdf, PrinterTarget::Pdf, pdfIndex);
}

} // namespace PrinterButtons
