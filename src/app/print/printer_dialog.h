#pragma once

#include "core/print/print_snapshot.h"

#include <QDialog>
#include <QScopeGuard>
#include <QString>
#include <utility>

class QLabel;
class QPushButton;
class TBouton;

// What tells the paper printer's choice from the PDF printer's: the two dialogs and their tool
// bar buttons are twins in every other way.
struct PrinterTarget
{
    QString caption;         // the dialog's window title
    QString labelName;       // the label of the chosen printer's name
    QString labelCaption;    // its design caption
    QString buttonName;      // the button that runs the print dialog
    QString buttonCaption;
    QString printDialogName; // Qt's print dialog
    QString noticeEnd;       // the end of the notice of a choice
    QString noticeCaption;
    QString hintPrefix;      // the tool bar button's hint, before the printer's name
    bool centred;            // centred on the screen, or at its designed place (364, 200)
    Print::Target target;    // the print target whose printer it chooses

    static const PrinterTarget Paper;
    static const PrinterTarget Pdf;
};

// The choice of one printer, kept as its index among Printers::names() in a label of the SERVICE
// page. Its creation selects the stored printer and shows its name; its button runs Qt's print
// dialog; every close stores the index of the printer selected then, whatever the way it closes
// (its OK button, Esc, the close box, a choice made), and always with the result OK. A target
// with no printer chosen yet (an empty index) stays so until a printer is chosen here.
class PrinterDialog : public QDialog
{
    Q_OBJECT
public:
    PrinterDialog(const PrinterTarget &target, QLabel *storedIndex, QWidget *parent);

    const PrinterTarget &target() const { return m_target; }

    QLabel *lblChoisie;       // lblPrinteusePapierChoisie, lblPrinteusePDFChoisie
    QPushButton *btnChoix;    // btnChoixPrinteusePapier, btnChoixPrinteusePDF
    TBouton *btnQuit;

    // The stored index, narrowed to 8 bits as the dialog reads it (255 is -1, the default
    // printer), selected; a bad index is reported, and the printer selected before stays.
    void FormCreate();
    // Qt's print dialog on the selected printer; once confirmed, its printer is selected, named
    // on the dialog and in a notice, and the dialog closes.
    void btnChoixPrinteuseClick();
    void FormClose();

    void done(int result) override;

private:
    const PrinterTarget &m_target;
    QLabel *m_stored;
    bool m_chosen = false;  // a printer was chosen in Qt's print dialog
};

// A fresh dialog of the class, owned by `owner`, named by its form variable while it is shown
// modally, then released (the variable names again what it named before).
template<typename Dialog>
void showPrinterChoice(Dialog *&formVariable, QLabel *storedIndex, QWidget *owner)
{
    Dialog dialog(storedIndex, owner);
    Dialog *const before = std::exchange(formVariable, &dialog);
    const auto restore = qScopeGuard([&] { formVariable = before; });
    dialog.exec();
}
