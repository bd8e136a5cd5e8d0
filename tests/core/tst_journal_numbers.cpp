// The numbers that the journal's entries bear under the month's titles, read from the journal's
// end: the invoices, deposit invoices and credit notes of the month, whether their archives still
// hold them or not, and nothing of the entries before an earlier month's. Only the headers tell:
// a client's line that reads like a title tells no number and stops nothing; where the lines can
// be read more than one way (an entry cut short, left there; a stray line; a client line that
// begins like a description), every line that may be a header counts, and none stops the reading.

#include "core/document/document_kind.h"
#include "core/document/document_number.h"
#include "core/journal/journal_entry.h"
#include "core/journal/journal_file.h"
#include "core/journal/journal_numbers.h"
#include "core/text/cp1252.h"
#include "file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <array>

namespace {

const QString Month = QStringLiteral("2026-12-");

using Client = std::array<QString, Journal::ClientLines>;
const Client AtelierBleu = {"Atelier Bleu", "12 rue des Lilas", "69001 Lyon", "", "", ""};

// The description lines of an entry's one item: A and B, A alone, or none (the journal option
// unchecked).
enum class Descriptions { AAndB, AOnly, None };

// The entry that the program writes for the document of that title, for that client: one line.
QByteArray entry(const QString &title, const Client &client = AtelierBleu, Descriptions descriptions = Descriptions::AAndB,
                 int items = 1)
{
    EcritureJournal page;
    page.title = title;
    page.day = QDate(2026, 12, 15);
    page.client = client;
    const QString descriptionB =
        descriptions == Descriptions::AAndB ? QStringLiteral("FACTURE N° 2026-12-90 du 1 décembre 2026") : QString();
    for (int item = 0; item < items; ++item)
        page.lines.append({QStringLiteral("Portail"), descriptionB, QStringLiteral("1"), QStringLiteral("120,00"), QStringLiteral("120,00")});
    page.descriptions = descriptions != Descriptions::None;
    page.totalHT = page.net = Decimal(120 * items);
    page.depositKind = QStringLiteral("Acompte");
    page.depositAmount = QStringLiteral("0,00");
    return Journal::entryBytes(Journal::EcrireJournalLignes(page, items));
}

QByteArray invoice(const QString &yearMonth, int number, const Client &client = AtelierBleu,
                   Descriptions descriptions = Descriptions::AAndB, int items = 1)
{
    return entry(DocumentKinds::of(Kind::Facture).title(yearMonth, number), client, descriptions, items);
}

// The client (Atelier Bleu) with its line `line` (1 being the name) as typed.
Client typed(int line, const char *text, Client client = AtelierBleu)
{
    client[std::size_t(line - 1)] = QString::fromUtf8(text);
    return client;
}

// The first `lines` lines of an entry: a save that died while it wrote it.
QByteArray cut(const QByteArray &entry, int lines)
{
    qsizetype end = 0;
    for (int line = 0; line < lines; ++line)
        end = entry.indexOf("\r\n", end) + 2;
    return entry.first(end);
}

QByteArray deposit(int number)
{
    return entry(DocumentKinds::of(Kind::FactureAc).title(Month, number));
}

QByteArray credit(int number, const Client &client = AtelierBleu)
{
    return entry(DocumentKinds::of(Kind::FactureAv).title(Month, number), client);
}

// The title prefixes of the kinds that share the invoice counter.
QStringList invoicePrefixes()
{
    QStringList prefixes;
    for (const Kind kind : {Kind::Facture, Kind::FactureAc, Kind::FactureAv})
        prefixes << DocumentKinds::of(kind).titlePrefix;
    return prefixes;
}

// One line of the journal, ended, in Windows-1252.
QByteArray cp1252Line(const char *utf8)
{
    return Cp1252::encode(QString::fromUtf8(utf8)) + "\r\n";
}

// Rows of the journal made of `parts` (entries, lines), with its line ends as the program writes
// them (CR LF), as an editor may leave them (LF or CR alone), and mixed: each part in turn with
// LF, CR and CR LF.
void newRows(const char *name, const QList<QByteArray> &parts, int highest)
{
    const std::array<QByteArray, 3> ends = {"\n", "\r", "\r\n"};
    const auto journal = [&](const auto &endOf) {
        QByteArray bytes;
        for (qsizetype i = 0; i < parts.size(); ++i)
            bytes += QByteArray(parts[i]).replace("\r\n", endOf(i));
        return bytes;
    };
    QTest::addRow("%s, CR LF", name) << journal([](qsizetype) { return "\r\n"; }) << highest;
    QTest::addRow("%s, LF", name) << journal([](qsizetype) { return "\n"; }) << highest;
    QTest::addRow("%s, CR", name) << journal([](qsizetype) { return "\r"; }) << highest;
    QTest::addRow("%s, mixed", name) << journal([&](qsizetype i) { return ends[std::size_t(i) % ends.size()]; }) << highest;
}

} // namespace

class TstJournalNumbers : public QObject
{
    Q_OBJECT
    QTemporaryDir folder;

private slots:
    void highest_data();
    void highest();
    void noJournal();
};

void TstJournalNumbers::highest_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<int>("highest");
    QTest::newRow("empty journal") << QByteArray() << 0;
    QTest::newRow("the month's invoices") << invoice(Month, 1) + invoice(Month, 2) << 2;
    QTest::newRow("deposit invoices and credit notes share the counter") << invoice(Month, 1) + deposit(3) + credit(2) << 3;
    QTest::newRow("the highest anywhere in the month") << invoice(Month, 9) + credit(4) + invoice(Month, 5) << 9;
    QTest::newRow("only earlier months") << invoice("2026-11-", 40) + invoice("2025-12-", 41) << 0;
    QTest::newRow("an earlier month before the month's") << invoice("2026-11-", 40) + invoice(Month, 41) + credit(42) << 42;
    // The month's entries are at the end: what comes before an earlier month's is not read.
    QTest::newRow("read back to an earlier month only") << invoice(Month, 50) + invoice("2026-11-", 40) + invoice(Month, 3) << 3;
    // A clock set back: the later months' entries are passed over.
    QTest::newRow("later months passed over") << invoice(Month, 4) + invoice("2027-01-", 9) + deposit(2).replace("2026-12-", "2027-02-")
                                              << 4;
    QTest::newRow("beyond the last") << invoice(Month, 99999999) << DocumentNumber::Last;
    // Lines that are not the header of an invoice kind's entry of the month, the client and
    // description lines of the entries included (see entry()).
    QTest::newRow("no header") << cp1252Line("DEVIS N° 2026-12-30 du 15/12/2026") + cp1252Line("* FACTURE N° 2026-12-31 du 15/12/2026")
                                          + cp1252Line(" FACTURE N° 2026-12-32 du 15/12/2026")
                                          + cp1252Line("FACTURE N°2026-12-33 du 15/12/2026") + cp1252Line("facture n° 2026-12-34")
                                          + cp1252Line("FACTURE N° 2026-12- du 15/12/2026")
                                          + cp1252Line("FACTURE N° 2026-1-35 du 15/12/2026")
                                   << 0;
    // A title that does not show a year-month is no earlier month: the reading goes on.
    QTest::newRow("a header without year-month") << invoice(Month, 6) + cp1252Line("FACTURE N° 12 du 15/12/2026") << 6;
    QTest::newRow("LF and CR line ends") << (invoice(Month, 7).replace("\r\n", "\n") + invoice(Month, 8).replace("\r\n", "\r")) << 8;
    QTest::newRow("last line without its end") << invoice(Month, 2) + cp1252Line("FACTURE D'AVOIR N° 2026-12-11 du 15/12/2026").chopped(2)
                                               << 11;
    QTest::newRow("one long line, edited by hand") << invoice(Month, 3) + QByteArray(300 * 1024, 'F') << 3;
    // The client's lines are written as typed: whatever they say, only the header tells.
    QTest::newRow("a client line that reads like an earlier month's title")
        << invoice(Month, 7, typed(4, "FACTURE N° 2026-11-5")) << 7;
    QTest::newRow("the same, with its day") << invoice(Month, 3) + invoice(Month, 7, typed(6, "FACTURE N° 2026-11-5 du 30/11/2026"))
                                            << 7;
    QTest::newRow("a client line that reads like a far title of the month")
        << invoice(Month, 2, typed(4, "FACTURE N° 2026-12-40 du 01/12/2026")) << 2;
    QTest::newRow("a client's name that reads like a credit note of the month, without description lines")
        << invoice(Month, 2, typed(1, "FACTURE D'AVOIR N° 2026-12-40 du 01/12/2026"), Descriptions::None) << 2;
    const Client titles = {"FACTURE N° 2026-12-41 du 01/12/2026", "FACTURE N° 2026-12-42", "FACTURE D'ACOMPTE N° 2026-12-43",
                           "FACTURE N° 2026-11-44", "FACTURE N° 2025-12-45", "FACTURE N° 2026-12-46 du 01/12/2026"};
    QTest::newRow("every client line a title, without description lines") << invoice(Month, 5, titles, Descriptions::None) << 5;
    // With description lines before its item, the same entry reads also as an entry cut short
    // after its header (or its name), then a whole one headed by the client's name (or first
    // address line), whose last client lines are the item's descriptions: every line that can
    // head it counts, a gap rather than a number given twice. But a credit note's or a deposit
    // invoice's entry ends as its kind's does, and the second item of a document whose first has
    // no description line has none either: a name that can head no such entry heads none.
    QTest::newRow("a client's name that reads like a credit note of the month")
        << invoice(Month, 2, typed(1, "FACTURE D'AVOIR N° 2026-12-40 du 01/12/2026")) << 2;
    QTest::newRow("a client's name that reads like a deposit invoice of the month")
        << invoice(Month, 2, typed(1, "FACTURE D'ACOMPTE N° 2026-12-40 du 01/12/2026")) << 2;
    QTest::newRow("a credit note whose client's name reads like an invoice of the month")
        << credit(2, typed(1, "FACTURE N° 2026-12-40 du 01/12/2026")) << 2;
    QTest::newRow("a client's name that reads like an invoice, two items of one description each")
        << invoice(Month, 2, typed(1, "FACTURE N° 2026-12-40 du 01/12/2026"), Descriptions::AOnly, 2) << 2;
    QTest::newRow("the same, one item")
        << invoice(Month, 2, typed(1, "FACTURE N° 2026-12-40 du 01/12/2026"), Descriptions::AOnly, 1) << 40;
    // Only the name reads as a header is written, with " du " and its date: the address lines
    // that bear a title alone head nothing.
    QTest::newRow("every client line a title") << invoice(Month, 5, titles) << 41;
    QTest::newRow("client lines that read like titles, with empty ones")
        << invoice("2026-11-", 9, typed(4, "FACTURE N° 2026-12-40")) + invoice(Month, 1, {"", "", "", "", "", ""})
               + invoice(Month, 3, typed(5, "* FACTURE N° 2026-12-50"))
        << 3;
    // A client line that bears a title without " du " and the date, or with other words after
    // it, heads nothing wherever it stands: the entry is read one way, by its own header.
    const std::array<std::pair<const char *, const char *>, 4> typedTitles = {{
        {"a title alone", "FACTURE N° 2026-12-40"},
        {"a title and other words", "FACTURE N° 2026-12-40 payée"},
        {"a header and other words", "FACTURE N° 2026-12-40 du 01/12/2026 payée"},
        {"a title and a long date", "FACTURE N° 2026-12-40 du 1 décembre 2026"},
    }};
    for (const auto &[name, text] : typedTitles)
        for (int line = 1; line <= Journal::ClientLines; ++line)
            newRows(qPrintable(QStringLiteral("%1 as client line %2").arg(QString::fromUtf8(name)).arg(line)),
                    {invoice(Month, 1), invoice(Month, 2, typed(line, text))}, 2);
    // An entry cut short by a death, left there by a mark that proved nothing: its lines may each
    // be a header, and none stops the reading; the whole entry written after it still tells its
    // own header alone.
    QTest::newRow("an entry cut short at the end") << invoice(Month, 5) + cut(invoice(Month, 9), 4) << 9;
    QTest::newRow("an entry cut short within its header") << invoice(Month, 5) + invoice(Month, 9).first(17) << 5;
    QTest::newRow("an entry cut short within its client lines, then a whole one, without description lines")
        << invoice(Month, 5, AtelierBleu, Descriptions::None) + cut(invoice(Month, 7, AtelierBleu, Descriptions::None), 3)
               + invoice(Month, 8, typed(1, "FACTURE N° 2026-12-40 du 01/12/2026"), Descriptions::None)
        << 8;
    // With description lines, the whole one's client's name can head it too, its descriptions
    // standing for client lines.
    QTest::newRow("an entry cut short within its client lines, then a whole one")
        << invoice(Month, 5) + cut(invoice(Month, 7), 3) + invoice(Month, 8, typed(1, "FACTURE N° 2026-12-40 du 01/12/2026"))
        << 40;
    QTest::newRow("an entry cut short within its items, then a whole one")
        << invoice(Month, 5) + cut(invoice(Month, 7), 20) + invoice(Month, 8, typed(4, "FACTURE N° 2026-12-40")) << 8;
    // The whole entry after it also reads as one that begins a line earlier, the cut entry's last
    // line (a description) as its header and its own last client line as a description.
    QTest::newRow("an entry cut short after a description, then a whole one whose client line reads like one")
        << invoice(Month, 5) + cut(invoice(Month, 7), 8)
               + invoice(Month, 8, typed(6, "* livraison"), Descriptions::AOnly)
        << 8;
    QTest::newRow("an entry cut short within its three empty lines, then a whole one")
        << invoice(Month, 7) + invoice(Month, 8).chopped(4) + invoice(Month, 6) << 8;
    QTest::newRow("a cut entry's client line of an earlier month stops nothing")
        << invoice(Month, 6) + cut(invoice(Month, 3, typed(3, "FACTURE N° 2026-11-1 du 01/11/2026")), 5) << 6;
    QTest::newRow("NUL bytes and line ends only") << QByteArray(1000, '\0') + QByteArray("\r\r\n\n").repeated(500) + invoice(Month, 5)
                                                  << 5;
    // Lines that can be read more than one way: every line that can head the whole entry that
    // ends them counts, and none stops the reading. A client line that begins with "* " can pass
    // for a description, the lines before it for the client's.
    const Client starred = typed(6, "* livraison");
    const QByteArray entry8 = invoice(Month, 8, starred, Descriptions::AOnly);
    newRows("an entry cut short after its header, then a whole one that it can head",
            {invoice(Month, 5), cut(invoice(Month, 7), 1), entry8}, 8);
    newRows("the same, in an earlier month's entries",
            {invoice("2026-11-", 4), cut(invoice("2026-11-", 9), 1), invoice(Month, 3, starred, Descriptions::AOnly)}, 3);
    newRows("a stray line like an earlier month's header",
            {invoice(Month, 9), cp1252Line("FACTURE N° 2026-11-3 du 30/11/2026"), entry8}, 9);
    // A stray line that cannot head an entry heads none, and stops nothing.
    newRows("a line of NUL bytes", {invoice(Month, 5), QByteArray(512, '\0') + "\r\n", entry8}, 8);
    newRows("a line typed by hand", {invoice(Month, 5), cp1252Line("note"), entry8}, 8);
    const auto withoutDescriptions = [](int number, const Client &client = AtelierBleu) {
        return invoice(Month, number, client, Descriptions::None);
    };
    newRows("without description lines, an entry cut short after its name, then a whole one that it can head",
            {withoutDescriptions(5), cut(withoutDescriptions(7), 2), withoutDescriptions(8, typed(5, "* bâtiment B", starred))}, 8);
    newRows("without description lines, an entry cut short after its header, then a whole one that it can head",
            {withoutDescriptions(5), cut(withoutDescriptions(7), 1), withoutDescriptions(8, starred)}, 8);
    // The journal's end stands for the three empty lines that an editor may have trimmed: the last
    // entry is still whole, and read one way.
    const QByteArray farTitle = invoice(Month, 2, typed(4, "FACTURE N° 2026-12-40"));
    newRows("the last entry without its empty lines", {invoice(Month, 1), farTitle.chopped(6)}, 2);
    newRows("the last entry with one of its empty lines", {invoice(Month, 1), farTitle.chopped(4)}, 2);
    // But an entry cut short there after its total or its deposit line, then the first lines of the
    // next, is no whole entry: no line after an entry's client lines begins as a header does.
    newRows("an entry cut short after its total, then one cut after its name",
            {invoice(Month, 5), cut(invoice(Month, 7), 58), cut(invoice(Month, 9), 2)}, 9);
    newRows("an entry cut short after its deposit line, then one cut after its header",
            {invoice(Month, 5), cut(invoice(Month, 7), 59), cut(invoice(Month, 9), 1)}, 9);
}

void TstJournalNumbers::highest()
{
    QFETCH(QByteArray, journal);
    QFETCH(int, highest);
    const QString path = folder.filePath(Journal::FileName);
    QVERIFY(writeAll(path, journal));
    for (const qint64 blockSize : {qint64(5), qint64(61), LinesFromEnd::BlockSize}) {
        QString error;
        const std::optional<int> found = JournalNumbers::highest(path, invoicePrefixes(), Month, &error, blockSize);
        QVERIFY2(found, qPrintable(error));
        QCOMPARE(*found, highest);
    }
}

// No journal, or something else than a file in its place: no number, and nothing to say.
void TstJournalNumbers::noJournal()
{
    const QString path = folder.filePath(QStringLiteral("absent/") + Journal::FileName);
    QString error;
    QCOMPARE(JournalNumbers::highest(path, invoicePrefixes(), Month, &error), std::optional<int>(0));
    QVERIFY(QDir().mkpath(path));
    QCOMPARE(JournalNumbers::highest(path, invoicePrefixes(), Month, &error), std::optional<int>(0));
    QVERIFY(error.isEmpty());
}

QTEST_GUILESS_MAIN(TstJournalNumbers)
#include "tst_journal_numbers.moc"
