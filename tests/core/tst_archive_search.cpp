/*
 * Checks RowSearch, which gives the index of the first row whose text, as the list shows it with
 * its bars removed, contains a given text regardless of case. firstRow takes either decoded rows
 * or their Windows-1252 bytes, and both must give the same index, or -1 when no row matches. The
 * cases cover case pairs within Windows-1252, accents, the blanks left by empty fields, bars in
 * the searched text, and ten thousand records built by ArchiveRecord::line.
 */
#include "core/records/archive_record.h"
#include "core/records/row_search.h"
#include "core/text/cp1252.h"

#include <QtTest>

namespace {

// Encodes each row as it sits in the file, to feed the byte form of firstRow.
QList<QByteArray> encoded(const QStringList &rows)
{
    QList<QByteArray> bytes;
    for (const QString &row : rows)
        bytes.append(Cp1252::encode(row));
    return bytes;
}

} // namespace

class TstArchiveSearch : public QObject
{
    Q_OBJECT

private slots:
    void firstRow_data();
    void firstRow();
    void amongTenThousandRecords_data();
    void amongTenThousandRecords();
};

void TstArchiveSearch::firstRow_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");

    const QStringList clients = {"|3| |DEVIS N° 2025-03-3 du 5 mars 2025| |Martin|",
                                 "|4| |FACTURE N° 2025-03-4 du 6 mars 2025| |DUPONT SA|",
                                 "|5| |FACTURE N° 2025-03-5 du 7 mars 2025| |Dupont Frères|"};
    QTest::newRow("lower case finds upper case") << clients << "dupont" << 1;
    QTest::newRow("upper case finds lower case") << QStringList{"|a| |parquet|"} << "PARQUET" << 0;
    QTest::newRow("first of several rows") << clients << "Dupont" << 1;
    QTest::newRow("only a later row") << clients << "frères" << 2;
    QTest::newRow("accented lower finds accented upper") << QStringList{"|x|", "|ÉTÉ|"} << "été" << 1;
    QTest::newRow("accented upper finds accented lower") << QStringList{"|été|"} << "ÉTÉ" << 0;
    // Case is ignored but accents are not: e does not match é.
    QTest::newRow("accent counts") << QStringList{"|ete|"} << "été" << -1;
    QTest::newRow("oe ligature") << QStringList{"|ŒUVRE|"} << "œuvre" << 0;
    QTest::newRow("s caron") << QStringList{"|šibenik|"} << "ŠIBENIK" << 0;
    QTest::newRow("y diaeresis") << QStringList{"|L'HAŸ|"} << "l'haÿ" << 0;
    // ß is not expanded to SS; characters are matched one against one.
    QTest::newRow("sharp s is one character") << QStringList{"|STRASSE|"} << "straße" << -1;
    QTest::newRow("euro sign") << QStringList{"|12 €|"} << "12 €" << 0;
    QTest::newRow("title and date") << clients << "2025-03-5 du 7" << 2;
    QTest::newRow("across two fields, as the list shows them") << clients << "2025 dupont" << 1;
    // The empty field leaves two blanks between a and c once its bars are gone, so a single blank
    // fails.
    QTest::newRow("an empty field leaves two blanks") << QStringList{"|a| || |c|"} << "a  c" << 0;
    QTest::newRow("not one blank") << QStringList{"|a| || |c|"} << "a c" << -1;
    QTest::newRow("a doubled bar is not shown") << QStringList{"|chêne || huilé|"} << "chêne  huilé" << 0;
    // Bars are removed before matching, so no text holding a bar can be found.
    QTest::newRow("a text with a bar matches nothing") << QStringList{"|a| |b|"} << "a| |b" << -1;
    QTest::newRow("a bar alone matches nothing") << QStringList{"|a|"} << "|" << -1;
    // An empty text gives -1, not row 0.
    QTest::newRow("empty text selects nothing") << clients << "" << -1;
    QTest::newRow("no row holds it") << clients << "Durand" << -1;
    QTest::newRow("at the very end of a row") << QStringList{"|a| |fin|"} << "fin" << 0;
    QTest::newRow("longer than the row") << QStringList{"|fin|"} << "fin de ligne" << -1;
    // The match that begins at dup fails partway, and the search must go on to dupont in the next
    // field.
    QTest::newRow("a start that fails, then a match") << QStringList{"|dup| |dupont|"} << "dupont" << 0;
    // A character outside Windows-1252 cannot occur in any row, so no row holds it.
    QTest::newRow("a character Windows-1252 has not") << QStringList{"|a|"} << "a\u0101" << -1;
    QTest::newRow("no row at all") << QStringList{} << "a" << -1;
    // Rows with no bars are searched as they stand.
    QTest::newRow("pipe-less rows") << QStringList{"1 DEVIS", "2 FACTURE Dupont"} << "dupont" << 1;
}

void TstArchiveSearch::firstRow()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, text);
    QFETCH(int, row);
    const RowSearch search(text);
    QCOMPARE(search.firstRow(rows), qsizetype(row));
    // The same rows held as the bytes of their file.
    QCOMPARE(search.firstRow(encoded(rows)), qsizetype(row));
}

void TstArchiveSearch::amongTenThousandRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    // Client names count from 0 while numbers count from 1, so "Client 9999 SARL" is in the last
    // of the 10000 rows, index 9999.
    QTest::newRow("the last record's client") << "client 9999 sarl" << 9999;
    QTest::newRow("a description of record 5000") << "pose n° 5000" << 5000;
    QTest::newRow("in no record") << "introuvable" << -1;
}

void TstArchiveSearch::amongTenThousandRecords()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    QStringList rows;
    for (int i = 0; i < 10000; ++i) {
        ArchiveRecord::Snapshot s;
        s.number = i + 1;
        s.title = QStringLiteral("FACTURE N° 2025-03-%1").arg(i + 1);
        s.date = QStringLiteral("5 mars 2025");
        s.page.client[0] = QStringLiteral("Client %1 SARL").arg(i);
        s.page.lines[0] = {QStringLiteral("Pose n° %1").arg(i), QStringLiteral("Fourniture comprise"), "2", "m²", "45,00"};
        rows.append(ArchiveRecord::line(s));
    }
    const RowSearch search(text);
    QCOMPARE(search.firstRow(rows), qsizetype(row));
    QCOMPARE(search.firstRow(encoded(rows)), qsizetype(row));
}

QTEST_GUILESS_MAIN(TstArchiveSearch)
#include "tst_archive_search.moc"
