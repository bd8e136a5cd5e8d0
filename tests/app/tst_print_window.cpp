// The print button of the entry page, in the running program: the document typed and validated
// on the page, printed to the built-in PDF entry and read back with poppler's pdftotext; the
// page-count label, the title lines and the cue a print leaves; and every input that stops a
// print (the printer indexes and the logo of Data.ini, the PDF file's folder).

#include "testkit/entry_page_setup.h"
#include "testkit/pdf_text.h"
#include "testkit/test_app.h"
#include "file_size_limit.h"

#include "archive/archive_page.h"
#include "archive/clients_page.h"
#include "controls/bouton.h"
#include "controls/program_folder.h"
#include "controls/valid_edit.h"
#include "core/format/amounts.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "frame/header_page.h"
#include "print/printer_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <unistd.h>

namespace {

QString pdfIndex()
{
    return QString::number(Printers::names().size() - 1);
}

// Starts the program on its shipped data with these values of Data.ini.
bool startWith(TestApp &app, Kind kind, const QString &pdfPrinter, const QString &logo = QString())
{
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    replaceIn(ini, "ChoixDocument=Factu", "ChoixDocument=" + DocumentKinds::of(kind).code.toLatin1());
    replaceIn(ini, "PrinterIndexPDF=\r\n", "PrinterIndexPDF=" + cp1252(pdfPrinter) + "\r\n");
    replaceIn(ini, "PathLogo=", "PathLogo=" + cp1252(logo));
    app.writeData(QStringLiteral("Data.ini"), ini);
    return app.start();
}

// A document as the user writes it: the letterhead, a client, the object line, lines 1 to
// `count` at `price`, the kind's lines, a deposit (5 unless told) on an invoice; then "Valider".
void writeDocument(TestApp &app, Kind kind, int count, const QString &price = QStringLiteral("10"),
                   const QString &deposit = QStringLiteral("5"))
{
    app.form()->enTete->edtEntreprise[1]->setText(QStringLiteral("Société Exemple"));
    app.form()->enTete->edtEntreprise[6]->setText(QStringLiteral("SIRET 123"));
    app.clients().edtAdresseClient[1]->setText(QStringLiteral("Client Dupont"));
    app.clients().edtAdresseClient[6]->setText(QStringLiteral("75001 Paris"));
    putClient();
    app.entry().edtDivers1->setText(QStringLiteral("OBJET : essai"));
    for (int n = 1; n <= count; ++n) {
        line(n).edtDescripA->setText(QStringLiteral("Ligne %1").arg(n));
        line(n).edtDescripB->setText(QStringLiteral("détail %1").arg(n));
        line(n).edtPrixUnit->setText(price);
    }
    entryPage().navette().AfficherLignesSaisie();
    app.archive(kind).lines[1]->setText(QStringLiteral("Merci de votre confiance"));
    app.archive(kind).lines[4]->setText(QStringLiteral("Pied de page"));
    if (kind == Kind::Facture) {
        QTest::mouseDClick(app.entry().lblIndicAcompte, Qt::LeftButton);
        typeOver(app.entry().edtPanelSaisieSommeAcompte, deposit);
        QTest::keyClick(app.entry().edtPanelSaisieSommeAcompte, Qt::Key_Return);
    }
    QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    QVERIFY(!app.entry().btnImprimer->isHidden());
}

// A click on the print button, the PDF dialog answered with `path` (none: cancelled).
void print(TestApp &app, const QString &path)
{
    app.seam().chosenSaveFiles = path.isEmpty() ? QStringList() : QStringList{path};
    QTest::mouseClick(app.entry().btnImprimer, Qt::LeftButton);
}

// The one error box of the seam, its text; empty when there is none.
QString errorBox(TestApp &app)
{
    if (app.seam().messages.isEmpty())
        return {};
    const Ui::MessageBox box = app.seam().messages.last();
    if (app.seam().messages.size() != 1 || box.caption != u"Tambourelle" || box.icon != Ui::Icon::Error)
        return QStringLiteral("<not one error box>");
    return box.text;
}

// The words of page 1 whose top lies at `depth`, left to right, joined by blanks.
QString rowText(const PdfText &pdf, int depth)
{
    QStringList words;
    for (const PdfText::Word &word : pdf.row(1, depth))
        words << word.text;
    return words.join(u' ');
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestPrintWindow : public QObject
{
    Q_OBJECT
    TestEnvironment environment;
    QTemporaryDir m_output;

private slots:
    void eachKind_data();
    void eachKind();
    void printTargetNamesTheIndex();
    void cancelledPdfDialog();
    void titleLinesEverywhere();
    void longDescriptions();
    void largeAmount();
    void newPageCancelledResetsTheDeposit();
    void badInput_data();
    void badInput();
    void emptyLogoPrintsWithoutIt();
    void defaultPrinterWithoutAnyPrinter();
    void folderThatTakesNoFile();
    void diskFullDuringTheJob();

private:
    QString output(const QString &name) const { return m_output.filePath(name); }
};

void TestPrintWindow::eachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("totalsPage");
    QTest::addColumn<int>("origin");
    QTest::addColumn<QString>("caption");

    QTest::newRow("quote, 1 line") << int(Kind::Devis) << 1 << 1 << 1 << 1200 << "Une seule page à imprimer";
    QTest::newRow("invoice, 18 lines") << int(Kind::Facture) << 18 << 2 << 2 << 850 << "Deux pages à imprimer";
    QTest::newRow("deposit invoice, 19 lines") << int(Kind::FactureAc) << 19 << 2 << 2 << 980 << "Deux pages à imprimer";
    QTest::newRow("credit note, 48 lines") << int(Kind::FactureAv) << 48 << 3 << 3 << 2150 << "Trois pages à imprimer";
}

void TestPrintWindow::eachKind()
{
    QFETCH(int, kind);
    QFETCH(int, lines);
    QFETCH(int, pages);
    QFETCH(int, totalsPage);
    QFETCH(int, origin);
    QFETCH(QString, caption);

    TestApp app;
    QVERIFY(startWith(app, Kind(kind), pdfIndex()));
    writeDocument(app, Kind(kind), lines);
    QVERIFY(app.seam().messages.isEmpty());
    const qsizetype cues = app.seam().cues.size();
    const QString path = output(QStringLiteral("kind%1.pdf").arg(kind));
    print(app, path);

    QVERIFY2(app.seam().messages.isEmpty(), qPrintable(app.seam().captions().join(u", ")));
    QCOMPARE(app.seam().saveDialogs.size(), 1);
    QCOMPARE(app.seam().saveDialogs[0].folder, SpecialFolder(0));
    const QString jobTitle = app.entry().lblNomDocu->text();
    QCOMPARE(app.seam().saveDialogs[0].proposedName, jobTitle + QStringLiteral(".pdf"));
    // After the print: the page count, and the success cue at its end.
    QVERIFY(!app.entry().lblNbrPagesPrint->isHidden());
    QCOMPARE(app.entry().lblNbrPagesPrint->text(), caption);
    QCOMPARE(app.seam().cues.mid(cues), QStringList{cuePath(Cue::Son011)});

    const PdfText pdf = readPdfText(path);
    QVERIFY(pdf.read);
    QCOMPARE(pdf.pages, pages);
    QCOMPARE(pdf.title, jobTitle);

    // The head of page 1, from the controls of the entry, En-tête and Clients pages.
    const QString number = app.document().titre(Kind(kind)).section(u' ', -1);
    QVERIFY_AT(pdf.first(number).box.right(), 2020);
    QVERIFY_AT(pdf.first(number).box.top(), 100);
    const QString year = app.service().lblDate->text().section(u' ', -1);
    QVERIFY_AT(pdf.first(year).box.right(), 2020);
    QVERIFY_AT(pdf.first(year).box.top(), 170);
    QVERIFY_AT(pdf.first(QStringLiteral("Société")).box.left(), 100);
    QVERIFY_AT(pdf.first(QStringLiteral("Société")).box.top(), 300);
    QVERIFY_AT(pdf.first(QStringLiteral("SIRET")).box.top(), 500);
    QVERIFY_AT(pdf.first(QStringLiteral("Client")).box.left(), 1100);
    QVERIFY_AT(pdf.first(QStringLiteral("Client")).box.top(), 500);
    QVERIFY_AT(pdf.first(QStringLiteral("75001")).box.top(), 700);
    QVERIFY_AT(pdf.first(QStringLiteral("OBJET")).box.left(), 78);
    QVERIFY_AT(pdf.first(QStringLiteral("OBJET")).box.top(), 885);
    QVERIFY_AT(pdf.first(QStringLiteral("Descriptif")).box.top(), 1000);

    // The lines: line 1 and its amount ending at 1990 (its " €" beyond), the last line's place.
    const QList<PdfText::Word> rows = pdf.find(QStringLiteral("Ligne"));
    QCOMPARE(rows.size(), lines);
    QVERIFY_AT(rows[0].box.left(), 82);
    QVERIFY_AT(rows[0].box.top(), 1100);
    QVERIFY_AT(pdf.first(QStringLiteral("détail")).box.top(), 1140);
    const QList<PdfText::Word> first = pdf.row(1, 1100);
    QCOMPARE(first.last().text, QStringLiteral("€"));
    QCOMPARE(first[first.size() - 2].text, QStringLiteral("10,00"));
    QVERIFY_AT(first[first.size() - 2].box.right(), 1990);
    if (lines == 48) {
        QCOMPARE(rows[47].page, 3);
        QVERIFY_AT(rows[47].box.top(), 2020);
    }

    // Every page: its label and the mention.
    for (int page = 1; page <= pages; ++page) {
        const QList<PdfText::Word> label = pdf.row(page, 2900);
        QVERIFY(!label.isEmpty());
        QCOMPARE(label[0].text, QStringLiteral("Page"));
        QVERIFY_AT(label[0].box.left(), 1880);
        QVERIFY(pdf.pageText(page).contains(QStringLiteral("Page %1/%2").arg(page).arg(pages)));
        bool mention = false;
        for (const PdfText::Word &word : pdf.find(QStringLiteral("Tambourelle")))
            mention = mention || (word.page == page && nearTenths(word.box.left(), 30) && nearTenths(word.box.bottom(), 2550));
        QVERIFY(mention);
    }

    // The totals block of the kind at its origin.
    const QList<PdfText::Word> totals = pdf.row(totalsPage, origin + 30);
    QCOMPARE(totals[0].text, QStringLiteral("TVA"));
    QVERIFY_AT(totals[0].box.left(), 200);
    QCOMPARE(totals.last().text, QStringLiteral("€"));
    QVERIFY_AT(totals.last().box.right(), 2018);
    QCOMPARE(totals[totals.size() - 2].text, Amounts::amount(app.document().MontantTotalHT).section(QChar(0xA0), -1));
    if (Kind(kind) == Kind::Facture) {
        const QList<PdfText::Word> deposit = pdf.row(totalsPage, origin + 80);
        QCOMPARE(deposit.first().text, QStringLiteral("Acompte"));
        const QList<PdfText::Word> net = pdf.row(totalsPage, origin + 140);
        QCOMPARE(net.first().text, QStringLiteral("NET"));
        QCOMPARE(net[net.size() - 2].text, QStringLiteral("175,00"));
        QVERIFY_AT(net.last().box.right(), 2018);
        const QList<PdfText::Word> words = pdf.row(totalsPage, origin + 220);
        QCOMPARE(words.last().text, QStringLiteral("euros"));
        QVERIFY_AT(words.last().box.right(), 2018);
    }
    const int centred = Kind(kind) == Kind::Devis ? origin + 200 : origin + 360;
    const PdfText::Word thanks = pdf.first(QStringLiteral("Merci"));
    QCOMPARE(thanks.page, totalsPage);
    QVERIFY_AT(thanks.box.top(), centred);
    QVERIFY_AT((thanks.box.left() + pdf.first(QStringLiteral("confiance")).box.right()) / 2, 1050);
    const PdfText::Word foot = pdf.first(QStringLiteral("Pied"));
    QCOMPARE(foot.page, pages);
    QVERIFY_AT(foot.box.top(), 2690);
    QVERIFY_AT((foot.box.left() + pdf.find(QStringLiteral("page")).last().box.right()) / 2, 1050);
}

void TestPrintWindow::printTargetNamesTheIndex()
{
    // The paper target prints on the paper printer's index, the PDF target on the PDF one's.
    TestApp app;
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    replaceIn(ini, "PrinterIndexPapier=\r\n", "PrinterIndexPapier=" + pdfIndex().toLatin1() + "\r\n");
    replaceIn(ini, "PrinterIndexPDF=\r\n", "PrinterIndexPDF=200\r\n");
    replaceIn(ini, "ChoixModePrint=0", "ChoixModePrint=1");
    app.writeData(QStringLiteral("Data.ini"), ini);
    QVERIFY(app.start());
    QVERIFY(app.entry().rbPrintPapier->isChecked());
    writeDocument(app, Kind::Facture, 2);
    print(app, output(QStringLiteral("papier.pdf")));
    QCOMPARE(errorBox(app), QString());
    QCOMPARE(readPdfText(output(QStringLiteral("papier.pdf"))).pages, 1);

    QTest::mouseClick(app.entry().rbPrintPDF, Qt::LeftButton);
    QVERIFY(app.entry().rbPrintPDF->isChecked());
    print(app, output(QStringLiteral("pdf.pdf")));
    QCOMPARE(errorBox(app), QStringLiteral("Indice imprimante hors limites."));
    QCOMPARE(app.seam().saveDialogs.size(), 1);
    QVERIFY(!QFile::exists(output(QStringLiteral("pdf.pdf"))));
}

void TestPrintWindow::cancelledPdfDialog()
{
    TestApp app;
    QVERIFY(startWith(app, Kind::Facture, pdfIndex()));
    writeDocument(app, Kind::Facture, 3);
    const qsizetype cues = app.seam().cues.size();
    print(app, QString());
    // Nothing said, nothing written, nothing changed on the page.
    QCOMPARE(app.seam().saveDialogs.size(), 1);
    QVERIFY(app.seam().messages.isEmpty());
    QCOMPARE(app.seam().cues.size(), cues);
    QVERIFY(QDir(app.seam().saveDialogs[0].folder).entryList(QDir::Files).isEmpty());
    QVERIFY(app.entry().lblNbrPagesPrint->isHidden());
    QCOMPARE(app.entry().lblNbrPagesPrint->text(), QStringLiteral("Nombre de pages à imprimer"));

    // Once shown by a print, the count stays through a cancelled one with its caption.
    print(app, output(QStringLiteral("une.pdf")));
    print(app, QString());
    QVERIFY(!app.entry().lblNbrPagesPrint->isHidden());
    QCOMPARE(app.entry().lblNbrPagesPrint->text(), QStringLiteral("Une seule page à imprimer"));
}

void TestPrintWindow::titleLinesEverywhere()
{
    TestApp app;
    QVERIFY(startWith(app, Kind::Devis, pdfIndex()));
    writeDocument(app, Kind::Devis, 0);
    for (int n = 1; n <= 48; ++n)
        line(n).edtDescripA->setText(QStringLiteral("$Titre%1$").arg(n));
    QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    QVERIFY(!app.entry().btnImprimer->isHidden());
    print(app, output(QStringLiteral("titres.pdf")));
    QCOMPARE(errorBox(app), QString());

    const PdfText pdf = readPdfText(output(QStringLiteral("titres.pdf")));
    QCOMPARE(pdf.pages, 3);
    QCOMPARE(app.entry().lblNbrPagesPrint->text(), QStringLiteral("Trois pages à imprimer"));
    // Each title in bold on its row B without its "$" signs; nothing else of the lines.
    QVERIFY_AT(pdf.first(QStringLiteral("Titre1")).box.top(), 1140);
    QCOMPARE(pdf.first(QStringLiteral("Titre14")).page, 2);
    QVERIFY_AT(pdf.first(QStringLiteral("Titre14")).box.top(), 240);
    QVERIFY_AT(pdf.first(QStringLiteral("Titre29")).box.top(), 2190);
    QCOMPARE(pdf.first(QStringLiteral("Titre48")).page, 3);
    QVERIFY(pdf.find(QStringLiteral("Unit")).isEmpty());
    QVERIFY(!pdf.pageText(1).contains(u'$'));
    // On the page, every title line keeps only its description A, its amount caption "0,00".
    for (int n = 1; n <= 48; ++n) {
        const EntryLine &l = line(n);
        QVERIFY(l.edtDescripB->isHidden() && l.edtQte->isHidden() && l.edtUnit->isHidden());
        QVERIFY(l.edtPrixUnit->isHidden() && l.lblSomme->isHidden());
        QCOMPARE(l.lblSomme->text(), QStringLiteral("0,00"));
    }
}

void TestPrintWindow::longDescriptions()
{
    // 48 lines of 200 characters: each description is cut with "…" at the size people read, the
    // amounts still end at 1990 and TOTAL HT at 2018.
    TestApp app;
    QVERIFY(startWith(app, Kind::Devis, pdfIndex()));
    writeDocument(app, Kind::Devis, 48);
    for (int n = 1; n <= 48; ++n) {
        line(n).edtDescripA->setText(QStringLiteral("Ligne ") + QString(194, u'x'));
        line(n).edtDescripB->setText(QString(200, u'é'));
    }
    QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    print(app, output(QStringLiteral("long.pdf")));
    QCOMPARE(errorBox(app), QString());
    const PdfText pdf = readPdfText(output(QStringLiteral("long.pdf")));
    QCOMPARE(pdf.pages, 3);
    QCOMPARE(pdf.find(QStringLiteral("Ligne")).size(), 48);
    const auto rowB = std::find_if(pdf.words.begin(), pdf.words.end(),
                                   [](const PdfText::Word &word) { return word.text.startsWith(QString(20, u'é')); });
    QVERIFY(rowB != pdf.words.end());
    QVERIFY(rowB->text.endsWith(QChar(0x2026)));
    QVERIFY_AT(rowB->box.left(), 82);
    QVERIFY(rowB->box.height() >= 0.65 * pointsOfTenths(38));
    const QList<PdfText::Word> row48 = pdf.row(3, 2020);
    QCOMPARE(row48.last().text, QStringLiteral("€"));
    QVERIFY_AT(row48[row48.size() - 2].box.right(), 1990);
    QCOMPARE(pdf.row(3, 2150 + 30).last().text, QStringLiteral("€"));
    QVERIFY_AT(pdf.row(3, 2150 + 30).last().box.right(), 2018);
}

void TestPrintWindow::largeAmount()
{
    // 99 999 999,99 to the cent: the unit price, the amount, TOTAL HT and NET keep their right
    // edges with the wider text.
    TestApp app;
    QVERIFY(startWith(app, Kind::Facture, pdfIndex()));
    writeDocument(app, Kind::Facture, 1, QStringLiteral("99999999,99"));
    print(app, output(QStringLiteral("grand.pdf")));
    QCOMPARE(errorBox(app), QString());
    const PdfText pdf = readPdfText(output(QStringLiteral("grand.pdf")));
    QCOMPARE(pdf.pages, 1);
    // The unit price (smaller, to keep clear of the unit) ends at 1770, the amount at 1990.
    QList<double> ends;
    for (const PdfText::Word &word : pdf.row(1, 1100))
        if (word.text == u"999,99")
            ends << word.box.right();
    QCOMPARE(ends.size(), 2);
    QVERIFY_AT(ends[0], 1770);
    QVERIFY_AT(ends[1], 1990);
    QVERIFY2(rowText(pdf, 1200 + 30).endsWith(QStringLiteral("HT 99 999 999,99 €")), qPrintable(rowText(pdf, 1230)));
    QVERIFY2(rowText(pdf, 1200 + 140).endsWith(QStringLiteral("PAYER 99 999 994,99 €")), qPrintable(rowText(pdf, 1340)));
    for (const int depth : {1230, 1340})
        QVERIFY_AT(pdf.row(1, depth).last().box.right(), 2018);
}

// Cancel at the journal question of the new-page command puts the deposit of a validated invoice
// back to "0,00": the print button waits for the next validation, whose print shows a NET of
// TOTAL HT less the deposit it prints.
void TestPrintWindow::newPageCancelledResetsTheDeposit()
{
    TestApp app;
    QVERIFY(startWith(app, Kind::Facture, pdfIndex()));
    writeDocument(app, Kind::Facture, 1, QStringLiteral("120"), QStringLiteral("50"));
    QCOMPARE(labelText(app, "lblNetAPayer"), QStringLiteral("70,00 €"));
    app.seam().answers = {Ui::Button::Cancel};
    app.form()->btnToolBarNewPage->click();
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - Journal des Écritures"});
    QCOMPARE(app.entry().edtPanelSaisieSommeAcompte->text(), QStringLiteral("0,00"));
    QVERIFY(app.entry().btnImprimer->isHidden());

    QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    print(app, output(QStringLiteral("annulee.pdf")));
    QCOMPARE(app.seam().messages.size(), 1);
    const PdfText pdf = readPdfText(output(QStringLiteral("annulee.pdf")));
    QVERIFY2(rowText(pdf, 1200 + 30).endsWith(QStringLiteral("HT 120,00 €")), qPrintable(rowText(pdf, 1230)));
    QCOMPARE(rowText(pdf, 1200 + 80), QStringLiteral("Acompte 0,00 €"));
    QVERIFY2(rowText(pdf, 1200 + 140).endsWith(QStringLiteral("PAYER 120,00 €")), qPrintable(rowText(pdf, 1340)));
    QVERIFY2(rowText(pdf, 1200 + 220).endsWith(QStringLiteral("Cent vingt euros")), qPrintable(rowText(pdf, 1420)));
}

void TestPrintWindow::badInput_data()
{
    QTest::addColumn<QString>("pdfPrinter");
    QTest::addColumn<QString>("logo");      // a file name in the test's folder, made from `bytes`
    QTest::addColumn<QByteArray>("bytes");  // none: no file; "huge": a 20 000 × 20 000 picture
    QTest::addColumn<QString>("message");

    const QString last = pdfIndex();
    const QString outside = QStringLiteral("Indice imprimante hors limites.");
    QTest::newRow("index -2") << "-2" << QString() << QByteArray() << outside;
    QTest::newRow("index 200") << "200" << QString() << QByteArray() << outside;
    QTest::newRow("index not a number") << "deux" << QString() << QByteArray()
                                        << "'deux' n'est pas une valeur entière correcte.";
    QTest::newRow("logo missing") << last << "absent.bmp" << QByteArray()
                                  << "Impossible d'ouvrir le fichier \"%1\".";
    QTest::newRow("logo of 0 bytes") << last << "vide.bmp" << QByteArray("")
                                     << "Le fichier \"%1\" n'est pas une image bitmap valide.";
    QTest::newRow("logo not a picture") << last << "texte.bmp" << QByteArray("BM pas une image\r\n")
                                        << "Le fichier \"%1\" n'est pas une image bitmap valide.";
    QTest::newRow("logo of 20 000 x 20 000 pixels")
        << last << "immense.png" << QByteArray("huge")
        << "L'image \"%1\" est trop grande pour être imprimée (20000 × 20000 pixels).";
}

void TestPrintWindow::badInput()
{
    QFETCH(QString, pdfPrinter);
    QFETCH(QString, logo);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    QTemporaryDir folder;
    const QString logoPath = logo.isEmpty() ? QString() : folder.filePath(logo);
    if (bytes == "huge") {
        QImage huge(20000, 20000, QImage::Format_Mono);
        huge.fill(0);
        QVERIFY(huge.save(logoPath, "PNG"));
    } else if (!bytes.isNull()) {
        QVERIFY(writeFile(logoPath, bytes));
    }
    TestApp app;
    QVERIFY(startWith(app, Kind::Facture, pdfPrinter, logoPath));
    QCOMPARE(app.service().lblPrinteusePDF->text(), pdfPrinter);
    writeDocument(app, Kind::Facture, 2);
    const qsizetype cues = app.seam().cues.size();
    print(app, output(QStringLiteral("refus.pdf")));

    QCOMPARE(errorBox(app), logo.isEmpty() ? message : message.arg(logoPath));
    // Stopped before any job: no file asked for, none written, no cue; the count shows with
    // its previous caption.
    QVERIFY(app.seam().saveDialogs.isEmpty());
    QVERIFY(!QFile::exists(output(QStringLiteral("refus.pdf"))));
    QCOMPARE(app.seam().cues.size(), cues);
    QVERIFY(!app.entry().lblNbrPagesPrint->isHidden());
    QCOMPARE(app.entry().lblNbrPagesPrint->text(), QStringLiteral("Nombre de pages à imprimer"));
}

void TestPrintWindow::emptyLogoPrintsWithoutIt()
{
    // The shipped Data.ini has no logo: the document prints, without any picture. A logo that
    // is there is drawn.
    const QString logo = environment.root() + QStringLiteral("/logo.bmp");
    QImage picture(100, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(logo, "BMP"));
    for (const QString &path : {QString(), logo}) {
        TestApp app;
        QVERIFY(startWith(app, Kind::Devis, pdfIndex(), path));
        QCOMPARE(app.service().sPathLogo->text(), path);
        writeDocument(app, Kind::Devis, 1);
        print(app, output(QStringLiteral("logo.pdf")));
        QCOMPARE(errorBox(app), QString());
        QCOMPARE(readPdfText(output(QStringLiteral("logo.pdf"))).pages, 1);
        QCOMPARE(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), output(QStringLiteral("logo.pdf"))})
                     .contains(QRegularExpression(QStringLiteral("\\n\\s+1\\s+\\d+\\s+image\\s+100\\s+40\\s"))),
                 !path.isEmpty());
    }
}

void TestPrintWindow::defaultPrinterWithoutAnyPrinter()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("This machine has printers: the default one would print on paper.");
    TestApp app;
    QVERIFY(startWith(app, Kind::Facture, QStringLiteral("-1")));
    writeDocument(app, Kind::Facture, 1);
    print(app, output(QStringLiteral("defaut.pdf")));
    QCOMPARE(errorBox(app), QString());
    QCOMPARE(readPdfText(output(QStringLiteral("defaut.pdf"))).pages, 1);
}

void TestPrintWindow::folderThatTakesNoFile()
{
    // A desktop that takes no file. The superuser writes into any folder whatever its mode:
    // /proc takes no file from anyone.
    QString folder = QStringLiteral("/proc");
    if (geteuid() != 0) {
        folder = SpecialFolder(0);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    TestApp app;
    QVERIFY(startWith(app, Kind::Facture, pdfIndex()));
    writeDocument(app, Kind::Facture, 3);
    const qsizetype cues = app.seam().cues.size();
    const QString path = folder + QStringLiteral("/FACTURE.pdf");
    print(app, path);
    QCOMPARE(errorBox(app), QStringLiteral("Impossible de créer le fichier \"%1\".").arg(path));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(app.seam().cues.size(), cues);
    if (folder != u"/proc") {
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

void TestPrintWindow::diskFullDuringTheJob()
{
    // The disk fills while the PDF is written: reported, no cue, no file of the document left
    // (neither the PDF nor its temporary file), the page count with its caption of before.
    TestApp app;
    QVERIFY(startWith(app, Kind::Facture, pdfIndex()));
    writeDocument(app, Kind::Facture, 48);
    const qsizetype cues = app.seam().cues.size();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plein.pdf"));
    {
        const FileSizeLimit full(8192);
        QVERIFY(full.isActive());
        print(app, path);
    }
    QCOMPARE(errorBox(app), QStringLiteral("Impossible d'enregistrer le fichier \"%1\".").arg(path));
    QCOMPARE(app.seam().cues.size(), cues);
    QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(!app.entry().lblNbrPagesPrint->isHidden());
    QCOMPARE(app.entry().lblNbrPagesPrint->text(), QStringLiteral("Nombre de pages à imprimer"));
}

QTEST_MAIN(TestPrintWindow)
#include "tst_print_window.moc"
