#include "print/printer_dialog.h"

#include "controls/bouton.h"
#include "controls/events.h"
#include "controls/fonts.h"
#include "controls/program_folder.h"
#include "controls/text_fit.h"
#include "print/printer_list.h"
#include "seam/interaction.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>

const PrinterTarget PrinterTarget::Paper{
    QStringLiteral("Choisir votre imprimante papier"),
    QStringLiteral("lblPrinteusePapierChoisie"),
    QStringLiteral("Imprimante PAPIER choisie"),
    QStringLiteral("btnChoixPrinteusePapier"),
    QStringLiteral("Choix pour imprimante PAPIER"),
    QStringLiteral("PrintDialogPapier"),
    QStringLiteral(" est choisie pour les impressions sur papier."),
    QStringLiteral("Imprimante papier"),
    QStringLiteral(" Imprimante papier : "),
    false,
    Print::Target::Paper,
};

const PrinterTarget PrinterTarget::Pdf{
    QStringLiteral("Choisir votre imprimante PDF"),
    QStringLiteral("lblPrinteusePDFChoisie"),
    QStringLiteral("Imprimante PDF choisie"),
    QStringLiteral("btnChoixPrinteusePDF"),
    QStringLiteral("Choix pour imprimante PDF"),
    QStringLiteral("PrintDialogPDF"),
    QStringLiteral(" est choisie pour les impressions sur PDF."),
    QStringLiteral("Imprimante PDF"),
    QStringLiteral(" Imprimante PDF : "),
    true,
    Print::Target::Pdf,
};

namespace {

// The file that the print dialog's "print to a file" entry shows. The file itself is asked for
// when a print is made; the dialog only wants a name it may write.
QString dialogFileName()
{
    return SpecialFolder(0) + QStringLiteral("/Tambourelle.pdf");
}

// Qt's printer for an entry of the list: a system printer, or printing to a PDF file.
void setUpPrinter(QPrinter &printer, int index)
{
    if (Printers::isBuiltInPdf(index)) {
        printer.setOutputFileName(dialogFileName());
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(Printers::systemPrinter(index).printerName());
    }
    printer.setCopyCount(1);
}

// Qt's dialog fills its file field with a bare folder when one turns from a system printer to
// "print to a file" (outside X11), and then refuses to close on a folder: the field names a file.
void keepFileNamed(QPrintDialog &dialog)
{
    auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
    auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!printers || !file)
        return;
    QObject::connect(printers, &QComboBox::currentIndexChanged, file, [file] {
        if (file->isEnabled() && QFileInfo(file->text()).isDir())
            file->setText(dialogFileName());
    });
}

} // namespace

PrinterDialog::PrinterDialog(const PrinterTarget &target, QLabel *storedIndex, QWidget *parent)
    : QDialog(parent), m_target(target), m_stored(storedIndex)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(target.caption);
    setFixedSize(361, 187);
    setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 11));
    if (target.centred) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move((screen->geometry().width() - width()) / 2, (screen->geometry().height() - height()) / 2);
    } else {
        move(364, 200);
    }

    lblChoisie = new QLabel(target.labelCaption, this);
    lblChoisie->setObjectName(target.labelName);
    lblChoisie->setTextFormat(Qt::PlainText);  // a printer's name is shown as it is
    lblChoisie->setGeometry(10, 38, 341, 20);
    lblChoisie->setAlignment(Qt::AlignCenter);
    lblChoisie->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 15, true));
    QPalette navy = lblChoisie->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblChoisie->setPalette(navy);

    btnChoix = new QPushButton(target.buttonCaption, this);
    btnChoix->setObjectName(target.buttonName);
    btnChoix->setGeometry(32, 72, 289, 25);
    btnChoix->setAutoDefault(false);

    btnQuit = new TBouton(QStringLiteral("btnQuit"), this);
    btnQuit->setText(QStringLiteral("OK"));
    btnQuit->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    btnQuit->setGeometry(132, 139, 89, 25);
    btnQuit->setDefault(true);

    connect(btnChoix, &QPushButton::clicked, this, [this] { Events::run([this] { btnChoixPrinteuseClick(); }); });
    connect(btnQuit, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
}

void PrinterDialog::FormCreate()
{
    Events::run([this] {
        Printers::select(Printers::storedIndex(m_stored->text(), m_target.target, Printers::Width::EightBits));
        TextFit::setText(lblChoisie, Printers::names().value(Printers::current()));
    });
}

void PrinterDialog::btnChoixPrinteuseClick()
{
    QPrinter printer;
    setUpPrinter(printer, Printers::current());
    QPrintDialog dialog(&printer, this);
    // Qt's dialog is made on the system printer that the printer names, else on the default one,
    // to which it turns the printer even from writing a file; and it shows its "print to a file"
    // entry as chosen only for a printer that writes a file when it shows. So the printer is set
    // up once more between the two.
    setUpPrinter(printer, Printers::current());
    dialog.setObjectName(m_target.printDialogName);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);  // the built-in PDF entry is a choice too
    keepFileNamed(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int chosen = Printers::indexOf(printer);
    if (chosen < 0)
        return;  // a printer that the list does not hold cannot be kept by its index
    Printers::select(chosen);
    m_chosen = true;
    const QString name = Printers::names().value(chosen);
    TextFit::setText(lblChoisie, name);
    Ui::inform(m_target.noticeCaption, QStringLiteral("Votre imprimante \"") + name + u'"' + m_target.noticeEnd);
    close();
}

void PrinterDialog::FormClose()
{
    // A target with no printer chosen yet stays so, to go on following the system's printers
    // (see Printers::storedIndex) as they come and go.
    if (m_stored->text().isEmpty() && !m_chosen)
        return;
    m_stored->setText(QString::number(Printers::current()));
}

void PrinterDialog::done(int)
{
    FormClose();
    QDialog::done(QDialog::Accepted);
}
