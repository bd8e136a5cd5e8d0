// The amounts' column of an invoice on printers of every margin: the built-in PDF entry (a page
// without margins), a CUPS queue without a PPD (Qt's default margins) and a queue whose PPD gives
// the widest margins the program is made for (6.35 mm: 18 to 577 points across an A4 page). The
// deposit ends where TOTAL HT and NET end, at its own size, and no amount, NET, deposit or word
// of the amount in words leaves the printable area or is printed under the floor that people
// read. The invoice is typed and printed in the running program, and what reached the PDF file
// or the queue is read back with pdftotext. The queues are those of a CUPS scheduler of the test's
// own; where it cannot run, their rows are skipped.

#include "testkit/cups_queue.h"
#include "testkit/entry_page_setup.h"
#include "testkit/kind_setup.h"
#include "testkit/pdf_text.h"
#include "testkit/test_app.h"

#include "controls/bouton.h"
#include "core/format/amounts.h"
#include "decimal_text.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "print/printer_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

namespace {

const QString Raw = QStringLiteral("Brut");       // Qt's default margins
const QString Margins = QStringLiteral("Marges");  // 18 to 577 points across
const QString BuiltIn = QStringLiteral("PDF");

// Two texts that the canvas right-aligns at one x end within this of each other: it measures
// each one to the nearest tenth of a millimetre (0.28 pt) and places it on a whole tenth.
constexpr double SameEdge = 0.3;

QString described(const PdfText::Word &word)
{
    return QStringLiteral("\"%1\" (%2 to %3 pt across, %4 pt high)").arg(word.text).arg(word.box.left()).arg(word.box.right()).arg(word.box.height());
}

QString joined(const QList<PdfText::Word> &words)
{
    QStringList texts;
    for (const PdfText::Word &word : words)
        texts.append(word.text);
    return texts.join(u' ');
}

} // namespace

class TestPrintMargins : public QObject
{
    Q_OBJECT
    TestEnvironment environment;
    CupsQueue m_cups;
    QString m_noQueue;  // why the queues are missing, empty when they are there
    QTemporaryDir m_output;

private slots:
    void initTestCase();
    void depositInTheAmountsColumn_data();
    void depositInTheAmountsColumn();

private:
    // The printable area across the page, in points from its left edge.
    QPair<double, double> printable(const QString &printer) const;
    // The invoice on the page printed to `printer`, read back.
    PdfText printed(TestApp &app, const QString &printer);
};

void TestPrintMargins::initTestCase()
{
    m_noQueue = m_cups.start(Raw);
    if (m_noQueue.isEmpty())
        m_noQueue = m_cups.add(Margins, CupsQueue::a4Ppd(18, 577));
    if (m_noQueue.isEmpty())
        QVERIFY2(QTest::qWaitFor([] { return Printers::names() == QStringList{Raw, Margins, BuiltIn}; }, 10000),
                 qPrintable(Printers::names().join(u", ")));
}

QPair<double, double> TestPrintMargins::printable(const QString &printer) const
{
    if (printer == BuiltIn)
        return {0, 595.28};  // A4 without margins
    QPrinter queue(QPrinterInfo::printerInfo(printer), QPrinter::HighResolution);
    const QRectF area = queue.pageLayout().paintRect(QPageLayout::Point);
    return {area.left(), area.right()};
}

PdfText TestPrintMargins::printed(TestApp &app, const QString &printer)
{
    if (printer == BuiltIn) {
        const QString path = m_output.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
        app.seam().chosenSaveFiles = {path};
        QTest::mouseClick(app.entry().btnImprimer, Qt::LeftButton);
        return readPdfText(path);
    }
    const qsizetype before = m_cups.jobs(printer, CupsQueue::Jobs::Finished).size();
    QTest::mouseClick(app.entry().btnImprimer, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return m_cups.jobs(printer, CupsQueue::Jobs::Finished).size() > before; }, 30000))
        return PdfText();
    return readPdfText(m_cups.jobFile(printer));
}

void TestPrintMargins::depositInTheAmountsColumn_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("deposit");  // typed in the deposit panel
    QTest::addColumn<QString>("printed");  // as pdftotext gives it

    for (const QString &printer : {BuiltIn, Raw, Margins}) {
        QTest::addRow("%s, 0,00", qPrintable(printer)) << printer << "0" << "0,00 €";
        QTest::addRow("%s, 100,00", qPrintable(printer)) << printer << "100" << "100,00 €";
        QTest::addRow("%s, 12 345,67", qPrintable(printer)) << printer << "12345,67" << "12 345,67 €";
    }
}

void TestPrintMargins::depositInTheAmountsColumn()
{
    QFETCH(QString, printer);
    QFETCH(QString, deposit);
    QFETCH(QString, printed);
    if (printer != BuiltIn && !m_noQueue.isEmpty())
        QSKIP(qPrintable(m_noQueue));

    TestApp app;
    if (printer != BuiltIn) {
        QByteArray ini = app.readData(QStringLiteral("Data.ini"));
        replaceIn(ini, "PrinterIndexPapier=\r\n", "PrinterIndexPapier=" + QByteArray::number(Printers::names().indexOf(printer)) + "\r\n");
        replaceIn(ini, "ChoixModePrint=0", "ChoixModePrint=1");
        app.writeData(QStringLiteral("Data.ini"), ini);
    }
    QVERIFY(startWith(app, "Factu"));
    writeUnsaved(app, Kind::Facture, QStringLiteral("20000"));
    QTest::mouseDClick(app.entry().lblIndicAcompte, Qt::LeftButton);
    typeOver(app.entry().edtPanelSaisieSommeAcompte, deposit);
    QTest::keyClick(app.entry().edtPanelSaisieSommeAcompte, Qt::Key_Return);
    QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    QVERIFY(!app.entry().btnImprimer->isHidden());
    const PdfText pdf = this->printed(app, printer);
    QVERIFY(pdf.read);
    QVERIFY2(app.seam().messages.isEmpty(), qPrintable(app.seam().captions().join(u", ")));

    // The deposit beside its kind, TOTAL HT and NET beside their labels, the amount in words.
    const QList<PdfText::Word> total = pdf.rowOf(pdf.first(QStringLiteral("TOTAL")));
    const QList<PdfText::Word> net = pdf.rowOf(pdf.first(QStringLiteral("NET")));
    const QList<PdfText::Word> kindAndDeposit = pdf.rowOf(pdf.first(QStringLiteral("Acompte")));
    const QList<PdfText::Word> words = pdf.rowOf(pdf.first(QStringLiteral("aimable")));
    const QList<PdfText::Word> line = pdf.rowOf(pdf.first(QStringLiteral("Portail")));
    QVERIFY2(joined(total).endsWith(QStringLiteral("TOTAL HT 20 000,00 €")), qPrintable(joined(total)));
    QVERIFY2(joined(net).endsWith(QStringLiteral("NET À PAYER ") + Amounts::total(decimal(QStringLiteral("20000")) - decimal(deposit)).replace(QChar(0xA0), u' ')),
             qPrintable(joined(net)));
    QCOMPARE(joined(kindAndDeposit), QStringLiteral("Acompte ") + printed);
    QCOMPARE(joined(words), app.service().lblSommeEnLettres->text());
    QVERIFY2(joined(line).endsWith(QStringLiteral("20 000,00 € 20 000,00 €")), qPrintable(joined(line)));
    const QList<PdfText::Word> depositWords = kindAndDeposit.mid(1);

    // Right-aligned as TOTAL HT, NET and the amount in words are.
    const double edge = total.last().box.right();
    for (const PdfText::Word &end : {depositWords.last(), net.last(), words.last()})
        QVERIFY2(std::abs(end.box.right() - edge) <= SameEdge,
                 qPrintable(described(end) + QStringLiteral(", TOTAL HT ends at %1 pt").arg(edge)));
    // At its size: a normal text 40 high, as the amount in words.
    for (const PdfText::Word &word : depositWords)
        QVERIFY2(std::abs(word.box.height() - words.first().box.height()) < 0.05,
                 qPrintable(described(word) + QStringLiteral(", the amount in words %1 pt high").arg(words.first().box.height())));

    // Whole on the printable area, and readable: every amount of the page.
    const auto [left, right] = printable(printer);
    QStringList faults;
    const auto check = [&](const QList<PdfText::Word> &row, int height) {
        for (const PdfText::Word &word : row) {
            if (word.box.left() < left - SameEdge || word.box.right() > right + SameEdge)
                faults.append(described(word) + QStringLiteral(": outside %1 to %2 pt").arg(left).arg(right));
            if (word.box.height() < readable(height))
                faults.append(described(word) + QStringLiteral(": under %1 pt").arg(readable(height)));
        }
    };
    check(total, 43);
    check(net, 43);
    check(kindAndDeposit, 40);
    check(words, 40);
    check(line, 38);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestPrintMargins)
#include "tst_print_margins.moc"
