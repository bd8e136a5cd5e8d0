/*
 * Checks RecordFile::deleteRow, which drops one row from the lines that sortedLines gave and
 * writes the rest back over the file, returning the lines it wrote. Rows are counted in the sorted
 * order of those lines, and the file is rewritten in that order, each line ended by CR LF. Each
 * test seeds a file in a temporary folder with writeAll, deletes a row and reads the file back
 * with readAll. Refused cases go through refusalOf, whose text is compared as the message, and
 * must leave the file byte for byte as it was.
 */
#include "core/program_error.h"
#include "core/records/record_file.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "refusal.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Invoices 1 to 12 in saving order, as the appends leave them.
QByteArray twelveInvoices()
{
    // Each line is |n| |FACTURE N\xB0 2025-03-n| ended by CR LF, with n from 1 to 12, so 10 to 12
    // sort between 1 and 2 as text.
    QByteArray bytes;
    for (int n = 1; n <= 12; ++n)
        bytes += "|" + QByteArray::number(n) + "| |FACTURE N\xB0 2025-03-" + QByteArray::number(n) + "|\r\n";
    return bytes;
}


} // namespace

class TstArchiveDeletion : public QObject
{
    Q_OBJECT

private slots:
    void deletedRow_data();
    void deletedRow();
    void bytesWrittenBack();
    void rowsOfTheLists();
    void lastDocument();
    void rowBeyondTheFile();
    void missingFile();
    void readOnlyFile();
    void fullDisk();
};

void TstArchiveDeletion::deletedRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("after");
    // The rows read 1, 10, 11, 12, 2, ..., 9; the file is written back in that order.
    QTest::newRow("document 10, row 1") << 1
                                        << QByteArray("|1| |FACTURE N\xB0 2025-03-1|\r\n|11| |FACTURE N\xB0 2025-03-11|\r\n"
                                                      "|12| |FACTURE N\xB0 2025-03-12|\r\n|2| |FACTURE N\xB0 2025-03-2|\r\n"
                                                      "|3| |FACTURE N\xB0 2025-03-3|\r\n|4| |FACTURE N\xB0 2025-03-4|\r\n"
                                                      "|5| |FACTURE N\xB0 2025-03-5|\r\n|6| |FACTURE N\xB0 2025-03-6|\r\n"
                                                      "|7| |FACTURE N\xB0 2025-03-7|\r\n|8| |FACTURE N\xB0 2025-03-8|\r\n"
                                                      "|9| |FACTURE N\xB0 2025-03-9|\r\n");
    // Row 11 is the last of the twelve sorted rows, which is document 9, since "9" sorts after "2"
    // to "8".
    QTest::newRow("document 9, the last row") << 11
                                              << QByteArray("|1| |FACTURE N\xB0 2025-03-1|\r\n|10| |FACTURE N\xB0 2025-03-10|\r\n"
                                                            "|11| |FACTURE N\xB0 2025-03-11|\r\n|12| |FACTURE N\xB0 2025-03-12|\r\n"
                                                            "|2| |FACTURE N\xB0 2025-03-2|\r\n|3| |FACTURE N\xB0 2025-03-3|\r\n"
                                                            "|4| |FACTURE N\xB0 2025-03-4|\r\n|5| |FACTURE N\xB0 2025-03-5|\r\n"
                                                            "|6| |FACTURE N\xB0 2025-03-6|\r\n|7| |FACTURE N\xB0 2025-03-7|\r\n"
                                                            "|8| |FACTURE N\xB0 2025-03-8|\r\n");
}

void TstArchiveDeletion::deletedRow()
{
    QFETCH(int, row);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Factures.tbq"));
    QVERIFY(writeAll(path, twelveInvoices()));
    // deleteRow is handed the rows the caller holds, not a fresh read; both the file and the
    // returned lines must equal after.
    const RecordLines written = RecordFile::deleteRow(path, RecordFile::sortedLines(path), row).lines;
    QCOMPARE(readAll(path), after);
    QCOMPARE(written.joined(), after);
    // A fresh read finds eleven lines, so exactly one row went and none was doubled.
    QCOMPARE(RecordFile::sortedLines(path).size(), 11);
}

// The rewrite writes the bytes of the lines held, each ended by CR LF, whatever their ends were in
// the file, the bytes that Windows leaves undefined included.
void TstArchiveDeletion::bytesWrittenBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Clients.tbq"));
    // The four lines end with a lone CR, a lone LF, CR LF and nothing; sorting puts |a… first,
    // then |b…, |c| and |d…|.
    QVERIFY(writeAll(path, "|b\x81\x9D|\r|a\x80 \xE9|\n|c|\r\n|d\x8D|"));
    // Row 2 of the sorted a, b, c, d is |c|, the line that ended with CR LF.
    RecordFile::deleteRow(path, RecordFile::sortedLines(path), 2);
    QCOMPARE(readAll(path), QByteArray("|a\x80 \xE9|\r\n|b\x81\x9D|\r\n|d\x8D|\r\n"));
}

// The rows are those of the lists, which the file may no longer hold: the deletion does not read
// it again.
void TstArchiveDeletion::rowsOfTheLists()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Factures.tbq"));
    QVERIFY(writeAll(path, twelveInvoices()));
    const RecordLines lists = RecordFile::sortedLines(path);
    QVERIFY(writeAll(path, "|99| |FACTURE N\xB0 2025-04-99|\r\n"));
    // Row 0 of the lists is document 1; the eleven others are written and the |99| line now in the
    // file is lost.
    const RecordLines written = RecordFile::deleteRow(path, lists, 0).lines;
    QCOMPARE(written.size(), 11);
    const QByteArray file = readAll(path);
    QVERIFY(file.startsWith("|10| |FACTURE N\xB0 2025-03-10|\r\n|11| "));
    QVERIFY(!file.contains("|99|"));
    // The size is the twelve lines less the removed one, since every kept line keeps its CR LF.
    QCOMPARE(file.size(), twelveInvoices().size() - QByteArray("|1| |FACTURE N\xB0 2025-03-1|\r\n").size());
}

void TstArchiveDeletion::lastDocument()
{
    // A last line without its end is still a row; the rewrite leaves an empty file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Devis.tbq"));
    QVERIFY(writeAll(path, "|1| |DEVIS N\xB0 2025-03-1|"));
    RecordFile::deleteRow(path, RecordFile::sortedLines(path), 0);
    // No lines left means zero bytes, not a lone CR LF.
    QCOMPARE(readAll(path), QByteArray());
}

void TstArchiveDeletion::rowBeyondTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Factures.tbq"));
    QVERIFY(writeAll(path, twelveInvoices()));
    const RecordLines lists = RecordFile::sortedLines(path);
    // Twelve rows allow indexes 0 to 11; 12 and -1 are refused with the index in the message, and
    // the file stays as written.
    QCOMPARE(refusalOf([&] { RecordFile::deleteRow(path, lists, 12); }), QStringLiteral("Indice de liste hors limites (12)"));
    QCOMPARE(refusalOf([&] { RecordFile::deleteRow(path, lists, -1); }), QStringLiteral("Indice de liste hors limites (-1)"));
    QCOMPARE(readAll(path), twelveInvoices());
}

// A file gone since the lists were loaded is not made anew.
void TstArchiveDeletion::missingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FacturesAv.tbq"));
    QVERIFY(writeAll(path, twelveInvoices()));
    const RecordLines lists = RecordFile::sortedLines(path);
    // The file goes after the lists were read, so deleteRow meets a missing file with the lists
    // still in hand.
    QVERIFY(QFile::remove(path));
    QVERIFY(refusalOf([&] { RecordFile::deleteRow(path, lists, 0); })
                .startsWith(QStringLiteral("Impossible d'ouvrir le fichier « %1 » : ").arg(path)));
    QVERIFY(!QFile::exists(path));
}

void TstArchiveDeletion::readOnlyFile()
{
    // Read-only for everyone: left whole, even for a user whom the system would let replace it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Factures.tbq"));
    QVERIFY(writeAll(path, twelveInvoices()));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // sortedLines runs inside the lambda on the read-only file; reading it works, so only the
    // write is refused.
    QCOMPARE(refusalOf([&] { RecordFile::deleteRow(path, RecordFile::sortedLines(path), 0); }),
             QStringLiteral("Impossible d'écrire le fichier « %1 » : le fichier est en lecture seule").arg(path));
    QCOMPARE(readAll(path), twelveInvoices());
}

void TstArchiveDeletion::fullDisk()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Factures.tbq"));
    QVERIFY(writeAll(path, twelveInvoices()));
    const RecordLines lists = RecordFile::sortedLines(path);
    QString message;
    {
        // The limit lives only in this block, so readAll and entryList below run without it; the
        // test requires isActive, so it fails rather than passes when the limit is not in force.
        const FileSizeLimit full(100);
        QVERIFY(full.isActive());
        message = refusalOf([&] { RecordFile::deleteRow(path, lists, 0); });
    }
    QVERIFY(message.startsWith(QStringLiteral("Impossible d'écrire le fichier « %1 » : ").arg(path)));
    QCOMPARE(readAll(path), twelveInvoices());
    // The folder holds Factures.tbq and nothing else after the failed write.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Factures.tbq")});
}

QTEST_GUILESS_MAIN(TstArchiveDeletion)
#include "tst_archive_deletion.moc"
