// An invoice exact to the cent everywhere it goes: typed on the page and validated, printed to
// the built-in PDF entry, then saved into the journal and the archive. Its lines hold half
// quantities and cents that binary floating point gets wrong (1,5 × 33,35 is 50,025; cents above
// 262 144 €), and its deposit has cents of its own.

#include "testkit/entry_page_setup.h"
#include "testkit/kind_setup.h"
#include "testkit/pdf_text.h"
#include "testkit/test_app.h"

#include "controls/bouton.h"
#include "controls/events.h"
#include "controls/valid_edit.h"
#include "entry/entry_page.h"
#include "print/printer_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

} // namespace

class TestExactCents : public QObject
{
    Q_OBJECT
    TestEnvironment environment;
    QTemporaryDir m_output;

private slots:
    void pagePrintJournalAndArchiveAgree();
};

void TestExactCents::pagePrintJournalAndArchiveAgree()
{
    TestApp app;
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    replaceIn(ini, "PrinterIndexPDF=0", "PrinterIndexPDF=" + QByteArray::number(Printers::names().size() - 1));
    app.writeData(QStringLiteral("Data.ini"), ini);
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

QTEST_MAIN(TestExactCents)
#include "tst_exact_cents.moc"
