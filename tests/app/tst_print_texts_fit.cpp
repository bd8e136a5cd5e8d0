// Every printed text on the page, clear of its neighbours and readable, at the amounts of an
// ordinary invoice and at the widest values the fields take: documents typed and validated in the
// running program, printed to the built-in PDF entry and read back with pdftotext and pdftoppm. A
// text that its place would put off the page or into its neighbour is printed smaller on the same
// baseline, down to about two thirds of its size; a typed text that needs less is cut there with
// "…", a figure never. No text's white covers the letters of another.

#include "testkit/entry_page_setup.h"
#include "testkit/kind_setup.h"
#include "testkit/pdf_picture.h"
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

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>

namespace {

// An A4 page in points.
const QRectF A4(0, 0, 595.28, 841.89);

// The words that stand off their page, empty when none does.
QStringList offThePage(const PdfText &pdf)
{
    QStringList off;
    for (const PdfText::Word &word : pdf.words)
        if (!A4.contains(word.box))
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

// The page of the running program printed to a PDF file by a click on its print button, and read
// back; not read when the print showed a box.
PdfText printed(TestApp &app, QWidget *button, const QString &path)
{
    app.seam().messages.clear();
    app.seam().chosenSaveFiles = {path};
    QTest::mouseClick(button, Qt::LeftButton);
    if (app.seam().messages.isEmpty())
        return readPdfText(path);
    qWarning("the print showed: %s", qPrintable(app.seam().captions().join(u", ")));
    return PdfText();
}

// A letterhead of 14 company lines and 6 client lines, each of them one word.
void putLetterheadOf(TestApp &app, const QString &word)
{
    for (int i = 1; i <= 14; ++i)
        app.form()->enTete->edtEntreprise[std::size_t(i)]->setText(word);
    for (int i = 1; i <= 6; ++i)
        app.clients().edtAdresseClient[std::size_t(i)]->setText(word);
}

// The lines ("description|quantity|unit|price") typed on the page and validated one by one, then
// the deposit typed in its panel (none when empty) and the whole validated.
void typeLines(TestApp &app, const QStringList &lines, const QString &deposit = QString())
{
    for (int n = 1; n <= lines.size(); ++n) {
        const QStringList typed = lines[n - 1].split(u'|');
        Events::setText(line(n).edtDescripA, typed[0]);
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
}

// The rows of a test of both heads: the document's and the letter's.
void documentAndLetter()
{
    QTest::addColumn<bool>("letter");
    QTest::newRow("document") << false;
    QTest::newRow("letter") << true;
}

// An invoice of one line, or a letter, with what `put` puts on the page, printed to `path` and read
// back.
PdfText printedHead(TestApp &app, bool letter, const QString &path, const std::function<void()> &put)
{
    if (letter) {
        app.form()->showPage(Page::Feuille);
        put();
        return printed(app, app.form()->feuille->btnFeuille, path);
    }
    writeUnsaved(app, Kind::Facture);
    put();
    QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    return printed(app, app.entry().btnImprimer, path);
}

// Of the words `text`, the one nearest to `word` down the same page.
PdfText::Word nearest(const PdfText &pdf, const QString &text, const PdfText::Word &word)
{
    PdfText::Word found{0, text, QRectF(-1e6, -1e6, 0, 0)};
    for (const PdfText::Word &candidate : pdf.find(text))
        if (candidate.page == word.page
            && std::abs(candidate.box.center().y() - word.box.center().y()) < std::abs(found.box.center().y() - word.box.center().y()))
            found = candidate;
    return found;
}

// The words under the height people read in a place `height` high, empty when none is.
QStringList tooSmall(const QList<PdfText::Word> &words, int height)
{
    QStringList small;
    for (const PdfText::Word &word : words)
        if (word.box.height() < readable(height))
            small.append(described(word) + QStringLiteral(", under %1 pt").arg(readable(height)));
    return small;
}

// Texts put at length, each a word of its own repeated, that their rooms cannot hold at the size
// people read: each must be printed from where its place begins, at that size, and cut with "…"
// where it goes on.
class LongTexts
{
public:
    // `words` words after `prefix` in the field, for a place `height` high; placed by its right
    // edge, the text keeps its end.
    void put(QLineEdit *field, int words, int height, const QString &prefix = QString(), bool keepsEnd = false)
    {
        const QString word = QStringLiteral("Texte") + QChar(char16_t(u'a' + m_texts.size() / 26)) + QChar(char16_t(u'a' + m_texts.size() % 26));
        Events::setText(field, prefix + (word + u' ').repeated(words).trimmed());
        m_texts.append({word, height, keepsEnd});
    }
    // The company lines at length (in places 45 high for the first five, 40 for the others), and
    // the client lines at the 38 characters their fields take, in the widest letter.
    void putLetterhead(TestApp &app)
    {
        for (int i = 1; i <= 14; ++i)
            put(app.form()->enTete->edtEntreprise[std::size_t(i)], 30, i <= 5 ? 45 : 40);
        for (int i = 1; i <= 6; ++i)
            app.clients().edtAdresseClient[std::size_t(i)]->setText(ClientLine);
        m_clientLines = 6;
    }

    // What falls short in their print, empty when nothing does.
    QStringList faultsIn(const PdfText &pdf) const
    {
        QStringList faults;
        for (const Text &text : m_texts) {
            const QList<PdfText::Word> words = pdf.find(text.word);
            if (words.isEmpty()) {
                faults.append(text.word + QStringLiteral(": not printed"));
                continue;
            }
            faults += tooSmall(words, text.height);
            // The mark stands beside the whole words, on their baseline, and is printed as large.
            const QList<PdfText::Word> row = pdf.rowOf(words.first());
            const auto mark = std::find_if(row.begin(), row.end(), [&](const PdfText::Word &word) {
                const QString rest = QString(word.text).remove(Ellipsis);
                const bool where = text.keepsEnd ? word.box.right() <= words.first().box.left() && word.text.startsWith(Ellipsis)
                                                 : word.box.left() >= words.last().box.right() && word.text.endsWith(Ellipsis);
                return where && (text.keepsEnd ? text.word.endsWith(rest) : text.word.startsWith(rest));
            });
            if (mark == row.end())
                faults.append(text.word + QStringLiteral(": no \"…\" where it goes on"));
            else
                faults += tooSmall({*mark}, text.height);
        }
        // Each client line whole, or cut with "…".
        static const QRegularExpression clientLine(QStringLiteral("^W+\u2026?$"));
        QList<PdfText::Word> client;
        for (const PdfText::Word &word : pdf.words)
            if (clientLine.match(word.text).hasMatch() && (word.text == ClientLine || word.text.endsWith(Ellipsis)))
                client.append(word);
        if (client.size() != m_clientLines)
            faults.append(QStringLiteral("%1 client lines of %2").arg(client.size()).arg(m_clientLines));
        return faults + tooSmall(client, 40);
    }

private:
    static inline const QString ClientLine = QString(38, u'W');
    static constexpr QChar Ellipsis = QChar(0x2026);

    struct Text
    {
        QString word;
        int height;
        bool keepsEnd;
    };

    QList<Text> m_texts;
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
    void descendersWhole_data();
    void descendersWhole();
    void shrunkTextsKeepTheirBaseline_data();
    void shrunkTextsKeepTheirBaseline();
    void letterheadClearOfTheClientFrame_data();
    void letterheadClearOfTheClientFrame();
};

void TestPrintTextsFit::wholeAndApart_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");    // "description|quantity|unit|price", typed
    QTest::addColumn<QString>("deposit");      // typed in the deposit panel; empty: none
    QTest::addColumn<bool>("longTexts");       // the letterhead, the free lines, the descriptions,
                                               // the deposit label and the kind's lines at length
    QTest::addColumn<QStringList>("rows");     // "first word|the printed row[|the height of its
                                               // places]"; " … " stands for a text cut at length;
                                               // with a height, no word under the floor
    QTest::addColumn<bool>("readableWords");   // an invoice's amount in words at the size people
                                               // read (the longest holds on its line only under it)

    const int invoice = int(Kind::Facture);
    QTest::newRow("NET of 97 797,97: its words begin on the page")
        << invoice << QStringList{"Pose|1|Unit|97797,97"} << QString() << false
        << QStringList{"Pose|Pose 1 Unit 97 797,97 € 97 797,97 €|38"} << true;
    QTest::newRow("units beside five-digit prices")
        << invoice << QStringList{"Forfait|1|forf.|12500", "Pose|1|Unit|12500", "Reprise|3|Unit|85297,97"} << QString() << false
        << QStringList{"Forfait|Forfait 1 forf. 12 500,00 € 12 500,00 €|38", "Pose|Pose 1 Unit 12 500,00 € 12 500,00 €|38",
                       "Reprise|Reprise 3 Unit 85 297,97 € 255 893,91 €|38"} << true;
    QTest::newRow("six-digit price beside its amount")
        << invoice << QStringList{"Charpente|1|Unit|999999,99"} << QString() << false
        << QStringList{"Charpente|Charpente 1 Unit 999 999,99 € 999 999,99 €|38"} << true;
    // From ten million up, the columns of the prices and amounts hold their figures whole only
    // under the floor, and the unit's column holds six "W" only under it.
    QTest::newRow("prices of 9 999 999,99 and more")
        << invoice << QStringList{"Ouvrage|1|Unit|9999999,99", "Bâtiment|1|Unit|99999999,99"} << QString() << false
        << QStringList{"Ouvrage|Ouvrage 1 Unit 9 999 999,99 € 9 999 999,99 €|38",
                       "Bâtiment|Bâtiment 1 Unit 99 999 999,99 € 99 999 999,99 €"} << true;
    QTest::newRow("widest quantity and unit")
        << invoice << QStringList{"Vis|99999999|WWWWWW|21,47"} << QString() << false
        << QStringList{"Vis|Vis 99999999 WWWWWW 21,47 € 2 146 999 978,53 €"} << true;
    QTest::newRow("NET whose words are the longest")
        << invoice << QStringList{"Ensemble|1|Unit|1497497497,97"} << QString() << false
        << QStringList{"Ensemble|Ensemble 1 Unit 1 497 497 497,97 € 1 497 497 497,97 €",
                       "TOTAL|TVA non applicable, article 293 B du Code général des impôts TOTAL HT 1 497 497 497,97 €|43"} << false;
    QTest::newRow("deposit as large as its total")
        << invoice << QStringList{"Ouvrage|1|Unit|2147483647,99"} << QStringLiteral("2147483647") << false
        << QStringList{"TOTAL|TVA non applicable, article 293 B du Code général des impôts TOTAL HT 2 147 483 647,99 €|43",
                       "Acompte|Acompte 2 147 483 647,00 €|40", "NET|NET À PAYER 0,99 €|43"} << true;
    QTest::newRow("invoice, long texts everywhere")
        << invoice << QStringList{"Désignation|1|Unit|10"} << QStringLiteral("5") << true
        << QStringList{"Désignation|Désignation … 1 Unit 10,00 € 10,00 €|38"} << true;
    QTest::newRow("quote, long texts everywhere")
        << int(Kind::Devis) << QStringList{"Désignation|1234,5|forf.|85297,97"} << QString() << true
        << QStringList{"Désignation|Désignation … 1234,5 forf. 85 297,97 € 105 300 343,97 €|38"} << true;
    QTest::newRow("credit note of 2 146 999 978,53")
        << int(Kind::FactureAv) << QStringList{"Vis|99999999|WWWWWW|21,47"} << QString() << true
        << QStringList{"NET|NET À DÉDUIRE 2 146 999 978,53 €|43"} << true;
}

void TestPrintTextsFit::wholeAndApart()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    QFETCH(QString, deposit);
    QFETCH(bool, longTexts);
    QFETCH(QStringList, rows);
    QFETCH(bool, readableWords);

    TestApp app;
    QVERIFY(startWith(app, DocumentKinds::of(Kind(kind)).code.toLatin1()));
    writeUnsaved(app, Kind(kind));
    LongTexts long_;
    if (longTexts) {
        long_.putLetterhead(app);
        putClient();
        long_.put(app.entry().edtDivers1, 40, 40, QStringLiteral("OBJET : "));
        long_.put(app.entry().edtDivers2, 40, 40, QStringLiteral("RÉF : "));
        for (int i = 1; i <= 8; ++i)
            long_.put(app.archive(Kind(kind)).lines[std::size_t(i)], 40, i <= 3 ? 40 : 30);
        long_.put(app.entry().edtPanelSaisieLibelleAcompte, 40, 40, QString(), true);
    }
    typeLines(app, lines, deposit);
    if (longTexts) {
        for (int n = 1; n <= lines.size(); ++n) {
            long_.put(line(n).edtDescripA, 40, 38, lines[n - 1].section(u'|', 0, 0) + u' ');
            long_.put(line(n).edtDescripB, 40, 38);
        }
        QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    }
    for (const Ui::MessageBox &box : app.seam().messages)  // the long descriptions are told, no more
        QVERIFY2(box.caption == u"Tambourelle - Ligne trop longue", qPrintable(box.caption + QStringLiteral(": ") + box.text));
    QVERIFY(!app.entry().btnImprimer->isHidden());

    const PdfText pdf = printed(app, app.entry().btnImprimer, m_output.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag())));
    QVERIFY(pdf.read);
    const QStringList found = faults(pdf);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    // Each row whole, or cut with "…" where a long text goes on, and no word under the floor.
    for (const QString &row : rows) {
        const QString first = row.section(u'|', 0, 0);
        const QString printedRow = pdf.rowOf(first);
        const QStringList ends = row.section(u'|', 1, 1).split(QStringLiteral(" … "));
        if (ends.size() == 1)
            QCOMPARE(printedRow, ends[0]);
        else
            QVERIFY2(printedRow.startsWith(ends[0] + u' ') && printedRow.endsWith(QChar(0x2026) + u' ' + ends[1]), qPrintable(printedRow));
        const QStringList small = row.count(u'|') == 2 ? tooSmall(pdf.rowOf(pdf.first(first)), row.section(u'|', 2).toInt()) : QStringList();
        QVERIFY2(small.isEmpty(), qPrintable(small.join(u'\n')));
    }
    if (Kind(kind) == Kind::Facture) {
        // The amount in words, whole, ends where the amounts do.
        const QString words = app.service().lblSommeEnLettres->text();
        QCOMPARE(pdf.rowOf(QStringLiteral("aimable")), words);
        const QList<PdfText::Word> last = pdf.find(words.section(u' ', -1));
        QVERIFY(!last.isEmpty());
        QVERIFY_AT(last.last().box.right(), 2018);
        const QStringList small = readableWords ? tooSmall(pdf.rowOf(last.last()), 40) : QStringList();
        QVERIFY2(small.isEmpty(), qPrintable(small.join(u'\n')));
    }
    const QStringList short_ = long_.faultsIn(pdf);
    QVERIFY2(short_.isEmpty(), qPrintable(short_.join(u'\n')));
}

void TestPrintTextsFit::letterWholeAndApart()
{
    // The letter's head at length: the company lines keep out of the client frame, the client
    // lines within it, the place and date on the page, the place cut at its beginning so that the
    // date stays whole.
    TestApp app;
    QVERIFY(app.start());
    app.form()->showPage(Page::Feuille);
    LetterPage &page = *app.form()->feuille;
    LongTexts long_;
    long_.putLetterhead(app);
    page.edtLieu->setText(QString(85, u'W'));
    page.mmFeuille->setPlainText(QStringLiteral("Madame, Monsieur,"));

    const PdfText pdf = printed(app, page.btnFeuille, m_output.filePath(QStringLiteral("lettre.pdf")));
    QVERIFY(pdf.read);
    const QStringList found = faults(pdf) + long_.faultsIn(pdf);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    const QString date = app.service().lblDate->text();
    const PdfText::Word year = pdf.first(date.section(u' ', -1));
    QVERIFY_AT(year.box.right(), 2020);
    QStringList placeAndDate;
    for (const PdfText::Word &word : pdf.rowOf(year))
        placeAndDate.append(word.text);
    QVERIFY2(QRegularExpression(QStringLiteral("^\u2026W+ ") + QRegularExpression::escape(date) + u'$').match(placeAndDate.join(u' ')).hasMatch(),
             qPrintable(placeAndDate.join(u' ')));
    const QStringList small = tooSmall(pdf.rowOf(year), 40);
    QVERIFY2(small.isEmpty(), qPrintable(small.join(u'\n')));
}

void TestPrintTextsFit::descendersWhole_data()
{
    documentAndLetter();
}

void TestPrintTextsFit::descendersWhole()
{
    // Each line of the head over the next, the object over the reference, the reference over the
    // column header, the letter's lines over one another: the "g" of every "Logiciel" reaches down
    // to the bottom of the word's box, where the descent of its font (Liberation Sans) ends, within
    // 0.2 pt.
    QFETCH(bool, letter);
    TestApp app;
    QVERIFY(startWith(app, "Factu"));
    const QString word = QStringLiteral("Logiciel");
    const QString path = m_output.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    const PdfText pdf = printedHead(app, letter, path, [&] {
        putLetterheadOf(app, word);
        if (letter) {
            app.form()->feuille->edtLieu->setText(word);
            app.form()->feuille->mmFeuille->setPlainText(QStringList(3, word).join(u'\n'));
        } else {
            Events::setText(app.entry().edtDivers1, word);
            Events::setText(app.entry().edtDivers2, word);
        }
    });
    QVERIFY(pdf.read);
    const QList<PdfText::Word> words = pdf.find(word);
    QCOMPARE(words.size(), letter ? 14 + 6 + 1 + 3 : 14 + 6 + 2);
    QStringList cut;
    for (const PdfText::Word &printedWord : words) {
        const PdfPicture picture(path, printedWord.page, printedWord.box, 1200);
        QVERIFY(!picture.isNull());
        const double lowest = picture.lowestInk(printedWord.box);
        if (lowest < printedWord.box.bottom() - 0.2)
            cut.append(described(printedWord) + QStringLiteral(": its ink ends at %1").arg(lowest));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TestPrintTextsFit::shrunkTextsKeepTheirBaseline_data()
{
    QTest::addColumn<QStringList>("lines");  // typed, as in wholeAndApart
    QTest::addColumn<QStringList>("words");  // words of one row, without descender or comma: on its
                                             // baseline, the first as its place gives it

    QTest::newRow("an amount beside its unit")
        << QStringList{"Vis|99999999|WWWWWW|21,47"} << QStringList{"Vis", "99999999", "WWWWWW", "146", "999"};
    QTest::newRow("the VAT mention beside the longest NET")
        << QStringList{"Ensemble|1|Unit|1497497497,97"} << QStringList{"TOTAL", "TVA", "article", "293", "HT", "497"};
}

void TestPrintTextsFit::shrunkTextsKeepTheirBaseline()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, words);
    TestApp app;
    QVERIFY(startWith(app, "Factu"));
    writeUnsaved(app, Kind::Facture);
    typeLines(app, lines);
    const QString path = m_output.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    const PdfText pdf = printed(app, app.entry().btnImprimer, path);
    QVERIFY(pdf.read);

    const PdfText::Word first = pdf.first(words[0]);
    const PdfPicture picture(path, first.page, QRectF(0, first.box.top() - 20, A4.width(), 40), 1200);
    QVERIFY(!picture.isNull());
    const double baseline = picture.lowestInk(first.box);
    QVERIFY(baseline > first.box.top());
    for (const QString &text : words.mid(1)) {
        const PdfText::Word word = nearest(pdf, text, first);
        const double lowest = picture.lowestInk(word.box);
        QVERIFY2(std::abs(lowest - baseline) <= 0.25,
                 qPrintable(described(word) + QStringLiteral(": on %1 pt, \"%2\" on %3 pt").arg(lowest).arg(first.text).arg(baseline)));
    }
}

void TestPrintTextsFit::letterheadClearOfTheClientFrame_data()
{
    documentAndLetter();
}

void TestPrintTextsFit::letterheadClearOfTheClientFrame()
{
    // The company lines at length end left of the client frame, and the client lines at the
    // widest stay within it: the frame as drawn, found by its grey lines on the page.
    QFETCH(bool, letter);
    TestApp app;
    QVERIFY(startWith(app, "Factu"));
    LongTexts long_;
    const QString path = m_output.filePath(QStringLiteral("cadre-%1.pdf").arg(QTest::currentDataTag()));
    const PdfText pdf = printedHead(app, letter, path, [&] { long_.putLetterhead(app); });
    QVERIFY(pdf.read);

    const QRectF frame = PdfPicture(path, 1, QRectF(0, 0, A4.width(), pointsOfTenths(1000)), 150).bounds(qRgb(128, 128, 128));
    // Where the layout puts it: from 100 to 195 mm across, 42 to 87 mm down.
    QVERIFY_AT(frame.left(), 1000);
    QVERIFY_AT(frame.right(), 1950);
    QVERIFY_AT(frame.top(), 420);
    QVERIFY_AT(frame.bottom(), 870);
    QStringList company;
    QStringList client;
    double companyEnd = 0;
    for (const PdfText::Word &word : pdf.words) {
        if (word.page != 1 || word.box.bottom() <= frame.top() || word.box.top() >= frame.bottom())
            continue;
        if (word.box.left() < frame.left()) {
            company.append(word.text);
            companyEnd = std::max(companyEnd, word.box.right());
            QVERIFY2(word.box.right() < frame.left(), qPrintable(described(word)));
        } else {
            client.append(word.text);
            QVERIFY2(frame.contains(word.box), qPrintable(described(word)));
        }
    }
    // Company lines 3 to 14 share the frame's rows, and they go on up to it.
    for (int i = 3; i <= 14; ++i)
        QVERIFY(company.contains(app.form()->enTete->edtEntreprise[std::size_t(i)]->text().section(u' ', 0, 0)));
    QVERIFY(companyEnd > frame.left() - pointsOfTenths(50));
    QCOMPARE(client.size(), 6);
}

QTEST_MAIN(TestPrintTextsFit)
#include "tst_print_texts_fit.moc"
