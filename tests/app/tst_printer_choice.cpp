// The choice of the two printers in the running program: the dialogs of the start, the tool bar
// buttons that open a fresh dialog, Qt's print dialog (in French) whose choice is stored as an
// index of the printer list and reaches Data.ini at the close, the hints that name the stored
// printer, bad stored indexes, and the picture of the print target on the print button. A CUPS
// scheduler of the test's own offers one system printer, "Essai", beside the built-in PDF entry;
// where it cannot run, the cases that need it are skipped.

#include "testkit/cups_queue.h"
#include "testkit/test_app.h"
#include "testkit/when_shown.h"

#include "controls/bouton.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "print/printer_list.h"
#include "print/printeuses.h"
#include "print/printeuses_pdf.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QRadioButton>
#include <QToolButton>

namespace {

struct Target
{
    const char *dialog;      // the dialog's name
    const char *printDialog; // Qt's print dialog inside it
    const char *button;      // the tool bar button
    const char *key;         // the key of Data.ini
    const char *label;       // the SERVICE page's label
    QString chosen;          // the end of the notice
    QString caption;         // the notice's caption
    QString hint;
};

const Target Paper{"Printeuses", "PrintDialogPapier", "btnToolBarChoixPrinterPap", "PrinterIndexPapier",
                   "lblPrinteusePapier", QStringLiteral(" est choisie pour les impressions sur papier."),
                   QStringLiteral("Imprimante papier"), QStringLiteral(" Imprimante papier : ")};
const Target Pdf{"PrinteusesPDF", "PrintDialogPDF", "btnToolBarChoixPrinterPDF", "PrinterIndexPDF",
                 "lblPrinteusePDF", QStringLiteral(" est choisie pour les impressions sur PDF."),
                 QStringLiteral("Imprimante PDF"), QStringLiteral(" Imprimante PDF : ")};

const Target &target(bool paper)
{
    return paper ? Paper : Pdf;
}

// The entry of Qt's print dialog that stands for an entry of the printer list.
QString printDialogEntry(int index)
{
    return Printers::isBuiltInPdf(index) ? QStringLiteral("Imprimer dans un fichier (PDF)") : Printers::names()[index];
}

// Starts the program with this stored index of the target, its tool bar buttons enabled.
bool startWith(TestApp &app, const Target &target, const QString &index)
{
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    replaceIn(ini, QByteArray(target.key) + "=\r\n", QByteArray(target.key) + '=' + cp1252(index) + "\r\n");
    app.writeData(QStringLiteral("Data.ini"), ini);
    if (!app.start())
        return false;
    // The commands as an edit enables them, the page left with nothing to save.
    app.entry().EnabledsVisiblesDirect();
    app.document().bRecord = true;
    return true;
}

QString stored(TestApp &app, const Target &target)
{
    return app.control<QLabel>(QLatin1String(target.label))->text();
}

void moveOver(QWidget *button)
{
    const QPoint at(10, 10);
    QMouseEvent move(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
}

} // namespace

class TestPrinterChoice : public QObject
{
    Q_OBJECT
    TestEnvironment environment;
    CupsQueue m_cups;
    QString m_noSystemPrinter;  // why the test's system printer is missing, empty when it is there

private slots:
    void initTestCase();
    void dialogsOfTheStart_data();
    void dialogsOfTheStart();
    void choiceInPrintDialog_data();
    void choiceInPrintDialog();
    void cancelledPrintDialogAndEscape();
    void badStoredIndex_data();
    void badStoredIndex();
    void hintNamesTheStoredPrinter();
    void printTargetPicture();

private:
    int essai() const { return int(Printers::names().indexOf(QStringLiteral("Essai"))); }
};

void TestPrinterChoice::initTestCase()
{
    m_noSystemPrinter = m_cups.start(QStringLiteral("Essai"));
    if (m_noSystemPrinter.isEmpty())
        QVERIFY2(QTest::qWaitFor([this] { return essai() >= 0; }, 10000), qPrintable(Printers::names().join(u", ")));
}

void TestPrinterChoice::dialogsOfTheStart_data()
{
    QTest::addColumn<bool>("paper");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("labelCaption");
    QTest::addColumn<QString>("buttonCaption");

    QTest::newRow("paper") << true << "Choisir votre imprimante papier" << "lblPrinteusePapierChoisie"
                           << "Choix pour imprimante PAPIER";
    QTest::newRow("PDF") << false << "Choisir votre imprimante PDF" << "lblPrinteusePDFChoisie"
                         << "Choix pour imprimante PDF";
}

void TestPrinterChoice::dialogsOfTheStart()
{
    QFETCH(bool, paper);
    QFETCH(QString, caption);
    QFETCH(QString, labelCaption);
    QFETCH(QString, buttonCaption);

    TestApp app;
    QVERIFY(app.start());
    PrinterDialog *dialog = paper ? static_cast<PrinterDialog *>(Printeuses) : PrinteusesPDF;
    QCOMPARE(dialog->objectName(), QLatin1String(target(paper).dialog));
    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->size(), QSize(361, 187));
    // Made before Data.ini is read: the first printer of the list, named on the dialog.
    QCOMPARE(dialog->lblChoisie->objectName(), labelCaption);
    QCOMPARE(dialog->lblChoisie->text(), Printers::names().first());
    QCOMPARE(dialog->lblChoisie->geometry(), QRect(10, 38, 341, 20));
    QCOMPARE(dialog->btnChoix->text(), buttonCaption);
    QCOMPARE(dialog->btnChoix->geometry(), QRect(32, 72, 289, 25));
    QCOMPARE(dialog->btnQuit->text(), QStringLiteral("OK"));
    QVERIFY(dialog->btnQuit->isDefault());
    QCOMPARE(dialog->btnQuit->geometry(), QRect(132, 139, 89, 25));
    if (paper)
        QCOMPARE(dialog->pos(), QPoint(364, 200));
    QVERIFY(app.seam().messages.isEmpty());
}

void TestPrinterChoice::choiceInPrintDialog_data()
{
    QTest::addColumn<bool>("paper");
    QTest::addColumn<bool>("systemPrinter");  // the test's system printer chosen, or the PDF entry

    QTest::newRow("paper: PDF entry") << true << false;
    QTest::newRow("paper: system printer") << true << true;
    QTest::newRow("PDF: PDF entry") << false << false;
    QTest::newRow("PDF: system printer") << false << true;
}

void TestPrinterChoice::choiceInPrintDialog()
{
    QFETCH(bool, paper);
    QFETCH(bool, systemPrinter);
    if (systemPrinter && !m_noSystemPrinter.isEmpty())
        QSKIP(qPrintable(m_noSystemPrinter));
    const Target &t = target(paper);
    const int pdf = int(Printers::names().size()) - 1;
    const int chosen = systemPrinter ? essai() : pdf;
    // Stored before: the other entry when there is one, else the default printer's -1.
    const QString before = systemPrinter ? QString::number(pdf) : m_noSystemPrinter.isEmpty() ? QStringLiteral("0") : QStringLiteral("-1");

    TestApp app;
    QVERIFY(startWith(app, t, before));
    PrinterDialog *const startInstance = paper ? static_cast<PrinterDialog *>(Printeuses) : PrinteusesPDF;
    QString shownName;
    QString printDialogTitle;
    bool formVariableNamesIt = false;
    WhenShown printDialog(QLatin1String(t.printDialog), [&](QWidget *w) {
        printDialogTitle = w->windowTitle();
        auto *printers = w->findChild<QComboBox *>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->findText(printDialogEntry(chosen)));
        w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    WhenShown dialog(QLatin1String(t.dialog), [&](QWidget *w) {
        auto *shown = static_cast<PrinterDialog *>(w);
        formVariableNamesIt = (paper ? static_cast<PrinterDialog *>(Printeuses) : PrinteusesPDF) == shown;
        QVERIFY(shown->isModal());
        shownName = shown->lblChoisie->text();
        QTest::mouseClick(shown->btnChoix, Qt::LeftButton);
    });
    QTest::mouseClick(app.control<QToolButton>(QLatin1String(t.button)), Qt::LeftButton);

    QVERIFY(dialog.seen() && printDialog.seen());
    QVERIFY(formVariableNamesIt);
    QCOMPARE(paper ? static_cast<PrinterDialog *>(Printeuses) : PrinteusesPDF, startInstance);
    QCOMPARE(printDialogTitle, QStringLiteral("Imprimer"));
    QCOMPARE(shownName, Printers::names()[Printers::resolve(before.toInt())]);
    // The notice of the choice, then the dialog closed with the index stored.
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox notice = app.seam().messages[0];
    QCOMPARE(notice.caption, t.caption);
    QCOMPARE(notice.icon, Ui::Icon::Information);
    QCOMPARE(notice.buttons, Ui::Buttons(Ui::Button::Ok));
    QCOMPARE(notice.text, QStringLiteral("Votre imprimante \"") + Printers::names()[chosen] + u'"' + t.chosen);
    QCOMPARE(stored(app, t), QString::number(chosen));

    app.closeWithEscape();
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains(QByteArray(t.key) + '=' + QByteArray::number(chosen) + "\r\n"));
}

void TestPrinterChoice::cancelledPrintDialogAndEscape()
{
    // A cancelled print dialog changes nothing; Esc closes the dialog, which stores the index of
    // the printer it selected: -1 becomes the default printer's own index.
    TestApp app;
    QVERIFY(startWith(app, Paper, QStringLiteral("-1")));
    const int byDefault = Printers::resolve(-1);
    bool stillOpen = false;
    WhenShown printDialog(QStringLiteral("PrintDialogPapier"), [](QWidget *w) {
        w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    });
    WhenShown dialog(QStringLiteral("Printeuses"), [&](QWidget *w) {
        auto *shown = static_cast<PrinterDialog *>(w);
        QTest::mouseClick(shown->btnChoix, Qt::LeftButton);
        stillOpen = shown->isVisible();
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    QTest::mouseClick(app.control<QToolButton>("btnToolBarChoixPrinterPap"), Qt::LeftButton);
    QVERIFY(printDialog.seen() && stillOpen);
    QVERIFY(app.seam().messages.isEmpty());
    QCOMPARE(stored(app, Paper), QString::number(byDefault));
    app.closeWithEscape();
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains("PrinterIndexPapier=" + QByteArray::number(byDefault) + "\r\n"));
}

void TestPrinterChoice::badStoredIndex_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("message");  // empty: none

    const QString outside = QStringLiteral("Indice imprimante hors limites.");
    QTest::newRow("-2") << "-2" << outside;
    QTest::newRow("200") << "200" << outside;
    QTest::newRow("384, -128 in 8 bits") << "384" << outside;
    QTest::newRow("not a number") << "deux" << "'deux' n'est pas une valeur entière correcte.";
    QTest::newRow("255, -1 in 8 bits") << "255" << QString();
}

void TestPrinterChoice::badStoredIndex()
{
    QFETCH(QString, index);
    QFETCH(QString, message);

    // The pointer over the paper button selected the paper printer (the PDF entry) last.
    TestApp app;
    QVERIFY(startWith(app, Pdf, index));
    const int pdf = int(Printers::names().size()) - 1;
    app.control<QLabel>("lblPrinteusePapier")->setText(QString::number(pdf));
    moveOver(app.control<QToolButton>("btnToolBarChoixPrinterPap"));
    QString shownName;
    WhenShown dialog(QStringLiteral("PrinteusesPDF"), [&](QWidget *w) {
        shownName = static_cast<PrinterDialog *>(w)->lblChoisie->text();
        QTest::mouseClick(static_cast<PrinterDialog *>(w)->btnQuit, Qt::LeftButton);
    });
    QTest::mouseClick(app.control<QToolButton>("btnToolBarChoixPrinterPDF"), Qt::LeftButton);
    QVERIFY(dialog.seen());
    if (message.isEmpty()) {
        QVERIFY(app.seam().messages.isEmpty());
        QCOMPARE(shownName, Printers::names()[Printers::resolve(-1)]);
        QCOMPARE(stored(app, Pdf), QString::number(Printers::resolve(-1)));
        return;
    }
    // Reported, and the dialog opens all the same with its design caption; its close stores
    // the printer selected before in place of the bad index.
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.seam().messages[0].caption, QStringLiteral("Tambourelle"));
    QCOMPARE(app.seam().messages[0].icon, Ui::Icon::Error);
    QCOMPARE(app.seam().messages[0].text, message);
    QCOMPARE(shownName, QStringLiteral("Imprimante PDF choisie"));
    QCOMPARE(stored(app, Pdf), QString::number(pdf));
}

void TestPrinterChoice::hintNamesTheStoredPrinter()
{
    TestApp app;
    QVERIFY(startWith(app, Pdf, QString::number(Printers::names().size() - 1)));
    auto *pdfButton = app.control<QToolButton>("btnToolBarChoixPrinterPDF");
    auto *paperButton = app.control<QToolButton>("btnToolBarChoixPrinterPap");
    QCOMPARE(pdfButton->toolTip(), QStringLiteral(" Imprimante PDF "));
    moveOver(pdfButton);
    QCOMPARE(pdfButton->toolTip(), QStringLiteral(" Imprimante PDF : PDF "));
    // The paper printer as shipped, not chosen yet: the system's default printer.
    moveOver(paperButton);
    QCOMPARE(paperButton->toolTip(), QStringLiteral(" Imprimante papier : ") + Printers::names()[Printers::resolve(-1)] + u' ');
    QVERIFY(app.seam().messages.isEmpty());

    // A bad index: the error at every movement, the hint as it was.
    app.control<QLabel>("lblPrinteusePDF")->setText(QStringLiteral("200"));
    moveOver(pdfButton);
    moveOver(pdfButton);
    QCOMPARE(app.seam().messages.size(), 2);
    QCOMPARE(app.seam().messages[1].text, QStringLiteral("Indice imprimante hors limites."));
    QCOMPARE(pdfButton->toolTip(), QStringLiteral(" Imprimante PDF : PDF "));
}

void TestPrinterChoice::printTargetPicture()
{
    TestApp app;
    QVERIFY(app.start());
    auto *print = app.control<QPushButton>("btnImprimer");
    const auto picture = [&](const QString &name) {
        return QImage(app.programFolder() + QStringLiteral("/Syst/Ressources/") + name).convertToFormat(QImage::Format_RGB32);
    };
    const auto shown = [&] { return print->icon().pixmap(QSize(96, 80)).toImage().convertToFormat(QImage::Format_RGB32); };
    QVERIFY(app.control<QRadioButton>("rbPrintPDF")->isChecked());
    QCOMPARE(shown(), picture(QStringLiteral("PrintPDF.bmp")));
    QTest::mouseClick(app.control<QRadioButton>("rbPrintPapier"), Qt::LeftButton);
    QCOMPARE(shown(), picture(QStringLiteral("PrintPapier.bmp")));
    QTest::mouseClick(app.control<QRadioButton>("rbPrintPDF"), Qt::LeftButton);
    QCOMPARE(shown(), picture(QStringLiteral("PrintPDF.bmp")));
    // A picture that is missing leaves the one the button has.
    QVERIFY(QFile::remove(app.programFolder() + QStringLiteral("/Syst/Ressources/PrintPapier.bmp")));
    QTest::mouseClick(app.control<QRadioButton>("rbPrintPapier"), Qt::LeftButton);
    QVERIFY(app.control<QRadioButton>("rbPrintPapier")->isChecked());
    QCOMPARE(shown(), picture(QStringLiteral("PrintPDF.bmp")));
    QVERIFY(app.seam().messages.isEmpty());
    // The target reaches Data.ini at the close.
    app.closeWithEscape();
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains("ChoixModePrint=1\r\n"));
}

QTEST_MAIN(TestPrinterChoice)
#include "tst_printer_choice.moc"
