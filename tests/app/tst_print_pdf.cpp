// The prints written by the built-in PDF entry, read back with poppler's tools: pages, title,
// positions, fonts and logo; and every input that must stop a print before or during its job.

#include "controls/events.h"
#include "core/format/amounts.h"
#include "core/program_error.h"
#include "decimal_text.h"
#include "print/print_job.h"
#include "print/printer_list.h"
#include "testkit/pdf_text.h"
#include "testkit/sample_document.h"
#include "testkit/test_app.h"

#include <QPrinter>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Starts the tool, waits up to 60 s and gives what it wrote to standard output, read as UTF-8;
// standard error is not read, and the result of the wait is not checked, so a tool that is still
// running after 60 s gives whatever it had written by then.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Names of the plain files of `folder`, hidden ones included, so a leftover dot-file written
// beside a print also counts; subfolders are not listed.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// The whole of a word list's line: its first word's left edge and its last word's right edge.
QPair<double, double> span(const PdfText &pdf, int page, const QString &first, const QString &last)
{
    // -1 stands for "not found": both stay -1 when `first` is not on `page`, and `right` stays -1
    // when no `last` follows it.
    double left = -1, right = -1;
    for (const PdfText::Word &word : pdf.words) {
        if (word.page != page)
            continue;
        // Only the first `first` of the page sets the left edge; later ones are ignored.
        if (word.text == first && left < 0)
            left = word.box.left();
        // `right` is taken only once `left` is set, so a `last` word met before `first` in the
        // word order is skipped. For "Merci de votre confiance" the span runs from the left of
        // "Merci" to the right of "confiance".
        if (word.text == last && left >= 0 && right < 0)
            right = word.box.right();
    }
    return {left, right};
}

} // namespace

// Prints built from snapshots straight through the print functions, without the running program,
// to the last entry of the printer list, whose save dialog is answered by the recording seam.
class TstPrintPdf : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function, so each one starts with a new recording seam,
    // an empty output folder and a fresh logo.
    void init();
    void eachKind_data();
    void eachKind();
    void logoStretchedAtItsPlace();
    void fonts();
    void heavyDocument();
    void titleLinesEverywhere();
    void letter();
    void cancelledDialogPrintsNothing();
    void badLogo_data();
    void badLogo();
    void badIndex_data();
    void badIndex();
    void defaultPrinterWithoutAnyPrinter();
    void printerList();
    void folderThatTakesNoFile();
    void failureAfterTheJobBegan();

private:
    // Prints to `name` in the output folder through the seam's dialog; the file's path.
    QString printToPdf(const Print::DocumentSnapshot &document, const QString &name = QStringLiteral("doc.pdf"));
    Print::Setup setup() const;
    // Runs a print as the user's event does and gives the error box's text, empty for none.
    QString errorOf(const std::function<void()> &print);

    TestEnvironment m_environment;
    QTemporaryDir m_output;
    QString m_logo;
    RecordingInteraction *m_seam = nullptr;
};

void TstPrintPdf::init()
{
    // A new recording seam for each test: counts of messages and save dialogs start at zero.
    m_seam = &installRecording();
    // Files left by the previous test would break the checks on what the output folder holds.
    for (const QString &file : filesIn(m_output.path()))
        QFile::remove(m_output.filePath(file));
    m_logo = m_environment.root() + QStringLiteral("/logo.bmp");
    QImage logo(100, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // A plain red 100 × 40 logo, so logoStretchedAtItsPlace can find its pixels on the rendered
    // page.
    QVERIFY(logo.save(m_logo, "BMP"));
}

// The last index of Printers::names(), which printerList shows to be the "PDF" entry after the
// system's printers.
Print::Setup TstPrintPdf::setup() const
{
    Print::Setup setup;
    // Stays right when the machine has printers, since the index is taken from the list at call
    // time.
    setup.printerIndex = QString::number(Printers::names().size() - 1);
    setup.logoPath = m_logo;
    // eachKind checks that the save dialog opens in this folder.
    setup.desktopFolder = m_environment.root() + QStringLiteral("/home/Bureau");
    return setup;
}

QString TstPrintPdf::printToPdf(const Print::DocumentSnapshot &document, const QString &name)
{
    // The seam's save dialog answers with this path, so the file lands in the output folder.
    const QString path = m_output.filePath(name);
    m_seam->chosenSaveFiles = {path};
    // An empty optional means no print was made.
    const std::optional<Print::Model> model = Print::printDocument(document, setup());
    // qFatal rather than QVERIFY: QVERIFY returns nothing and cannot be used in a function that
    // gives a QString; this ends the whole run.
    if (!model)
        qFatal("the print was not made");
    return path;
}

// Compares message counts before and after, so messages left by earlier steps of the same test are
// not taken for this print's error.
QString TstPrintPdf::errorOf(const std::function<void()> &print)
{
    const qsizetype before = m_seam->messages.size();
    // Events::run runs the print as a user event does, so its errors reach the seam as a message
    // box and not as an exception in the test.
    Events::run(print);
    if (m_seam->messages.size() == before)
        return {};
    // Only the last new box is looked at.
    const Ui::MessageBox box = m_seam->messages.last();
    // Any box other than the program's Ok-only error box gives a text no expected message can
    // equal, so the test fails and shows why.
    if (box.caption != u"Tambourelle" || box.icon != Ui::Icon::Error || box.buttons != Ui::Buttons(Ui::Button::Ok))
        return QStringLiteral("<not the error box>");
    return box.text;
}

// Positions here are in tenths of a millimetre: 2020 is 202 mm across, 1050 is the middle of a 210
// mm wide sheet.
void TstPrintPdf::eachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("totalsPage");
    // The depth of the totals block on `totalsPage`: TOTAL HT lies 30 below it, NET 140, the
    // amount in words 220.
    QTest::addColumn<int>("origin");

    // One line: everything fits on page 1 and the totals stand at 1200.
    QTest::newRow("quote, 1 line") << int(Kind::Devis) << 1 << 1 << 1 << 1200;
    QTest::newRow("invoice, 18 lines") << int(Kind::Facture) << 18 << 2 << 2 << 850;
    QTest::newRow("deposit invoice, 19 lines") << int(Kind::FactureAc) << 19 << 2 << 2 << 980;
    // 48 lines fill three pages; heavyDocument uses the same depth of 2150 for its totals.
    QTest::newRow("credit note, 48 lines") << int(Kind::FactureAv) << 48 << 3 << 3 << 2150;
}

void TstPrintPdf::eachKind()
{
    QFETCH(int, kind);
    QFETCH(int, lines);
    QFETCH(int, pages);
    QFETCH(int, totalsPage);
    QFETCH(int, origin);

    const Print::DocumentSnapshot document = sampleDocument(Kind(kind), lines);
    const QString path = printToPdf(document);
    QCOMPARE(m_seam->saveDialogs.size(), 1);
    QCOMPARE(m_seam->saveDialogs[0].caption, QStringLiteral("Enregistrer le document PDF"));
    QCOMPARE(m_seam->saveDialogs[0].folder, setup().desktopFolder);
    // The proposed file name is the document's job title with ".pdf" added.
    QCOMPARE(m_seam->saveDialogs[0].proposedName, document.jobTitle + QStringLiteral(".pdf"));
    QCOMPARE(m_seam->saveDialogs[0].filter, QStringLiteral("Documents PDF (*.pdf)"));
    QVERIFY(m_seam->messages.isEmpty());
    // Only the chosen file was written: no temporary or hidden file is left beside it.
    QCOMPARE(filesIn(m_output.path()), QStringList{"doc.pdf"});

    const PdfText pdf = readPdfText(path);
    QVERIFY(pdf.read);
    QCOMPARE(pdf.pages, pages);
    // The PDF title is the job title as well.
    QCOMPARE(pdf.title, document.jobTitle);

    // The title ends at 2020, 10 mm below the top; the column header and line 1 on the left.
    const PdfText::Word number = pdf.first(QStringLiteral("2024-03-7"));
    QVERIFY_AT(number.box.right(), 2020);
    QVERIFY_AT(number.box.top(), 100);
    QVERIFY_AT(pdf.first(QStringLiteral("Descriptif")).box.left(), 78);
    QVERIFY_AT(pdf.first(QStringLiteral("Descriptif")).box.top(), 1000);
    const QList<PdfText::Word> rows = pdf.find(QStringLiteral("Ligne"));
    QCOMPARE(rows.size(), lines);
    QVERIFY_AT(rows[0].box.left(), 82);
    QVERIFY_AT(rows[0].box.top(), 1100);
    if (lines >= 29) {
        QCOMPARE(rows[28].page, 2);
        QVERIFY_AT(rows[28].box.top(), 2140);
        QCOMPARE(rows[33].page, 3);
        QVERIFY_AT(rows[33].box.top(), 200);
    }

    // Every page: its label at (1880, 2900) and the mention read upwards from (30, 2550).
    const QList<PdfText::Word> labels = pdf.find(QStringLiteral("Page"));
    const QList<PdfText::Word> mentions = pdf.find(QStringLiteral("Tambourelle"));
    for (int page = 1; page <= pages; ++page) {
        const auto onPage = [page](const PdfText::Word &word) { return word.page == page; };
        const auto label = std::find_if(labels.begin(), labels.end(), onPage);
        QVERIFY(label != labels.end());
        QVERIFY_AT(label->box.left(), 1880);
        QVERIFY_AT(label->box.top(), 2900);
        const auto mention = std::find_if(mentions.begin(), mentions.end(), onPage);
        QVERIFY(mention != mentions.end());
        QVERIFY_AT(mention->box.left(), 30);
        QVERIFY_AT(mention->box.bottom(), 2550);
        // The mention is drawn turned, so its box is much taller than wide.
        QVERIFY(mention->box.height() > mention->box.width() * 3);
    }
    // The label of the last page carries its own number on both sides of the slash, e.g. "Page
    // 3/3".
    QVERIFY(pdf.pageText(pages).contains(QStringLiteral("Page %1/%1").arg(pages)));

    // The totals row: the VAT mention from 200, the label, and the amount ending at 2018 with
    // its " €".
    const QList<PdfText::Word> totals = pdf.row(totalsPage, origin + 30);
    // At least the VAT mention, the label, the amount and the euro sign.
    QVERIFY(totals.size() > 3);
    QCOMPARE(totals[0].text, QStringLiteral("TVA"));
    QVERIFY_AT(totals[0].box.left(), 200);
    // The amount is the second-last word, right before the separate euro sign.
    QCOMPARE(totals[totals.size() - 2].text, Amounts::amount(document.totalHT));
    QCOMPARE(totals.last().text, QStringLiteral("€"));
    QVERIFY_AT(totals.last().box.right(), 2018);
    QVERIFY(totals[totals.size() - 3].text.startsWith(u"HT"));
    // An invoice also prints NET and the amount in words, right-aligned at the same 2018.
    if (Kind(kind) == Kind::Facture) {
        const QList<PdfText::Word> net = pdf.row(totalsPage, origin + 140);
        QCOMPARE(net.last().text, QStringLiteral("€"));
        QVERIFY_AT(net.last().box.right(), 2018);
        QCOMPARE(net[net.size() - 2].text, Amounts::amount(document.net));
        QCOMPARE(net[0].text, QStringLiteral("NET"));
        QCOMPARE(pdf.row(totalsPage, origin + 220).last().text, QStringLiteral("euros"));
        QVERIFY_AT(pdf.row(totalsPage, origin + 220).last().box.right(), 2018);
    }
    if (Kind(kind) == Kind::FactureAv)
        QCOMPARE(pdf.row(totalsPage, origin + 90).last().text, QStringLiteral("€"));
    // The centred lines and the footer stand about the middle of the sheet, 105 mm.
    const int centredDepth = Kind(kind) == Kind::Devis ? origin + 200 : origin + 360;
    const QPair<double, double> centred = span(pdf, totalsPage, QStringLiteral("Merci"), QStringLiteral("confiance"));
    QVERIFY_AT((centred.first + centred.second) / 2, 1050);
    QVERIFY_AT(pdf.first(QStringLiteral("Merci")).box.top(), centredDepth);
    // The footer is on the last page only, at 269 mm down.
    const QPair<double, double> footer = span(pdf, pages, QStringLiteral("Pied"), QStringLiteral("page"));
    QVERIFY_AT((footer.first + footer.second) / 2, 1050);
    QVERIFY_AT(pdf.first(QStringLiteral("Pied")).box.top(), 2690);
}

void TstPrintPdf::logoStretchedAtItsPlace()
{
    const QString path = printToPdf(sampleDocument(Kind::Devis, 1));
    // The image is listed at its own 100 × 40 pixels: the PDF keeps the picture as it is and it is
    // stretched when drawn.
    QVERIFY(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).contains(QRegularExpression(
        QStringLiteral("\\n\\s+1\\s+\\d+\\s+image\\s+100\\s+40\\s"))));
    // A tenth of the printer's resolution: the logo of 100 × 40 pixels, six times as large at
    // 600 pixels per inch, covers 20 to 80 across and 20 to 44 down.
    const QString picture = m_output.filePath(QStringLiteral("page"));
    // At 60 pixels per inch each rendered pixel covers ten printer pixels, so the logo's box reads
    // directly as 20 to 80 by 20 to 44.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"), QStringLiteral("1"),
                                     QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), path, picture});
    // -singlefile writes one file named after the given prefix with ".png" added.
    const QImage page(picture + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // Allows a few levels of drift in the rendered red rather than an exact colour.
    const auto red = [&page](QPoint at) {
        const QColor c = page.pixelColor(at);
        return c.red() > 240 && c.green() < 16 && c.blue() < 16;
    };
    const auto white = [&page](QPoint at) { return page.pixelColor(at) == QColor(Qt::white); };
    // Points just inside the corners and the centre of the logo's box.
    for (const QPoint inside : {QPoint(21, 21), QPoint(50, 32), QPoint(78, 42)})
        QVERIFY(red(inside));
    // Two pixels beyond each side of the box: the logo is not drawn larger than its place.
    for (const QPoint outside : {QPoint(18, 32), QPoint(50, 18), QPoint(82, 32), QPoint(50, 46)})
        QVERIFY(white(outside));

    // Without a logo the document prints without it.
    Print::Setup noLogo = setup();
    // An empty logo path is not an error, unlike the paths of badLogo.
    noLogo.logoPath.clear();
    m_seam->chosenSaveFiles = {m_output.filePath(QStringLiteral("sans.pdf"))};
    QVERIFY(Print::printDocument(sampleDocument(Kind::Devis, 1), noLogo));
    QVERIFY(!run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), m_output.filePath(QStringLiteral("sans.pdf"))})
                 .contains(QStringLiteral("image")));
    QCOMPARE(readPdfText(m_output.filePath(QStringLiteral("sans.pdf"))).pages, 1);
}

// pdffonts lists the fonts embedded in a one-line invoice.
void TstPrintPdf::fonts()
{
    const QString fonts = run(QStringLiteral("pdffonts"), {printToPdf(sampleDocument(Kind::Facture, 1))});
    // "MS Sans Serif" stands for Liberation Sans (the header), "Verdana" for DejaVu Sans (the rows).
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSans-Bold ")), qPrintable(fonts));
    // The trailing space keeps "DejaVuSans" from being matched by "DejaVuSans-Bold".
    QVERIFY2(fonts.contains(QStringLiteral("DejaVuSans ")), qPrintable(fonts));
    QVERIFY2(fonts.contains(QStringLiteral("DejaVuSans-Bold ")), qPrintable(fonts));
}

// The largest amounts and the longest descriptions at once, on a full 48-line invoice.
void TstPrintPdf::heavyDocument()
{
    const Decimal price = decimal(QStringLiteral("99999999,99"));
    Print::DocumentSnapshot document = sampleDocument(Kind::Facture, 48, price);
    for (Print::EntryLine &line : document.lines) {
        line.descriptionA = QStringLiteral("Ligne ") + QString(194, u'x');
        line.descriptionB = QString(200, u'é');
    }
    // Totals set by hand to the price, with no deposit, so NET equals TOTAL HT; the measure fields
    // are their formatted text.
    document.totalHT = price;
    document.deposit = 0;
    document.net = document.totalHT;
    document.totalHTMeasure = Amounts::total(document.totalHT);
    document.netMeasure = document.totalHTMeasure;
    // The long descriptions must not push the lines onto a fourth page.
    const PdfText pdf = readPdfText(printToPdf(document));
    QCOMPARE(pdf.pages, 3);
    QCOMPARE(pdf.find(QStringLiteral("Ligne")).size(), 48);
    // "99 999 999,99 €" (pdftotext parts its groups): TOTAL HT and NET still end at 2018.
    for (const int depth : {2150 + 30, 2150 + 140}) {
        QStringList words;
        for (const PdfText::Word &word : pdf.row(3, depth))
            words.append(word.text);
        QVERIFY2(words.join(u' ').endsWith(QStringLiteral("99 999 999,99 €")), qPrintable(words.join(u' ')));
        QVERIFY_AT(pdf.row(3, depth).last().box.right(), 2018);
    }
    QCOMPARE(pdf.row(3, 2150 + 140).first().text, QStringLiteral("NET"));
}

void TstPrintPdf::titleLinesEverywhere()
{
    // Every line of a 48-line quote is a title, marked by a leading "$".
    Print::DocumentSnapshot document = sampleDocument(Kind::Devis, 48);
    for (int n = 1; n <= 48; ++n)
        document.lines[std::size_t(n - 1)].descriptionA = QStringLiteral("$Titre%1").arg(n);
    m_seam->chosenSaveFiles = {m_output.filePath(QStringLiteral("titres.pdf"))};
    const std::optional<Print::Model> model = Print::printDocument(document, setup());
    QVERIFY(model);
    // The model names all 48 lines as titles.
    QCOMPARE(model->titleLines.size(), 48);
    const PdfText pdf = readPdfText(m_output.filePath(QStringLiteral("titres.pdf")));
    QCOMPARE(pdf.pages, 3);
    // Titles stand on row B, without their "$", and nothing else of their lines is printed.
    QVERIFY_AT(pdf.first(QStringLiteral("Titre1")).box.top(), 1140);
    QCOMPARE(pdf.first(QStringLiteral("Titre14")).page, 2);
    QVERIFY_AT(pdf.first(QStringLiteral("Titre29")).box.top(), 2190);
    QCOMPARE(pdf.first(QStringLiteral("Titre48")).page, 3);
    QVERIFY(pdf.find(QStringLiteral("Unit")).isEmpty());
    QVERIFY(!pdf.pageText(1).contains(u'$'));
}

// A letter far too long for one page, to check that its text stops at the bottom and no second
// page is made.
void TstPrintPdf::letter()
{
    Print::LetterSnapshot letter;
    letter.place = QStringLiteral("Nancy");
    letter.head.date = QStringLiteral("5 mars 2024");
    letter.head.client[0] = QStringLiteral("Client Dupont");
    for (int i = 1; i <= 10000; ++i)
        letter.lines.append(QStringLiteral("L%1 texte").arg(i));
    const QString path = m_output.filePath(QStringLiteral("lettre.pdf"));
    m_seam->chosenSaveFiles = {path};
    // With a letter the proposed name is "Lettre.pdf", whatever its content.
    QVERIFY(Print::printLetter(letter, setup()));
    QCOMPARE(m_seam->saveDialogs[0].proposedName, QStringLiteral("Lettre.pdf"));

    const PdfText pdf = readPdfText(path);
    QCOMPARE(pdf.pages, 1);
    QCOMPARE(pdf.title, QStringLiteral("Lettre"));
    // The text from 2500 printer pixels down (105.8 mm), 235 from the left, 100 apart, while a
    // line starts above the bottom: the 46th starts 16 pixels above it and shows only its top;
    // the rest is dropped.
    const PdfText::Word first = pdf.first(QStringLiteral("L1"));
    // Printer pixels at 600 per inch turn into tenths of a millimetre by 254/600: 2500 pixels give
    // 1058.3, that is 105.8 mm.
    QVERIFY_AT(first.box.left(), 235 * 254.0 / 600);
    QVERIFY_AT(first.box.top(), 2500 * 254.0 / 600);
    // 100 pixels per line: the 45th starts at 2500 + 44 × 100 = 6900 pixels.
    QVERIFY_AT(pdf.first(QStringLiteral("L45")).box.top(), 6900 * 254.0 / 600);
    QVERIFY(pdf.find(QStringLiteral("L47")).isEmpty());
    QVERIFY_AT(pdf.first(QStringLiteral("2024")).box.right(), 2020);
    QVERIFY_AT(pdf.first(QStringLiteral("Nancy")).box.top(), 170);
    QVERIFY_AT(pdf.first(QStringLiteral("Page")).box.left(), 1880);
    QVERIFY_AT(pdf.first(QStringLiteral("Dupont")).box.top(), 500);
}

// An empty answer list stands for a cancelled dialog: the dialog is shown once, but no error and
// no file follow.
void TstPrintPdf::cancelledDialogPrintsNothing()
{
    m_seam->chosenSaveFiles.clear();
    const QString error = errorOf([&] { QVERIFY(!Print::printDocument(sampleDocument(Kind::Facture, 3), setup())); });
    QCOMPARE(error, QString());
    QCOMPARE(m_seam->saveDialogs.size(), 1);
    QVERIFY(filesIn(m_output.path()).isEmpty());
}

// A null byte array means no file is created; an empty but non-null one writes a file of 0 bytes;
// "huge" asks for a picture made in the test.
void TstPrintPdf::badLogo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << "absent.bmp" << QByteArray() << "Impossible d'ouvrir le fichier \"%1\".";
    QTest::newRow("0 bytes") << "vide.bmp" << QByteArray("") << "Le fichier \"%1\" n'est pas une image bitmap valide.";
    QTest::newRow("not a picture") << "texte.bmp" << QByteArray("BM pas une image\r\n")
                                   << "Le fichier \"%1\" n'est pas une image bitmap valide.";
    QTest::newRow("20 000 x 20 000 pixels")
        << "immense.png" << QByteArray("huge")
        << "L'image \"%1\" est trop grande pour être imprimée (20000 × 20000 pixels).";
}

void TstPrintPdf::badLogo()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (bytes == "huge") {
        // One bit per pixel keeps the image at about 50 MB in memory (20000 × 20000 / 8) and small
        // on disk, while its pixel size is what the print refuses.
        QImage huge(20000, 20000, QImage::Format_Mono);
        huge.fill(0);
        QVERIFY(huge.save(path, "PNG"));
    } else if (!bytes.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    Print::Setup withLogo = setup();
    withLogo.logoPath = path;
    m_seam->chosenSaveFiles = {m_output.filePath(QStringLiteral("doc.pdf"))};
    // Both the document and the letter check the logo, with the same message.
    QCOMPARE(errorOf([&] { Print::printDocument(sampleDocument(Kind::Facture, 1), withLogo); }), message.arg(path));
    QCOMPARE(errorOf([&] { Print::printLetter(Print::LetterSnapshot{}, withLogo); }), message.arg(path));
    // Reported before any job: no file asked for, none written.
    QVERIFY(m_seam->saveDialogs.isEmpty());
    QVERIFY(filesIn(m_output.path()).isEmpty());
}

// "-1" is a valid index (the default printer), so the lowest index out of range is -2.
void TstPrintPdf::badIndex_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("message");

    const QString outside = QStringLiteral("Indice imprimante hors limites.");
    QTest::newRow("-2") << "-2" << outside;
    QTest::newRow("200") << "200" << outside;
    // The list's size is one past the index of the "PDF" entry.
    QTest::newRow("past the PDF entry") << QString::number(Printers::names().size()) << outside;
    QTest::newRow("not a number") << "deux" << "'deux' n'est pas une valeur entière correcte.";
}

void TstPrintPdf::badIndex()
{
    QFETCH(QString, index);
    QFETCH(QString, message);

    Print::Setup bad = setup();
    bad.printerIndex = index;
    m_seam->chosenSaveFiles = {m_output.filePath(QStringLiteral("doc.pdf"))};
    QCOMPARE(errorOf([&] { Print::printDocument(sampleDocument(Kind::Facture, 1), bad); }), message);
    QCOMPARE(errorOf([&] { Print::printLetter(Print::LetterSnapshot{}, bad); }), message);
    QVERIFY(m_seam->saveDialogs.isEmpty());
    QVERIFY(filesIn(m_output.path()).isEmpty());
}

// With no printer, index -1 falls back to the built-in PDF entry.
void TstPrintPdf::defaultPrinterWithoutAnyPrinter()
{
    // With printers present, -1 would choose the system's default printer and print on paper.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("This machine has printers: the default one would print on paper.");
    Print::Setup byDefault = setup();
    byDefault.printerIndex = QStringLiteral("-1");
    m_seam->chosenSaveFiles = {m_output.filePath(QStringLiteral("doc.pdf"))};
    QVERIFY(Print::printDocument(sampleDocument(Kind::Devis, 1), byDefault));
    QCOMPARE(readPdfText(m_output.filePath(QStringLiteral("doc.pdf"))).pages, 1);
}

void TstPrintPdf::printerList()
{
    const QStringList system = QPrinterInfo::availablePrinterNames();
    // The list is the system's printers followed by the entry named "PDF".
    QCOMPARE(Printers::names(), system + QStringList{"PDF"});
    const int pdf = int(system.size());
    QVERIFY(Printers::isBuiltInPdf(pdf));
    QCOMPARE(Printers::resolve(pdf), pdf);
    // -1 is the system's default printer, or the PDF entry when the system has none.
    QCOMPARE(Printers::resolve(-1), system.isEmpty() ? pdf : int(system.indexOf(QPrinterInfo::defaultPrinterName())));
    QVERIFY_EXCEPTION_THROWN(Printers::resolve(pdf + 1), ProgramError);
    QVERIFY_EXCEPTION_THROWN(Printers::resolve(-2), ProgramError);
    // Printing to a file in Qt's print dialog is the built-in entry.
    QPrinter toFile;
    // A QPrinter set to PDF output is counted as the built-in entry.
    toFile.setOutputFormat(QPrinter::PdfFormat);
    QCOMPARE(Printers::indexOf(toFile), pdf);
}

void TstPrintPdf::folderThatTakesNoFile()
{
    // The superuser writes into any folder whatever its mode: /proc takes no file from anyone.
    QTemporaryDir locked;
    QString folder = QStringLiteral("/proc");
    // For other users, a folder whose owner may only read and enter it.
    if (geteuid() != 0) {
        folder = locked.path();
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString path = folder + QStringLiteral("/doc.pdf");
    m_seam->chosenSaveFiles = {path};
    QCOMPARE(errorOf([&] { Print::printDocument(sampleDocument(Kind::Facture, 3), setup()); }),
             QStringLiteral("Impossible de créer le fichier \"%1\".").arg(path));
    // Nothing is left at the path, nor anything else in the folder.
    QVERIFY(!QFile::exists(path));
    if (folder != u"/proc")
        QVERIFY(filesIn(folder).isEmpty());
}

// A 48-line invoice is written with the process' file size limit at 8 KiB, so the job's writes
// fail after it has begun.
void TstPrintPdf::failureAfterTheJobBegan()
{
    // A file of the same name is kept as it was when the new one cannot be written whole.
    const QString path = m_output.filePath(QStringLiteral("doc.pdf"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("ancien");
    }
    m_seam->chosenSaveFiles = {path};
    // Files of this process may not grow past 8 KiB while the job runs: its writes fail.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    // Only the soft limit is lowered, so setting back the saved limits afterwards is allowed.
    small.rlim_cur = 8192;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString error = errorOf([&] { Print::printDocument(sampleDocument(Kind::Facture, 48), setup()); });
    // The limit is restored before any comparison can end the test, so later tests write files
    // normally.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &before), 0);

    QCOMPARE(error, QStringLiteral("Impossible d'enregistrer le fichier \"%1\".").arg(path));
    // Besides the old file, nothing is left behind, hidden files included.
    QCOMPARE(filesIn(m_output.path()), QStringList{"doc.pdf"});
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("ancien"));
}

// Makes the application object and runs the private slots in the order they are declared.
QTEST_MAIN(TstPrintPdf)
#include "tst_print_pdf.moc"
