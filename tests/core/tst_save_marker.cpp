// The mark of a save under way and its resolution: whatever moment a save stopped at, by a failure
// or by the program's death, the document ends in its archive and in the journal, or in neither,
// and an archived number is never given again.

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
    void noMarkOrAnUnreadableOne();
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

    const auto TakenBack = SaveMarker::Outcome::TakenBack;
    const auto Completed = SaveMarker::Outcome::Completed;
    QTest::newRow("marked, nothing written") << Kind::Facture << OldJournal << QByteArray() << QByteArray() << TakenBack
                                             << OldJournal << OldArchive << QByteArray("Num=7");
    QTest::newRow("journal entry written") << Kind::Facture << OldJournal << Entry << QByteArray() << TakenBack << OldJournal
                                           << OldArchive << QByteArray("Num=7");
    QTest::newRow("part of the journal entry") << Kind::Facture << OldJournal << Entry.left(30) << QByteArray() << TakenBack
                                               << OldJournal << OldArchive << QByteArray("Num=7");
    QTest::newRow("entry and part of the record") << Kind::Facture << OldJournal << Entry << Record.left(20) << TakenBack
                                                  << OldJournal << OldArchive << QByteArray("Num=7");
    QTest::newRow("entry and record") << Kind::Facture << OldJournal << Entry << Record << Completed << OldJournal + Entry
                                      << OldArchive + Record << QByteArray("Num=8");
    // The line end that the append put before the entry goes back with it.
    QTest::newRow("journal without its last line end") << Kind::Facture << OldJournal + "Note" << QByteArray("\r\n") + Entry
                                                       << QByteArray() << TakenBack << OldJournal + "Note" << OldArchive
                                                       << QByteArray("Num=7");
    // Lines typed into the journal by hand since the mark are no entry of this save: they stay.
    QTest::newRow("journal edited by hand since") << Kind::Facture << OldJournal << QByteArray("Note\r\n") << QByteArray()
                                                  << TakenBack << OldJournal + "Note\r\n" << OldArchive << QByteArray("Num=7");
    QTest::newRow("quote, nothing written") << Kind::Devis << OldJournal << QByteArray() << QByteArray() << TakenBack
                                            << OldJournal << OldArchive << QByteArray("[DEVIS]\r\nNum=4");
    QTest::newRow("quote archived") << Kind::Devis << OldJournal << QByteArray() << QuoteRecord << Completed << OldJournal
                                    << OldArchive << QByteArray("[DEVIS]\r\nNum=5");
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

    // A take-back is told while its mark is still there.
    QList<bool> told;
    const SaveMarker::Resolution resolution = SaveMarker::resolve(data.path(), [&](const SaveMarker::Mark &mark) {
        QCOMPARE(mark.title, title);
        told << data.marked();
    });
    QCOMPARE(told, outcome == SaveMarker::Outcome::TakenBack ? QList<bool>{true} : QList<bool>());
    QCOMPARE(resolution.outcome, outcome);
    QCOMPARE(resolution.error, QString());
    QCOMPARE(resolution.mark.kind, kind);
    QCOMPARE(resolution.mark.number, number);
    QCOMPARE(resolution.mark.title, title);
    QCOMPARE(resolution.mark.journalSize.has_value(), journaled);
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

void TstSaveMarker::noMarkOrAnUnreadableOne()
{
    const DataFolder data;
    QCOMPARE(SaveMarker::resolve(data.path()).outcome, SaveMarker::Outcome::None);
    // A mark that names no document tells nothing to resolve: it goes, and nothing else is touched.
    QVERIFY(writeAll(data.file(SaveMarker::FileName), "[ENREGISTREMENT]\r\nDocument=Lettre\r\n"));
    const SaveMarker::Resolution resolution = SaveMarker::resolve(data.path());
    QCOMPARE(resolution.outcome, SaveMarker::Outcome::None);
    QVERIFY(!data.marked());
    QCOMPARE(data.read(QStringLiteral("Journal.txt")), OldJournal);
    QCOMPARE(data.read(QStringLiteral("Factures.tbq")), OldArchive);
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
    QTest::newRow("mark") << SaveMarker::FileName << Entry << QByteArray() << SaveMarker::Outcome::TakenBack;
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
    const auto tell = [&](const SaveMarker::Mark &) { ++told; };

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
