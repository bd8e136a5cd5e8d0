// One number from the page to the archive: whatever Data.ini held at the start, and whether the
// archive and the journal could be read then or only came back later, the page's title, the save's
// question, the print, the archived record, the journal entry and the notice all bear the number
// that the save takes, which no document bears yet.

#include "testkit/kind_setup.h"
#include "testkit/pdf_text.h"
#include "testkit/test_app.h"

#include "controls/bouton.h"
#include "controls/up_down.h"
#include "core/format/french_date.h"
#include "core/journal/journal_entry.h"
#include "core/records/archive_record.h"
#include "core/records/bar_record.h"
#include "core/text/cp1252.h"
#include "entry/entry_page.h"
#include "unreadable_file.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>

#include <list>

namespace {

const QString JournalFile = QStringLiteral("Journal.txt");
const QString SettingsFile = QStringLiteral("Data.ini");

// The titles' year-month of this run's start.
QString thisMonth()
{
    return FrenchDate::format(QDate::currentDate(), QStringLiteral("yyyy-mm-"));
}

QString titleOf(Kind kind, int number)
{
    return DocumentKinds::of(kind).title(thisMonth(), number);
}

// The archive line of the kind's document of that number, this month.
QByteArray recordOf(Kind kind, int number)
{
    ArchiveRecord::Snapshot snapshot;
    snapshot.number = number;
    snapshot.title = titleOf(kind, number);
    snapshot.date = QStringLiteral("1er du mois");
    snapshot.page.client = {"Atelier Bleu", "12 rue des Lilas", "69001 Lyon", "", "", ""};
    snapshot.page.lines[0] = {QStringLiteral("Portail"), QString(), QStringLiteral("1"), QStringLiteral("Unit"),
                              QStringLiteral("10,00")};
    return cp1252(ArchiveRecord::line(snapshot)) + "\r\n";
}

// The journal entry of the invoice of that number, as the journal's writer writes it.
QByteArray entryOf(int number)
{
    EcritureJournal entry;
    entry.title = titleOf(Kind::Facture, number);
    entry.day = QDate::currentDate();
    entry.client = {"Atelier Bleu", "12 rue des Lilas", "69001 Lyon", "", "", ""};
    entry.lines = {{QStringLiteral("Portail"), QString(), QStringLiteral("1"), QStringLiteral("10,00"), QStringLiteral("10,00")}};
    entry.totalHT = Decimal(10);
    entry.net = entry.totalHT;
    entry.depositKind = QStringLiteral("Acompte");
    entry.depositAmount = QStringLiteral("0,00");
    QByteArray bytes;
    for (const QString &line : Journal::EcrireJournalLignes(entry, 1))
        bytes += cp1252(line) + "\r\n";
    return bytes;
}

// The data files that decide the kind's next number this month: quotes 1 and 2; or invoices 1
// and 2 in their archive and 1 to 3 in the journal, which keeps invoice 3, deleted since.
std::map<QString, QByteArray> numberedFiles(Kind kind)
{
    if (kind == Kind::Devis)
        return {{QStringLiteral("Devis.tbq"), recordOf(Kind::Devis, 1) + recordOf(Kind::Devis, 2)}};
    return {{QStringLiteral("Factures.tbq"), recordOf(Kind::Facture, 1) + recordOf(Kind::Facture, 2)},
            {JournalFile, entryOf(1) + entryOf(2) + entryOf(3)}};
}

// The number that the kind's next document takes on those files.
int freeNumber(Kind kind)
{
    return kind == Kind::Devis ? 3 : 4;
}

// The numbers that the texts name under the kind's titles of this month.
QSet<int> numbersNamed(const QStringList &texts, Kind kind)
{
    const QRegularExpression title(QRegularExpression::escape(DocumentKinds::of(kind).titlePrefix + thisMonth())
                                   + QStringLiteral("(\\d+)"));
    QSet<int> numbers;
    for (const QString &text : texts)
        for (const QRegularExpressionMatch &match : title.globalMatch(text))
            numbers.insert(match.captured(1).toInt());
    return numbers;
}

// What the boxes and the notices said.
QStringList said(TestApp &app)
{
    QStringList texts;
    for (const Ui::MessageBox &box : app.seam().messages)
        texts << box.text;
    for (const auto &notice : app.seam().notices)
        texts << notice.text;
    return texts;
}

// The last record of the kind's archive: its number and its title.
std::pair<int, QString> lastRecord(TestApp &app, Kind kind)
{
    const QList<QByteArray> lines = app.readData(DocumentKinds::of(kind).archiveFile).trimmed().split('\n');
    const QStringList fields = BarRecord::split(Cp1252::decode(lines.last().trimmed()));
    return {fields.value(0).toInt(), fields.value(1).section(QStringLiteral(" du "), 0, 0)};
}

// The title of the journal's last entry: its header up to " du ".
QString lastJournaledTitle(TestApp &app)
{
    QString title;
    int empty = 3;
    for (const QByteArray &line : app.readData(JournalFile).split('\n')) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        if (!text.isEmpty() && empty >= 3)
            title = Cp1252::decode(text.left(text.indexOf(" du ")));
        empty = text.isEmpty() ? empty + 1 : 0;
    }
    return title;
}

// An unsaved document of the kind on the page, under the title that the kind's choice shows, and
// validated.
void writeDocument(TestApp &app, Kind kind)
{
    checkOnly(app, kind);
    const QString title = app.entry().lblNomDocu->text();
    writeUnsaved(app, kind);
    app.entry().lblNomDocu->setText(title);
    QTest::mouseClick(app.entry().btnValider, Qt::LeftButton);
}

// The program started while the settings file is `settings` ("missing", "unreadable" or
// "shipped") and the files that number the kind are `files` ("missing" or "unreadable"); they
// come back once the page holds an unsaved, validated document of the kind under the start's
// number, which is returned.
int startWithoutTheFiles(TestApp &app, Kind kind, const QString &settings, const QString &files)
{
    const std::map<QString, QByteArray> numbered = numberedFiles(kind);
    for (const auto &[file, bytes] : numbered)
        app.writeData(file, bytes);
    if (settings == u"missing")
        app.removeData(SettingsFile);
    std::list<UnreadableFile> unreadable;
    if (settings == u"unreadable")
        unreadable.emplace_back(app.dataPath(SettingsFile));
    for (const auto &[file, bytes] : numbered) {
        if (files == u"missing")
            app.removeData(file);
        else
            unreadable.emplace_back(app.dataPath(file));
    }
    for (const UnreadableFile &file : unreadable)
        if (!file.isActive())
            qFatal("a data file could not be made unreadable");
    if (!app.start())
        qFatal("the program did not start");
    writeDocument(app, kind);
    const int shown = app.control<TUpDown>(kind == Kind::Devis ? "UpDownDevis" : "UpDownFacture")->position();
    unreadable.clear();
    if (files == u"missing")
        for (const auto &[file, bytes] : numbered)
            app.writeData(file, bytes);
    app.seam().messages.clear();
    app.seam().notices.clear();
    return shown;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestPageNumber : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void titleWrittenIsTheNumberTaken_data();
    void titleWrittenIsTheNumberTaken();
    void printBearsTheNumberOfTheSave_data();
    void printBearsTheNumberOfTheSave();
};

void TestPageNumber::titleWrittenIsTheNumberTaken_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("settings");  // Data.ini at the start
    QTest::addColumn<QString>("files");     // the archive (and the journal) at the start
    QTest::addColumn<bool>("onQuit");       // saved by the close query's Yes, else by the save command
    QTest::newRow("quote, Data.ini and the archive missing") << Kind::Devis << "missing" << "missing" << false;
    QTest::newRow("quote, Data.ini and the archive unreadable") << Kind::Devis << "unreadable" << "unreadable" << false;
    QTest::newRow("quote on quit, Data.ini missing, the archive unreadable") << Kind::Devis << "missing" << "unreadable" << true;
    QTest::newRow("invoice, Data.ini, the archive and the journal missing") << Kind::Facture << "missing" << "missing" << false;
    QTest::newRow("invoice, Data.ini missing, the archive and the journal unreadable")
        << Kind::Facture << "missing" << "unreadable" << false;
    QTest::newRow("invoice on quit, Data.ini unreadable, the archive and the journal missing")
        << Kind::Facture << "unreadable" << "missing" << true;
    QTest::newRow("credit note, Data.ini unreadable, the invoices' archive and the journal unreadable")
        << Kind::FactureAv << "unreadable" << "unreadable" << false;
}

// The start counts no file that it could not read, and Data.ini gives no number or cannot be
// read: the page shows number 1. Once the files are back, the save counts them and takes the free
// number: its question, its record, its journal entry and its notice bear that number and no
// other, and the page then shows the next one.
void TestPageNumber::titleWrittenIsTheNumberTaken()
{
    QFETCH(Kind, kind);
    QFETCH(QString, settings);
    QFETCH(QString, files);
    QFETCH(bool, onQuit);
    TestApp app;
    QCOMPARE(startWithoutTheFiles(app, kind, settings, files), 1);
    QCOMPARE(app.entry().lblNomDocu->text(), titleOf(kind, 1));
    const int number = freeNumber(kind);

    app.seam().answers = {Ui::Button::Yes};
    if (onQuit)
        QVERIFY(app.form()->close());
    else
        app.form()->btnToolBarEnregistrer->click();

    QCOMPARE(lastRecord(app, kind), std::make_pair(number, titleOf(kind, number)));
    if (kind != Kind::Devis)
        QCOMPARE(lastJournaledTitle(app), titleOf(kind, number));
    QCOMPARE(app.seam().notices.size(), 1);
    QVERIFY(app.seam().notices.first().text.contains(titleOf(kind, number) + QStringLiteral(" du ")));
    // The question (the close query's names none), the notice and any other box.
    QCOMPARE(numbersNamed(said(app), kind), QSet<int>{number});
    if (!onQuit) {
        const QString question = app.seam().messages.first().text;
        QVERIFY2(question.contains(titleOf(kind, number) + (kind == Kind::Devis ? QStringLiteral(" ?") : QStringLiteral("\r\n"))),
                 qPrintable(question));
        QCOMPARE(app.entry().lblNomDocu->text(), titleOf(kind, number + 1));
    }
    app.destroy();
}

void TestPageNumber::printBearsTheNumberOfTheSave_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("files");
    QTest::newRow("quote, its archive unreadable at the start") << Kind::Devis << "unreadable";
    QTest::newRow("invoice, its archive and the journal missing at the start") << Kind::Facture << "missing";
}

// The page validated while the files could not be counted, then printed once they are back,
// without a second validation: the print counts them first, so that the printed title, the
// print's name and the page bear the number that the save then takes.
void TestPageNumber::printBearsTheNumberOfTheSave()
{
    QFETCH(Kind, kind);
    QFETCH(QString, files);
    TestApp app;
    QCOMPARE(startWithoutTheFiles(app, kind, QStringLiteral("shipped"), files), 1);
    const int number = freeNumber(kind);
    QVERIFY(!app.entry().btnImprimer->isHidden());

    QTemporaryDir output;
    const QString pdf = output.filePath(QStringLiteral("document.pdf"));
    app.entry().rbPrintPDF->click();
    app.seam().chosenSaveFiles = {pdf};
    QTest::mouseClick(app.entry().btnImprimer, Qt::LeftButton);
    const PdfText printed = readPdfText(pdf);
    QVERIFY(printed.read);
    QCOMPARE(printed.title, titleOf(kind, number));
    QVERIFY2(printed.pageText(1).contains(titleOf(kind, number)), qPrintable(printed.pageText(1)));
    QCOMPARE(numbersNamed({printed.pageText(1)}, kind), QSet<int>{number});
    QCOMPARE(app.entry().lblNomDocu->text(), titleOf(kind, number));

    app.seam().answers = {Ui::Button::Yes};
    app.form()->btnToolBarEnregistrer->click();
    QCOMPARE(lastRecord(app, kind), std::make_pair(number, titleOf(kind, number)));
    QCOMPARE(numbersNamed(said(app), kind), QSet<int>{number});
    app.destroy();
}

QTEST_MAIN(TestPageNumber)
#include "tst_page_number.moc"
