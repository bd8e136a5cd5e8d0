/*
 * Checks Journal::csv, which turns journal bytes into export rows. A line holding "FACTURE" starts
 * a row of 58 lines, and any line holding "* " is dropped. The euro byte is removed before both
 * tests. Each field is followed by the separator: the first 7 are bare and the other 51 are
 * quoted. The three slots cover the fixture byte for byte, where rows start and what they hold,
 * and the list error raised by a row that runs past the end.
 */
#include "core/journal/journal_csv.h"
#include "core/program_error.h"
#include "refusal.h"

#include <QFile>
#include <QtTest>

namespace {

// A file that does not open gives an empty array instead of an error.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(TAMBOURELLE_FIXTURES "/core/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An invoice and a credit note with CR LF ends, each closed by empty lines. Once description lines
// are dropped there are 122 lines, two entries of 61.
QByteArray twoEntryJournal()
{
    return fixture(QStringLiteral("journal_two_entries.txt"));
}

// The journal's lines (CR LF ends) without the last `count` of them.
QByteArray withoutLastLines(QByteArray journal, int count)
{
    for (int i = 0; i < count; ++i)
        journal.truncate(journal.lastIndexOf("\r\n", journal.size() - 3) + 2);
    return journal;
}

// Journal.csv of the two entries with ';' as separator (no field holds one).
QByteArray twoRowsWithSemicolons()
{
    const QByteArray emptyField = "\". . .\";";
    // The row has 7 bare fields (the header, then client lines or ". . ."), then 51 quoted ones: 2
    // items, 46 empty slots and 3 totals. The euro is gone but its blanks stay, and inner quotes
    // are not doubled. Literals split where a hex digit follows an escape ("\xC9" then "DUIRE"),
    // since the escape would swallow that digit.
    return QByteArray("FACTURE N\xB0 2026-12-7 du 13/12/2026;Atelier Bleu;12 rue des Lilas;Lyon;. . .;. . .;. . .;"
                      "\"2 \xD7 120,00  = 240,00 \";\"1 \xD7 35,00  = 35,00 \";")
        + emptyField.repeated(46)
        + "\"TOTAL HT : 275,00 \";\"Acompte : 100,00     vers\xE9 \"\xE0 la commande\"\";\"NET \xC0 PAYER : 175,00 \";\r\n"
          "FACTURE D'AVOIR N\xB0 2026-12-8 du 14/12/2026;=SOMME(A1);+33, Lyon;-;@atelier;. . .;. . .;"
          "\". . .\";\"3 \xD7 1\xA0" "234,50  = 3\xA0" "703,50 \";"
        + emptyField.repeated(46)
        + "\"TOTAL HT : 3\xA0" "703,50 \";\". . .    \";\"NET \xC0 D\xC9" "DUIRE : 3\xA0" "703,50 \";\r\n";
}

} // namespace

class TstJournalCsv : public QObject
{
    Q_OBJECT

private slots:
    void twoEntries_data();
    void twoEntries();
    void rows_data();
    void rows();
    void shortJournal_data();
    void shortJournal();
};

// Byte for byte for each separator: 58 fields each followed by the separator, 7 bare and 51
// quoted, "€" removed, description lines and the closing empty lines left out, nothing escaped.
void TstJournalCsv::twoEntries_data()
{
    QTest::addColumn<char>("separator");
    QTest::newRow("semicolon") << ';';
    QTest::newRow("tab") << '\t';
    QTest::newRow("comma") << ',';
}

void TstJournalCsv::twoEntries()
{
    QFETCH(char, separator);
    const QByteArray rows = Journal::csv(twoEntryJournal(), separator);
    // Replacing ';' gives the other separators' rows only because no fixture field holds a ';'.
    QCOMPARE(rows, twoRowsWithSemicolons().replace(';', separator));
    QCOMPARE(rows.count("\r\n"), 2);
}

// Where the rows start and what they hold.
void TstJournalCsv::rows_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QByteArray>("csv");

    const QByteArray fiftySevenLines = QByteArray("x\r\n").repeated(57);
    const QByteArray row = "FACTURE 1;x;x;x;x;x;x;" + QByteArray("\"x\";").repeated(51) + "\r\n";
    QTest::newRow("0 bytes") << QByteArray() << QByteArray();
    // Lower case "facture" starts no row, so nothing is written.
    QTest::newRow("no FACTURE, no byte") << QByteArray("facture 1\r\n") + fiftySevenLines << QByteArray();
    QTest::newRow("one header, exactly 58 lines") << QByteArray("FACTURE 1\r\n") + fiftySevenLines << row;
    QTest::newRow("no final line end") << QByteArray("FACTURE 1\r\n") + fiftySevenLines.chopped(2) << row;
    QTest::newRow("LF-only and CR-only lines")
        << QByteArray("FACTURE 1\n") + QByteArray("x\r").repeated(57) << row;
    QTest::newRow("lines outside a row are ignored")
        << QByteArray("note\r\n\r\nFACTURE 1\r\n") + fiftySevenLines + "fin\r\n" << row;
    // Lines holding "* " anywhere are dropped: "* A", "Le * lot" and "* " go. That leaves "x" and
    // 56 more lines, 57 after the header.
    QTest::newRow("descriptions dropped wherever \"* \" is")
        << QByteArray("FACTURE 1\r\n* A\r\nx\r\nLe * lot\r\n* \r\n") + fiftySevenLines.chopped(3) << row;
    // With \x80 removed, "*\x80 A" reads "* A" and is dropped.
    QTest::newRow("euro removed before the description test")
        << QByteArray("FACTURE 1\r\n*\x80 A\r\n") + fiftySevenLines << row;
    QTest::newRow("euro removed before the header test")
        << QByteArray("FACT\x80URE 1\r\n") + fiftySevenLines << row;
    // Formula-like starts, quotes and a ';' are written unchanged, with nothing escaped or
    // prefixed.
    QTest::newRow("fields kept as they are")
        << QByteArray("FACTURE 1\r\n=1+1\r\n+2\r\n-3\r\n@4\r\n\"q\"\r\na;b\r\n") + QByteArray("=x\r\n").repeated(51)
        << QByteArray("FACTURE 1;=1+1;+2;-3;@4;\"q\";a;b;") + QByteArray("\"=x\";").repeated(51) + "\r\n";
    // Rows overlap. "FACTURES SA" is field 2 of the first row and also the header of a second row,
    // which takes the next 57 lines.
    QTest::newRow("FACTURE inside a row starts one more")
        << QByteArray("FACTURE 1\r\nFACTURES SA\r\n") + fiftySevenLines
        << QByteArray("FACTURE 1;FACTURES SA;x;x;x;x;x;") + QByteArray("\"x\";").repeated(51) + "\r\n"
               + QByteArray("FACTURES SA;x;x;x;x;x;x;") + QByteArray("\"x\";").repeated(51) + "\r\n";
}

void TstJournalCsv::rows()
{
    QFETCH(QByteArray, journal);
    QFETCH(QByteArray, csv);
    QCOMPARE(Journal::csv(journal, ';'), csv);
}

// A row that runs past the journal's end stops the export with the list error: its index is
// the number of lines left once the description lines are dropped.
void TstJournalCsv::shortJournal_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QString>("message");

    const QByteArray journal = twoEntryJournal();
    // Dropping the last 4 lines (three empty, then NET) leaves 118, and the second row needs index
    // 118.
    QTest::newRow("last entry cut before its NET line") << withoutLastLines(journal, 4) << "Indice de liste hors limites (118)";
    QTest::newRow("last entry of one line") << journal + "FACTURE N\xB0 3 du 15/12/2026\r\n" << "Indice de liste hors limites (123)";
    // "@FACTURE" holds FACTURE, so the credit note's client line starts a row that runs off the
    // end at 122.
    QTest::newRow("FACTURE in a client line near the end")
        << QByteArray(journal).replace("@atelier", "@FACTURE") << "Indice de liste hors limites (122)";
    QTest::newRow("lone header") << QByteArray("FACTURE") << "Indice de liste hors limites (1)";
    // 122 - 3 = 119 lines, so the second row ends on the last one; an empty message means nothing
    // was raised.
    QTest::newRow("without the closing empty lines, no error") << withoutLastLines(journal, 3) << QString();
}

void TstJournalCsv::shortJournal()
{
    QFETCH(QByteArray, journal);
    QFETCH(QString, message);
    QCOMPARE(refusalOf([&] { Journal::csv(journal, ';'); }), message);
}

QTEST_GUILESS_MAIN(TstJournalCsv)
#include "tst_journal_csv.moc"
