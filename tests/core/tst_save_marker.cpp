// The mark of a save under way and its resolution: whatever moment a save stopped at, by a failure
// or by the program's death, the document ends in its archive and in the journal, or in neither,
// and an archived number is never given again.

#include "core/journal/journal_entry.h"
#include "core/journal/journal_file.h"
#include "core/program_error.h"
#include "core/records/save_marker.h"
#include "core/text/text_file.h"
#include "core/text/write_steps.h"
#include "file_bytes.h"
#include "refusal.h"
#include "unreadable_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

namespace {

const QString Title = QStringLiteral("FACTURE N° 2024-03-7");
const QByteArray Ini = "[DEVIS]\r\nNum=4\r\n\r\n[FACTURE]\r\nNum=7\r\nColorPage=$00FAECE0\r\n";
const QByteArray OldArchive = "|3| |FACTURE N\xB0 2024-02-3 du 2 f\xE9vrier 2024| |Dupont|\r\n";
const QByteArray OldJournal = "FACTURE N\xB0 2024-02-3 du 02/02/2024\r\nDupont\r\n. . .\r\n\r\n\r\n\r\n";
const QByteArray Record = "|7| |FACTURE N\xB0 2024-03-7 du 5 mars 2024| |Atelier Bleu|\r\n";
const QByteArray Entry = "FACTURE N\xB0 2024-03-7 du 05/03/2024\r\nAtelier Bleu\r\n. . .\r\n\r\n\r\n\r\n";
const QByteArray QuoteRecord = "|4| |DEVIS N\xB0 2024-03-4 du 5 mars 2024| |Atelier Bleu|\r\n";

// A program's data folder with its settings, its invoices and its journal.
class DataFolder
{
public:
    DataFolder(const QByteArray &journal = OldJournal)
    {
        for (const auto &[name, bytes] : {std::pair{"Data.ini", Ini}, std::pair{"Factures.tbq", OldArchive},
                                          std::pair{"Devis.tbq", QByteArray()}, std::pair{"Journal.txt", journal}})
            writeAll(file(QLatin1String(name)), bytes);
    }
    QString path() const { return m_folder.path() + u'/'; }
    QString file(const QString &name) const { return path() + name; }
    QByteArray read(const QString &name) const { return readAll(file(name)); }
    // Writes the bytes at the end of the file as they are, as a write cut short leaves them.
    void add(const QString &name, const QByteArray &bytes) const
    {
        QFile out(file(name));
        QVERIFY(out.open(QIODevice::Append));
        QCOMPARE(out.write(bytes), bytes.size());
    }
    bool marked() const { return QFile::exists(file(SaveMarker::FileName)); }

private:
    QTemporaryDir m_folder;
};

// How the program's death stops a save: nothing after it runs, and nothing resolves the mark.
struct Death
{
};

// The entry that the journal takes for the invoice of that title: one line, with its descriptions.
QByteArray entryOf(const QString &title)
{
    EcritureJournal entry;
    entry.title = title;
    entry.day = QDate(2024, 3, 5);
    entry.client = {"Atelier Bleu", "12 rue des Lilas", "69001 Lyon", "", "", ""};
    entry.lines = {{"Portail", "côté rue", "2", "60,00", "120,00"}};
    entry.totalHT = 120;
    entry.net = 120;
    entry.depositKind = QStringLiteral("Acompte");
    entry.depositAmount = QStringLiteral("0,00");
    return Journal::entryBytes(Journal::EcrireJournalLignes(entry, 1));
}

// A save's mark as the program writes it, but for its values.
QByteArray markText(const QByteArray &kind, const QByteArray &number, const QString &title, const QByteArray &archive,
                    const QByteArray &journal = {})
{
    QByteArray text = "[ENREGISTREMENT]\r\nDocument=" + kind + "\r\nNum=" + number + "\r\nTitre=" + title.toLatin1()
        + "\r\nArchive=" + archive + "\r\n";
    if (!journal.isEmpty())
        text += "Journal=" + journal + "\r\n";
    return text;
}

const QByteArray OldArchiveSize = QByteArray::number(OldArchive.size());
const QByteArray OldJournalSize = QByteArray::number(OldJournal.size());
const QByteArray InvoiceMark = markText("Factu", "7", Title, OldArchiveSize, OldJournalSize);

} // namespace

Q_DECLARE_METATYPE(SaveMarker::Outcome)
Q_DECLARE_METATYPE(Kind)

class TstSaveMarker : public QObject
{
    Q_OBJECT

private slots:
    void deathAtAnyMomentIsResolvedAtTheStart_data();
    void deathAtAnyMomentIsResolvedAtTheStart();
    void counterIsNeverLowered();
    void archiveRewrittenSinceStillHoldsTheRecord();
    void noMark();
    void markThatProvesNothingIsSetAside_data();
    void markThatProvesNothingIsSetAside();
    void markSetAsideUnderTheNextFreeName();
    void nameTakenBeforeTheMoveIsToldAgain();
    void markThatCannotBeSetAsideBlocksTheSaves();
    void unreadableFileIsLeftAsItIs_data();
    void unreadableFileIsLeftAsItIs();
    void failedStepsTakeEverythingBack();
    void failedTakeBackBlocksTheNextSaves();
};

void TstSaveMarker::deathAtAnyMomentIsResolvedAtTheStart_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("oldJournal");
    QTest::addColumn<QByteArray>("journalWritten");  // what reached the journal before the death
    QTest::addColumn<QByteArray>("archiveWritten");  // what reached the archive
    QTest::addColumn<SaveMarker::Outcome>("outcome");
    QTest::addColumn<QByteArray>("journalAfter");
    QTest::addColumn<QByteArray>("archiveAfter");
    QTest::addColumn<QByteArray>("counterAfter");  // the counter's line in Data.ini
    QTest::addColumn<QString>("putBack");          // what a take-back tells as put back: "archive", "journal" or both

    const auto TakenBack = SaveMarker::Outcome::TakenBack;
    const auto Completed = SaveMarker::Outcome::Completed;
    QTest::newRow("marked, nothing written") << Kind::Facture << OldJournal << QByteArray() << QByteArray() << TakenBack
                                             << OldJournal << OldArchive << QByteArray("Num=7") << QStringLiteral("journal");
    QTest::newRow("journal entry written") << Kind::Facture << OldJournal << Entry << QByteArray() << TakenBack << OldJournal
                                           << OldArchive << QByteArray("Num=7") << QStringLiteral("journal");
    QTest::newRow("part of the journal entry") << Kind::Facture << OldJournal << Entry.left(30) << QByteArray() << TakenBack
                                               << OldJournal << OldArchive << QByteArray("Num=7") << QStringLiteral("journal");
    QTest::newRow("entry and part of the record") << Kind::Facture << OldJournal << Entry << Record.left(20) << TakenBack
                                                  << OldJournal << OldArchive << QByteArray("Num=7") << QStringLiteral("archive journal");
    QTest::newRow("entry and record") << Kind::Facture << OldJournal << Entry << Record << Completed << OldJournal + Entry
                                      << OldArchive + Record << QByteArray("Num=8") << QString();
    // The line end that the append put before the entry goes back with it.
    QTest::newRow("journal without its last line end") << Kind::Facture << OldJournal + "Note" << QByteArray("\r\n") + Entry
                                                       << QByteArray() << TakenBack << OldJournal + "Note" << OldArchive
                                                       << QByteArray("Num=7") << QStringLiteral("journal");
    // Lines typed into the journal by hand since the mark are no entry of this save: they stay,
    // and the mark, which no longer tells what the journal holds, is set aside.
    QTest::newRow("journal edited by hand since") << Kind::Facture << OldJournal << QByteArray("Note\r\n") << QByteArray()
                                                  << SaveMarker::Outcome::SetAside << OldJournal + "Note\r\n" << OldArchive
                                                  << QByteArray("Num=7") << QString();
    QTest::newRow("quote, nothing written") << Kind::Devis << OldJournal << QByteArray() << QByteArray() << TakenBack
                                            << OldJournal << OldArchive << QByteArray("[DEVIS]\r\nNum=4") << QStringLiteral("archive");
    QTest::newRow("quote, part of the record") << Kind::Devis << OldJournal << QByteArray() << QuoteRecord.left(20) << TakenBack
                                               << OldJournal << OldArchive << QByteArray("[DEVIS]\r\nNum=4") << QStringLiteral("archive");
    // An entry that wrote nothing (no line is filled), then part of the record.
    QTest::newRow("no entry, part of the record") << Kind::Facture << OldJournal << QByteArray() << Record.left(20) << TakenBack
                                                  << OldJournal << OldArchive << QByteArray("Num=7") << QStringLiteral("archive");
    QTest::newRow("quote archived") << Kind::Devis << OldJournal << QByteArray() << QuoteRecord << Completed << OldJournal
                                    << OldArchive << QByteArray("[DEVIS]\r\nNum=5") << QString();
}

void TstSaveMarker::deathAtAnyMomentIsResolvedAtTheStart()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, oldJournal);
    QFETCH(QByteArray, journalWritten);
    QFETCH(QByteArray, archiveWritten);
    QFETCH(SaveMarker::Outcome, outcome);
    QFETCH(QByteArray, journalAfter);
    QFETCH(QByteArray, archiveAfter);
    QFETCH(QByteArray, counterAfter);
    QFETCH(QString, putBack);
    const DataFolder data(oldJournal);
    const QString archive = DocumentKinds::of(kind).archiveFile;
    const int number = kind == Kind::Devis ? 4 : 7;
    const QString title = DocumentKinds::of(kind).title(QStringLiteral("2024-03-"), number);
    const bool journaled = kind != Kind::Devis;
    try {
        SaveMarker::run(data.path(), kind, number, title, journaled, [&] {
            data.add(QStringLiteral("Journal.txt"), journalWritten);
            data.add(archive, archiveWritten);
            throw Death();
        });
        QFAIL("the save went on after its death");
    } catch (const Death &) {
    }
    QVERIFY(data.marked());

    // A take-back is told while its mark is still there, and so is a mark set aside, before it goes.
    QList<bool> told;
    const SaveMarker::Resolution resolution = SaveMarker::resolve(data.path(), [&](const SaveMarker::Resolution &telling) {
        QCOMPARE(telling.outcome, outcome);
        QCOMPARE(telling.mark.title, title);
        told << data.marked();
    });
    const bool tells = outcome == SaveMarker::Outcome::TakenBack || outcome == SaveMarker::Outcome::SetAside;
    QCOMPARE(told, tells ? QList<bool>{true} : QList<bool>());
    QCOMPARE(QFile::exists(data.file(SaveMarker::FileName + QStringLiteral(".ecarte-1"))), outcome == SaveMarker::Outcome::SetAside);
    QCOMPARE(resolution.outcome, outcome);
    QCOMPARE(resolution.error, QString());
    QCOMPARE(resolution.mark.kind, kind);
    QCOMPARE(resolution.mark.number, number);
    QCOMPARE(resolution.mark.title, title);
    QCOMPARE(resolution.mark.journalSize.has_value(), journaled);
    QStringList putBackFiles;
    if (resolution.archivePutBack)
        putBackFiles << QStringLiteral("archive");
    if (resolution.journalPutBack)
        putBackFiles << QStringLiteral("journal");
    QCOMPARE(putBackFiles.join(u' '), putBack);
    QVERIFY(!data.marked());
    QCOMPARE(data.read(QStringLiteral("Journal.txt")), journalAfter);
    QCOMPARE(data.read(QStringLiteral("Factures.tbq")), kind == Kind::Devis ? OldArchive : archiveAfter);
    if (kind == Kind::Devis)
        QCOMPARE(data.read(archive), outcome == SaveMarker::Outcome::Completed ? QuoteRecord : QByteArray());
    QVERIFY2(data.read(QStringLiteral("Data.ini")).contains(counterAfter), data.read(QStringLiteral("Data.ini")).constData());
    // Nothing else of the settings changed.
    QCOMPARE(data.read(QStringLiteral("Data.ini")).size(), Ini.size());
    // Resolved once and for all.
    QCOMPARE(SaveMarker::resolve(data.path()).outcome, SaveMarker::Outcome::None);
}

// A counter that already stands beyond the number (the save died after keeping it, or the user
// moved it on) is left as it is, Data.ini untouched.
void TstSaveMarker::counterIsNeverLowered()
{
    const DataFolder data;
    QByteArray ini = Ini;
    ini.replace("Num=7", "Num=12");
    QVERIFY(writeAll(data.file(QStringLiteral("Data.ini")), ini));
    QVERIFY_THROWS_EXCEPTION(Death, SaveMarker::run(data.path(), Kind::FactureAv, 7, QStringLiteral("FACTURE D'AVOIR N° 2024-03-7"), true, [&] {
        data.add(QStringLiteral("FacturesAv.tbq"), "|7| |FACTURE D'AVOIR N\xB0 2024-03-7 du 5 mars 2024|\r\n");
        throw Death();
    }));
    QCOMPARE(SaveMarker::resolve(data.path()).outcome, SaveMarker::Outcome::Completed);
    QCOMPARE(data.read(QStringLiteral("Data.ini")), ini);
}

// An archive rewritten since the mark (a deletion sorts it) is searched whole for the record.
void TstSaveMarker::archiveRewrittenSinceStillHoldsTheRecord()
{
    const DataFolder data;
    QVERIFY_THROWS_EXCEPTION(Death, SaveMarker::run(data.path(), Kind::Facture, 7, Title, true, [&] {
        data.add(QStringLiteral("Journal.txt"), Entry);
        data.add(QStringLiteral("Factures.tbq"), Record);
        throw Death();
    }));
    QVERIFY(writeAll(data.file(QStringLiteral("Factures.tbq")), Record));
    QCOMPARE(SaveMarker::resolve(data.path()).outcome, SaveMarker::Outcome::Completed);
    QCOMPARE(data.read(QStringLiteral("Journal.txt")), OldJournal + Entry);
}

void TstSaveMarker::noMark()
{
    const DataFolder data;
    QCOMPARE(SaveMarker::resolve(data.path()).outcome, SaveMarker::Outcome::None);
    QCOMPARE(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 4);
}

void TstSaveMarker::markThatProvesNothingIsSetAside_data()
{
    QTest::addColumn<QString>("form");  // "file" holding `mark`, or "folder" or "pipe" in its place
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QByteArray>("journalAdded");  // since the mark's sizes
    QTest::addColumn<QByteArray>("archiveAdded");
    QTest::addColumn<bool>("damaged");  // not a mark; else a mark that does not match the files

    const QString other = QStringLiteral("FACTURE N° 2024-03-8");
    const QByteArray otherRecord = "|8| |FACTURE N\xB0 2024-03-8 du 6 mars 2024| |Atelier Bleu|\r\n";
    QTest::newRow("a folder") << "folder" << QByteArray() << QByteArray() << QByteArray() << true;
    QTest::newRow("a pipe") << "pipe" << QByteArray() << QByteArray() << QByteArray() << true;
    QTest::newRow("larger than a mark") << "file" << InvoiceMark + QByteArray(64 * 1024, '\n') << QByteArray() << QByteArray() << true;
    QTest::newRow("an empty file") << "file" << QByteArray() << QByteArray() << QByteArray() << true;
    QTest::newRow("no document named") << "file" << QByteArray("[ENREGISTREMENT]\r\nDocument=Lettre\r\n") << QByteArray()
                                       << QByteArray() << true;
    QTest::newRow("a title of another kind") << "file" << markText("FactAv", "7", Title, OldArchiveSize, OldJournalSize)
                                             << QByteArray() << QByteArray() << true;
    QTest::newRow("a negative size") << "file" << markText("Factu", "7", Title, "-1", OldJournalSize) << QByteArray()
                                     << QByteArray() << true;
    QTest::newRow("a number out of the counters' range") << "file" << markText("Factu", "0", Title, OldArchiveSize, OldJournalSize)
                                                         << QByteArray() << QByteArray() << true;
    QTest::newRow("a journal size that is no number") << "file" << markText("Factu", "7", Title, OldArchiveSize, "7x")
                                                      << QByteArray() << QByteArray() << true;
    QTest::newRow("a quote with a journal size")
        << "file" << markText("Devis", "4", QStringLiteral("DEVIS N° 2024-03-4"), "0", OldJournalSize) << QByteArray()
        << QByteArray() << true;
    QTest::newRow("another invoice saved since") << "file" << InvoiceMark << entryOf(other) << otherRecord << false;
    QTest::newRow("its entry, and another after it")
        << "file" << InvoiceMark << entryOf(Title) + entryOf(other) << QByteArray() << false;
    QTest::newRow("its entry, and more lines than an entry has")
        << "file" << InvoiceMark << entryOf(Title) + "\r\n" << QByteArray() << false;
    QTest::newRow("its entry cut, then another entry")
        << "file" << InvoiceMark << entryOf(Title).left(200) + "\r\n" + entryOf(other) << QByteArray() << false;
    QTest::newRow("a size beyond the archive") << "file" << markText("Factu", "7", Title, "5000", OldJournalSize)
                                               << entryOf(Title) << QByteArray() << false;
    QTest::newRow("its record with another number")
        << "file" << markText("Factu", "1", Title, OldArchiveSize, OldJournalSize) << entryOf(Title) << Record << false;
    // A mark that says nothing of the journal, which holds its entry or the beginning of it: the
    // states that an invoice's save leaves once it wrote to the journal, the journal's size lost.
    const QByteArray noJournalSize = markText("Factu", "7", Title, OldArchiveSize);
    QTest::newRow("no journal size, its entry and half its record")
        << "file" << noJournalSize << entryOf(Title) << Record.left(20) << false;
    QTest::newRow("no journal size, half its entry") << "file" << noJournalSize << entryOf(Title).left(300) << QByteArray() << false;
    QTest::newRow("no journal size, its header cut") << "file" << noJournalSize << entryOf(Title).left(14) << QByteArray() << false;
    QTest::newRow("no journal size, its entry") << "file" << noJournalSize << entryOf(Title) << QByteArray() << false;
    QTest::newRow("no journal size, its entry and its record") << "file" << noJournalSize << entryOf(Title) << Record << false;
    QTest::newRow("an empty journal size, half its entry")
        << "file" << noJournalSize + "Journal=\r\n" << entryOf(Title).left(300) << QByteArray() << false;
    QTest::newRow("a misspelt journal key, its entry")
        << "file" << noJournalSize + "Journl=" + OldJournalSize + "\r\n" << entryOf(Title) << QByteArray() << false;
    QTest::newRow("a mark cut in its journal line, its entry cut, then another entry")
        << "file" << noJournalSize + "Journ" << entryOf(Title).left(200) + "\r\n" + entryOf(QStringLiteral("FACTURE N° 2024-03-8"))
        << QByteArray() << false;
}

// Nothing is cut, nothing is raised: the mark goes aside under its name followed by ".ecarte-1",
// kept as it was, and the teller hears of it, with where it goes, before it goes.
void TstSaveMarker::markThatProvesNothingIsSetAside()
{
    QFETCH(QString, form);
    QFETCH(QByteArray, mark);
    QFETCH(QByteArray, journalAdded);
    QFETCH(QByteArray, archiveAdded);
    QFETCH(bool, damaged);
    const DataFolder data;
    data.add(QStringLiteral("Journal.txt"), journalAdded);
    data.add(QStringLiteral("Factures.tbq"), archiveAdded);
    const QString path = data.file(SaveMarker::FileName);
    if (form == u"folder")
        QVERIFY(QDir().mkdir(path));
    else if (form == u"pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(writeAll(path, mark));
    const QByteArray journal = data.read(QStringLiteral("Journal.txt"));
    const QByteArray archive = data.read(QStringLiteral("Factures.tbq"));

    const QString aside = path + QStringLiteral(".ecarte-1");
    QList<bool> told;
    const SaveMarker::Resolution resolution = SaveMarker::resolve(data.path(), [&](const SaveMarker::Resolution &telling) {
        QCOMPARE(telling.outcome, SaveMarker::Outcome::SetAside);
        QCOMPARE(telling.setAsideAs, aside);
        QVERIFY(!telling.moved);
        told << data.marked();
    });
    QCOMPARE(told, QList<bool>{true});
    QCOMPARE(resolution.outcome, SaveMarker::Outcome::SetAside);
    QCOMPARE(resolution.damaged, damaged);
    QVERIFY(!resolution.pending());
    QCOMPARE(resolution.setAsideAs, aside);
    QVERIFY(resolution.moved);
    QCOMPARE(resolution.error, QString());
    if (!damaged)
        QCOMPARE(resolution.mark.title, Title);
    struct stat status{};
    QCOMPARE(::lstat(QFile::encodeName(aside).constData(), &status), 0);
    QCOMPARE(S_ISDIR(status.st_mode), form == u"folder");
    QCOMPARE(S_ISFIFO(status.st_mode), form == u"pipe");
    if (form == u"file")
        QCOMPARE(readAll(aside), mark);
    QCOMPARE(data.read(QStringLiteral("Journal.txt")), journal);
    QCOMPARE(data.read(QStringLiteral("Factures.tbq")), archive);
    QCOMPARE(data.read(QStringLiteral("Data.ini")), Ini);
    QCOMPARE(SaveMarker::resolve(data.path()).outcome, SaveMarker::Outcome::None);
}

// Marks set aside before, or a file of the user's under the first name, stay as they are.
void TstSaveMarker::markSetAsideUnderTheNextFreeName()
{
    const DataFolder data;
    const QString path = data.file(SaveMarker::FileName);
    QVERIFY(writeAll(path + QStringLiteral(".ecarte-1"), "mis de côté avant"));
    QVERIFY(writeAll(path, "abîmé"));
    const SaveMarker::Resolution resolution = SaveMarker::resolve(data.path());
    QCOMPARE(resolution.setAsideAs, path + QStringLiteral(".ecarte-2"));
    QCOMPARE(readAll(path + QStringLiteral(".ecarte-1")), QByteArray("mis de côté avant"));
    QCOMPARE(readAll(path + QStringLiteral(".ecarte-2")), QByteArray("abîmé"));
}

// A file that takes the name told for the mark before the mark moves there stays as it is: the
// mark goes under the next free name, and is told again with it.
void TstSaveMarker::nameTakenBeforeTheMoveIsToldAgain()
{
    const DataFolder data;
    const QString path = data.file(SaveMarker::FileName);
    const QString first = path + QStringLiteral(".ecarte-1");
    QVERIFY(writeAll(path, "abîmé"));
    WriteSteps::setTestHook([&](WriteSteps::Step step, const QString &) -> int {
        if (step == WriteSteps::Step::SettingAside && !QFile::exists(first) && !writeAll(first, "arrivé entre-temps"))
            qFatal("cannot write %s", qPrintable(first));
        return 0;
    });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    QStringList told;
    QList<bool> moved;
    const SaveMarker::Resolution resolution = SaveMarker::resolve(data.path(), [&](const SaveMarker::Resolution &telling) {
        told << telling.setAsideAs;
        moved << telling.moved;
    });
    const QString second = path + QStringLiteral(".ecarte-2");
    // Where it is to go, before the move; then where it went.
    QCOMPARE(told, QStringList({first, second}));
    QCOMPARE(moved, QList<bool>({false, true}));
    QCOMPARE(resolution.setAsideAs, second);
    QVERIFY(!resolution.pending());
    QCOMPARE(readAll(first), QByteArray("arrivé entre-temps"));
    QCOMPARE(readAll(second), QByteArray("abîmé"));
    QVERIFY(!data.marked());
}

// A mark that proves nothing and cannot be moved aside stays where it is, with the reason: no save
// writes anything meanwhile. Once it can be moved, the next save moves it aside first.
void TstSaveMarker::markThatCannotBeSetAsideBlocksTheSaves()
{
    const DataFolder data;
    const QString path = data.file(SaveMarker::FileName);
    const QByteArray mark = markText("Factu", "7", Title, "-1", OldJournalSize);
    QVERIFY(writeAll(path, mark));
    int refusal = EIO;
    WriteSteps::setTestHook([&](WriteSteps::Step step, const QString &file) {
        return step == WriteSteps::Step::SettingAside && file == path ? refusal : 0;
    });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    const QString failure = QStringLiteral("Impossible de mettre de côté le fichier « %1 » en « %1.ecarte-1 » : %2")
                                .arg(path, qt_error_string(EIO));
    // Where it goes, then why it could not go.
    QStringList told;
    const auto tell = [&](const SaveMarker::Resolution &telling) { told << telling.setAsideAs + telling.error; };
    const QStringList tellings = {path + QStringLiteral(".ecarte-1"), failure};

    const SaveMarker::Resolution resolution = SaveMarker::resolve(data.path(), tell);
    QCOMPARE(resolution.outcome, SaveMarker::Outcome::SetAside);
    QCOMPARE(resolution.setAsideAs, QString());
    QVERIFY(!resolution.moved);
    QCOMPARE(resolution.error, failure);
    QVERIFY(resolution.pending());
    QCOMPARE(told, tellings);
    const auto quote = [&] {
        SaveMarker::run(data.path(), Kind::Devis, 4, QStringLiteral("DEVIS N° 2024-03-4"), false,
                        [&] { QVERIFY(TextFile::appendBytes(data.file(QStringLiteral("Devis.tbq")), QuoteRecord)); }, tell);
    };
    QCOMPARE(refusalOf(quote), failure);
    QCOMPARE(told, tellings + tellings);
    QCOMPARE(readAll(path), mark);
    QCOMPARE(data.read(QStringLiteral("Devis.tbq")), QByteArray());

    refusal = 0;
    QCOMPARE(refusalOf(quote), QString());
    QCOMPARE(told, tellings + tellings + QStringList{tellings.first()});
    QCOMPARE(readAll(path + QStringLiteral(".ecarte-1")), mark);
    QCOMPARE(data.read(QStringLiteral("Devis.tbq")), QuoteRecord);
    QVERIFY(!data.marked());
}

void TstSaveMarker::unreadableFileIsLeftAsItIs_data()
{
    QTest::addColumn<QString>("unreadable");
    QTest::addColumn<QByteArray>("journalWritten");
    QTest::addColumn<QByteArray>("archiveWritten");
    QTest::addColumn<SaveMarker::Outcome>("outcome");  // once the file can be read

    QTest::newRow("archive, record written") << "Factures.tbq" << Entry << Record << SaveMarker::Outcome::Completed;
    QTest::newRow("archive, part of the record") << "Factures.tbq" << Entry << Record.left(20) << SaveMarker::Outcome::TakenBack;
    QTest::newRow("journal, entry written") << "Journal.txt" << Entry << QByteArray() << SaveMarker::Outcome::TakenBack;
}

// A file that the resolution cannot open is no file without the save's bytes: nothing is cut,
// nothing told, the mark stays with the reason, and saves are refused, until a resolution that
// can read it.
void TstSaveMarker::unreadableFileIsLeftAsItIs()
{
    QFETCH(QString, unreadable);
    QFETCH(QByteArray, journalWritten);
    QFETCH(QByteArray, archiveWritten);
    QFETCH(SaveMarker::Outcome, outcome);
    const DataFolder data;
    QVERIFY_THROWS_EXCEPTION(Death, SaveMarker::run(data.path(), Kind::Facture, 7, Title, true, [&] {
        data.add(QStringLiteral("Journal.txt"), journalWritten);
        data.add(QStringLiteral("Factures.tbq"), archiveWritten);
        throw Death();
    }));
    const QByteArray journal = data.read(QStringLiteral("Journal.txt"));
    const QByteArray archive = data.read(QStringLiteral("Factures.tbq"));
    int told = 0;
    const auto tell = [&](const SaveMarker::Resolution &) { ++told; };

    UnreadableFile file(data.file(unreadable));
    QVERIFY(file.isActive());
    const SaveMarker::Resolution resolution = SaveMarker::resolve(data.path(), tell);
    QCOMPARE(resolution.outcome, SaveMarker::Outcome::Failed);
    QCOMPARE(resolution.unreadable, data.file(unreadable));
    QCOMPARE(resolution.error, QStringLiteral("Impossible d'ouvrir le fichier « %1 » : %2").arg(data.file(unreadable), file.reason()));
    QCOMPARE(told, 0);
    QCOMPARE(refusalOf([&] { SaveMarker::run(data.path(), Kind::Devis, 4, QStringLiteral("DEVIS N° 2024-03-4"), false, [] {}, tell); }),
             resolution.error);
    file.putBack();
    QVERIFY(data.marked());
    QCOMPARE(data.read(QStringLiteral("Journal.txt")), journal);
    QCOMPARE(data.read(QStringLiteral("Factures.tbq")), archive);
    QCOMPARE(data.read(QStringLiteral("Devis.tbq")), QByteArray());

    QCOMPARE(SaveMarker::resolve(data.path(), tell).outcome, outcome);
    QCOMPARE(told, outcome == SaveMarker::Outcome::TakenBack ? 1 : 0);
    QVERIFY(!data.marked());
    const bool archived = outcome == SaveMarker::Outcome::Completed;
    QCOMPARE(data.read(QStringLiteral("Journal.txt")), archived ? OldJournal + Entry : OldJournal);
    QCOMPARE(data.read(QStringLiteral("Factures.tbq")), archived ? OldArchive + Record : OldArchive);
}

// A save that fails after its journal entry (its archive full) leaves both files as they were.
void TstSaveMarker::failedStepsTakeEverythingBack()
{
    const DataFolder data;
    const QString message = refusalOf([&] {
        SaveMarker::run(data.path(), Kind::Facture, 7, Title, true, [&] {
            QVERIFY(TextFile::appendBytes(data.file(QStringLiteral("Journal.txt")), Entry));
            throw ProgramError(QStringLiteral("Impossible d'écrire dans le fichier « Factures.tbq » : disque plein"));
        });
    });
    QCOMPARE(message, QStringLiteral("Impossible d'écrire dans le fichier « Factures.tbq » : disque plein"));
    QCOMPARE(data.read(QStringLiteral("Journal.txt")), OldJournal);
    QCOMPARE(data.read(QStringLiteral("Factures.tbq")), OldArchive);
    QVERIFY(!data.marked());
}

// When the journal cannot be taken back either, its entry stays marked, and no save writes
// anything until the take-back succeeds: the journal never holds a second entry of a document
// that no archive holds.
void TstSaveMarker::failedTakeBackBlocksTheNextSaves()
{
    const DataFolder data;
    const QString journal = data.file(QStringLiteral("Journal.txt"));
    WriteSteps::setTestHook([&](WriteSteps::Step step, const QString &path) { return step == WriteSteps::Step::CuttingBack && path == journal ? EIO : 0; });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    const QString cutFailure = QStringLiteral("Impossible d'écrire le fichier « %1 » : %2").arg(journal, qt_error_string(EIO));

    const auto save = [&](const QString &failure) {
        SaveMarker::run(data.path(), Kind::Facture, 7, Title, true, [&] {
            QVERIFY(TextFile::appendBytes(journal, Entry));
            if (!failure.isEmpty())
                throw ProgramError(failure);
            QVERIFY(TextFile::appendBytes(data.file(QStringLiteral("Factures.tbq")), Record));
        });
    };
    QCOMPARE(refusalOf([&] { save(QStringLiteral("archive pleine")); }), QStringLiteral("archive pleine\r\n\r\n") + cutFailure);
    QCOMPARE(data.read(QStringLiteral("Journal.txt")), OldJournal + Entry);
    QVERIFY(data.marked());

    // Refused before anything is written, with the reason.
    QCOMPARE(refusalOf([&] { save(QString()); }), cutFailure);
    QCOMPARE(data.read(QStringLiteral("Journal.txt")), OldJournal + Entry);
    QCOMPARE(data.read(QStringLiteral("Factures.tbq")), OldArchive);

    // Once the journal can be cut, the next save first takes the old entry back.
    WriteSteps::setTestHook({});
    QCOMPARE(refusalOf([&] { save(QString()); }), QString());
    QCOMPARE(data.read(QStringLiteral("Journal.txt")), OldJournal + Entry);
    QCOMPARE(data.read(QStringLiteral("Factures.tbq")), OldArchive + Record);
    QVERIFY(!data.marked());
}

QTEST_GUILESS_MAIN(TstSaveMarker)
#include "tst_save_marker.moc"
