// The numbers that the journal's entries bear under the month's titles, read from the journal's
// end: the invoices, deposit invoices and credit notes of the month, whether their archives still
// hold them or not, and nothing of the entries before an earlier month's.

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

namespace {

const QString Month = QStringLiteral("2026-12-");

// The entry that the program writes for the document of that title on that day.
QByteArray entry(const QString &title, QDate day = QDate(2026, 12, 15))
{
    EcritureJournal page;
    page.title = title;
    page.day = day;
    page.client = {"Atelier Bleu", "12 rue des Lilas", "69001 Lyon", "", "", ""};
    page.lines = {{QStringLiteral("Portail"), QStringLiteral("FACTURE N° 2026-12-90 du 1 décembre 2026"), QStringLiteral("1"),
                   QStringLiteral("120,00"), QStringLiteral("120,00")}};
    page.totalHT = page.net = Decimal(120);
    page.depositKind = QStringLiteral("Acompte");
    page.depositAmount = QStringLiteral("0,00");
    return Journal::entryBytes(Journal::EcrireJournalLignes(page, 1));
}

QByteArray invoice(const QString &yearMonth, int number)
{
    return entry(DocumentKinds::of(Kind::Facture).title(yearMonth, number));
}

QByteArray deposit(int number)
{
    return entry(DocumentKinds::of(Kind::FactureAc).title(Month, number));
}

QByteArray credit(int number)
{
    return entry(DocumentKinds::of(Kind::FactureAv).title(Month, number));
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
    QTest::newRow("NUL bytes and line ends only") << QByteArray(1000, '\0') + QByteArray("\r\r\n\n").repeated(500) + invoice(Month, 5)
                                                  << 5;
}

void TstJournalNumbers::highest()
{
    QFETCH(QByteArray, journal);
    QFETCH(int, highest);
    const QString path = folder.filePath(Journal::FileName);
    QVERIFY(writeAll(path, journal));
    for (const qint64 blockSize : {qint64(5), qint64(61), LinesFromEnd::BlockSize}) {
        QString error;
        QCOMPARE(JournalNumbers::highest(path, invoicePrefixes(), Month, &error, blockSize), std::optional<int>(highest));
        QVERIFY(error.isEmpty());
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
