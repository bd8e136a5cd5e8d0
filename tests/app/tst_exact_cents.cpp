// An invoice exact to the cent everywhere it goes: typed on the page and validated, printed to
// the built-in PDF entry, then saved into the journal and the archive. Its lines hold half
// quantities and cents that binary floating point gets wrong (1,5 × 33,35 is 50,025; cents above
// 262 144 €), and its deposit has cents of its own.

#include "testkit/entry_page_setup.h"
#include "testkit/kind_setup.h"
#include "testkit/pdf_text.h"
#include "testkit/test_app.h"

#include "file_bytes.h"
#include "archive/archive_page.h"
#include "controls/bouton.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/nav_bar.h"
#include "controls/rb_button.h"
#include "core/records/archive_record.h"
#include "controls/valid_edit.h"
#include "entry/entry_page.h"
#include "journal/journal_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>

namespace {

// The texts of the page, with plain blanks where amounts group their digits with U+00A0.
QString plain(QString text)
{
    return text.replace(QChar(0x00A0), u' ');
}

QString shownText(TestApp &app, const QString &label)
{
    return plain(labelText(app, label));
}

// The lines typed: description, quantity, price as the keys give them.
struct TypedLine
{
    QString description;
    QString quantity;
    QString price;
};

const QList<TypedLine> Lines = {
    {QStringLiteral("Pose"), QStringLiteral("1,5"), QStringLiteral("33,35")},
    {QStringLiteral("Fournitures"), QStringLiteral(",5"), QStringLiteral("45,05")},
    {QStringLiteral("Charpente"), QStringLiteral("1"), QStringLiteral("262144,01")},
};

// An archived document of that kind (number 3 of November 2023) whose line 1, "Portail | chêne",
// holds 2 m at `price`, with `deposit` as the amount of an "Acompte", both texts as a hand-edited
// archive may hold them.
QByteArray archivedWithMoney(Kind kind, const QString &price, const QString &deposit)
{
    ArchiveRecord::Snapshot snapshot;
    snapshot.number = 3;
    snapshot.title = DocumentKinds::of(kind).title(QStringLiteral("2023-11-"), 3);
    snapshot.date = QStringLiteral("14 novembre 2023");
    snapshot.page.client = {"Atelier Bleu", "12 rue des Lilas", "69001 Lyon", "", "", ""};
    snapshot.page.lines[0] = {QStringLiteral("Portail"), QStringLiteral("chêne"), QStringLiteral("2"), QStringLiteral("m"), price};
    snapshot.page.depositAmount = deposit;
    snapshot.page.depositKind = QStringLiteral("Acompte");
    snapshot.page.depositSumCaption = QStringLiteral("Somme de l'acompte");
    return cp1252(ArchiveRecord::line(snapshot)) + "\r\n";
}

// Reloads the first document of the kind's archive list, as a click on it does.
void reloadFirst(TestApp &app, Kind kind)
{
    app.form()->showPage(Page::archive(kind));
    TListBox *list = app.archive(kind).listVisible;
    app.seam().answers = {Ui::Button::Yes};
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
}

// Validates the page and prints it to the built-in PDF entry, into `path`.
PdfText printed(TestApp &app, const QString &path)
{
    QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    app.seam().chosenSaveFiles = {path};
    QTest::mouseClick(app.entry().btnImprimer, Qt::LeftButton);
    return readPdfText(path);
}

// Every printed row ends as one of `rows` says; each row is found by its first word.
void verifyPrintedRows(const PdfText &pdf, const QStringList &rows)
{
    QVERIFY(pdf.read);
    for (const QString &ending : rows) {
        const QString row = pdf.rowOf(ending.section(u' ', 0, 0));
        QVERIFY2(row.endsWith(ending), qPrintable(row + QStringLiteral(" / ") + ending));
    }
}

bool noErrorBox(TestApp &app)
{
    return std::none_of(app.seam().messages.cbegin(), app.seam().messages.cend(),
                        [](const Ui::MessageBox &box) { return box.icon == Ui::Icon::Error; });
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestExactCents : public QObject
{
    Q_OBJECT
    TestEnvironment environment;
    QTemporaryDir m_output;

private slots:
    void pagePrintJournalAndArchiveAgree();
    void thirdDecimalTakesPartAtTheCentEverywhere_data();
    void thirdDecimalTakesPartAtTheCentEverywhere();
};

void TestExactCents::pagePrintJournalAndArchiveAgree()
{
    TestApp app;
    QVERIFY(startWith(app, "Factu"));
    writeUnsaved(app, Kind::Facture);

    for (int n = 1; n <= Lines.size(); ++n) {
        const TypedLine &typed = Lines[n - 1];
        Events::setText(line(n).edtDescripA, typed.description);
        if (typed.quantity != u"1")
            typeOver(line(n).edtQte, typed.quantity);
        typeOver(line(n).edtPrixUnit, typed.price);
        QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    }
    QTest::mouseDClick(app.control<QLabel>("lblIndicAcompte"), Qt::LeftButton);
    typeOver(app.entry().edtPanelSaisieSommeAcompte, QStringLiteral("100,01"));
    QTest::keyClick(app.entry().edtPanelSaisieSommeAcompte, Qt::Key_Return);
    QVERIFY2(app.seam().messages.isEmpty(), qPrintable(app.seam().captions().join(u", ")));

    // The page.
    QCOMPARE(shownText(app, "lblSomme1"), QStringLiteral("50,03"));
    QCOMPARE(shownText(app, "lblSomme2"), QStringLiteral("22,53"));
    QCOMPARE(shownText(app, "lblSomme3"), QStringLiteral("262 144,01"));
    QCOMPARE(line(3).edtPrixUnit->text(), QStringLiteral("262144,01"));
    QCOMPARE(shownText(app, "lblTotalHT"), QStringLiteral("262 216,57 €"));
    QCOMPARE(shownText(app, "lblAcompte"), QStringLiteral("100,01 €"));
    QCOMPARE(shownText(app, "lblNetAPayer"), QStringLiteral("262 116,56 €"));
    const QString words = QStringLiteral("Deux cent soixante deux mille cent seize euros et cinquante six centimes");
    QCOMPARE(labelText(app, "lblSomme"), words);

    // The print.
    const QString path = m_output.filePath(QStringLiteral("facture.pdf"));
    app.seam().chosenSaveFiles = {path};
    QTest::mouseClick(app.entry().btnImprimer, Qt::LeftButton);
    QVERIFY2(app.seam().messages.isEmpty(), qPrintable(app.seam().captions().join(u", ")));
    const PdfText pdf = readPdfText(path);
    QVERIFY(pdf.read);
    QCOMPARE(pdf.rowOf(QStringLiteral("Pose")), QStringLiteral("Pose 1,5 Unit 33,35 € 50,03 €"));
    QCOMPARE(pdf.rowOf(QStringLiteral("Fournitures")), QStringLiteral("Fournitures ,5 Unit 45,05 € 22,53 €"));
    QCOMPARE(pdf.rowOf(QStringLiteral("Charpente")), QStringLiteral("Charpente 1 Unit 262 144,01 € 262 144,01 €"));
    for (const auto &[first, ending] : {std::pair{QStringLiteral("TOTAL"), QStringLiteral("TOTAL HT 262 216,57 €")},
                                        std::pair{QStringLiteral("Acompte"), QStringLiteral("Acompte 100,01 €")},
                                        std::pair{QStringLiteral("NET"), QStringLiteral("NET À PAYER 262 116,56 €")},
                                        std::pair{QStringLiteral("aimable"), QStringLiteral(": ") + words}}) {
        const QString row = pdf.rowOf(first);
        QVERIFY2(row.endsWith(ending), qPrintable(row));
    }

    // The journal entry and the archive record, saved with the page as it stands.
    app.seam().answers = {Ui::Button::Yes};
    app.form()->btnToolBarEnregistrer->click();
    const QByteArray journal = app.readData(QStringLiteral("Journal.txt"));
    for (const QString &entryLine :
         {QStringLiteral("1,5 × 33,35 € = 50,03 €"), QStringLiteral(",5 × 45,05 € = 22,53 €"),
          QStringLiteral("1 × 262\u00A0144,01 € = 262\u00A0144,01 €"), QStringLiteral("TOTAL HT : 262\u00A0216,57 €"),
          QStringLiteral("Acompte : 100,01 €    "), QStringLiteral("NET À PAYER : 262\u00A0116,56 €")})
        QVERIFY2(journal.contains("\r\n" + cp1252(entryLine) + "\r\n"), qPrintable(entryLine));
    const QByteArray archive = app.readData(QStringLiteral("Factures.tbq"));
    for (const QString &fields : {QStringLiteral("|Pose| || |1,5| |Unit| |33,35|"), QStringLiteral("|Fournitures| || |,5| |Unit| |45,05|"),
                                  QStringLiteral("|Charpente| || |1| |Unit| |262144,01|"), QStringLiteral("|100,01|")})
        QVERIFY2(archive.contains(cp1252(fields)), qPrintable(fields));
}

void TestExactCents::thirdDecimalTakesPartAtTheCentEverywhere_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("price");     // as the archive holds it
    QTest::addColumn<QString>("deposit");   // as the archive holds it
    QTest::addColumn<QStringList>("page");  // price, deposit, line amount, TOTAL HT, deposit, NET, as shown
    QTest::addColumn<QStringList>("print");    // printed rows, by their endings
    QTest::addColumn<QStringList>("journal");  // lines of the journal entry
    QTest::addColumn<QStringList>("archive");  // fields of the saved record

    // A credit note, which its reload validates once.
    QTest::newRow("price 2,675")
        << Kind::FactureAv << "2,675" << "0,00"
        << QStringList{"2,68", "0,00", "5,36", "5,36 €", "0,00 €", "5,36 €"}
        << QStringList{"Portail 2 m 2,68 € 5,36 €", "TOTAL HT 5,36 €", "NET À DÉDUIRE 5,36 €"}
        << QStringList{"2 × 2,68 € = 5,36 €", "TOTAL HT : 5,36 €", "NET À DÉDUIRE : 5,36 €"}
        << QStringList{"|Portail| |chêne| |2| |m| |2,68|"};
    QTest::newRow("deposit 33,335")
        << Kind::Facture << "50" << "33,335"
        << QStringList{"50,00", "33,34", "100,00", "100,00 €", "33,34 €", "66,66 €"}
        << QStringList{"Portail 2 m 50,00 € 100,00 €", "TOTAL HT 100,00 €", "Acompte 33,34 €", "NET À PAYER 66,66 €",
                       "règlement : Soixante six euros et soixante six centimes"}
        << QStringList{"2 × 50,00 € = 100,00 €", "TOTAL HT : 100,00 €", "Acompte : 33,34 €    ", "NET À PAYER : 66,66 €"}
        << QStringList{"|Portail| |chêne| |2| |m| |50,00|", "|33,34| || |Acompte|"};
    QTest::newRow("deposit 99,995")
        << Kind::Facture << "50" << "99,995"
        << QStringList{"50,00", "100,00", "100,00", "100,00 €", "100,00 €", "0,00 €"}
        << QStringList{"Portail 2 m 50,00 € 100,00 €", "TOTAL HT 100,00 €", "Acompte 100,00 €", "NET À PAYER 0,00 €",
                       "règlement : Zéro euro"}
        << QStringList{"2 × 50,00 € = 100,00 €", "TOTAL HT : 100,00 €", "Acompte : 100,00 €    ", "NET À PAYER : 0,00 €"}
        << QStringList{"|Portail| |chêne| |2| |m| |50,00|", "|100,00| || |Acompte|"};
}

// A price or a deposit that still has a third decimal (a hand-edited archive; the keys refuse it)
// takes part at the cent, as the page shows it: the reloaded page, its print, the journal entry,
// the saved record, the CSV export and the print of the copy of origin give the same figures.
void TestExactCents::thirdDecimalTakesPartAtTheCentEverywhere()
{
    QFETCH(Kind, kind);
    QFETCH(QString, price);
    QFETCH(QString, deposit);
    QFETCH(QStringList, page);
    QFETCH(QStringList, print);
    QFETCH(QStringList, journal);
    QFETCH(QStringList, archive);

    TestApp app;
    const QString file = DocumentKinds::of(kind).archiveFile;
    app.writeData(file, archivedWithMoney(kind, price, deposit));
    QVERIFY(startWith(app, "Factu"));

    // The page, as the reload leaves it.
    reloadFirst(app, kind);
    QVERIFY(app.entry().lblRefClient->text().startsWith(QStringLiteral("ARCHIVE ")));
    const QStringList shown = {line(1).edtPrixUnit->text(), app.entry().edtPanelSaisieSommeAcompte->text(),
                               shownText(app, "lblSomme1"), shownText(app, "lblTotalHT"),
                               shownText(app, "lblAcompte"), shownText(app, "lblNetAPayer")};
    QCOMPARE(shown, page);

    // Its print, then the saved journal entry and record, then the CSV export.
    verifyPrintedRows(printed(app, m_output.filePath(QStringLiteral("page.pdf"))), print);
    QTest::keyClicks(app.entry().edtDivers2, QStringLiteral("REF 12"));
    app.seam().answers = {Ui::Button::Yes};
    app.form()->btnToolBarEnregistrer->click();
    const QByteArray entry = app.readData(QStringLiteral("Journal.txt"));
    for (const QString &entryLine : journal)
        QVERIFY2(entry.contains("\r\n" + cp1252(entryLine) + "\r\n"), qPrintable(entryLine));
    const QByteArray saved = app.readData(file).split('\n').at(1);
    QVERIFY(saved.contains(cp1252(QStringLiteral("REF 12"))));
    for (const QString &fields : archive)
        QVERIFY2(saved.contains(cp1252(fields)), qPrintable(fields));
    const QString csvPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/Journal.csv";
    QFile::remove(csvPath);  // the export of an earlier row
    app.form()->showPage(Page::Journal);
    QTest::mouseClick(app.form()->journal->btnExporteFileCsv, Qt::LeftButton);
    const QByteArray csv = readAll(csvPath);
    for (QString entryLine : journal)
        QVERIFY2(csv.contains(cp1252(u'"' + entryLine.remove(QChar(0x20AC)) + u'"')), qPrintable(entryLine));

    // The copy of origin of the archived document prints the same figures.
    reloadFirst(app, kind);
    app.seam().answers = {Ui::Button::Ok};
    QTest::mouseClick(app.entry().pnlNav->findChild<QWidget *>(QStringLiteral("btnSaisieCopieDorigine")), Qt::LeftButton);
    QVERIFY(app.entry().inCopyOfOriginMode());
    const PdfText copy = printed(app, m_output.filePath(QStringLiteral("copie.pdf")));
    QVERIFY(copy.title.endsWith(QStringLiteral("2023-11-3")));
    verifyPrintedRows(copy, print);
    QVERIFY2(noErrorBox(app), qPrintable(app.seam().captions().join(u", ")));
}

QTEST_MAIN(TestExactCents)
#include "tst_exact_cents.moc"
