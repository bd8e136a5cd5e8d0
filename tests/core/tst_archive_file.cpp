/*
 * Checks ArchiveFile::check, which reports an archive path as Writable, ReadOnly with a reason, or
 * Missing, and ArchiveFile::append, which adds one record as a new line. The record is given as a
 * QString and lands as one byte per character ended by CR LF, as Record and RecordBytes show.
 * append first ends a last line that has no end, and when the file is missing, read-only, a folder
 * or cannot grow, it returns false, fills the error text and leaves the file as it was.
 */
#include "core/records/archive_file.h"
#include "file_bytes.h"
#include "file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Record is the text handed to append; RecordBytes is what must reach the file for it, "N°" and
// "€" one byte each and CR LF at the end.
const QString Record = QStringLiteral("|2| |DEVIS N° 2025-03-2 du 5 mars 2025| |Dupont €|");
const QByteArray RecordBytes = "|2| |DEVIS N\xB0 2025-03-2 du 5 mars 2025| |Dupont \x80|\r\n";

} // namespace

class TstArchiveFile : public QObject
{
    Q_OBJECT

private slots:
    void appendStartsANewLine_data();
    void appendStartsANewLine();
    void appendToAnOldArchive();
    void missingFile();
    void readOnlyFile();
    void folderInsteadOfAFile();
    void fullDiskLeavesTheFileAsItWas_data();
    void fullDiskLeavesTheFileAsItWas();
};

void TstArchiveFile::appendStartsANewLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // An empty file gets the record alone, with no line end before it.
    QTest::newRow("empty file") << QByteArray() << RecordBytes;
    QTest::newRow("last line ended by CR LF") << QByteArray("|1|\r\n") << QByteArray("|1|\r\n" + RecordBytes);
    QTest::newRow("last line without an end") << QByteArray("|1|") << QByteArray("|1|\r\n" + RecordBytes);
    // A lone LF already ends the line, so nothing is put before the record.
    QTest::newRow("last line ended by a lone LF") << QByteArray("|1|\n") << QByteArray("|1|\n" + RecordBytes);
    // A lone CR is completed to CR LF rather than followed by a second full end.
    QTest::newRow("last line ended by a lone CR") << QByteArray("|1|\r") << QByteArray("|1|\r\n" + RecordBytes);
    // A byte above 0x7F, a NUL or a blank as the last byte is not a line end, so CR LF is put
    // after it.
    QTest::newRow("last byte of the upper half") << QByteArray("|\xE9t\xE9|") << QByteArray("|\xE9t\xE9|\r\n" + RecordBytes);
    // The lengths are given because these literals hold a NUL, at which a plain char pointer would
    // stop.
    QTest::newRow("last byte NUL") << QByteArray("|1|\0", 4) << QByteArray("|1|\0\r\n", 6) + RecordBytes;
    // The blank after CR LF starts a line with no end, so CR LF goes after the blank.
    QTest::newRow("last byte a blank") << QByteArray("|1|\r\n ") << QByteArray("|1|\r\n \r\n" + RecordBytes);
}

void TstArchiveFile::appendStartsANewLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Devis.tbq"));
    QVERIFY(writeAll(path, before));
    // check must report Writable for every starting content before append is tried.
    QCOMPARE(ArchiveFile::check(path).access, ArchiveFile::Access::Writable);
    QString error;
    // QVERIFY2 prints the error text when append returns false.
    QVERIFY2(ArchiveFile::append(path, Record, &error), qPrintable(error));
    QCOMPARE(readAll(path), after);
}

void TstArchiveFile::appendToAnOldArchive()
{
    // A file edited by hand: its last record lacks its CR LF.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Factures.tbq"));
    QVERIFY(QFile::copy(QStringLiteral(TAMBOURELLE_FIXTURES "/core/old_archive.tbq"), path));
    // The copy is given owner read and write so the test can rewrite it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QByteArray old = readAll(path);
    old.chop(2);
    QVERIFY(writeAll(path, old));
    QVERIFY(ArchiveFile::append(path, Record));
    // append puts the missing CR LF back before the new record.
    QCOMPARE(readAll(path), old + "\r\n" + RecordBytes);
}

void TstArchiveFile::missingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FacturesAc.tbq"));
    const ArchiveFile::Status status = ArchiveFile::check(path);
    QCOMPARE(status.access, ArchiveFile::Access::Missing);
    QString error;
    // A missing file is refused with a message and is not created.
    QVERIFY(!ArchiveFile::append(path, Record, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TstArchiveFile::readOnlyFile()
{
    // Read-only for everyone: refused before anything is written, even for a user whom the
    // system would let write it; the check leaves the file and its time alone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FacturesAv.tbq"));
    QVERIFY(writeAll(path, "|1|\r\n"));
    // An hour in the past, so any write by check or append would show as a newer time.
    const QDateTime written = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile file(path);
        // Opened read-write only to set the time, while the rights still allow it.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const ArchiveFile::Status status = ArchiveFile::check(path);
    QCOMPARE(status.access, ArchiveFile::Access::ReadOnly);
    QCOMPARE(status.reason, QStringLiteral("Impossible d'écrire dans le fichier « %1 » : le fichier est en lecture seule").arg(path));
    QString error;
    QVERIFY(!ArchiveFile::append(path, Record, &error));
    QCOMPARE(error, status.reason);
    QCOMPARE(readAll(path), QByteArray("|1|\r\n"));
    // The time is unchanged, so neither check nor the refused append touched the file.
    QCOMPARE(QFileInfo(path).lastModified(), written);

    // With owner write back, check reports Writable, and that check leaves the time alone too.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(ArchiveFile::check(path).access, ArchiveFile::Access::Writable);
    QCOMPARE(QFileInfo(path).lastModified(), written);
}

void TstArchiveFile::folderInsteadOfAFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Devis.tbq"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Devis.tbq")));
    const ArchiveFile::Status status = ArchiveFile::check(path);
    // A folder under the archive's name is reported ReadOnly, not Missing, with a write message;
    // append fails and the folder stays.
    QCOMPARE(status.access, ArchiveFile::Access::ReadOnly);
    QVERIFY(status.reason.startsWith(QStringLiteral("Impossible d'écrire dans le fichier « %1 » : ").arg(path)));
    QVERIFY(!ArchiveFile::append(path, Record));
    QVERIFY(QFileInfo(path).isDir());
}

void TstArchiveFile::fullDiskLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("ended file") << QByteArray("|1| |x|\r\n");
    // The line end put before the record is taken back with it.
    QTest::newRow("file without its last line end") << QByteArray("|1| |x|");
}

void TstArchiveFile::fullDiskLeavesTheFileAsItWas()
{
    QFETCH(QByteArray, before);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Factures.tbq"));
    QVERIFY(writeAll(path, before));
    QString error;
    bool appended = true;
    {
        // The limit is the old size plus 20 bytes, fewer than RecordBytes alone, so the record
        // cannot be written whole.
        const FileSizeLimit full(before.size() + 20);
        QVERIFY(full.isActive());
        appended = ArchiveFile::append(path, Record, &error);
    }
    QVERIFY(!appended);
    QVERIFY(error.startsWith(QStringLiteral("Impossible d'écrire dans le fichier « %1 » : ").arg(path)));
    // The file must equal before exactly, so both the partial record and any line end added before
    // it are taken back.
    QCOMPARE(readAll(path), before);
}

QTEST_GUILESS_MAIN(TstArchiveFile)
#include "tst_archive_file.moc"
