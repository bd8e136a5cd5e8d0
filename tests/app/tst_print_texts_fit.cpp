// Every printed text whole on the page and clear of its neighbours, at the amounts of an ordinary
// invoice and at the widest values the fields take: documents typed and validated in the running
// program, printed to the built-in PDF entry and read back with pdftotext. A text that its place
// would put off the page or into its neighbour is printed smaller, each text a word of its own.

#include "testkit/entry_page_setup.h"
#include "testkit/kind_setup.h"
#include "testkit/pdf_text.h"
#include "testkit/test_app.h"

#include "archive/archive_page.h"
#include "archive/clients_page.h"
#include "controls/bouton.h"
#include "controls/events.h"
#include "controls/pages.h"
#include "controls/valid_edit.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "frame/header_page.h"
#include "print/letter_memo.h"
#include "print/letter_page.h"
#include "print/printer_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// An A4 page in points.
const QRectF Page(0, 0, 595.28, 841.89);

// A long text: `words` words of five letters.
QString longText(int words)
{
    return QStringLiteral("Texte ").repeated(words).trimmed();
}

QString described(const PdfText::Word &word)
{
    return QStringLiteral("\"%1\" (page %2, %3 to %4 pt across, %5 to %6 down)")
        .arg(word.text)
        .arg(word.page)
        .arg(word.box.left())
        .arg(word.box.right())
        .arg(word.box.top())
        .arg(word.box.bottom());
}

// The words that stand off their page, empty when none does.
QStringList offThePage(const PdfText &pdf)
{
    QStringList off;
    for (const PdfText::Word &word : pdf.words)
        if (!Page.contains(word.box))
            off.append(described(word));
    return off;
}

// Two words of one line that run into each other, empty when none do. A label drawn again over
// itself (the page count) is one text.
QStringList runInto(const PdfText &pdf)
{
    QStringList met;
    for (qsizetype i = 0; i < pdf.words.size(); ++i) {
        for (qsizetype j = i + 1; j < pdf.words.size(); ++j) {
            const PdfText::Word &a = pdf.words[i];
            const PdfText::Word &b = pdf.words[j];
            const double shared = std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top());
            const bool oneLine = shared > std::min(a.box.height(), b.box.height()) / 2;
            const bool itself = a.text == b.text && std::abs(a.box.left() - b.box.left()) < 1;
            if (a.page == b.page && oneLine && !itself && a.box.right() > b.box.left() && b.box.right() > a.box.left())
                met.append(described(a) + QStringLiteral(" and ") + described(b));
        }
    }
    return met;
}

// The words off their page and the words that run into each other.
QStringList faults(const PdfText &pdf)
{
    return offThePage(pdf) + runInto(pdf);
}

// The program started with the built-in PDF entry as its PDF printer.
void choosePdfPrinter(TestApp &app)
{
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    replaceIn(ini, "PrinterIndexPDF=0", "PrinterIndexPDF=" + QByteArray::number(Printers::names().size() - 1));
    app.writeData(QStringLiteral("Data.ini"), ini);
}

// The texts put at length, counting their words: each of them the print must show.
class LongTexts
{
public:
    void put(QLineEdit *field, int words, const QString &prefix = QString())
    {
        Events::setText(field, prefix + longText(words));
        m_words += words;
    }
    // The company lines at length and the client lines at the 38 characters their fields take,
    // in the widest letter.
    void putLetterhead(TestApp &app)
    {
        for (int i = 1; i <= 14; ++i)
            put(app.form()->enTete->edtEntreprise[std::size_t(i)], 30);
        for (int i = 1; i <= 6; ++i)
            app.clients().edtAdresseClient[std::size_t(i)]->setText(QString(38, u'W'));
        m_clientLines = 6;
    }
    void count(const QString &text) { m_words += text.count(QStringLiteral("Texte")); }

    // Every word of them printed: pdftotext drops what lies off the page.
    bool printedIn(const PdfText &pdf) const
    {
        return pdf.find(QStringLiteral("Texte")).size() == m_words && pdf.find(QString(38, u'W')).size() == m_clientLines;
    }

private:
    qsizetype m_words = 0;
    qsizetype m_clientLines = 0;
};

} // namespace

class TestPrintTextsFit : public QObject
{
    Q_OBJECT
    TestEnvironment environment;
    QTemporaryDir m_output;

private slots:
    void wholeAndApart_data();
    void wholeAndApart();
    void letterWholeAndApart();
};

void TestPrintTextsFit::wholeAndApart_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");    // "description|quantity|unit|price", typed
    QTest::addColumn<QString>("deposit");      // typed in the deposit panel; empty: none
    QTest::addColumn<bool>("longTexts");       // the letterhead, the free lines, the descriptions B,
                                               // the deposit label and the kind's lines at length
    QTest::addColumn<QStringList>("rows");     // "first word|the printed row"

    const int invoice = int(Kind::Facture);
    QTest::newRow("NET of 97 797,97: its words begin on the page")
        << invoice << QStringList{"Pose|1|Unit|97797,97"} << QString() << false
        << QStringList{"Pose|Pose 1 Unit 97 797,97 € 97 797,97 €"};
    QTest::newRow("units beside five-digit prices")
        << invoice << QStringList{"Forfait|1|forf.|12500", "Pose|1|Unit|12500", "Reprise|3|Unit|85297,97"} << QString() << false
        << QStringList{"Forfait|Forfait 1 forf. 12 500,00 € 12 500,00 €", "Pose|Pose 1 Unit 12 500,00 € 12 500,00 €",
                       "Reprise|Reprise 3 Unit 85 297,97 € 255 893,91 €"};
    QTest::newRow("six-digit price beside its amount")
        << invoice << QStringList{"Charpente|1|Unit|999999,99"} << QString() << false
        << QStringList{"Charpente|Charpente 1 Unit 999 999,99 € 999 999,99 €"};
    QTest::newRow("prices of 9 999 999,99 and more")
        << invoice << QStringList{"Ouvrage|1|Unit|9999999,99", "Bâtiment|1|Unit|99999999,99"} << QString() << false
        << QStringList{"Ouvrage|Ouvrage 1 Unit 9 999 999,99 € 9 999 999,99 €",
                       "Bâtiment|Bâtiment 1 Unit 99 999 999,99 € 99 999 999,99 €"};
    QTest::newRow("widest quantity and unit")
        << invoice << QStringList{"Vis|99999999|WWWWWW|21,47"} << QString() << false
        << QStringList{"Vis|Vis 99999999 WWWWWW 21,47 € 2 146 999 978,53 €"};
    QTest::newRow("NET whose words are the longest")
        << invoice << QStringList{"Ensemble|1|Unit|1497497497,97"} << QString() << false
        << QStringList{"Ensemble|Ensemble 1 Unit 1 497 497 497,97 € 1 497 497 497,97 €",
                       "TOTAL|TVA non applicable, article 293 B du Code général des impôts TOTAL HT 1 497 497 497,97 €"};
    QTest::newRow("deposit as large as its total")
        << invoice << QStringList{"Ouvrage|1|Unit|2147483647,99"} << QStringLiteral("2147483647") << false
        << QStringList{"TOTAL|TVA non applicable, article 293 B du Code général des impôts TOTAL HT 2 147 483 647,99 €",
                       "Acompte|Acompte 2 147 483 647,00 €", "NET|NET À PAYER 0,99 €"};
    QTest::newRow("invoice, long texts everywhere")
        << invoice << QStringList{QStringLiteral("Désignation %1|1|Unit|10").arg(longText(40))} << QStringLiteral("5")
        << true << QStringList{QStringLiteral("Désignation|Désignation %1 1 Unit 10,00 € 10,00 €").arg(longText(40))};
    QTest::newRow("quote, long texts everywhere")
        << int(Kind::Devis) << QStringList{QStringLiteral("Désignation %1|1234,5|forf.|85297,97").arg(longText(40))}
        << QString() << true
        << QStringList{QStringLiteral("Désignation|Désignation %1 1234,5 forf. 85 297,97 € 105 300 343,97 €").arg(longText(40))};
    QTest::newRow("credit note of 2 146 999 978,53")
        << int(Kind::FactureAv) << QStringList{"Vis|99999999|WWWWWW|21,47"} << QString() << true
        << QStringList{"NET|NET À DÉDUIRE 2 146 999 978,53 €"};
}

void TestPrintTextsFit::wholeAndApart()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    QFETCH(QString, deposit);
    QFETCH(bool, longTexts);
    QFETCH(QStringList, rows);

    TestApp app;
    choosePdfPrinter(app);
    QVERIFY(startWith(app, DocumentKinds::of(Kind(kind)).code.toLatin1()));
    writeUnsaved(app, Kind(kind));
    LongTexts long_;
    if (longTexts) {
        long_.putLetterhead(app);
        putClient();
        long_.put(app.entry().edtDivers1, 40, QStringLiteral("OBJET : "));
        long_.put(app.entry().edtDivers2, 40, QStringLiteral("RÉF : "));
        for (int i = 1; i <= 8; ++i)
            long_.put(app.archive(Kind(kind)).lines[std::size_t(i)], 40);
        long_.put(app.entry().edtPanelSaisieLibelleAcompte, 40);
    }
    for (int n = 1; n <= lines.size(); ++n) {
        const QStringList typed = lines[n - 1].split(u'|');
        Events::setText(line(n).edtDescripA, typed[0]);
        long_.count(typed[0]);
        if (longTexts)
            long_.put(line(n).edtDescripB, 40);
        if (typed[1] != u"1")
            typeOver(line(n).edtQte, typed[1]);
        Events::setText(line(n).edtUnit, typed[2]);
        typeOver(line(n).edtPrixUnit, typed[3]);
        QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    }
    if (!deposit.isEmpty()) {
        QTest::mouseDClick(app.entry().lblIndicAcompte, Qt::LeftButton);
        typeOver(app.entry().edtPanelSaisieSommeAcompte, deposit);
        QTest::keyClick(app.entry().edtPanelSaisieSommeAcompte, Qt::Key_Return);
    }
    QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    for (const Ui::MessageBox &box : app.seam().messages)  // the long descriptions are told, no more
        QVERIFY2(box.caption == u"Tambourelle - Ligne trop longue", qPrintable(box.caption + QStringLiteral(": ") + box.text));
    QVERIFY(!app.entry().btnImprimer->isHidden());
    app.seam().messages.clear();

    const QString path = m_output.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    app.seam().chosenSaveFiles = {path};
    QTest::mouseClick(app.entry().btnImprimer, Qt::LeftButton);
    QVERIFY2(app.seam().messages.isEmpty(), qPrintable(app.seam().captions().join(u", ")));
    const PdfText pdf = readPdfText(path);
    QVERIFY(pdf.read);

    const QStringList found = faults(pdf);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    for (const QString &row : rows) {
        const QString first = row.section(u'|', 0, 0);
        QCOMPARE(pdf.rowOf(first), row.section(u'|', 1));
    }
    if (Kind(kind) == Kind::Facture) {
        // The amount in words, whole, ends where the amounts do.
        const QString words = app.service().lblSommeEnLettres->text();
        QCOMPARE(pdf.rowOf(QStringLiteral("aimable")), words);
        const QList<PdfText::Word> last = pdf.find(words.section(u' ', -1));
        QVERIFY(!last.isEmpty());
        QVERIFY_AT(last.last().box.right(), 2018);
    }
    QVERIFY(long_.printedIn(pdf));
}

void TestPrintTextsFit::letterWholeAndApart()
{
    // The letter's head at length: the company lines keep out of the client frame, the client
    // lines within it, the place and date on the page.
    TestApp app;
    choosePdfPrinter(app);
    QVERIFY(app.start());
    app.form()->showPage(Page::Feuille);
    LetterPage &page = *app.form()->feuille;
    LongTexts long_;
    long_.putLetterhead(app);
    page.edtLieu->setText(QString(85, u'W'));
    page.mmFeuille->setPlainText(QStringLiteral("Madame, Monsieur,"));

    const QString path = m_output.filePath(QStringLiteral("lettre.pdf"));
    app.seam().chosenSaveFiles = {path};
    QTest::mouseClick(page.btnFeuille, Qt::LeftButton);
    QVERIFY2(app.seam().messages.isEmpty(), qPrintable(app.seam().captions().join(u", ")));
    const PdfText pdf = readPdfText(path);
    QVERIFY(pdf.read);
    const QStringList found = faults(pdf);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    QVERIFY(long_.printedIn(pdf));
    const QString date = app.service().lblDate->text();
    QCOMPARE(pdf.rowOf(QString(85, u'W')), QString(85, u'W') + u' ' + date);
    QVERIFY_AT(pdf.first(date.section(u' ', -1)).box.right(), 2020);
}

QTEST_MAIN(TestPrintTextsFit)
#include "tst_print_texts_fit.moc"
