// The two printers of a fresh install, on a machine without printers and on machines with one or
// two: the "PDF" target writes a PDF file through the built-in entry, and the "Papier" target
// prints on the system's default printer (its first printer when none is the default, the
// built-in entry when it has no printer), until a printer is chosen in the target's dialog; each
// dialog opens Qt's print dialog on the printer that it names; a printer chosen there is kept
// across restarts, and a Data.ini that holds printer indexes reads as it always has. The
// machine's printers are those of a CUPS scheduler of the test's own; where it cannot run, the
// test says why and is skipped.

#include "testkit/cups_queue.h"
#include "testkit/kind_setup.h"
#include "testkit/test_app.h"
#include "testkit/when_shown.h"

#include "controls/bouton.h"
#include "entry/document.h"
#include "entry/entry_page.h"
#include "print/printer_dialog.h"
#include "print/printer_list.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Where a print went: "PDF" for a file written through the built-in entry, else the queue that
// received it.
const QString BuiltIn = QStringLiteral("PDF");

// The entry of Qt's print dialog for a printer of the list.
QString printDialogEntry(const QString &printer)
{
    return printer == BuiltIn ? QStringLiteral("Imprimer dans un fichier (PDF)") : printer;
}

void moveOver(QWidget *button)
{
    const QPoint at(10, 10);
    QMouseEvent move(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
}

// The printer that a target's dialog names when it opens, closed with its OK button.
QString namedByDialog(TestApp &app, bool paper)
{
    QString named;
    WhenShown dialog(paper ? QStringLiteral("Printeuses") : QStringLiteral("PrinteusesPDF"), [&](QWidget *w) {
        auto *shown = static_cast<PrinterDialog *>(w);
        named = shown->lblChoisie->text();
        QTest::mouseClick(shown->btnQuit, Qt::LeftButton);
    });
    QTest::mouseClick(app.control<QToolButton>(paper ? "btnToolBarChoixPrinterPap" : "btnToolBarChoixPrinterPDF"),
                      Qt::LeftButton);
    return dialog.seen() ? named : QStringLiteral("<no dialog>");
}

// Chooses `entry` of Qt's print dialog (a system printer's name, or "PDF" for printing to a file)
// in a target's dialog.
void choose(TestApp &app, bool paper, const QString &entry)
{
    WhenShown printDialog(paper ? QStringLiteral("PrintDialogPapier") : QStringLiteral("PrintDialogPDF"), [&](QWidget *w) {
        auto *printers = w->findChild<QComboBox *>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->findText(printDialogEntry(entry)));
        w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    WhenShown dialog(paper ? QStringLiteral("Printeuses") : QStringLiteral("PrinteusesPDF"),
                     [](QWidget *w) { QTest::mouseClick(static_cast<PrinterDialog *>(w)->btnChoix, Qt::LeftButton); });
    QTest::mouseClick(app.control<QToolButton>(paper ? "btnToolBarChoixPrinterPap" : "btnToolBarChoixPrinterPDF"),
                      Qt::LeftButton);
}

// The line of Data.ini that holds `key`.
QByteArray lineOf(const QByteArray &ini, const QByteArray &key)
{
    const qsizetype at = ini.indexOf("\r\n" + key + '=');
    return at < 0 ? QByteArray() : ini.mid(at + 2, ini.indexOf("\r\n", at + 2) - at - 2);
}

} // namespace

class TestPrinterDefaults : public QObject
{
    Q_OBJECT
    TestEnvironment environment;
    CupsQueue m_cups;
    QString m_skip;          // why the scheduler could not run, empty when it runs
    QStringList m_queues;    // the machine's printers now
    QTemporaryDir m_output;
    int m_files = 0;

private slots:
    void initTestCase();
    void freshInstall_data();
    void freshInstall();
    void chosenPrintersKeptAcrossRestarts();
    void printDialogOpensOnTheNamedPrinter_data();
    void printDialogOpensOnTheNamedPrinter();
    void storedIndexesReadAsBefore_data();
    void storedIndexesReadAsBefore();

private:
    // The machine's printers become `queues`, `byDefault` the default one (none when empty).
    bool haveQueues(const QStringList &queues, const QString &byDefault);
    // The program started on the shipped data, with `print` in its section of Data.ini when it is
    // not empty, and a document validated on its page.
    bool startWithDocument(TestApp &app, const QByteArray &print = QByteArray());
    // Prints the page on a target and says where the print went: "PDF", a queue's name, or what
    // went wrong.
    QString printOn(TestApp &app, bool paper);
};

void TestPrinterDefaults::initTestCase()
{
    m_skip = m_cups.start();
}

bool TestPrinterDefaults::haveQueues(const QStringList &queues, const QString &byDefault)
{
    for (const QString &queue : std::as_const(m_queues))
        if (const QString failed = m_cups.remove(queue); !failed.isEmpty())
            qFatal("%s", qPrintable(failed));
    m_queues.clear();
    for (const QString &queue : queues) {
        if (const QString failed = m_cups.add(queue); !failed.isEmpty())
            qFatal("%s", qPrintable(failed));
        m_queues.append(queue);
    }
    if (!byDefault.isEmpty())
        if (const QString failed = m_cups.makeDefault(byDefault); !failed.isEmpty())
            qFatal("%s", qPrintable(failed));
    // As the program sees them, once the scheduler lists them.
    return QTest::qWaitFor([&] {
        return Printers::names() == queues + QStringList{BuiltIn} && QPrinterInfo::defaultPrinterName() == byDefault;
    }, 10000);
}

bool TestPrinterDefaults::startWithDocument(TestApp &app, const QByteArray &print)
{
    if (!print.isEmpty()) {
        QByteArray ini = app.readData(QStringLiteral("Data.ini"));
        replaceIn(ini, "[PRINT]\r\nPrinterIndexPapier=\r\nPrinterIndexPDF=\r\n", "[PRINT]\r\n" + print);
        app.writeData(QStringLiteral("Data.ini"), ini);
    }
    if (!startWith(app, "Factu"))
        return false;
    writeUnsaved(app, Kind::Facture);
    QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    // The tool bar's printer buttons as an edit enables them.
    app.entry().EnabledsVisiblesDirect();
    app.document().bRecord = true;
    return !app.entry().btnImprimer->isHidden();
}

QString TestPrinterDefaults::printOn(TestApp &app, bool paper)
{
    QTest::mouseClick(paper ? app.entry().rbPrintPapier : app.entry().rbPrintPDF, Qt::LeftButton);
    std::map<QString, qsizetype> jobs;
    for (const QString &queue : std::as_const(m_queues))
        jobs[queue] = m_cups.jobs(queue).size();
    const QString file = m_output.filePath(QStringLiteral("%1.pdf").arg(++m_files));
    app.seam().messages.clear();
    app.seam().saveDialogs.clear();
    app.seam().chosenSaveFiles = {file};
    QTest::mouseClick(app.entry().btnImprimer, Qt::LeftButton);
    app.seam().chosenSaveFiles.clear();
    if (!app.seam().messages.isEmpty())
        return QStringLiteral("a box: ") + app.seam().messages.last().text;
    // A print to a queue is handed to the scheduler before the print returns.
    QStringList went;
    if (app.seam().saveDialogs.size() == 1 && QFileInfo(file).size() > 0)
        went.append(BuiltIn);
    for (const QString &queue : std::as_const(m_queues))
        if (m_cups.jobs(queue).size() != jobs[queue])
            went.append(queue);
    return went.size() == 1 ? went.first() : QStringLiteral("to ") + went.join(u" and ");
}

void TestPrinterDefaults::freshInstall_data()
{
    QTest::addColumn<QStringList>("queues");
    QTest::addColumn<QString>("byDefault");
    QTest::addColumn<QString>("paper");  // where the "Papier" target prints

    QTest::newRow("no printer") << QStringList() << QString() << BuiltIn;
    QTest::newRow("one printer") << QStringList{"Essai"} << "Essai" << "Essai";
    QTest::newRow("two printers, the second the default") << QStringList{"Atelier", "Bureau"} << "Bureau" << "Bureau";
    QTest::newRow("two printers, no default") << QStringList{"Atelier", "Bureau"} << QString() << "Atelier";
}

void TestPrinterDefaults::freshInstall()
{
    QFETCH(QStringList, queues);
    QFETCH(QString, byDefault);
    QFETCH(QString, paper);
    if (!m_skip.isEmpty())
        QSKIP(qPrintable(m_skip));
    QVERIFY2(haveQueues(queues, byDefault), qPrintable(Printers::names().join(u", ")));

    TestApp app;
    QVERIFY(startWithDocument(app));
    QCOMPARE(printOn(app, false), BuiltIn);
    QCOMPARE(printOn(app, true), paper);
    // The dialogs and the hints name the same printers.
    QCOMPARE(namedByDialog(app, false), BuiltIn);
    QCOMPARE(namedByDialog(app, true), paper);
    auto *pdfButton = app.control<QToolButton>("btnToolBarChoixPrinterPDF");
    auto *paperButton = app.control<QToolButton>("btnToolBarChoixPrinterPap");
    moveOver(pdfButton);
    QCOMPARE(pdfButton->toolTip(), QStringLiteral(" Imprimante PDF : PDF "));
    moveOver(paperButton);
    QCOMPARE(paperButton->toolTip(), QStringLiteral(" Imprimante papier : ") + paper + u' ');
    QVERIFY(app.seam().messages.isEmpty());

    // Closed with nothing chosen, the two targets are kept as not chosen, and so still print
    // where they did once a printer comes or goes.
    app.closeWithEscape();
    const QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    QCOMPARE(lineOf(ini, "PrinterIndexPapier"), QByteArray("PrinterIndexPapier="));
    QCOMPARE(lineOf(ini, "PrinterIndexPDF"), QByteArray("PrinterIndexPDF="));
    QVERIFY2(haveQueues(QStringList{"Accueil"} + queues, QStringLiteral("Accueil")), qPrintable(Printers::names().join(u", ")));
    QVERIFY(startWithDocument(app));
    QCOMPARE(printOn(app, false), BuiltIn);
    QCOMPARE(printOn(app, true), QStringLiteral("Accueil"));
}

void TestPrinterDefaults::chosenPrintersKeptAcrossRestarts()
{
    // The paper target set to the built-in entry, the PDF target to a system printer that is not
    // the default one.
    if (!m_skip.isEmpty())
        QSKIP(qPrintable(m_skip));
    QVERIFY2(haveQueues({"Atelier", "Bureau"}, QStringLiteral("Bureau")), qPrintable(Printers::names().join(u", ")));
    TestApp app;
    QVERIFY(startWithDocument(app));
    choose(app, true, BuiltIn);
    choose(app, false, QStringLiteral("Atelier"));
    QCOMPARE(app.seam().captions(), (QStringList{"Imprimante papier", "Imprimante PDF"}));
    QCOMPARE(printOn(app, true), BuiltIn);
    QCOMPARE(printOn(app, false), QStringLiteral("Atelier"));
    app.closeWithEscape();
    const QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    QCOMPARE(lineOf(ini, "PrinterIndexPapier"), QByteArray("PrinterIndexPapier=2"));
    QCOMPARE(lineOf(ini, "PrinterIndexPDF"), QByteArray("PrinterIndexPDF=0"));

    QVERIFY(startWithDocument(app));
    QCOMPARE(namedByDialog(app, true), BuiltIn);
    QCOMPARE(namedByDialog(app, false), QStringLiteral("Atelier"));
    QCOMPARE(printOn(app, true), BuiltIn);
    QCOMPARE(printOn(app, false), QStringLiteral("Atelier"));
}

void TestPrinterDefaults::printDialogOpensOnTheNamedPrinter_data()
{
    QTest::addColumn<QStringList>("queues");
    QTest::addColumn<QString>("byDefault");
    QTest::addColumn<bool>("paper");     // the target whose dialog opens
    QTest::addColumn<QString>("chosen"); // chosen in that dialog before, none when empty
    QTest::addColumn<QString>("named");  // the printer that the dialog names

    const QStringList two{"Atelier", "Bureau"};
    QTest::newRow("PDF as shipped, beside a default printer") << two << "Bureau" << false << QString() << BuiltIn;
    QTest::newRow("PDF on a printer that is not the default") << two << "Bureau" << false << "Atelier" << "Atelier";
    QTest::newRow("paper as shipped: the default printer") << two << "Bureau" << true << QString() << "Bureau";
    QTest::newRow("paper on a printer that is not the default") << two << "Bureau" << true << "Atelier" << "Atelier";
    QTest::newRow("paper on the built-in entry") << two << "Bureau" << true << BuiltIn << BuiltIn;
    QTest::newRow("paper as shipped, one printer and no default") << QStringList{"Essai"} << QString() << true << QString() << "Essai";
    QTest::newRow("PDF as shipped, no printer") << QStringList() << QString() << false << QString() << BuiltIn;
}

void TestPrinterDefaults::printDialogOpensOnTheNamedPrinter()
{
    // Qt's print dialog opens on the printer that the target's dialog names, whatever the
    // system's default one; confirmed as it opened, it keeps that printer, with the notice.
    QFETCH(QStringList, queues);
    QFETCH(QString, byDefault);
    QFETCH(bool, paper);
    QFETCH(QString, chosen);
    QFETCH(QString, named);
    if (!m_skip.isEmpty())
        QSKIP(qPrintable(m_skip));
    QVERIFY2(haveQueues(queues, byDefault), qPrintable(Printers::names().join(u", ")));
    TestApp app;
    QVERIFY(startWithDocument(app));
    if (!chosen.isEmpty())
        choose(app, paper, chosen);
    app.seam().messages.clear();

    QString shown;
    QString openedOn;
    bool fileField = false;
    WhenShown printDialog(paper ? QStringLiteral("PrintDialogPapier") : QStringLiteral("PrintDialogPDF"), [&](QWidget *w) {
        openedOn = w->findChild<QComboBox *>(QStringLiteral("printers"))->currentText();
        const QLineEdit *file = w->findChild<QLineEdit *>(QStringLiteral("filename"));
        fileField = file->isEnabled();
        // Qt's dialog would stop on a file field that names a folder.
        const bool closes = !fileField || !QFileInfo(file->text()).isDir();
        w->findChild<QDialogButtonBox *>()->button(closes ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    WhenShown dialog(paper ? QStringLiteral("Printeuses") : QStringLiteral("PrinteusesPDF"), [&](QWidget *w) {
        auto *shownDialog = static_cast<PrinterDialog *>(w);
        shown = shownDialog->lblChoisie->text();
        QTest::mouseClick(shownDialog->btnChoix, Qt::LeftButton);
    });
    QTest::mouseClick(app.control<QToolButton>(paper ? "btnToolBarChoixPrinterPap" : "btnToolBarChoixPrinterPDF"),
                      Qt::LeftButton);
    QVERIFY(printDialog.seen());
    QCOMPARE(shown, named);
    QCOMPARE(openedOn, printDialogEntry(named));
    QCOMPARE(fileField, named == BuiltIn);
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.seam().messages[0].text, QStringLiteral("Votre imprimante \"") + named + u'"'
                                              + (paper ? " est choisie pour les impressions sur papier." : " est choisie pour les impressions sur PDF."));
    QCOMPARE(app.control<QLabel>(paper ? "lblPrinteusePapier" : "lblPrinteusePDF")->text(),
             QString::number(Printers::names().indexOf(named)));
    QCOMPARE(printOn(app, paper), named);
}

void TestPrinterDefaults::storedIndexesReadAsBefore_data()
{
    QTest::addColumn<QByteArray>("paperIndex");
    QTest::addColumn<QByteArray>("pdfIndex");
    QTest::addColumn<QString>("paper");  // where each target prints
    QTest::addColumn<QString>("pdf");

    // The printers Atelier, Bureau (the default) and the built-in entry.
    QTest::newRow("0 and 0: the first printer") << QByteArray("0") << QByteArray("0") << "Atelier" << "Atelier";
    QTest::newRow("1 and 2") << QByteArray("1") << QByteArray("2") << "Bureau" << "PDF";
    QTest::newRow("-1: the default printer") << QByteArray("-1") << QByteArray("-1") << "Bureau" << "Bureau";
    QTest::newRow("255: -1 for the dialogs only") << QByteArray("255") << QByteArray("2") << "a box: Indice imprimante hors limites." << "PDF";
}

void TestPrinterDefaults::storedIndexesReadAsBefore()
{
    QFETCH(QByteArray, paperIndex);
    QFETCH(QByteArray, pdfIndex);
    QFETCH(QString, paper);
    QFETCH(QString, pdf);
    if (!m_skip.isEmpty())
        QSKIP(qPrintable(m_skip));
    QVERIFY2(haveQueues({"Atelier", "Bureau"}, QStringLiteral("Bureau")), qPrintable(Printers::names().join(u", ")));
    TestApp app;
    QVERIFY(startWithDocument(app, "PrinterIndexPapier=" + paperIndex + "\r\nPrinterIndexPDF=" + pdfIndex + "\r\n"));
    QCOMPARE(printOn(app, true), paper);
    QCOMPARE(printOn(app, false), pdf);
    app.closeWithEscape();
    const QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    QCOMPARE(lineOf(ini, "PrinterIndexPapier"), "PrinterIndexPapier=" + paperIndex);
    QCOMPARE(lineOf(ini, "PrinterIndexPDF"), "PrinterIndexPDF=" + pdfIndex);
}

QTEST_MAIN(TestPrinterDefaults)
#include "tst_printer_defaults.moc"
