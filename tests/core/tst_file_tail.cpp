// What a file holds after a size it once had, judged against the program's own append: a record
// (one line that begins with its number and title), a client's line (that line and no other), a
// journal entry (one block of the shape the journal writes). Every beginning of the append is its
// part, the whole append is whole, and anything more or else is another's.

#include "core/journal/entry_shape.h"
#include "core/journal/journal_entry.h"
#include "core/journal/journal_file.h"
#include "core/text/file_tail.h"
#include "file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using FileTail::Found;

// The journal as it stands before the append: an earlier invoice's header line and a client line,
// each ended by CR LF.
const QByteArray Before = "FACTURE N\xB0 2024-02-3 du 02/02/2024\r\nDupont\r\n";
// Title and Header hold the same title, one as text and one as the bytes the journal writes, up to
// and including " du ".
const QString Title = QStringLiteral("FACTURE N° 2024-03-7");
const QByteArray Header = "FACTURE N\xB0 2024-03-7 du ";

// The entry that the journal takes for a document of that title, with `lines` filled lines.
QByteArray entryOf(const QString &title, int lines, bool descriptions)
{
    EcritureJournal entry;
    entry.title = title;
    entry.day = QDate(2024, 3, 5);
    entry.client = {"Atelier Bleu", "12 rue des Lilas", "69001 Lyon", "", "", ""};
    // Odd-numbered lines get a description and even ones none, so each entry mixes both kinds of
    // item.
    for (int k = 1; k <= lines; ++k)
        entry.lines.append({QStringLiteral("Ligne %1").arg(k), k % 2 ? QStringLiteral("détail") : QString(), QStringLiteral("2"),
                            QStringLiteral("60,00"), QStringLiteral("120,00")});
    entry.descriptions = descriptions;
    // Each line is priced 120,00, so the totals grow with the line count: 3 lines give 360.
    entry.totalHT = 120 * lines;
    entry.net = 120 * lines;
    entry.depositKind = QStringLiteral("Acompte");
    entry.depositAmount = QStringLiteral("0,00");
    entry.depositLabel = QStringLiteral("FACTURE N° 2024-03-7 du 01/03/2024");
    // The bytes come from the journal's own writer, so the tests judge exactly what an append
    // would put in the file.
    return Journal::entryBytes(Journal::EcrireJournalLignes(entry, lines));
}

class Folder
{
public:
    // Each Folder owns its own temporary directory, removed with it, so no row sees another's
    // file.
    QString file() const { return m_folder.filePath(QStringLiteral("Journal.txt")); }
    // What the judgement finds after `before` in a file that holds `before` then `tail`.
    Found judge(const QByteArray &before, const QByteArray &tail, FileTail::Shape &&shape) const
    {
        // judge takes the shape as an rvalue so callers can pass a temporary EntryShape straight
        // in. A failed write or read is fatal, because every row here expects a readable file.
        if (!writeAll(file(), before + tail))
            qFatal("cannot write the file");
        QString error;
        const std::optional<Found> found = FileTail::after(file(), before.size(), shape, &error);
        if (!found)
            qFatal("cannot read the file: %s", qPrintable(error));
        return *found;
    }

private:
    QTemporaryDir m_folder;
};

} // namespace

// Registers Found with the meta-type system so it can serve as a data column in oneLine_data.
Q_DECLARE_METATYPE(FileTail::Found)

class TstFileTail : public QObject
{
    Q_OBJECT

private slots:
    void everyBeginningOfAnEntryIsItsPart_data();
    void everyBeginningOfAnEntryIsItsPart();
    void whatAnEntryIsNot_data();
    void whatAnEntryIsNot();
    void oneLine_data();
    void oneLine();
    void fileThatCannotBeRead();
};

void TstFileTail::everyBeginningOfAnEntryIsItsPart_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("lead");  // the line end that the append puts first
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("one line, descriptions") << Before << QByteArray() << entryOf(Title, 1, true);
    QTest::newRow("three lines, descriptions A and B") << Before << QByteArray() << entryOf(Title, 3, true);
    QTest::newRow("48 lines, descriptions") << Before << QByteArray() << entryOf(Title, 48, true);
    QTest::newRow("three lines, no descriptions") << Before << QByteArray() << entryOf(Title, 3, false);
    QTest::newRow("a credit note") << Before << QByteArray() << entryOf(QStringLiteral("FACTURE D'AVOIR N° 2024-03-7"), 2, true);
    QTest::newRow("a deposit invoice") << Before << QByteArray() << entryOf(QStringLiteral("FACTURE D'ACOMPTE N° 2024-03-7"), 2, true);
    // With an empty journal the entry starts at offset 0 and needs no line end before it.
    QTest::newRow("an empty journal") << QByteArray() << QByteArray() << entryOf(Title, 2, true);
    // Before ends in "Note" with no line end, so the append must first put a CR LF, given here as
    // lead.
    QTest::newRow("a journal without its last line end") << Before + "Note" << QByteArray("\r\n") << entryOf(Title, 2, true);
    // A journal ending in a lone CR takes only the LF from the append to close that line.
    QTest::newRow("a journal ended by a lone CR") << Before + "Note\r" << QByteArray("\n") << entryOf(Title, 2, true);
}

// Cut anywhere (in the middle of each line, and at each side of each line end), the entry is this
// append's part; whole, it is whole.
void TstFileTail::everyBeginningOfAnEntryIsItsPart()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, lead);
    QFETCH(QByteArray, entry);
    // The header is the entry's first bytes up to and including " du ", which is 4 bytes past
    // where that text is found.
    const QByteArray header = entry.left(entry.indexOf(" du ") + 4);
    const QByteArray appended = lead + entry;
    const Folder folder;
    // With nothing after the old size, the judgement is Nothing, not Part.
    QCOMPARE(folder.judge(before, QByteArray(), Journal::EntryShape(header)), Found::Nothing);
    QCOMPARE(folder.judge(before, appended, Journal::EntryShape(header)), Found::Whole);
    // The file cut shorter and shorter, as a write stopped there leaves it.
    QList<qsizetype> cuts;
    // Each line gets five cuts: after its first byte, mid-line, before the CR, between CR and LF,
    // and after the LF. For "AB" then CR LF at the start, end is 3 and the cuts are 1, 1, 2, 3, 4.
    for (qsizetype end = appended.indexOf('\n'), start = 0; end >= 0; start = end + 1, end = appended.indexOf('\n', start))
        cuts << start + 1 << (start + end) / 2 << end - 1 << end << end + 1;
    // Sizes go largest first, so each resize only shortens the file; growing it back would fill
    // the new bytes with zeros rather than the entry.
    std::sort(cuts.rbegin(), cuts.rend());
    for (const qsizetype size : cuts) {
        // Sizes of 0 and of the whole append are left out, since they give Nothing and Whole,
        // which are checked above; duplicate sizes are simply judged twice.
        if (size <= 0 || size >= appended.size())
            continue;
        QVERIFY(QFile::resize(folder.file(), before.size() + size));
        Journal::EntryShape shape(header);
        // The failing size is printed so the cut that broke can be found.
        QVERIFY2(FileTail::after(folder.file(), before.size(), shape) == Found::Part, qPrintable(QString::number(size)));
    }
}

void TstFileTail::whatAnEntryIsNot_data()
{
    QTest::addColumn<QByteArray>("tail");
    const QByteArray entry = entryOf(Title, 3, true);
    const QByteArray other = entryOf(QStringLiteral("FACTURE N° 2024-03-8"), 1, true);
    QTest::newRow("another document's entry") << other;
    QTest::newRow("the entry, then another") << entry + other;
    QTest::newRow("the entry, then the beginning of another") << entry + other.left(10);
    QTest::newRow("the entry, then a line typed by hand") << entry + "Note\r\n";
    QTest::newRow("the entry twice") << entry + entry;
    // entry.left(300) stops inside the entry, and the CR LF closes that line before another entry
    // starts.
    QTest::newRow("part of the entry, then another") << entry.left(300) + "\r\n" + other;
    QTest::newRow("the entry without its total line") << QByteArray(entry).replace("TOTAL HT : ", "TOTAL : ");
    QTest::newRow("the entry ended as a deposit invoice's") << QByteArray(entry).replace("NET \xC0 PAYER : ", "NET : ");
    QTest::newRow("the entry without its deposit") << QByteArray(entry).replace("Acompte : 0,00 \x80", ". . .");
    // The option writes description lines for every line up to the last filled one.
    QTest::newRow("descriptions after an item without any")
        << QByteArray(entry).replace("* Ligne 1\r\n* d\xE9tail\r\n", "");
    QTest::newRow("a third description line") << QByteArray(entry).replace("* Ligne 2\r\n", "* Ligne 2\r\n* a\r\n* b\r\n");
    // A death after the total, then another save's header and client's name in the deposit's and
    // the net's places.
    const qsizetype total = entry.indexOf("\r\n", entry.indexOf("TOTAL HT : ")) + 2;
    QTest::newRow("the entry to its total, then the beginning of another")
        << entry.first(total) + other.first(other.indexOf("\r\n", other.indexOf("\r\n") + 2) + 2);
    QTest::newRow("the entry, a line more before its empty lines") << QByteArray(entry).insert(entry.size() - 6, "x\r\n");
    // Line ends inside the entry must be CR LF; a lone LF or a lone CR makes it another's.
    QTest::newRow("a line ended by a lone LF") << QByteArray(entry).replace("Atelier Bleu\r\n", "Atelier Bleu\n");
    QTest::newRow("a line ended by a lone CR") << QByteArray(entry).replace("Atelier Bleu\r\n", "Atelier Bleu\r");
    // "2024-03-70" matches every byte of Header up to the 7, then has a 0 where Header has a
    // blank.
    QTest::newRow("a header of another title") << QByteArray("FACTURE N\xB0 2024-03-70 du 05/03/2024\r\n");
    // One line of more than 131000 bytes that starts like the entry's header.
    QTest::newRow("a line longer than an entry's") << Header + QByteArray(4 * 32767, 'x') + "\r\n";
}

void TstFileTail::whatAnEntryIsNot()
{
    QFETCH(QByteArray, tail);
    const Folder folder;
    QCOMPARE(folder.judge(Before, tail, Journal::EntryShape(Header)), Found::Other);
}

void TstFileTail::oneLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<qint64>("size");  // -1: the size of `before`; else the size noted
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<qsizetype>("longest");
    QTest::addColumn<Found>("found");

    // By these rows, a tail is Part while it is a beginning of a line that starts with start, and
    // Whole once that line ends in CR LF. It is Other as soon as it goes past that line, differs
    // from start, or runs longer than longest.
    const QByteArray record = "|7| |FACTURE N\xB0 2024-03-7 du 5 mars 2024| |Atelier Bleu|";
    const QByteArray start = "|7| |FACTURE N\xB0 2024-03-7 du ";
    const QByteArray book = "|Dupont| |1 rue X|\r\n";
    const QByteArray client = "|Nouveau| |2 rue Y|";
    QTest::newRow("nothing") << book << qint64(-1) << QByteArray() << start << qsizetype(1000) << Found::Nothing;
    // Three bytes lie still inside start, and a beginning that short is already Part.
    QTest::newRow("the first bytes of the start") << book << qint64(-1) << record.left(3) << start << qsizetype(1000) << Found::Part;
    QTest::newRow("a part of the record") << book << qint64(-1) << record.left(40) << start << qsizetype(1000) << Found::Part;
    // A CR without its LF is still Part, because the line end is not complete.
    QTest::newRow("the record without its LF") << book << qint64(-1) << record + "\r" << start << qsizetype(1000) << Found::Part;
    QTest::newRow("the whole record") << book << qint64(-1) << record + "\r\n" << start << qsizetype(1000) << Found::Whole;
    QTest::newRow("the record and one byte more") << book << qint64(-1) << record + "\r\nx" << start << qsizetype(1000) << Found::Other;
    QTest::newRow("another record") << book << qint64(-1) << QByteArray("|8| |FACTURE N\xB0 2024-03-8 du 6 mars 2024|\r\n") << start
                                    << qsizetype(1000) << Found::Other;
    // longest is one byte less than the record without its CR LF, so the record, otherwise Whole,
    // is judged Other.
    QTest::newRow("a record longer than any") << book << qint64(-1) << record + "\r\n" << start << qsizetype(record.size() - 1)
                                              << Found::Other;
    // book.chopped(2) drops its CR LF, so the file ends mid-line and the append must close that
    // line first.
    QTest::newRow("the line end put first, alone") << book.chopped(2) << qint64(-1) << QByteArray("\r") << start << qsizetype(1000)
                                                   << Found::Part;
    QTest::newRow("the line end put first, then part of the record") << book.chopped(2) << qint64(-1) << "\r\n" + record.left(9)
                                                                     << start << qsizetype(1000) << Found::Part;
    // Without that line end the record would run on from the last line, so it is Other.
    QTest::newRow("no line end put first") << book.chopped(2) << qint64(-1) << record.left(9) << start << qsizetype(1000)
                                           << Found::Other;
    // For a client's line, start is the whole line and longest is its length, so only that exact
    // line is accepted.
    QTest::newRow("the client's line, cut") << book << qint64(-1) << client.left(5) << client << client.size() << Found::Part;
    QTest::newRow("the client's line, whole") << book << qint64(-1) << client + "\r\n" << client << client.size() << Found::Whole;
    QTest::newRow("the client's line and more on it") << book << qint64(-1) << client + "x" << client << client.size() << Found::Other;
    QTest::newRow("the client's line, then another") << book << qint64(-1) << client + "\r\n" + book << client << client.size()
                                                     << Found::Other;
    // A noted size past the file's end, or below zero, is judged Other rather than failing the
    // read.
    QTest::newRow("a file shorter than the size") << book << qint64(book.size() + 1) << QByteArray() << start << qsizetype(1000)
                                                  << Found::Other;
    QTest::newRow("a negative size") << book << qint64(-5) << QByteArray() << start << qsizetype(1000) << Found::Other;
}

void TstFileTail::oneLine()
{
    QFETCH(QByteArray, before);
    QFETCH(qint64, size);
    QFETCH(QByteArray, tail);
    QFETCH(QByteArray, start);
    QFETCH(qsizetype, longest);
    QFETCH(Found, found);
    const Folder folder;
    QVERIFY(writeAll(folder.file(), before + tail));
    FileTail::OneLine line(start, longest);
    // The call passes no error pointer, and the optional must still hold a value for every row.
    const std::optional<Found> judged = FileTail::after(folder.file(), size == -1 ? before.size() : size, line);
    QVERIFY(judged);
    QCOMPARE(*judged, found);
}

// A file that cannot be opened is judged by nothing: the reason comes back.
void TstFileTail::fileThatCannotBeRead()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Factures.tbq"));
    // A directory at the path makes opening it as a file fail.
    QVERIFY(QDir().mkdir(path));
    FileTail::OneLine line("|7| |", 1000);
    QString error;
    // No value comes back, and the error starts with the message that names the path; the reason
    // after it is not checked.
    QVERIFY(!FileTail::after(path, 0, line, &error));
    QVERIFY2(error.startsWith(QStringLiteral("Impossible d'ouvrir le fichier « %1 » : ").arg(path)), qPrintable(error));
}

QTEST_GUILESS_MAIN(TstFileTail)
#include "tst_file_tail.moc"
