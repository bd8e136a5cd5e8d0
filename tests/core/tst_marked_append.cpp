// An append under its mark: whatever moment it stopped at, by a failure or by the program's death,
// the file ends with the whole of it or without any of it once the mark is resolved, and nothing
// that was in the file before, or that was put there since, is cut.

#include "core/text/marked_append.h"
#include "core/text/write_steps.h"
#include "file_bytes.h"
#include "file_size_limit.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

namespace {

using WriteSteps::Step;

const QByteArray Book = "|Dupont| |1 rue X| |21000 Dijon|\r\n|Martin| |4 rue Z| |75001 Paris|\r\n";
const QByteArray Line = "|Nouveau 5| |2 rue Y| |69001 Lyon|\r\n";
const QByteArray OtherLine = "|Durand| |3 rue W| |44000 Nantes|\r\n";

// A folder with a file and the place of its mark.
class Folder
{
public:
    QString file() const { return m_folder.filePath(QStringLiteral("Clients.tbq")); }
    QString mark() const { return m_folder.filePath(QStringLiteral("AjoutClient.tbq")); }
    QByteArray read() const { return readAll(file()); }
    bool marked() const { return QFile::exists(mark()); }
    QStringList entries() const { return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

private:
    QTemporaryDir m_folder;
};

// How the program's death stops an append: nothing after it runs, and nothing resolves the mark.
struct Death
{
};

// The append of `bytes` to the folder's file, stopped by the program's death once its mark is
// written, before it wrote anything; `reached` is then what a write cut short leaves at the end of
// the file.
void dieDuringAppend(const Folder &folder, const QByteArray &bytes, const QByteArray &reached)
{
    WriteSteps::setTestHook([&](Step step, const QString &path) {
        if (step == Step::Opened && path == folder.file())
            throw Death();
        return 0;
    });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    QVERIFY_THROWS_EXCEPTION(Death, MarkedAppend::append(folder.mark(), folder.file(), bytes));
    QFile file(folder.file());
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(reached), reached.size());
}

} // namespace

Q_DECLARE_METATYPE(MarkedAppend::Outcome)

class TstMarkedAppend : public QObject
{
    Q_OBJECT

private slots:
    void appendWritesTheBytesAndNoMark();
    void deathAtAnyMomentIsResolved_data();
    void deathAtAnyMomentIsResolved();
    void fileRewrittenShorterIsLeftAsItIs();
    void failedAppendLeavesNothing_data();
    void failedAppendLeavesNothing();
    void unreadableFileKeepsTheMark();
    void failedCutKeepsTheMark();
    void markThatProvesNothingIsSetAside_data();
    void markThatProvesNothingIsSetAside();
    void markThatCannotBeRemovedAfterTheAppendIsTold();
};

void TstMarkedAppend::appendWritesTheBytesAndNoMark()
{
    const Folder folder;
    QVERIFY(writeAll(folder.file(), Book));
    const MarkedAppend::Appended appended = MarkedAppend::append(folder.mark(), folder.file(), Line);
    QVERIFY(appended.written);
    QCOMPARE(appended.error, QString());
    QCOMPARE(folder.read(), Book + Line);
    QCOMPARE(folder.entries(), QStringList{QStringLiteral("Clients.tbq")});
    QCOMPARE(MarkedAppend::resolve(folder.mark(), folder.file()).outcome, MarkedAppend::Outcome::None);
}

void TstMarkedAppend::deathAtAnyMomentIsResolved_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("reached");  // what reached the file before the death
    QTest::addColumn<MarkedAppend::Outcome>("outcome");
    QTest::addColumn<QByteArray>("after");

    const auto TakenBack = MarkedAppend::Outcome::TakenBack;
    const auto Kept = MarkedAppend::Outcome::Kept;
    const auto SetAside = MarkedAppend::Outcome::SetAside;
    QTest::newRow("nothing written") << Book << QByteArray() << TakenBack << Book;
    QTest::newRow("part of the line") << Book << Line.left(30) << TakenBack << Book;
    QTest::newRow("all but the LF of its end") << Book << Line.chopped(1) << TakenBack << Book;
    QTest::newRow("the whole line") << Book << Line << Kept << Book + Line;
    QTest::newRow("an empty file, part of the line") << QByteArray() << Line.left(5) << TakenBack << QByteArray();
    // A last line written by another program without its end is a whole line: the end that the
    // append put after it goes back with the part of the new line, the line itself stays.
    QTest::newRow("last line without its end, the end put after it") << Book.chopped(2) << QByteArray("\r\n") << TakenBack
                                                                      << Book.chopped(2);
    QTest::newRow("last line without its end, part of the line") << Book.chopped(2) << "\r\n" + Line.left(12) << TakenBack
                                                                  << Book.chopped(2);
    QTest::newRow("last line without its end, the whole line") << Book.chopped(2) << "\r\n" + Line << Kept << Book + Line;
    QTest::newRow("last line ended by a lone CR, part of the line") << Book.chopped(1) << "\n" + Line.left(3) << TakenBack
                                                                    << Book.chopped(1);
    // Lines that another program put there since are not this append's: they stay, and the mark,
    // which no longer tells what the file holds, is set aside.
    QTest::newRow("a line added by hand since") << Book << OtherLine << SetAside << Book + OtherLine;
    QTest::newRow("the whole line, and a line added by hand since") << Book << Line + OtherLine << SetAside
                                                                    << Book + Line + OtherLine;
    QTest::newRow("part of the line, then a line added by hand") << Book << Line.left(12) + "\r\n" + OtherLine << SetAside
                                                                  << Book + Line.left(12) + "\r\n" + OtherLine;
    // Without its last line end since: no longer the line that the append wrote.
    QTest::newRow("the whole line, its end taken away since") << Book << Line.chopped(2) + "x" << SetAside
                                                               << Book + Line.chopped(2) + "x";
}

void TstMarkedAppend::deathAtAnyMomentIsResolved()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, reached);
    QFETCH(MarkedAppend::Outcome, outcome);
    QFETCH(QByteArray, after);
    const Folder folder;
    QVERIFY(writeAll(folder.file(), before));
    dieDuringAppend(folder, Line, reached);
    QVERIFY(folder.marked());

    const MarkedAppend::Resolution resolution = MarkedAppend::resolve(folder.mark(), folder.file());
    QCOMPARE(resolution.outcome, outcome);
    QCOMPARE(resolution.error, QString());
    QCOMPARE(resolution.line, Line);
    QCOMPARE(folder.read(), after);
    QVERIFY(!folder.marked());
    QCOMPARE(QFile::exists(folder.mark() + QStringLiteral(".ecarte-1")), outcome == MarkedAppend::Outcome::SetAside);
    // Resolved once and for all.
    QCOMPARE(MarkedAppend::resolve(folder.mark(), folder.file()).outcome, MarkedAppend::Outcome::None);
}

// A file rewritten since the mark (a deletion of a client) and now shorter than the size noted:
// nothing of it is the append's, nothing is cut, and the mark is set aside.
void TstMarkedAppend::fileRewrittenShorterIsLeftAsItIs()
{
    const Folder folder;
    QVERIFY(writeAll(folder.file(), Book));
    dieDuringAppend(folder, Line, Line.left(10));
    QVERIFY(writeAll(folder.file(), Book.left(33)));
    QCOMPARE(MarkedAppend::resolve(folder.mark(), folder.file()).outcome, MarkedAppend::Outcome::SetAside);
    QCOMPARE(folder.read(), Book.left(33));
    QVERIFY(!folder.marked());
}

void TstMarkedAppend::failedAppendLeavesNothing_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");  // %1 the file that failed
    QTest::newRow("the mark cannot be flushed to disk") << "mark" << "Impossible d'écrire le fichier « %1 » : " + qt_error_string(EIO);
    QTest::newRow("the line cannot be flushed to disk") << "flush" << "Impossible d'écrire dans le fichier « %1 » : " + qt_error_string(EIO);
    QTest::newRow("a full disk in the middle of the line") << "full" << "Impossible d'écrire dans le fichier « %1 » : ";
    QTest::newRow("a file that is not there") << "missing" << "Impossible d'ouvrir le fichier « %1 » : ";
}

// The reason comes back, and the folder holds what it held: no part of the line, no mark.
void TstMarkedAppend::failedAppendLeavesNothing()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    const Folder folder;
    if (failure != u"missing")
        QVERIFY(writeAll(folder.file(), Book));
    const QStringList entries = folder.entries();
    const QString failing = failure == u"mark" ? folder.mark() : folder.file();
    WriteSteps::setTestHook([&](Step step, const QString &path) {
        return step == Step::Flushing && path == failing && failure != u"full" ? EIO : 0;
    });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    MarkedAppend::Appended appended;
    {
        const FileSizeLimit full(failure == u"full" ? Book.size() + 10 : RLIM_INFINITY);
        QVERIFY(full.isActive());
        appended = MarkedAppend::append(folder.mark(), folder.file(), Line);
    }
    QVERIFY(!appended.written);
    QVERIFY2(appended.error.startsWith(reason.arg(failing)), qPrintable(appended.error));
    QCOMPARE(folder.read(), failure == u"missing" ? QByteArray() : Book);
    QCOMPARE(folder.entries(), entries);
}

// A file that the resolution cannot read is left as it is, with its mark, and the reason is told;
// while the mark stays, no append writes anything. Once the file can be read, the mark is resolved.
void TstMarkedAppend::unreadableFileKeepsTheMark()
{
    const Folder folder;
    QVERIFY(writeAll(folder.file(), Book));
    dieDuringAppend(folder, Line, Line.left(20));
    const QString aside = folder.file() + QStringLiteral(".aside");
    QVERIFY(QFile::rename(folder.file(), aside));
    QVERIFY(QDir().mkdir(folder.file()));

    const MarkedAppend::Resolution resolution = MarkedAppend::resolve(folder.mark(), folder.file());
    QCOMPARE(resolution.outcome, MarkedAppend::Outcome::Failed);
    const QString reason = QStringLiteral("Impossible d'ouvrir le fichier « %1 » : ").arg(folder.file());
    QVERIFY2(resolution.error.startsWith(reason) && resolution.error.size() > reason.size(), qPrintable(resolution.error));
    QVERIFY(folder.marked());
    const MarkedAppend::Appended refused = MarkedAppend::append(folder.mark(), folder.file(), OtherLine);
    QVERIFY(!refused.written);
    QCOMPARE(refused.error, resolution.error);
    QCOMPARE(readAll(aside), Book + Line.left(20));

    QVERIFY(QDir().rmdir(folder.file()));
    QVERIFY(QFile::rename(aside, folder.file()));
    QCOMPARE(MarkedAppend::resolve(folder.mark(), folder.file()).outcome, MarkedAppend::Outcome::TakenBack);
    QCOMPARE(folder.read(), Book);
    QVERIFY(!folder.marked());
}

// The part of the line cannot be cut away: it stays with the mark, and the next append cuts it
// first.
void TstMarkedAppend::failedCutKeepsTheMark()
{
    const Folder folder;
    QVERIFY(writeAll(folder.file(), Book));
    dieDuringAppend(folder, Line, Line.left(20));
    WriteSteps::setTestHook([&](Step step, const QString &path) { return step == Step::CuttingBack && path == folder.file() ? EIO : 0; });
    auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    const MarkedAppend::Resolution resolution = MarkedAppend::resolve(folder.mark(), folder.file());
    QCOMPARE(resolution.outcome, MarkedAppend::Outcome::Failed);
    QCOMPARE(resolution.error, QStringLiteral("Impossible d'écrire le fichier « %1 » : %2").arg(folder.file(), qt_error_string(EIO)));
    QVERIFY(folder.marked());
    const MarkedAppend::Appended refused = MarkedAppend::append(folder.mark(), folder.file(), OtherLine);
    QVERIFY(!refused.written);
    QCOMPARE(refused.error, resolution.error);
    QCOMPARE(folder.read(), Book + Line.left(20));

    WriteSteps::setTestHook({});
    QVERIFY(MarkedAppend::append(folder.mark(), folder.file(), OtherLine).written);
    QCOMPARE(folder.read(), Book + OtherLine);
    QVERIFY(!folder.marked());
}

void TstMarkedAppend::markThatProvesNothingIsSetAside_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("form");  // "file" holding `mark`, or "folder" or "pipe" in its place
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<bool>("damaged");  // not a mark; else a mark that does not match the file

    const QByteArray size = QByteArray::number(Book.size());
    QTest::newRow("no size") << Book << "file" << "Ajout\r\n" + Line << true;
    QTest::newRow("a negative size") << Book << "file" << "-5\r\n" + Line << true;
    QTest::newRow("one more line end after the line") << Book << "file" << size + "\r\n" + Line + "\r\n" << true;
    QTest::newRow("two lines") << Book << "file" << size + "\r\n" + Line + OtherLine << true;
    QTest::newRow("the whole file and one more byte, at size 0") << Book << "file" << "0\r\n" + Book + "x" << true;
    QTest::newRow("a line without its end") << Book << "file" << size + "\r\n" + Line.chopped(2) << true;
    QTest::newRow("a folder") << Book << "folder" << QByteArray() << true;
    QTest::newRow("a pipe") << Book << "pipe" << QByteArray() << true;
    QTest::newRow("larger than a mark") << Book << "file" << size + "\r\n" + Line + QByteArray(64 * 1024, '\n') << true;
    // The file holds the two lines of the book after the size: neither is this append's.
    QTest::newRow("a size that the book has since passed") << Book << "file" << "0\r\n" + Line << false;
    // The last line was left without its end since: the size falls before the line end that the
    // append put, and before the lines added after it.
    QTest::newRow("lines added since over a book without its last line end")
        << Book.chopped(2) + "\r\n" + Line + OtherLine.chopped(2) << "file" << QByteArray::number(Book.size() - 2) + "\r\n" + Line
        << false;
    QTest::newRow("a size beyond the file") << Book << "file" << QByteArray::number(Book.size() + 5) + "\r\n" + Line << false;
}

// The file is left as it is; the mark goes aside under its name followed by ".ecarte-1", kept as
// it was, and tells of nothing more.
void TstMarkedAppend::markThatProvesNothingIsSetAside()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, form);
    QFETCH(QByteArray, mark);
    QFETCH(bool, damaged);
    const Folder folder;
    QVERIFY(writeAll(folder.file(), before));
    if (form == u"folder")
        QVERIFY(QDir().mkdir(folder.mark()));
    else if (form == u"pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(folder.mark()).constData(), 0600), 0);
    else
        QVERIFY(writeAll(folder.mark(), mark));

    const MarkedAppend::Resolution resolution = MarkedAppend::resolve(folder.mark(), folder.file());
    QCOMPARE(resolution.outcome, MarkedAppend::Outcome::SetAside);
    QCOMPARE(resolution.damaged, damaged);
    QCOMPARE(resolution.line, damaged ? QByteArray() : Line);
    const QString aside = folder.mark() + QStringLiteral(".ecarte-1");
    QCOMPARE(resolution.setAsideAs, aside);
    QVERIFY(resolution.moved);
    QVERIFY(!resolution.pending());
    QCOMPARE(folder.read(), before);
    QVERIFY(!folder.marked());
    QVERIFY(QFileInfo::exists(aside) || QFileInfo(aside).isSymLink());
    if (form == u"file")
        QCOMPARE(readAll(aside), mark);
    QCOMPARE(MarkedAppend::resolve(folder.mark(), folder.file()).outcome, MarkedAppend::Outcome::None);
}

// The line is whole in the file, but its mark cannot be removed: the append says so beside its
// success, and the next resolution finds the line kept.
void TstMarkedAppend::markThatCannotBeRemovedAfterTheAppendIsTold()
{
    const Folder folder;
    QVERIFY(writeAll(folder.file(), Book));
    WriteSteps::setTestHook([&](Step step, const QString &path) { return step == Step::Removing && path == folder.mark() ? EIO : 0; });
    auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    const MarkedAppend::Appended appended = MarkedAppend::append(folder.mark(), folder.file(), Line);
    QVERIFY(appended.written);
    QCOMPARE(appended.error, QStringLiteral("Impossible de supprimer le fichier « %1 » : %2").arg(folder.mark(), qt_error_string(EIO)));
    QCOMPARE(folder.read(), Book + Line);
    QVERIFY(folder.marked());

    WriteSteps::setTestHook({});
    QCOMPARE(MarkedAppend::resolve(folder.mark(), folder.file()).outcome, MarkedAppend::Outcome::Kept);
    QCOMPARE(folder.read(), Book + Line);
    QVERIFY(!folder.marked());
}

QTEST_GUILESS_MAIN(TstMarkedAppend)
#include "tst_marked_append.moc"
