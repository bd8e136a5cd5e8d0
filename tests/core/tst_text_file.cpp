/*
 * Tests TextFile's reading and writing of line-based files. Reading splits bytes into lines at CR
 * LF, lone CR or lone LF; joinLines ends every line with CR LF; save, saveBytes and rewriteBytes
 * replace a file whole in Windows-1252; append adds text after an existing file. Each case writes
 * its starting bytes into a QTemporaryDir with writeAll and checks the result with readAll.
 * Failures are forced in two ways: a FileSizeLimit held in a scope makes writes past a byte count
 * fail, and WriteSteps::setTestHook returns an errno at a chosen step for a chosen path. Every
 * failing write must leave the old bytes in place and no extra file in the folder.
 */
#include "core/text/text_file.h"
#include "core/text/write_steps.h"
#include "file_bytes.h"
#include "file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

// Builds a path under the core fixture folder from the TAMBOURELLE_FIXTURES macro, which the build
// must define; the prefix already ends in a slash, so pass the name without one.
QString fixture(const QString &name)
{
    return QStringLiteral(TAMBOURELLE_FIXTURES "/core/") + name;
}


// Each line is 53 characters, 55 bytes once CR LF is added, so 20 lines give 1100 bytes, past the
// 300-byte row, and 5000 lines give 275000 bytes, far past the 4096-byte row.
QStringList lines(int count)
{
    return QStringList(count, QStringLiteral("Ligne de facture assez longue pour dépasser la limite"));
}

// A file larger than Qt's write buffer fails while it is written, a smaller one only when the
// buffer is flushed at the end: both must fail.
void addFailingWriteRows()
{
    // count is the number of lines to write, and limit is the byte cap handed to FileSizeLimit.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("limit");
    QTest::newRow("larger than the buffer") << 5000 << 4096;
    QTest::newRow("smaller than the buffer") << 20 << 300;
}

} // namespace

// Lets WriteSteps::Step be a test data column and a QFETCH type.
Q_DECLARE_METATYPE(WriteSteps::Step)

class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    // The lines of a file: split at CR LF, lone CR or lone LF; a last line without an end still
    // counts; an empty file gives no line.
    void loadedLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty text, no line") << QString() << QStringList();
        QTest::newRow("one line without end") << QStringLiteral("a") << QStringList{"a"};
        QTest::newRow("one line with CR LF") << QStringLiteral("a\r\n") << QStringList{"a"};
        QTest::newRow("CR LF alone, one empty line") << QStringLiteral("\r\n") << QStringList{""};
        QTest::newRow("lone CR") << QStringLiteral("\r") << QStringList{""};
        QTest::newRow("lone LF") << QStringLiteral("\n") << QStringList{""};
        QTest::newRow("last line without end") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("CR, LF and CR LF mixed") << QStringLiteral("a\rb\nc\r\nd") << QStringList{"a", "b", "c", "d"};
        // An LF followed by a CR is never merged into one end; only CR then LF is, so this text
        // holds two empty lines.
        QTest::newRow("LF then CR is two ends") << QStringLiteral("\n\r") << QStringList{"", ""};
        // The first CR stands alone and the CR LF after it is a second end, which gives two empty
        // lines.
        QTest::newRow("CR then CR LF is two ends") << QStringLiteral("\r\r\n") << QStringList{"", ""};
        QTest::newRow("empty line between") << QStringLiteral("a\r\n\r\nb\n") << QStringList{"a", "", "b"};
        QTest::newRow("blanks kept") << QStringLiteral(" a \t\r\n") << QStringList{" a \t"};
        QTest::newRow("lone CRs, then an LF") << QStringLiteral("a\rb\rc\nd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("lone LFs, then a CR") << QStringLiteral("a\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
        // The lone CR at the very end only closes c, so no empty line follows it.
        QTest::newRow("lone CRs, then CR LF") << QStringLiteral("a\rb\r\nc\r") << QStringList{"a", "b", "c"};
    }

    void loadedLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("lignes.txt"));
        // toLatin1 writes one byte per character, and every row is ASCII, so the file holds
        // exactly the row's text.
        QVERIFY(writeAll(path, text.toLatin1()));
        // Comparing against an optional that holds the list checks at once that load succeeded and
        // which lines it gave; no error pointer is passed here.
        QCOMPARE(TextFile::load(path), std::optional<QStringList>(lines));
    }

    void joinLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");
        // No line gives empty text, and each line, empty ones included, gets its own CR LF: three
        // lines give three ends.
        QTest::newRow("no line") << QStringList() << QString();
        QTest::newRow("one line") << QStringList{"a"} << QStringLiteral("a\r\n");
        QTest::newRow("empty lines count") << QStringList{"", "b", ""} << QStringLiteral("\r\nb\r\n\r\n");
    }

    void joinLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QCOMPARE(TextFile::joinLines(lines), text);
    }

    void loadMixedLineEnds()
    {
        QString error;
        const std::optional<QStringList> lines = TextFile::load(fixture(QStringLiteral("mixed_line_ends.txt")), &error);
        QVERIFY2(lines.has_value(), qPrintable(error));
        // The expected lines hold € and Œ, so the fixture must decode to those characters; the
        // empty QString is a blank line in the file.
        const QStringList expected{QStringLiteral("Facture 1"), QStringLiteral("Montant : 12,50 €"),
                                   QStringLiteral("Client : Œuvres"), QString(), QStringLiteral("Dernière ligne")};
        QCOMPARE(*lines, expected);
    }

    void loadMissingFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("absent.txt"));
        QString error;
        // A missing file gives no value at all, not an empty list, and the message names the path.
        QVERIFY(!TextFile::load(path, &error).has_value());
        QVERIFY2(error.contains(path), qPrintable(error));
    }

    void save_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");
        // An empty list writes zero bytes, not a lone line end.
        QTest::newRow("no line, empty file") << QStringList() << QByteArray();
        // € and Œ each become a single Windows-1252 byte, and the last line also ends with CR LF.
        QTest::newRow("Windows-1252 with CR LF")
            << QStringList{QStringLiteral("Prix : 12 €"), QStringLiteral("Œuvre")}
            << QByteArray("Prix : 12 \x80\r\n\x8Cuvre\r\n");
        QTest::newRow("empty lines") << QStringList{"", ""} << QByteArray("\r\n\r\n");
        // A character the code page cannot hold is written as ?, while é, which it can hold, keeps
        // its single byte.
        QTest::newRow("unmappable becomes ?") << QStringList{QStringLiteral("中 é")} << QByteArray("? \xE9\r\n");
    }

    void save()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("sortie.txt"));
        QVERIFY(writeAll(path, QByteArray(200, 'x')));  // a longer earlier content is replaced whole
        QString error;
        QVERIFY2(TextFile::save(path, lines, &error), qPrintable(error));
        // Exact byte equality proves that none of the 200 earlier bytes survives past the new
        // content.
        QCOMPARE(readAll(path), bytes);
    }

    void saveIntoUnwritableFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("journal.txt"));
        QVERIFY(writeAll(path, "ancien\r\n"));
        // Gives the owner write access back on any exit, so QTemporaryDir can remove the folder
        // even after a failed check.
        const auto restore = qScopeGuard([&dir] {
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        // With only read and execute left, the file is still reachable and itself writable, but no
        // new entry can be created in the folder.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(dir.filePath(QStringLiteral("probe")));
        // A user who can still create a file here ignores the mode bits, so save could not be made
        // to fail and the case is skipped.
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("This user writes into read-only folders (root); see saveFailingWrite.");
        QString error;
        // save still fails, because the folder refuses new entries, and the old bytes stay as they
        // were.
        QVERIFY(!TextFile::save(path, {QStringLiteral("nouveau")}, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), QByteArray("ancien\r\n"));
    }

    void saveFailingWrite_data() { addFailingWriteRows(); }
    void saveFailingWrite()
    {
        QFETCH(int, count);
        QFETCH(int, limit);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("journal.txt"));
        QVERIFY(writeAll(path, "ancien\r\n"));
        QString error;
        // Starts as true so that only a false returned by save can pass the check below.
        bool saved = true;
        {
            // The limit lives only inside this block, so readAll and entryList below run without
            // it.
            const FileSizeLimit full(limit);
            // Without an active limit the save would succeed and the case would test nothing.
            QVERIFY(full.isActive());
            saved = TextFile::save(path, lines(count), &error);
        }
        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), QByteArray("ancien\r\n"));
        // Only journal.txt is left, so a failed save leaves no partial file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("journal.txt")});
    }

    void append_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("after");
        // The appended text is written as given, its own CR LF included, with € encoded as one
        // Windows-1252 byte.
        QTest::newRow("after a full line") << QByteArray("a\r\n") << QStringLiteral("b €\r\n") << QByteArray("a\r\nb \x80\r\n");
        // The new lines start a line of their own: a last line is ended first, and nothing else.
        QTest::newRow("after a line without end") << QByteArray("a") << QStringLiteral("b\r\n") << QByteArray("a\r\nb\r\n");
        // Only an LF is added, so the CR and that LF form one CR LF; adding a full CR LF here
        // would read back as an extra empty line.
        QTest::newRow("after a lone CR") << QByteArray("a\r") << QStringLiteral("b\r\n") << QByteArray("a\r\nb\r\n");
        // A lone LF already ends the line, so nothing is added before b.
        QTest::newRow("after a lone LF") << QByteArray("a\n") << QStringLiteral("b\r\n") << QByteArray("a\nb\r\n");
        QTest::newRow("lone ends inside kept") << QByteArray("a\rb\nc") << QStringLiteral("d\r\n")
                                               << QByteArray("a\rb\nc\r\nd\r\n");
        // An empty file gets no line end first, and the appended text need not end with one.
        QTest::newRow("into an empty file") << QByteArray() << QStringLiteral("Œ") << QByteArray("\x8C");
    }

    void append()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, text);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("journal.txt"));
        QVERIFY(writeAll(path, before));
        QString error;
        QVERIFY2(TextFile::append(path, text, &error), qPrintable(error));
        QCOMPARE(readAll(path), after);
    }

    void appendToMissingFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("absent.txt"));
        QString error;
        // append does not create a missing file: it fails, names the path, and the file still does
        // not exist afterwards.
        QVERIFY(!TextFile::append(path, QStringLiteral("a\r\n"), &error));
        QVERIFY2(error.contains(path), qPrintable(error));
        QVERIFY(!QFile::exists(path));
    }

    void appendFailingWrite_data() { addFailingWriteRows(); }
    void appendFailingWrite()
    {
        QFETCH(int, count);
        QFETCH(int, limit);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("journal.txt"));
        QVERIFY(writeAll(path, "ancien\r\n"));
        QString error;
        bool appended = true;
        {
            const FileSizeLimit full(limit);
            QVERIFY(full.isActive());
            // The lines are joined here because append takes one string, not a list.
            appended = TextFile::append(path, TextFile::joinLines(lines(count)), &error);
        }
        QVERIFY(!appended);
        QVERIFY(!error.isEmpty());
        // Whatever part of the text went in is taken back.
        QCOMPARE(readAll(path), QByteArray("ancien\r\n"));
    }

    // A flush to disk that fails (EIO) fails the write, as the disk may have lost it: a rewrite
    // keeps the old file and leaves no temporary file, an append takes back what it added (the
    // line end it put first included), a cut back says so.
    void failedFlushKeepsTheOldBytes_data()
    {
        QTest::addColumn<WriteSteps::Step>("step");
        QTest::addColumn<QString>("failure");
        // Two rows use the same Flushing step and differ only in the call made; the prefix names
        // the file for a rewrite and a cut back, and writing into it for an append.
        QTest::newRow("rewrite") << WriteSteps::Step::Flushing << QStringLiteral("Impossible d'écrire le fichier");
        QTest::newRow("append") << WriteSteps::Step::Flushing << QStringLiteral("Impossible d'écrire dans le fichier");
        QTest::newRow("cut back") << WriteSteps::Step::CuttingBack << QStringLiteral("Impossible d'écrire le fichier");
    }

    void failedFlushKeepsTheOldBytes()
    {
        QFETCH(WriteSteps::Step, step);
        QFETCH(QString, failure);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Data.ini"));
        // The old content has no final line end, so an append puts one first, and the comparison
        // below proves that this end is taken back too.
        const QByteArray old = "[DEVIS]\r\nNum=7";
        QVERIFY(writeAll(path, old));
        // The hook is called with every step reached and the file concerned; it returns EIO only
        // for this row's step on this path and 0 everywhere else.
        WriteSteps::setTestHook([&](WriteSteps::Step reached, const QString &file) { return reached == step && file == path ? EIO : 0; });
        // Clears the hook on every exit, failed checks included, so that it cannot reach later
        // cases.
        const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });

        QString error;
        // The data tag picks which call is made, so the tags in the data function must stay
        // exactly rewrite and append.
        const QString write = QString::fromLatin1(QTest::currentDataTag());
        if (write == u"rewrite")
            QVERIFY(!TextFile::saveBytes(path, "[DEVIS]\r\nNum=8\r\n", &error));
        else if (write == u"append")
            QVERIFY(!TextFile::append(path, QStringLiteral("Num=8\r\n"), &error));
        else
            QVERIFY(!TextFile::cutBack(path, 9, &error));
        // The message is built from the row's prefix, the path in French quotes and the system
        // text for EIO.
        QCOMPARE(error, QStringLiteral("%1 « %2 » : %3").arg(failure, path, qt_error_string(EIO)));
        QCOMPARE(readAll(path), old);
        // Only Data.ini remains, so a failed rewrite leaves no temporary file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Data.ini")});
    }

    // A flush of the folder that fails (EIO) after the rename: the file holds the new bytes, and
    // the rewrite says that the disk did not confirm them, never that it is done.
    void failedFolderFlushAfterTheRename()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Clients.tbq"));
        QVERIFY(writeAll(path, "|ancien|\r\n"));
        WriteSteps::setTestHook(
            [&](WriteSteps::Step reached, const QString &file) { return reached == WriteSteps::Step::Renamed && file == path ? EIO : 0; });
        const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });

        QString error;
        // rewriteBytes gives Unconfirmed, not Done, even though the file already holds the new
        // bytes.
        QCOMPARE(TextFile::rewriteBytes(path, "|nouveau|\r\n", &error), TextFile::Rewrite::Unconfirmed);
        QCOMPARE(error, QStringLiteral("Le disque n'a pas confirmé l'écriture du fichier « %1 » : %2").arg(path, qt_error_string(EIO)));
        QCOMPARE(readAll(path), QByteArray("|nouveau|\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Clients.tbq")});
        // With the hook still set, the same path reaches Renamed again, so the bool-returning save
        // reports an unconfirmed rewrite as a failure.
        QVERIFY(!TextFile::save(path, {QStringLiteral("|encore|")}));

        // Once the hook is cleared, the same path rewrites to Done, and the error pointer can be
        // left out.
        WriteSteps::setTestHook({});
        QCOMPARE(TextFile::rewriteBytes(path, "|dernier|\r\n"), TextFile::Rewrite::Done);
        QCOMPARE(readAll(path), QByteArray("|dernier|\r\n"));
    }
};

// Gives main without a GUI application; the moc file is included because the class is declared in
// this .cpp file.
QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_text_file.moc"
