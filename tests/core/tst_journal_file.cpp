#include "core/journal/journal_file.h"
#include "core/program_error.h"
#include "core/text/cp1252.h"
#include "core/text/text_file.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "refusal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Every byte value but CR and LF, so that the whole line is one line.
QByteArray everyByteButLineEnds()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            bytes.append(char(b));
    return bytes;
}

const QStringList Block = {QStringLiteral("FACTURE N° 1 du 01/02/2026"), QString(), QStringLiteral("2 × 3,00 € = 6,00 €")};
const QByteArray BlockBytes = "FACTURE N\xB0 1 du 01/02/2026\r\n\r\n2 \xD7 3,00 \x80 = 6,00 \x80\r\n";

// The lines as the journal's readers split them.
QStringList linesOf(const QByteArray &bytes)
{
    QStringList lines;
    TextFile::forEachLine(QByteArrayView(bytes), [&lines](QByteArrayView line, QByteArrayView) { lines.append(Cp1252::decode(line)); });
    return lines;
}

ino_t inodeOf(const QString &path)
{
    struct stat file {};
    return ::stat(QFile::encodeName(path).constData(), &file) == 0 ? file.st_ino : 0;
}

} // namespace

class TstJournalFile : public QObject
{
    Q_OBJECT

private slots:
    void appendEntry_data();
    void appendEntry();
    void largeJournal();
    void missingJournalIsNotCreated();
    void readOnlyJournalIsRefused();
    void failedWriteKeepsTheJournal();
    void getPathJournal();
    void tailleFichier();
};

// The entry is appended in place: every byte of the old journal is kept as it was (NUL, 0x80 to
// 0xFF, and lone CR or LF line ends, which every reader takes as line ends), a last line without
// its end is ended first so that the block starts a line of its own, and the file is the same
// file (its inode), not a rewritten copy.
void TstJournalFile::appendEntry_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QByteArray>("before");  // what is left of the journal before the block

    QTest::newRow("0 bytes") << QByteArray() << QByteArray();
    QTest::newRow("CR LF lines") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
    QTest::newRow("LF-only lines") << QByteArray("a\nb\n\nc") << QByteArray("a\nb\n\nc\r\n");
    QTest::newRow("CR-only lines") << QByteArray("a\rb\r\r") << QByteArray("a\rb\r\r\n");
    QTest::newRow("LF then CR is two ends") << QByteArray("a\n\rb") << QByteArray("a\n\rb\r\n");
    QTest::newRow("only empty lines") << QByteArray("\r\n\r\n") << QByteArray("\r\n\r\n");
    QTest::newRow("NUL bytes") << QByteArray("a\0b\r\n\0\0\r\n\0", 10) << QByteArray("a\0b\r\n\0\0\r\n\0\r\n", 12);
    QTest::newRow("bytes 0x80 to 0xFF and controls") << everyByteButLineEnds() << everyByteButLineEnds() + "\r\n";
    QTest::newRow("undefined bytes") << QByteArray("\x81\x8D\x8F\x90\x9D\r\n") << QByteArray("\x81\x8D\x8F\x90\x9D\r\n");
}

void TstJournalFile::appendEntry()
{
    QFETCH(QByteArray, journal);
    QFETCH(QByteArray, before);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Journal.txt"));
    QVERIFY(writeAll(path, journal));
    const ino_t inode = inodeOf(path);
    QVERIFY(Journal::appendEntry(path, Block));
    QCOMPARE(readAll(path), before + BlockBytes);
    // Two entries are two blocks.
    QVERIFY(Journal::appendEntry(path, Block));
    QCOMPARE(readAll(path), before + BlockBytes + BlockBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Journal.txt")});
    QCOMPARE(inodeOf(path), inode);
    // What the journal's readers see: its old lines, then the two blocks, line for line.
    QCOMPARE(linesOf(readAll(path)), linesOf(journal) + Block + Block);
}

// Ten years and more: a journal of 50 MB, lines of every kind, gains its entry after every byte.
void TstJournalFile::largeJournal()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Journal.txt"));
    const QByteArray lines = QByteArray("FACTURE N\xB0 7 du 01/02/2026\r\n. . .\r\n\x80\xFF\0\r\n\r\n", 42);
    const QByteArray journal = lines.repeated(50 * 1024 * 1024 / lines.size());
    QVERIFY(journal.size() > 50'000'000);
    QVERIFY(writeAll(path, journal));
    QVERIFY(Journal::appendEntry(path, Block));
    const QByteArray written = readAll(path);
    QCOMPARE(written.size(), journal.size() + BlockBytes.size());
    QVERIFY(written.startsWith(journal));
    QVERIFY(written.endsWith(BlockBytes));
}

void TstJournalFile::missingJournalIsNotCreated()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Journal.txt"));
    QVERIFY(!Journal::appendEntry(path, Block));
    QVERIFY(!QFile::exists(path));
    // A folder of that name is no journal either.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Journal.txt")));
    QVERIFY(!Journal::appendEntry(path, Block));
    QVERIFY(QFileInfo(path).isDir());
}

// A read-only journal is refused before anything is written, even for a user (root) whom the
// system would let write it, and even though its folder would let a new file replace it.
void TstJournalFile::readOnlyJournalIsRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Journal.txt"));
    const QByteArray journal = "ancien\nsans fin";
    QVERIFY(writeAll(path, journal));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const auto restore = qScopeGuard([&path] { QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner); });
    const QString message = refusalOf([&] { Journal::appendEntry(path, Block); });
    QCOMPARE(message, QStringLiteral("Impossible de créer le fichier « %1 » : le fichier est en lecture seule").arg(path));
    QCOMPARE(readAll(path), journal);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Journal.txt")});
}

// A write that fails (a full disk) raises the file error and leaves the journal byte for byte.
void TstJournalFile::failedWriteKeepsTheJournal()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Journal.txt"));
    const QByteArray journal = QByteArray("ligne \x80\xFF\0\n", 10).repeated(400);
    QVERIFY(writeAll(path, journal));
    QString message;
    {
        const FileSizeLimit full(journal.size() + 10);
        QVERIFY(full.isActive());
        message = refusalOf([&] { Journal::appendEntry(path, Block); });
    }
    QVERIFY2(message.startsWith(QStringLiteral("Impossible d'écrire dans le fichier « %1 »").arg(path)), qPrintable(message));
    QCOMPARE(readAll(path), journal);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Journal.txt")});
}

void TstJournalFile::getPathJournal()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + u'/';
    QCOMPARE(Journal::GetPathJournal(folder), QString());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Syst/Data")));
    QCOMPARE(Journal::GetPathJournal(folder), QString());
    const QString path = folder + QStringLiteral("Syst/Data/Journal.txt");
    QVERIFY(writeAll(path, QByteArray()));
    QCOMPARE(Journal::GetPathJournal(folder), path);
}

void TstJournalFile::tailleFichier()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Journal.txt"));
    QCOMPARE(Journal::TailleFichier(QString()), 0);
    QCOMPARE(Journal::TailleFichier(path), 0);
    QVERIFY(writeAll(path, QByteArray()));
    QCOMPARE(Journal::TailleFichier(path), 0);
    QVERIFY(writeAll(path, QByteArray("a\0\r\n", 4)));
    QCOMPARE(Journal::TailleFichier(path), 4);
    QCOMPARE(Journal::TailleFichier(dir.path()), 0);
}

QTEST_GUILESS_MAIN(TstJournalFile)
#include "tst_journal_file.moc"
