// The page on printers of every margin: the built-in PDF entry (a page without margins), a CUPS
// queue without a PPD (Qt's default margins), a queue whose PPD gives the widest margins the
// program is made for (6.35 mm: 18 to 577 points across an A4 page, 18 to 824 down) and one of the
// same margins whose paper is US Letter by default. The deposit ends where TOTAL HT and NET end, at
// its own size; no amount, NET, deposit or word of the amount in words, no footer line, page label
// or centred line, and nothing of the letter's head leaves the printable area or is printed under
// the floor that people read, and none of them runs into another text. The documents are typed
// and printed in the running program, and what reached the PDF file or the queue is read back
// with pdftotext. The queues are those of a CUPS scheduler of the test's own; where it cannot run,
// their rows are skipped.

#include "testkit/cups_queue.h"
#include "testkit/entry_page_setup.h"
#include "testkit/kind_setup.h"
#include "testkit/pdf_text.h"
#include "testkit/test_app.h"

#include "archive/archive_page.h"
#include "archive/clients_page.h"
#include "controls/bouton.h"
#include "controls/events.h"
#include "controls/pages.h"
#include "core/format/amounts.h"
#include "decimal_text.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "print/letter_memo.h"
#include "print/letter_page.h"
#include "print/printer_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

namespace {

const QString Raw = QStringLiteral("Brut");       // Qt's default margins
const QString Margins = QStringLiteral("Marges");  // 18 to 577 points across
const QString Letter = QStringLiteral("Lettre");   // the same margins, US Letter paper by default
const QString BuiltIn = QStringLiteral("PDF");
const QSizeF A4(595.28, 841.89);

// Two texts that the canvas right-aligns at one x end within this of each other: it measures
// each one to the nearest tenth of a millimetre (0.28 pt) and places it on a whole tenth.
constexpr double SameEdge = 0.3;

QString joined(const QList<PdfText::Word> &words)
{
    QStringList texts;
    for (const PdfText::Word &word : words)
        texts.append(word.text);
    return texts.join(u' ');
}

// The first word `first` and the words after it on its row, `count` in all: a line of the page
// (the turned words of the mention along the margin may stand on its baseline).
QList<PdfText::Word> wordsFrom(const PdfText &pdf, const QString &first, int count)
{
    const PdfText::Word word = pdf.first(first);
    QList<PdfText::Word> row = pdf.rowOf(word);
    while (!row.isEmpty() && row.first().box.left() < word.box.left())
        row.removeFirst();
    return row.mid(0, count);
}

// The sizes of the pages, in whole points.
QList<QSize> pointSizes(const PdfText &pdf)
{
    QList<QSize> sizes;
    for (const QSizeF &size : pdf.pageSizes)
        sizes.append(size.toSize());
    return sizes;
}

// The words that leave the printable area `area` or are printed under the height people read in
// a place `height` high, empty when none does.
QStringList outsideOrSmall(const QList<PdfText::Word> &words, const QRectF &area, int height)
{
    QStringList faults;
    for (const PdfText::Word &word : words) {
        if (!area.adjusted(-SameEdge, -SameEdge, SameEdge, SameEdge).contains(word.box))
            faults.append(described(word) + QStringLiteral(": outside %1 to %2 pt across, %3 to %4 down")
                                                .arg(area.left()).arg(area.right()).arg(area.top()).arg(area.bottom()));
        if (word.box.height() < readable(height))
            faults.append(described(word) + QStringLiteral(": under %1 pt").arg(readable(height)));
    }
    return faults;
}

// The words of its page that run into `word`: whose box shares more than half a point of its rows
// and some of its width. A text drawn again over itself (the page count) is one text.
QStringList runningInto(const PdfText &pdf, const PdfText::Word &word)
{
    QStringList met;
    for (const PdfText::Word &other : pdf.words) {
        const QRectF shared = word.box.intersected(other.box);
        const bool itself = word.text == other.text && std::abs(word.box.left() - other.box.left()) < 1
                            && std::abs(word.box.top() - other.box.top()) < 1;
        if (other.page == word.page && !itself && shared.height() > 0.5 && shared.width() > 0)
            met.append(described(word) + QStringLiteral(" and ") + described(other));
    }
    return met;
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
    void footerLabelsAndCentredLinesWhole_data();
    void footerLabelsAndCentredLinesWhole();
    void letterWhole_data();
    void letterWhole();

private:
    // The printable area of an A4 page, in points from its top-left corner.
    QRectF printable(const QString &printer) const;
    // The program started with `printer` as its paper printer (the built-in PDF entry as it ships).
    [[nodiscard]] bool startWithPrinter(TestApp &app, const QString &printer, Kind kind);
    // The page printed to `printer` by a click on `button`, read back.
    PdfText printed(TestApp &app, const QString &printer, QWidget *button = nullptr);
};

void TestPrintMargins::initTestCase()
{
    m_noQueue = m_cups.start(Raw);
    if (m_noQueue.isEmpty())
        m_noQueue = m_cups.add(Margins, CupsQueue::ppd(18, 577));
    if (m_noQueue.isEmpty())
        m_noQueue = m_cups.add(Letter, CupsQueue::ppd(18, 577, "Letter"));
    if (m_noQueue.isEmpty())
        QVERIFY2(QTest::qWaitFor([] { return Printers::names() == QStringList{Raw, Letter, Margins, BuiltIn}; }, 10000),
                 qPrintable(Printers::names().join(u", ")));
}

QRectF TestPrintMargins::printable(const QString &printer) const
{
    if (printer == BuiltIn)
        return QRectF(QPointF(0, 0), A4);  // without margins
    QPrinter queue(QPrinterInfo::printerInfo(printer), QPrinter::HighResolution);
    queue.setPageSize(QPageSize(QPageSize::A4));
    return queue.pageLayout().paintRect(QPageLayout::Point);
}

bool TestPrintMargins::startWithPrinter(TestApp &app, const QString &printer, Kind kind)
{
    if (printer != BuiltIn) {
        QByteArray ini = app.readData(QStringLiteral("Data.ini"));
        replaceIn(ini, "PrinterIndexPapier=\r\n", "PrinterIndexPapier=" + QByteArray::number(Printers::names().indexOf(printer)) + "\r\n");
        replaceIn(ini, "ChoixModePrint=0", "ChoixModePrint=1");
        app.writeData(QStringLiteral("Data.ini"), ini);
    }
    return startWith(app, DocumentKinds::of(kind).code.toLatin1());
}

PdfText TestPrintMargins::printed(TestApp &app, const QString &printer, QWidget *button)
{
    if (!button)
        button = app.entry().btnImprimer;
    if (printer == BuiltIn) {
        const QString path = m_output.filePath(QStringLiteral("%1 %2.pdf").arg(QTest::currentTestFunction(), QTest::currentDataTag()));
        app.seam().chosenSaveFiles = {path};
        QTest::mouseClick(button, Qt::LeftButton);
        return readPdfText(path);
    }
    const qsizetype before = m_cups.jobs(printer, CupsQueue::Jobs::Finished).size();
    QTest::mouseClick(button, Qt::LeftButton);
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
    QVERIFY(startWithPrinter(app, printer, Kind::Facture));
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
    const QRectF area = printable(printer);
    const QStringList faults = outsideOrSmall(total, area, 43) + outsideOrSmall(net, area, 43)
                               + outsideOrSmall(kindAndDeposit, area, 40) + outsideOrSmall(words, area, 40)
                               + outsideOrSmall(line, area, 38);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestPrintMargins::footerLabelsAndCentredLinesWhole_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("last");  // the document's last line, all of them filled

    // The lowest texts of the layout: the third centred line under the totals of a document whose
    // last line is 10 or 30 (the footer then alone on the next page), the footer under the
    // totals of one whose last line is 48, and the page labels under them.
    for (const QString &printer : {BuiltIn, Raw, Margins, Letter})
        for (const Kind kind : {Kind::Devis, Kind::Facture, Kind::FactureAc, Kind::FactureAv})
            for (const int last : {10, 30, 48})
                QTest::addRow("%s, %s, %d lines", qPrintable(printer), qPrintable(DocumentKinds::of(kind).code), last)
                    << printer << int(kind) << last;
}

void TestPrintMargins::footerLabelsAndCentredLinesWhole()
{
    QFETCH(QString, printer);
    QFETCH(int, kind);
    QFETCH(int, last);
    if (printer != BuiltIn && !m_noQueue.isEmpty())
        QSKIP(qPrintable(m_noQueue));

    TestApp app;
    QVERIFY(startWithPrinter(app, printer, Kind(kind)));
    writeUnsaved(app, Kind(kind));
    // The kind's three centred lines and five footer lines, each a row of its own.
    QStringList lines;
    for (int i = 1; i <= 8; ++i) {
        lines.append(i <= 3 ? QStringLiteral("Centre%1 Merci de votre confiance, à bientôt").arg(i)
                            : QStringLiteral("Pied%1 Entreprise individuelle, SIRET 123 456 789 00012").arg(i));
        Events::setText(app.archive(Kind(kind)).lines[std::size_t(i)], lines.last());
    }
    fillLines(last);
    QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    QVERIFY(!app.entry().btnImprimer->isHidden());
    const PdfText pdf = printed(app, printer);
    QVERIFY(pdf.read);
    QVERIFY2(app.seam().messages.isEmpty(), qPrintable(app.seam().captions().join(u", ")));
    const int pages = last >= 29 ? 3 : 2;
    QCOMPARE(pdf.pages, pages);
    QCOMPARE(pointSizes(pdf), QList<QSize>(pages, A4.toSize()));

    const QRectF area = printable(printer);
    QStringList faults;
    QList<PdfText::Word> checked;
    for (int i = 1; i <= 8; ++i) {
        const QList<PdfText::Word> row = wordsFrom(pdf, lines[i - 1].section(u' ', 0, 0), int(lines[i - 1].count(u' ')) + 1);
        QCOMPARE(joined(row), lines[i - 1]);
        faults += outsideOrSmall(row, area, i <= 3 ? 40 : 30);
        checked += row;
    }
    // Each page's label, drawn once or twice at one place.
    for (int page = 1; page <= pages; ++page) {
        QList<PdfText::Word> label;
        for (const PdfText::Word &word : pdf.find(QStringLiteral("Page")))
            if (word.page == page)
                label = pdf.rowOf(word);
        QStringList texts;
        for (const PdfText::Word &word : label)
            if (!texts.contains(word.text))
                texts.append(word.text);
        QCOMPARE(texts.join(u' '), QStringLiteral("Page %1/%2").arg(page).arg(pages));
        faults += outsideOrSmall(label, area, 38);
        checked += label;
    }
    for (const PdfText::Word &word : checked)
        faults += runningInto(pdf, word);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestPrintMargins::letterWhole_data()
{
    QTest::addColumn<QString>("printer");
    for (const QString &printer : {BuiltIn, Raw, Margins, Letter})
        QTest::newRow(qPrintable(printer)) << printer;
}

void TestPrintMargins::letterWhole()
{
    // The letter's head and its page label, with a text of three lines.
    QFETCH(QString, printer);
    if (printer != BuiltIn && !m_noQueue.isEmpty())
        QSKIP(qPrintable(m_noQueue));

    TestApp app;
    QVERIFY(startWithPrinter(app, printer, Kind::Facture));
    for (int i = 1; i <= 6; ++i)
        app.clients().edtAdresseClient[std::size_t(i)]->setText(AtelierBleu[i - 1]);
    app.form()->showPage(Page::Feuille);
    LetterPage &letter = *app.form()->feuille;
    letter.edtLieu->setText(QStringLiteral("Nancy"));
    letter.mmFeuille->setPlainText(QStringLiteral("Madame, Monsieur,\n\nVeuillez trouver ci-joint notre devis."));
    const PdfText pdf = printed(app, printer, letter.btnFeuille);
    QVERIFY(pdf.read);
    QVERIFY2(app.seam().messages.isEmpty(), qPrintable(app.seam().captions().join(u", ")));
    QCOMPARE(pointSizes(pdf), QList<QSize>{A4.toSize()});

    const QRectF area = printable(printer);
    QStringList faults;
    for (const QString &first : {QStringLiteral("Nancy"), QStringLiteral("Page"), QStringLiteral("Madame,"),
                                 AtelierBleu[0].section(u' ', 0, 0)}) {
        const QList<PdfText::Word> row = pdf.rowOf(pdf.first(first));
        QVERIFY2(!row.isEmpty(), qPrintable(first));
        faults += outsideOrSmall(row, area, 38);
        for (const PdfText::Word &word : row)
            faults += runningInto(pdf, word);
    }
    QCOMPARE(pdf.rowOf(QStringLiteral("Page")), QStringLiteral("Page 1/1"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestPrintMargins)
#include "tst_print_margins.moc"
