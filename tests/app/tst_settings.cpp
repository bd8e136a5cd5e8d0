// The settings file: read into the controls at the start, written back at the close.

#include "testkit/test_app.h"

#include "archive/archive_page.h"
#include "controls/gradient_menu_bar.h"
#include "controls/up_down.h"
#include "core/document/document_kind.h"
#include "core/text/write_steps.h"
#include "file_size_limit.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cerrno>

namespace {

QByteArray fixture(const QString &name)
{
    // TAMBOURELLE_FIXTURES is a string macro naming the fixtures root. Files for these tests sit
    // in its app subfolder.
    QFile file(QStringLiteral(TAMBOURELLE_FIXTURES "/app/") + name);
    // qFatal stops the whole run, since a test without its fixture would check nothing.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

QString yearMonth()
{
    // The "yyyy-MM-" prefix every document title carries before its counter, taken from today's
    // date.
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-"));
}

// The one line of a key in Data.ini bytes, without its line end.
QByteArray lineOf(const QByteArray &ini, const QByteArray &key)
{
    // The split is on '\n' only, so a CRLF line keeps its '\r' until it is chopped below.
    for (const QByteArray &line : ini.split('\n'))
        if (line.startsWith(key + '='))
            return line.chopped(line.endsWith('\r') ? 1 : 0);
    // An empty array when no line carries the key. It differs from any expected "key=value".
    return {};
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void everyKeyReachesItsControlAndComesBack();
    void missingKeysGiveDefaultsAndAreAddedAtClose();
    void kindCodes_data();
    void kindCodes();
    void separatorAndJournalOption_data();
    void separatorAndJournalOption();
    void countersAreKeptInRange_data();
    void countersAreKeptInRange();
    void footerLineLosesItsLeadingBlanks();
    void emptyPrinterIndexLeavesTheFileUnchanged();
    void crashCheck_data();
    void crashCheck();
    void colourTextThatDoesNotConvertStopsOnlyTheColours();
    void missingSettingsFileIsReportedThreeTimesAndNeverCreated();
    void emptySettingsFileGetsEveryKeyAtClose();
    void printButtonTakesThePictureOfTheTarget();
    void logoIsLoadedWhenItsFileIsAPicture_data();
    void logoIsLoadedWhenItsFileIsAPicture();
    void untidyFileIsReadAsWindowsDoesAndKeptAsItWas();
    void closeEditsTheFileAsItStandsAtTheClose();
    void failedWriteAtTheCloseIsReportedAndLosesNothing_data();
    void failedWriteAtTheCloseIsReportedAndLosesNothing();
    void unreadableSettingsFileIsNeverWrittenOver();
};

void TestSettings::everyKeyReachesItsControlAndComesBack()
{
    TestApp app;
    const QByteArray original = fixture(QStringLiteral("full_Data.ini"));
    // The full fixture sets every key, so each value read can be told apart from the control's
    // design value.
    app.writeData(QStringLiteral("Data.ini"), original);
    QVERIFY(app.start());
    QVERIFY(app.seam().messages.isEmpty());

    // Orders 1 to 6: the text settings.
    const std::pair<const char *, const char *> kinds[] = {
        {"Devis", "Devis"}, {"Facture", "Fact"}, {"FactureAc", "Ac"}, {"FactureAv", "Av"}};
    for (const auto &[suffix, tag] : kinds) {
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(app.control<QLineEdit>(QStringLiteral("edt%1Ligne%2CenterSousSeL").arg(suffix).arg(i))->text(),
                     QStringLiteral("%1 sous somme %2").arg(tag).arg(i));
        // The footer texts carry é and €, which checks that the read keeps characters beyond
        // ASCII.
        for (int i = 4; i <= 8; ++i)
            QCOMPARE(app.control<QLineEdit>(QStringLiteral("edt%1Ligne%2CenterFooter").arg(suffix).arg(i))->text(),
                     QStringLiteral("%1 pied %2 – é€").arg(tag).arg(i));
    }
    for (int i = 1; i <= 14; ++i)
        QCOMPARE(app.control<QLineEdit>(QStringLiteral("edtEntreprise%1").arg(i))->text(),
                 QStringLiteral("Ligne d'en-tête %1").arg(i));
    QCOMPARE(app.control<QLineEdit>("edtLieu")->text(), QStringLiteral("Besançon"));
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(app.control<QLineEdit>(QStringLiteral("edtAdresseClient%1").arg(i))->text(),
                 QStringLiteral("Adresse client %1").arg(i));
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(app.control<QLineEdit>(QStringLiteral("edtSup%1").arg(i))->text(), QStringLiteral("Complément %1").arg(i));

    // Orders 7 to 14.
    QCOMPARE(app.control<QLabel>("lblPrinteusePapier")->text(), QStringLiteral("2"));
    QCOMPARE(app.control<QLabel>("lblPrinteusePDF")->text(), QStringLiteral("3"));
    QVERIFY(app.control<QRadioButton>("rbPrintPapier")->isChecked());
    QVERIFY(!app.control<QRadioButton>("rbPrintPDF")->isChecked());
    // The logo path is read as text even though no file stands there.
    QCOMPARE(app.control<QLabel>("sPathLogo")->text(), QStringLiteral("/nulle/part/logo.bmp"));
    QCOMPARE(app.control<TUpDown>("UpDownDevis")->position(), 17);
    QCOMPARE(app.control<TUpDown>("UpDownFacture")->position(), 42);
    // The invoice counter fills all three invoice number edits.
    QCOMPARE(app.control<QLineEdit>("edtNumFacture")->text(), QStringLiteral("42"));
    QCOMPARE(app.control<QLineEdit>("edtNumFactureAc")->text(), QStringLiteral("42"));
    QCOMPARE(app.control<QLineEdit>("edtNumFactureAv")->text(), QStringLiteral("42"));
    QCOMPARE(app.control<QLabel>("lblColorPageDevis")->text(), QStringLiteral("$00E2F4E2"));
    QCOMPARE(app.control<QLabel>("lblColorFontDevis")->text(), QStringLiteral("clNavy"));
    QCOMPARE(app.control<QLabel>("lblColorPageFactureAc")->text(), QStringLiteral("clCream"));
    QCOMPARE(app.control<QLabel>("lblColorFontFactureAv")->text(), QStringLiteral("clMaroon"));
    // A title joins the kind's caption, the year-month prefix and its counter: 17 for the quote,
    // and 42 for each of the three invoices.
    QCOMPARE(app.document().titre(Kind::Devis), QStringLiteral("DEVIS N° ") + yearMonth() + QStringLiteral("17"));
    QCOMPARE(app.document().titre(Kind::Facture), QStringLiteral("FACTURE N° ") + yearMonth() + QStringLiteral("42"));
    QCOMPARE(app.document().titre(Kind::FactureAc), QStringLiteral("FACTURE D'ACOMPTE N° ") + yearMonth() + QStringLiteral("42"));
    QCOMPARE(app.document().titre(Kind::FactureAv), QStringLiteral("FACTURE D'AVOIR N° ") + yearMonth() + QStringLiteral("42"));
    // The stored code FactAc checks rbFactureAc alone and names the current kind.
    QCOMPARE(app.control<QLabel>("lblCheckedDocu")->text(), QStringLiteral("FactAc"));
    QVERIFY(app.control<QRadioButton>("rbFactureAc")->isChecked());
    for (const char *other : {"rbDevis", "rbFacture", "rbFactureAv"})
        QVERIFY2(!app.control<QRadioButton>(other)->isChecked(), other);
    QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), app.document().titre(Kind::FactureAc));
    QCOMPARE(app.control<QLabel>("lblDocEnCours")->text(), QStringLiteral("Facture d'acompte"));
    // The body, document title and menu bar are checked as colours, while the colour labels above
    // keep the stored texts as written.
    QCOMPARE(app.control<QWidget>("pnlCorpsDePage")->palette().color(QPalette::Window), QColor(0xFF, 0xFB, 0xF0));
    QCOMPARE(app.control<QLabel>("lblNomDocu")->palette().color(QPalette::WindowText), QColor(0x80, 0x48, 0x10));
    QCOMPARE(app.form()->findChild<TGradientMenuBar *>("MainMenu")->endColour(), QColor(0xFF, 0xFB, 0xF0));
    // Both totals lines are hidden for a deposit invoice.
    QVERIFY(!app.control<QLabel>("lblAcompte")->isVisibleTo(app.form()));
    QVERIFY(!app.control<QLabel>("lblNetAPayer")->isVisibleTo(app.form()));
    // The file holds 5 in SAVAUTO. The start shows 6, and 6 is what the close writes back.
    QCOMPARE(app.control<TUpDown>("UpDownCptSav")->position(), 6);
    QVERIFY(app.control<QRadioButton>("rbSav2")->isChecked());
    QVERIFY(app.control<QRadioButton>("rbVirg")->isChecked());
    QVERIFY(!app.control<QCheckBox>("cbLinesDescriptif")->isChecked());
    // The start ends on the entry page.
    QCOMPARE(app.control<QTabWidget>("PageCrtl")->currentWidget()->objectName(), QStringLiteral("TabSheetPageSaisie"));

    // Controls changed during the run reach the file; every other line stays as it was.
    app.control<QLineEdit>("edtEntreprise3")->setText(QStringLiteral("Nouvelle ligne œ"));
    app.control<TUpDown>("UpDownDevis")->setValue(18);
    app.control<QCheckBox>("cbLinesDescriptif")->setChecked(true);
    app.closeWithEscape();

    // The expected file is the original with four replacements. cp1252 gives the bytes in which
    // the file holds text beyond ASCII.
    QByteArray expected = original;
    replaceIn(expected, cp1252(QStringLiteral("Entreprise3=Ligne d'en-tête 3\r\n")), cp1252(QStringLiteral("Entreprise3=Nouvelle ligne œ\r\n")));
    // The quote counter, changed by hand to 18.
    replaceIn(expected, "Num=17\r\n", "Num=18\r\n");
    replaceIn(expected, "EnregDescript=0\r\n", "EnregDescript=1\r\n");
    // The SAVAUTO counter, raised by the start from 5 to 6.
    replaceIn(expected, "Num=5\r\nChecked=0\r\n", "Num=6\r\nChecked=0\r\n");
    // A byte comparison, so order, line ends and every untouched line must all match.
    QCOMPARE(app.readData(QStringLiteral("Data.ini")), expected);
}

void TestSettings::missingKeysGiveDefaultsAndAreAddedAtClose()
{
    TestApp app;
    // A file with one section and an empty kind code; every other key is missing.
    app.writeData(QStringLiteral("Data.ini"), "[DOCUMENT]\r\nChoixDocument=\r\n");
    QVERIFY(app.start());
    QVERIFY(app.seam().messages.isEmpty());

    // With keys missing, texts read empty, printer indexes read "0" and counters read 1. Printing
    // goes to PDF, SAVAUTO uses slot 1, the separator is the semicolon, and descriptions are on.
    QCOMPARE(app.control<QLineEdit>("edtEntreprise1")->text(), QString());
    QCOMPARE(app.control<QLabel>("lblPrinteusePapier")->text(), QStringLiteral("0"));
    QCOMPARE(app.control<QLabel>("lblPrinteusePDF")->text(), QStringLiteral("0"));
    QVERIFY(app.control<QRadioButton>("rbPrintPDF")->isChecked());
    QCOMPARE(app.control<QLabel>("sPathLogo")->text(), QString());
    QCOMPARE(app.control<TUpDown>("UpDownDevis")->position(), 1);
    QCOMPARE(app.control<TUpDown>("UpDownFacture")->position(), 1);
    QCOMPARE(app.control<QLabel>("lblColorPageDevis")->text(), QString());
    // An empty kind code selects no kind.
    QCOMPARE(app.control<QLabel>("lblCheckedDocu")->text(), QString());
    for (const char *radio : {"rbDevis", "rbFacture", "rbFactureAc", "rbFactureAv"})
        QVERIFY2(!app.control<QRadioButton>(radio)->isChecked(), radio);
    // With no kind, the title keeps its placeholder text.
    QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), QStringLiteral("Nom et numéro de document"));
    QCOMPARE(app.control<TUpDown>("UpDownCptSav")->position(), 1);
    QVERIFY(app.control<QRadioButton>("rbSav1")->isChecked());
    QVERIFY(app.control<QRadioButton>("rbPVir")->isChecked());
    QVERIFY(app.control<QCheckBox>("cbLinesDescriptif")->isChecked());
    app.closeWithEscape();

    // The keys come back in the order of the close, each after the last key of its section.
    const QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    // The section already present stays first, and the missing sections follow it.
    QVERIFY(ini.startsWith("[DOCUMENT]\r\nChoixDocument=\r\n[DEVIS]\r\nSSL_Ligne1=\r\n"));
    QVERIFY(ini.contains("PDP_Ligne8=\r\nNum=1\r\nColorPage=\r\nColorFont=\r\n[FACTURE]\r\n"));
    QVERIFY(ini.contains("[FACTURE]\r\nSSL_Ligne1=\r\n"));
    // In FACTURE, the journal option comes before the counter.
    QVERIFY(ini.contains("PDP_Ligne8=\r\nEnregDescript=1\r\nNum=1\r\nColorPage=\r\nColorFont=\r\n[FACTURE ACOMPTE]"));
    QVERIFY(ini.contains("[PRINT]\r\nPrinterIndexPapier=0\r\nPrinterIndexPDF=0\r\nChoixModePrint=0\r\n"));
    QVERIFY(ini.endsWith("[SAVAUTO]\r\nNum=1\r\nChecked=1\r\n[PATH LOGO]\r\nPathLogo=\r\n"));
    // The separator key is never added at the close.
    QVERIFY(!ini.contains("ChoixCSV"));
    const QList<QByteArray> sections = {"[DOCUMENT]", "[DEVIS]", "[FACTURE]", "[FACTURE ACOMPTE]", "[FACTURE AVOIR]",
                                        "[ENTREPRISE]", "[CLIENT ADRESSE]", "[PRINT]", "[SAVAUTO]", "[PATH LOGO]"};
    // Each section must be found after the previous one. Starting from -1 also fails a missing
    // section, because indexOf then gives -1, which is not greater.
    qsizetype at = -1;
    for (const QByteArray &section : sections) {
        const qsizetype next = ini.indexOf(section + "\r\n");
        QVERIFY2(next > at, section.constData());
        at = next;
    }
}

void TestSettings::kindCodes_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("titlePrefix");
    // Each row maps a stored code to the radio checked, the kind name shown, the code written at
    // the close and the title prefix. "Facture" is read as the invoice and written back as
    // "Factu". "devis" in lower case selects nothing and is written back unchanged.
    QTest::newRow("quote") << QByteArray("Devis") << "rbDevis" << "Devis" << QByteArray("Devis") << "DEVIS N° ";
    QTest::newRow("invoice") << QByteArray("Factu") << "rbFacture" << "Facture" << QByteArray("Factu") << "FACTURE N° ";
    QTest::newRow("deposit invoice") << QByteArray("FactAc") << "rbFactureAc" << "Facture d'acompte" << QByteArray("FactAc")
                                     << "FACTURE D'ACOMPTE N° ";
    QTest::newRow("credit note") << QByteArray("FactAv") << "rbFactureAv" << "Facture d'avoir" << QByteArray("FactAv")
                                 << "FACTURE D'AVOIR N° ";
    QTest::newRow("long invoice name") << QByteArray("Facture") << "rbFacture" << "Facture" << QByteArray("Factu")
                                       << "FACTURE N° ";
    QTest::newRow("other case") << QByteArray("devis") << "" << "Document en cours" << QByteArray("devis") << "";
}

void TestSettings::kindCodes()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, radio);
    QFETCH(QString, name);
    QFETCH(QByteArray, written);
    QFETCH(QString, titlePrefix);
    TestApp app;
    // The data file the environment provides holds ChoixDocument=Factu, which the row's code
    // replaces.
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    replaceIn(ini, "ChoixDocument=Factu", "ChoixDocument=" + code);
    app.writeData(QStringLiteral("Data.ini"), ini);
    QVERIFY(app.start());

    // Exactly the row's radio is checked, or none at all when the row names none.
    for (const char *r : {"rbDevis", "rbFacture", "rbFactureAc", "rbFactureAv"})
        QCOMPARE(app.control<QRadioButton>(r)->isChecked(), radio == QLatin1String(r));
    QCOMPARE(app.control<QLabel>("lblDocEnCours")->text(), name);
    if (!radio.isEmpty()) {
        // fromCode is dereferenced only on rows that select a kind, and it is given the code as
        // written back.
        const Kind kind = *DocumentKinds::fromCode(QString::fromLatin1(written));
        QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), app.document().titre(kind));
        // With the provided data file, the counter in the title is 1 for every kind.
        QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), titlePrefix + yearMonth() + QStringLiteral("1"));
        // The totals lines of the kind.
        QCOMPARE(app.control<QLabel>("lblAcompte")->isVisibleTo(app.form()), kind == Kind::Facture);
        QCOMPARE(app.control<QLabel>("lblNetAPayer")->isVisibleTo(app.form()),
                 kind == Kind::Facture || kind == Kind::FactureAv);
    } else {
        QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), QStringLiteral("Nom et numéro de document"));
    }
    app.closeWithEscape();
    // The close writes the code in its written form, as read back through lineOf.
    QCOMPARE(lineOf(app.readData(QStringLiteral("Data.ini")), "ChoixDocument"), "ChoixDocument=" + written);
}

void TestSettings::separatorAndJournalOption_data()
{
    QTest::addColumn<QByteArray>("choixCsv");
    QTest::addColumn<QByteArray>("enregDescript");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("descriptions");
    // For ChoixCSV, 1 gives tab, 2 gives comma, and "$1" is read as hexadecimal 1, so tab too. 7
    // or a text leaves the semicolon. For EnregDescript, 0 and "0x0" read false, while 1, 2 and
    // "oui" read true.
    QTest::newRow("tab, off") << QByteArray("1") << QByteArray("0") << "rbTabu" << false;
    QTest::newRow("comma, 2 is true") << QByteArray("2") << QByteArray("2") << "rbVirg" << true;
    QTest::newRow("7 keeps the semicolon") << QByteArray("7") << QByteArray("1") << "rbPVir" << true;
    QTest::newRow("text keeps the semicolon, reads true") << QByteArray("x") << QByteArray("oui") << "rbPVir" << true;
    QTest::newRow("hexadecimal") << QByteArray("$1") << QByteArray("0x0") << "rbTabu" << false;
}

void TestSettings::separatorAndJournalOption()
{
    QFETCH(QByteArray, choixCsv);
    QFETCH(QByteArray, enregDescript);
    QFETCH(QString, separator);
    QFETCH(bool, descriptions);
    TestApp app;
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    replaceIn(ini, "ChoixCSV=0", "ChoixCSV=" + choixCsv);
    replaceIn(ini, "EnregDescript=1", "EnregDescript=" + enregDescript);
    app.writeData(QStringLiteral("Data.ini"), ini);
    QVERIFY(app.start());
    QVERIFY(app.control<QRadioButton>(separator)->isChecked());
    QCOMPARE(app.control<QCheckBox>("cbLinesDescriptif")->isChecked(), descriptions);
    app.closeWithEscape();
    // The separator is never written at the close; the journal option is.
    const QByteArray after = app.readData(QStringLiteral("Data.ini"));
    // The separator line comes back exactly as stored, "x" and "$1" included.
    QCOMPARE(lineOf(after, "ChoixCSV"), "ChoixCSV=" + choixCsv);
    // The journal option is written as 0 or 1, whatever form it was read in.
    QCOMPARE(lineOf(after, "EnregDescript"), descriptions ? QByteArray("EnregDescript=1") : QByteArray("EnregDescript=0"));
}

void TestSettings::countersAreKeptInRange_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("position");
    // The invoice counter is held between 1 and 32500. 0, -4 and "douze" give 1, and 40000 gives
    // 32500. "$10" is read as hexadecimal 16, and " \"27\" " loses its blanks and quotes to give
    // 27.
    QTest::newRow("zero") << QByteArray("0") << 1;
    QTest::newRow("negative") << QByteArray("-4") << 1;
    QTest::newRow("above the range") << QByteArray("40000") << 32500;
    QTest::newRow("last") << QByteArray("32500") << 32500;
    QTest::newRow("not a number") << QByteArray("douze") << 1;
    QTest::newRow("hexadecimal") << QByteArray("$10") << 16;
    QTest::newRow("quoted with blanks") << QByteArray(" \"27\" ") << 27;
}

void TestSettings::countersAreKeptInRange()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, position);
    TestApp app;
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    replaceIn(ini, "[FACTURE]\r\n", "[FACTURE]\r\nNum=" + stored + "\r\n");  // the first of two keys is read
    app.writeData(QStringLiteral("Data.ini"), ini);
    QVERIFY(app.start());
    QCOMPARE(app.control<TUpDown>("UpDownFacture")->position(), position);
    // The credit-note number edit and its title follow the invoice counter.
    QCOMPARE(app.control<QLineEdit>("edtNumFactureAv")->text(), QString::number(position));
    QCOMPARE(app.document().titre(Kind::FactureAv), QStringLiteral("FACTURE D'AVOIR N° ") + yearMonth() + QString::number(position));
    app.closeWithEscape();
    const QByteArray after = app.readData(QStringLiteral("Data.ini"));
    // The close rewrites that first Num line in place, directly after the section header.
    QVERIFY(after.contains("[FACTURE]\r\nNum=" + QByteArray::number(position) + "\r\nSSL_Ligne1="));
}

void TestSettings::footerLineLosesItsLeadingBlanks()
{
    TestApp app;
    QVERIFY(app.start());
    // The text has three blanks before it and two after.
    app.control<QLineEdit>("edtFactureLigne4CenterFooter")->setText(QStringLiteral("   Merci de votre confiance  "));
    app.closeWithEscape();
    // Written with its blanks, in its section.
    const QByteArray written = app.readData(QStringLiteral("Data.ini"));
    const qsizetype line = written.indexOf("PDP_Ligne4=   Merci de votre confiance  \r\n");
    QVERIFY(line > 0);
    // The nearest '[' before the line is the FACTURE header, so the line lies in that section.
    QCOMPARE(written.lastIndexOf('[', line), written.indexOf("[FACTURE]\r\n"));

    // A second start on the same folder reads the file just written.
    QVERIFY(app.start());
    // The text is read back without the blanks at either end.
    QCOMPARE(app.control<QLineEdit>("edtFactureLigne4CenterFooter")->text(), QStringLiteral("Merci de votre confiance"));
}

void TestSettings::emptyPrinterIndexLeavesTheFileUnchanged()
{
    TestApp app;
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    // The provided file leaves both printer indexes empty. Giving them 4 and 5 lets a change show.
    replaceIn(ini, "PrinterIndexPapier=\r\n", "PrinterIndexPapier=4\r\n");
    replaceIn(ini, "PrinterIndexPDF=\r\n", "PrinterIndexPDF=5\r\n");
    app.writeData(QStringLiteral("Data.ini"), ini);
    QVERIFY(app.start());
    // At the close, the Papier label is empty and the PDF label holds "1".
    app.control<QLabel>("lblPrinteusePapier")->setText(QString());
    app.control<QLabel>("lblPrinteusePDF")->setText(QStringLiteral("1"));
    app.closeWithEscape();
    const QByteArray after = app.readData(QStringLiteral("Data.ini"));
    // The empty label writes nothing, so the line keeps 4, while the PDF line takes 1.
    QCOMPARE(lineOf(after, "PrinterIndexPapier"), QByteArray("PrinterIndexPapier=4"));
    QCOMPARE(lineOf(after, "PrinterIndexPDF"), QByteArray("PrinterIndexPDF=1"));
}

void TestSettings::crashCheck_data()
{
    QTest::addColumn<QByteArray>("devisPage");
    QTest::addColumn<bool>("warned");
    // The warning comes only when all four page colours hold $00000000, the design text of these
    // labels. White in the quote is enough to keep it silent.
    QTest::newRow("four design colours") << QByteArray("$00000000") << true;
    QTest::newRow("three design colours and white") << QByteArray("clWhite") << false;
}

void TestSettings::crashCheck()
{
    QFETCH(QByteArray, devisPage);
    QFETCH(bool, warned);
    TestApp app;
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    // The page colours of the three invoice kinds in the provided file become $00000000.
    for (const QByteArray &page : {QByteArray("$00FAECE0"), QByteArray("$00DCF6FC"), QByteArray("$00EEE6FA")})
        replaceIn(ini, "ColorPage=" + page, "ColorPage=$00000000");
    // Only the quote's page colour varies between the rows.
    replaceIn(ini, "ColorPage=$00E2F4E2", "ColorPage=" + devisPage);
    app.writeData(QStringLiteral("Data.ini"), ini);
    QVERIFY(app.start());
    if (!warned) {
        QVERIFY(app.seam().messages.isEmpty());
        return;
    }
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Gestion de crash"));
    QCOMPARE(box.icon, Ui::Icon::Warning);
    QCOMPARE(box.buttons, Ui::Buttons(Ui::Button::Ok));
    // The message names the program folder with a trailing slash, followed by Syst/Data/.
    const QString folder = QDir(app.programFolder()).absolutePath() + u'/';
    QCOMPARE(box.text,
             QStringLiteral("UN CRASH VIENT D'ÊTRE DÉTECTÉ SUR Tambourelle\r\n\r\nS'agit du fichier mémorisant vos "
                            "paramètres généraux nommé \"Data.ini\" venant de perdre ses précieuses données. \r\n\r\n"
                            "Rassurez-vous : ce programme possède une solide double sauvegarde alternative sur deux "
                            "fichiers.\r\n\r\nCette sauvegarde conserve au moins 60 copies de ce précieux fichier de "
                            "paramètres \"Data.ini\". \r\n\r\nVoici le chemin de ces deux fichiers de sauvegarde "
                            "\"SaveParam1.tbq\" et \"SaveParam2.tbq\" : ")
                 + folder
                 + QStringLiteral("Syst/Data/...\r\n\r\nFaut impérativement les ouvrir avec le Bloc-notes de Windows "
                                  "ou un autre programme en simple texte NON formaté.\r\nChoisissez la copie valide la "
                                  "plus récente, qui devra remplacer tout le contenu du fichier \"Data.ini\".\r\n\r\n"
                                  "1. Opération à effectuer Tambourelle NON lancé.\r\n2. Prenez soin de ne pas altérer "
                                  "les 2 fichiers de sauvegarde."));
    // The start goes on with the values read.
    QVERIFY(!app.readData(QStringLiteral("SaveParam1.tbq")).isEmpty());
}

void TestSettings::colourTextThatDoesNotConvertStopsOnlyTheColours()
{
    TestApp app;
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    // A font colour text that the read reports as not an integer.
    replaceIn(ini, "ColorFont=$00803010", "ColorFont=rouge");
    app.writeData(QStringLiteral("Data.ini"), ini);
    QVERIFY(app.start());

    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle"));
    QCOMPARE(box.icon, Ui::Icon::Error);
    // The box quotes the text that failed.
    QCOMPARE(box.text, QStringLiteral("'rouge' n'est pas une valeur entière correcte."));
    // The rest of the start ran: kind name, settings after the kind, backup, entry page.
    QCOMPARE(app.control<QLabel>("lblDocEnCours")->text(), QStringLiteral("Facture"));
    QCOMPARE(app.control<TUpDown>("UpDownCptSav")->position(), 1);
    // The backup holds the file as it was read, the bad colour line included.
    QVERIFY(app.readData(QStringLiteral("SaveParam1.tbq")).contains("ColorFont=rouge\r\n"));
    QCOMPARE(app.control<QTabWidget>("PageCrtl")->currentWidget()->objectName(), QStringLiteral("TabSheetPageSaisie"));
    app.control<QLineEdit>("edtEntreprise1")->setText(QStringLiteral("SARL Dupont"));
    app.closeWithEscape();
    const QByteArray after = app.readData(QStringLiteral("Data.ini"));
    // Settings still reach the file at the close.
    QCOMPARE(lineOf(after, "Entreprise1"), QByteArray("Entreprise1=SARL Dupont"));
    // The colour line that did not convert is kept as it was.
    QVERIFY(after.contains("ColorFont=rouge\r\n"));
    QVERIFY(after.contains("[SAVAUTO]\r\nNum=1\r\n"));
}

void TestSettings::missingSettingsFileIsReportedThreeTimesAndNeverCreated()
{
    TestApp app;
    app.removeData(QStringLiteral("Data.ini"));
    QVERIFY(app.start());
    const QString path = app.dataPath(QStringLiteral("Data.ini"));

    // The controls keep their design values.
    QCOMPARE(app.control<QLabel>("lblPrinteusePapier")->text(), QStringLiteral("0"));
    QCOMPARE(app.control<QLabel>("sPathLogo")->text(), QStringLiteral("Path du logo"));
    QVERIFY(app.control<QRadioButton>("rbPrintPDF")->isChecked());
    QCOMPARE(app.control<TUpDown>("UpDownDevis")->position(), 1);
    QCOMPARE(app.control<QLabel>("lblColorPageFactureAv")->text(), QStringLiteral("$00000000"));
    // The label keeps its design code "Factu", yet no radio is checked from it and the title keeps
    // its placeholder.
    QCOMPARE(app.control<QLabel>("lblCheckedDocu")->text(), QStringLiteral("Factu"));
    QVERIFY(!app.control<QRadioButton>("rbFacture")->isChecked());
    QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), QStringLiteral("Nom et numéro de document"));
    // The SAVAUTO counter stays at 0, not raised.
    QCOMPARE(app.control<TUpDown>("UpDownCptSav")->position(), 0);
    QVERIFY(app.control<QRadioButton>("rbSav1")->isChecked());
    QVERIFY(app.control<QRadioButton>("rbPVir")->isChecked());
    QVERIFY(app.control<QCheckBox>("cbLinesDescriptif")->isChecked());
    QCOMPARE(app.control<QTabWidget>("PageCrtl")->currentWidget()->objectName(), QStringLiteral("TabSheetPageSaisie"));
    app.closeWithEscape();

    const auto &boxes = app.seam().messages;
    // Three boxes, in the order recorded: the read, the file being required, then the write at the
    // close.
    QCOMPARE(boxes.size(), 3);
    for (const Ui::MessageBox &box : boxes) {
        QCOMPARE(box.caption, QStringLiteral("Tambourelle - Fichier introuvable"));
        QCOMPARE(box.icon, Ui::Icon::Warning);
        QCOMPARE(box.buttons, Ui::Buttons(Ui::Button::Ok));
    }
    QCOMPARE(boxes[0].text, QStringLiteral("Fichier Data.ini absent en \"INI_Read_Show/LECTURE\".\r\n\r\nVeuillez vérifier en :\r\n") + path);
    QCOMPARE(boxes[1].text, QStringLiteral("Le fichier \"Data.ini\" indispensable au programme est absent.\r\n\r\nVeuillez vérifier en :\r\n") + path);
    QCOMPARE(boxes[2].text, QStringLiteral("Fichier Data.ini absent en \"INI_Write_Close/ECRITURE\".\r\n\r\nVeuillez vérifier en :\r\n") + path);
    // The close creates no file, and no backup is written either.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(app.readData(QStringLiteral("SaveParam1.tbq")), QByteArray());
}

void TestSettings::emptySettingsFileGetsEveryKeyAtClose()
{
    TestApp app;
    // An empty file, unlike a missing one, raises no message at all.
    app.writeData(QStringLiteral("Data.ini"), QByteArray());
    QVERIFY(app.start());
    QVERIFY(app.seam().messages.isEmpty());
    app.control<QLineEdit>("edtSup3")->setText(QStringLiteral("contact@exemple.fr"));
    app.closeWithEscape();
    const QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    // With no section present, the close appends every section, DEVIS first.
    QVERIFY(ini.startsWith("[DEVIS]\r\nSSL_Ligne1=\r\n"));
    QCOMPARE(lineOf(ini, "Sup3"), QByteArray("Sup3=contact@exemple.fr"));
    // Every line end written is CRLF.
    QCOMPARE(ini.count("\r\n"), ini.count('\n'));
    // Each key line holds one '=' and each of the 10 sections one header line. The Sup3 value has
    // no '=', so the count holds.
    QCOMPARE(ini.count("=") + 10, ini.count("\r\n"));  // one line per key, one per section
}

void TestSettings::printButtonTakesThePictureOfTheTarget()
{
    // Each mode gets a fresh TestApp, so each start reads its own file.
    for (const bool paper : {true, false}) {
        TestApp app;
        QByteArray ini = app.readData(QStringLiteral("Data.ini"));
        // ChoixModePrint 1 selects paper, and 0 selects PDF.
        replaceIn(ini, "ChoixModePrint=0", paper ? "ChoixModePrint=1" : "ChoixModePrint=0");
        app.writeData(QStringLiteral("Data.ini"), ini);
        QVERIFY(app.start());
        const QImage shown = app.control<QPushButton>("btnImprimer")->icon().pixmap(QSize(96, 80)).toImage();
        const QImage expected(app.programFolder() + (paper ? QStringLiteral("/Syst/Ressources/PrintPapier.bmp") : QStringLiteral("/Syst/Ressources/PrintPDF.bmp")));
        QVERIFY(!expected.isNull());
        // Both images are converted to RGB32, so only the pixels are compared, not the image
        // formats.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
        app.closeWithEscape();
        // The mode read is written back unchanged.
        QCOMPARE(lineOf(app.readData(QStringLiteral("Data.ini")), "ChoixModePrint"),
                 paper ? QByteArray("ChoixModePrint=1") : QByteArray("ChoixModePrint=0"));
    }
}

void TestSettings::logoIsLoadedWhenItsFileIsAPicture_data()
{
    QTest::addColumn<QByteArray>("content");  // of the logo file; empty: no file
    QTest::addColumn<QSize>("size");
    // A real picture sizes the label to 96 by 80. A file that is not a picture, or no file at all,
    // leaves the label at 273 by 169 with no pixmap, and raises no message.
    QTest::newRow("picture") << QByteArray("picture") << QSize(96, 80);
    QTest::newRow("not a picture") << QByteArray("ceci n'est pas une image") << QSize(273, 169);
    QTest::newRow("missing") << QByteArray() << QSize(273, 169);
}

void TestSettings::logoIsLoadedWhenItsFileIsAPicture()
{
    QFETCH(QByteArray, content);
    QFETCH(QSize, size);
    TestApp app;
    // The name holds a blank and an é, so finding the file depends on the cp1252 path stored in
    // Data.ini.
    const QString logo = app.programFolder() + QStringLiteral("/logo société.bmp");
    if (content == "picture")
        QFile::copy(app.programFolder() + QStringLiteral("/Syst/Ressources/PrintPapier.bmp"), logo);
    else if (!content.isEmpty())
        app.writeData(QStringLiteral("../../logo société.bmp"), content);
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    replaceIn(ini, "PathLogo=", "PathLogo=" + cp1252(logo));
    app.writeData(QStringLiteral("Data.ini"), ini);
    QVERIFY(app.start());
    QVERIFY(app.seam().messages.isEmpty());
    auto *image = app.control<QLabel>("imgLogo");
    QCOMPARE(image->size(), size);
    QCOMPARE(image->pixmap().isNull(), content != "picture");
    // The path label holds the path even when no picture was loaded.
    QCOMPARE(app.control<QLabel>("sPathLogo")->text(), logo);
    app.closeWithEscape();
    // The path is written back in the same bytes.
    QCOMPARE(lineOf(app.readData(QStringLiteral("Data.ini")), "PathLogo"), "PathLogo=" + cp1252(logo));
}

void TestSettings::untidyFileIsReadAsWindowsDoesAndKeptAsItWas()
{
    TestApp app;
    const QByteArray untidy = fixture(QStringLiteral("untidy_Data.ini"));
    app.writeData(QStringLiteral("Data.ini"), untidy);
    QVERIFY(app.start());
    // The quote's colours are missing: an empty colour text does not convert.
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle"});
    QCOMPARE(app.seam().messages.first().text, QStringLiteral("'' n'est pas une valeur entière correcte."));
    // Any case, quotes and blanks; the first of duplicated sections and keys.
    QCOMPARE(app.control<QLineEdit>("edtEntreprise1")->text(), QStringLiteral("Garage \"Au Bon Accueil\""));
    QCOMPARE(app.control<QLineEdit>("edtEntreprise2")->text(), QStringLiteral("Œuvres & Cie ‰ €"));
    // With two ENTREPRISE sections, Entreprise3 is read from the first, so "second" is ignored.
    QCOMPARE(app.control<QLineEdit>("edtEntreprise3")->text(), QStringLiteral("premier"));
    QCOMPARE(app.control<QLineEdit>("edtEntreprise4")->text(), QString());
    QCOMPARE(app.control<QLineEdit>("edtEntreprise5")->text().size(), 2047);
    // A NUL in the value is kept inside the text, not cut at.
    QCOMPARE(app.control<QLineEdit>("edtEntreprise6")->text(), QStringLiteral("avant") + QChar(0) + QStringLiteral("après"));
    // The quote counter is read from a lower-case num key.
    QCOMPARE(app.control<TUpDown>("UpDownDevis")->position(), 8);
    QCOMPARE(app.control<QLabel>("lblCheckedDocu")->text(), QStringLiteral("Devis"));
    QVERIFY(app.control<QRadioButton>("rbDevis")->isChecked());
    app.closeWithEscape();

    // Only the lines of the keys written change; the rest stays byte for byte.
    const QByteArray after = app.readData(QStringLiteral("Data.ini"));
    // Lines the close does not write stay byte for byte: a comment line, a line without '=', the
    // duplicate section and an unknown section with its blanks.
    for (const QByteArray &kept : {QByteArray("; notes de l'utilisateur \xE9\r\n"), QByteArray("une ligne sans signe egal\r\n"),
                                   QByteArray("[entreprise]\r\nEntreprise3=second\r\n"), QByteArray("  [Inconnue] \r\n  cle  =  valeur  \r\n")})
        QVERIFY2(after.contains(kept), kept.constData());
    // Written keys keep the spelling found in the file, such as ENTREPRISE1 and num.
    QVERIFY(after.contains("\r\nENTREPRISE1=Garage \"Au Bon Accueil\"\r\n"));
    QVERIFY(after.contains("\r\nEntreprise3=premier\r\n"));
    QVERIFY(after.contains("\r\nnum=8\r\n"));
    // The NUL and the cp1252 text survive the write.
    QVERIFY(after.contains(QByteArray("Entreprise6=avant") + '\0' + cp1252(QStringLiteral("après\r\n"))));
}

void TestSettings::closeEditsTheFileAsItStandsAtTheClose()
{
    TestApp app;
    QVERIFY(app.start());
    // The journal page writes its separator into the file at once during the run.
    QByteArray during = app.readData(QStringLiteral("Data.ini"));
    // The test stands in for that page, changing ChoixCSV and appending a section while the
    // program runs.
    replaceIn(during, "ChoixCSV=0", "ChoixCSV=1");
    during.append("[Ajout]\r\nPendant=oui\r\n");
    app.writeData(QStringLiteral("Data.ini"), during);
    app.closeWithEscape();
    const QByteArray after = app.readData(QStringLiteral("Data.ini"));
    // The close reads the file anew before editing, so neither change made during the run is lost.
    QCOMPARE(lineOf(after, "ChoixCSV"), QByteArray("ChoixCSV=1"));
    QVERIFY(after.endsWith("[Ajout]\r\nPendant=oui\r\n"));
}

void TestSettings::failedWriteAtTheCloseIsReportedAndLosesNothing_data()
{
    QTest::addColumn<bool>("full");  // else the flush to disk fails (EIO)
    // Each row makes one step of the close's write fail in a different way.
    QTest::newRow("full disk") << true;
    QTest::newRow("flush to disk fails") << false;
}

void TestSettings::failedWriteAtTheCloseIsReportedAndLosesNothing()
{
    QFETCH(bool, full);
    TestApp app;
    QVERIFY(app.start());
    const QByteArray before = app.readData(QStringLiteral("Data.ini"));
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show.
    const QStringList files = QDir(app.dataPath(QString())).entryList(QDir::Files | QDir::Hidden);
    app.control<QLineEdit>("edtEntreprise1")->setText(QStringLiteral("Une ligne qui ne sera pas écrite"));
    const QString path = app.dataPath(QStringLiteral("Data.ini"));
    // The hook returns EIO only at the flush of Data.ini, and only on the flush row. 0 lets every
    // other step go on.
    WriteSteps::setTestHook([&](WriteSteps::Step step, const QString &file) {
        return !full && step == WriteSteps::Step::Flushing && file == path ? EIO : 0;
    });
    // The guard removes the hook even when a check returns early, so later writes run without it.
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    {
        // RLIM_INFINITY sets no limit on the flush row. The object lives only across the close.
        const FileSizeLimit limit(full ? 100 : RLIM_INFINITY);  // as on a full disk
        QVERIFY(limit.isActive());
        app.closeWithEscape();
    }
    // One error box per failed close.
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Échec d'enregistrement"));
    QCOMPARE(box.icon, Ui::Icon::Error);
    QVERIFY(box.text.startsWith(QStringLiteral("Vos paramètres n'ont pas pu être enregistrés dans le fichier \"Data.ini\".")));
    QVERIFY(box.text.endsWith(app.dataPath(QStringLiteral("Data.ini"))));
    // The file keeps its bytes from before the close; nothing of the failed write reached it.
    QCOMPARE(app.readData(QStringLiteral("Data.ini")), before);
    // No temporary file left.
    QCOMPARE(QDir(app.dataPath(QString())).entryList(QDir::Files | QDir::Hidden), files);
}

void TestSettings::unreadableSettingsFileIsNeverWrittenOver()
{
    TestApp app;
    app.removeData(QStringLiteral("Data.ini"));
    // mkdir makes a directory named Data.ini in the file's place.
    QVERIFY(QDir().mkdir(app.dataPath(QStringLiteral("Data.ini"))));  // there, but not a file that reads
    QVERIFY(app.start());
    app.closeWithEscape();
    // The start gives an unreadable-file box and the close a failed-write box, in that order.
    QCOMPARE(app.seam().captions(), QStringList({"Tambourelle - Fichier illisible", "Tambourelle - Échec d'enregistrement"}));
    QVERIFY(app.seam().messages[0].text.endsWith(app.dataPath(QStringLiteral("Data.ini"))));
    // The directory is still there; the close did not replace it with a file.
    QVERIFY(QFileInfo(app.dataPath(QStringLiteral("Data.ini"))).isDir());
    // No backup is made from a file that could not be read.
    QCOMPARE(app.readData(QStringLiteral("SaveParam1.tbq")), QByteArray());
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
