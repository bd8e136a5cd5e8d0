// Saves that do not complete, through the real window: the program killed (SIGKILL) at each step
// of a save, in a child process that is this test program run again; a flush to disk or a
// take-back that fails; a counter that cannot be kept. After each, the archive and the journal
// agree (a document in both or in neither), a number given to an archived document is never given
// again, and the user is told of a save that did not complete. An archive that the start could not
// read is never rewritten from a list that does not hold it: a save lists it whole, a deletion
// reads it again first; and once it can be read, as a journal that the start could not read, the
// next save counts its numbers before it takes one.

#include "testkit/child_process.h"
#include "testkit/data_files.h"
#include "testkit/kind_setup.h"
#include "testkit/test_app.h"

#include "archive/archive_page.h"
#include "controls/list_box.h"
#include "controls/pages.h"
#include "controls/up_down.h"
#include "core/document/document_number.h"
#include "core/format/french_date.h"
#include "core/records/archive_record.h"
#include "core/records/bar_record.h"
#include "core/records/save_marker.h"
#include "core/text/cp1252.h"
#include "core/text/write_steps.h"
#include "entry/document.h"
#include "entry/entry_page.h"
#include "file_size_limit.h"
#include "frame/application_forms.h"
#include "unreadable_file.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QToolButton>

#include <cerrno>
#include <csignal>
#include <list>
#include <optional>
#include <sys/resource.h>

namespace {

using WriteSteps::Step;

const QString JournalFile = QStringLiteral("Journal.txt");
const QString SettingsFile = QStringLiteral("Data.ini");
const QString ChildArgument = QStringLiteral("--child");
const QString SaveAndDie = QStringLiteral("save-and-die");
const QString StartAndDieWhenTold = QStringLiteral("start-and-die-when-told");
const QString InterruptedCaption = QStringLiteral("Tambourelle - Enregistrement interrompu");

// The counters in the settings file: the next quote is number 4, the next invoice number 7.
void setCounters(TestApp &app)
{
    QByteArray ini = app.readData(SettingsFile);
    replaceIn(ini, "Num=1\r\nColorPage=$00E2F4E2", "Num=4\r\nColorPage=$00E2F4E2");
    replaceIn(ini, "Num=1\r\nColorPage=$00FAECE0", "Num=7\r\nColorPage=$00FAECE0");
    app.writeData(SettingsFile, ini);
}

// The counter that numbers the kind.
TUpDown *counterOf(TestApp &app, Kind kind)
{
    return app.control<TUpDown>(kind == Kind::Devis ? "UpDownDevis" : "UpDownFacture");
}

int counter(TestApp &app, Kind kind)
{
    return counterOf(app, kind)->position();
}

// The numbers of the documents in the kind's archive, from the first field of each record.
QList<int> archivedNumbers(TestApp &app, Kind kind)
{
    QList<int> numbers;
    const QByteArray archive = app.readData(DocumentKinds::of(kind).archiveFile);
    for (const QByteArray &line : archive.split('\n'))
        if (!line.trimmed().isEmpty())
            numbers << BarRecord::split(QString::fromLatin1(line.trimmed())).value(0).toInt();
    return numbers;
}

// The record of the kind's document of that number, under the titles' year-month given.
QByteArray recordOf(Kind kind, const QString &yearMonth, int number)
{
    ArchiveRecord::Snapshot snapshot;
    snapshot.number = number;
    snapshot.title = DocumentKinds::of(kind).title(yearMonth, number);
    snapshot.date = QStringLiteral("1er du mois");
    return cp1252(ArchiveRecord::line(snapshot)) + "\r\n";
}

// The headers of the journal's entries, in the journal's order: its first line, and each line
// after the three empty ones that end an entry. A client's line may read like a title: it is
// none.
QList<QByteArray> journalHeaders(TestApp &app)
{
    QList<QByteArray> headers;
    int empty = 3;
    for (const QByteArray &line : app.readData(JournalFile).split('\n')) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        if (!text.isEmpty() && empty >= 3)
            headers << text;
        empty = text.isEmpty() ? empty + 1 : 0;
    }
    return headers;
}

// The numbers in the headers of the journal's entries of that kind.
QList<int> journaledNumbers(TestApp &app, Kind kind)
{
    QList<int> numbers;
    const QByteArray prefix = cp1252(DocumentKinds::of(kind).titlePrefix);
    for (const QByteArray &header : journalHeaders(app))
        if (header.startsWith(prefix))
            numbers << header.mid(prefix.size()).split(' ').first().split('-').last().toInt();
    return numbers;
}

// The titles of the journal's entries, in the journal's order: each header up to its " du ".
QStringList journaledTitles(TestApp &app)
{
    QStringList titles;
    for (const QByteArray &header : journalHeaders(app))
        titles << Cp1252::decode(header.left(header.indexOf(" du ")));
    return titles;
}

// The titles' year-month, as the program's start set it.
QString yearMonth(TestApp &app)
{
    return app.control<QLabel>("lblDateAnMois")->text();
}

// The title of the kind's document of that number, under the titles' year-month.
QString titleOf(TestApp &app, Kind kind, int number)
{
    return DocumentKinds::of(kind).title(yearMonth(app), number);
}

// An unsaved document of the kind on the page under the counter's number, for the client of those
// six lines.
void writeDocument(TestApp &app, Kind kind, const QStringList &client = AtelierBleu)
{
    writeUnsaved(app, kind, QStringLiteral("120"), client);
    app.entry().lblNomDocu->setText(titleOf(app, kind, counter(app, kind)));
}

// The same, saved with the tool bar's command and Yes to its question.
void saveDocument(TestApp &app, Kind kind, const QStringList &client = AtelierBleu)
{
    writeDocument(app, kind, client);
    app.seam().answers = {Ui::Button::Yes};
    app.form()->btnToolBarEnregistrer->click();
}

// The kind's archive page shown in "Supprimer" mode, as the user sets it.
void deletionMode(TestApp &app, Kind kind)
{
    app.form()->showPage(Page::archive(kind));
    app.archive(kind).rbSuppr->click();
}

// A double click on the row of the kind's document of that number, and Yes to the question.
void doubleClickDocument(TestApp &app, Kind kind, int number)
{
    TListBox *list = app.archive(kind).listVisible;
    const int row = list->findPrefix(QString::number(number) + u' ');
    QVERIFY(row >= 0);
    const QPoint point = list->visualRect(list->model()->index(row, 0)).center();
    app.seam().answers = {Ui::Button::Yes};
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
}

// The kind's document of that number deleted as the user does it: its archive page in "Supprimer"
// mode, a double click on its row and Yes to the question.
void deleteDocument(TestApp &app, Kind kind, int number)
{
    deletionMode(app, kind);
    doubleClickDocument(app, kind, number);
}

// The program started with the counters of setCounters, while the kind's archive, which holds its
// documents 1 to 3 of March 2024, cannot be read; it can be read again afterwards. Returns the
// archive's bytes.
QByteArray startWithoutTheArchive(TestApp &app, Kind kind)
{
    setCounters(app);
    const QString older = QStringLiteral("2024-03-");
    const QByteArray records = recordOf(kind, older, 1) + recordOf(kind, older, 2) + recordOf(kind, older, 3);
    const QString file = DocumentKinds::of(kind).archiveFile;
    app.writeData(file, records);
    UnreadableFile unreadable(app.dataPath(file));
    if (!unreadable.isActive() || !app.start())
        qFatal("the program did not start without %s", qPrintable(file));
    return records;
}

// The child: the program started on its parent's folder saves a document of the kind and is
// killed (SIGKILL) when the save reaches the step at that file, or by its first write that would
// take a file beyond `limit` bytes, or right after the save when neither is given. Ends normally
// only when that never happened.
int saveAndDie(const QStringList &arguments)
{
    const QString folder = arguments.value(0);
    const Kind kind = DocumentKinds::fromCode(arguments.value(1)).value_or(Kind::Facture);
    const auto step = Step(arguments.value(2).toInt());
    const QString file = arguments.value(3);
    const qint64 limit = arguments.value(4).toLongLong();
    TestApp app(folder);
    if (!app.start())
        return 2;
    ChildProcess::dieAt(step, file);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const FileSizeLimit full(limit > 0 ? rlim_t(limit) : RLIM_INFINITY, FileSizeLimit::SystemSignal);
    saveDocument(app, kind);
    if (file.isEmpty() && limit == 0)
        ::raise(SIGKILL);
    return 3;
}

// The child: the program started on its parent's folder and killed while it tells of a save that
// did not complete. Ends normally only when it told nothing.
int startAndDieWhenTold(const QStringList &arguments)
{
    class DyingWhenTold : public RecordingInteraction
    {
    public:
        Ui::Button message(const Ui::MessageBox &box) override
        {
            if (box.caption == InterruptedCaption)
                ::raise(SIGKILL);
            return RecordingInteraction::message(box);
        }
    };
    Ui::install(std::make_unique<DyingWhenTold>());
    if (!createApplicationForms(arguments.value(0)))
        return 2;
    MainForm->show();
    destroyApplicationForms();
    return 3;
}

// The child's work, named by its first argument.
int child(const QStringList &arguments)
{
    return arguments.value(0) == StartAndDieWhenTold ? startAndDieWhenTold(arguments.mid(1)) : saveAndDie(arguments.mid(1));
}

// A save of the kind started on the program's folder in a child, killed when it reaches the step
// at that file, or once `written` bytes of its record reached the kind's archive (-1: no such
// limit), or right after the save when neither is given.
bool killedDuringASave(TestApp &app, Kind kind, Step step, const QString &file, int written = -1)
{
    const qint64 limit = written < 0 ? 0 : app.readData(DocumentKinds::of(kind).archiveFile).size() + written;
    return ChildProcess::killed(ChildArgument, {SaveAndDie, app.programFolder(), DocumentKinds::of(kind).code,
                                                QString::number(int(step)), file, QString::number(limit)});
}

// What the box of a save taken back says was put back.
const QString JournalPutBack = QStringLiteral("Le journal des écritures a été remis dans son état précédent");
const QString ArchivesPutBack = QStringLiteral("Les archives ont été remises dans leur état précédent");
const QString BothPutBack = QStringLiteral("Les archives et le journal des écritures ont été remis dans leur état précédent");

// The text of that box, for the document of that title.
QString takenBackText(const QString &title, const QString &putBack)
{
    return QStringLiteral("L'enregistrement du document ") + title + QStringLiteral(" a été interrompu.\r\n\r\n") + putBack
        + QStringLiteral(" : veuillez enregistrer ce document à nouveau.");
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(WriteSteps::Step)

class TestInterruptedSaves : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void deathDuringASave_data();
    void deathDuringASave();
    void counterReachesTheFileAtEachSave_data();
    void counterReachesTheFileAtEachSave();
    void counterThatCannotBeKept_data();
    void counterThatCannotBeKept();
    void deletedNumberNeverGivenAgain_data();
    void deletedNumberNeverGivenAgain();
    void failedFlushToDiskStopsTheSave_data();
    void failedFlushToDiskStopsTheSave();
    void failedTakeBackBlocksTheSaves();
    void deathWhileATakeBackIsTold_data();
    void deathWhileATakeBackIsTold();
    void unreadableFileAtTheStart_data();
    void unreadableFileAtTheStart();
    void markThatMustStayGivesNoNumber();
    void completedSaveIsNeverTakenBack();
    void archivesDecideTheNumbers_data();
    void archivesDecideTheNumbers();
    void counterSetByHandAdvancesPastTheNumbersTaken();
    void markSettledInTheSessionLendsNoNumber_data();
    void markSettledInTheSessionLendsNoNumber();
    void everyTakeBackIsTold_data();
    void everyTakeBackIsTold();
    void deletionReadsTheArchiveAgainAfterATakeBack_data();
    void deletionReadsTheArchiveAgainAfterATakeBack();
    void saveListsTheArchiveThatTheStartCouldNotRead_data();
    void saveListsTheArchiveThatTheStartCouldNotRead();
    void deletionReadsAgainTheArchiveThatItsListDoesNotHold_data();
    void deletionReadsAgainTheArchiveThatItsListDoesNotHold();
    void saveCountsTheFilesThatTheStartCouldNotRead_data();
    void saveCountsTheFilesThatTheStartCouldNotRead();
    void numberTakenBackInTheSessionIsGivenAgain_data();
    void numberTakenBackInTheSessionIsGivenAgain();
};

void TestInterruptedSaves::deathDuringASave_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("file");  // empty: killed after the save
    QTest::addColumn<bool>("archived");
    QTest::newRow("invoice, marked") << Kind::Facture << Step::Replaced << SaveMarker::FileName << false;
    QTest::newRow("invoice, journal written") << Kind::Facture << Step::Appended << JournalFile << false;
    QTest::newRow("invoice, archive opened") << Kind::Facture << Step::Opened << "Factures.tbq" << false;
    QTest::newRow("invoice, archive written") << Kind::Facture << Step::Appended << "Factures.tbq" << true;
    QTest::newRow("credit note, counter written") << Kind::FactureAv << Step::Replaced << SettingsFile << true;
    QTest::newRow("invoice, mark removed") << Kind::Facture << Step::Removed << SaveMarker::FileName << true;
    QTest::newRow("deposit invoice, after the save") << Kind::FactureAc << Step::Removed << QString() << true;
    QTest::newRow("quote, archive opened") << Kind::Devis << Step::Opened << "Devis.tbq" << false;
    QTest::newRow("quote, archive written") << Kind::Devis << Step::Appended << "Devis.tbq" << true;
    QTest::newRow("quote, after the save") << Kind::Devis << Step::Removed << QString() << true;
}

// The program killed at a step of a save, then started again: the archive and the journal agree,
// the counter stands beyond every archived number, a document whose save did not complete is
// announced, and the next save takes a number of its own.
void TestInterruptedSaves::deathDuringASave()
{
    QFETCH(Kind, kind);
    QFETCH(Step, step);
    QFETCH(QString, file);
    QFETCH(bool, archived);
    TestApp app;
    setCounters(app);
    QVERIFY(killedDuringASave(app, kind, step, file));
    QCOMPARE(QFile::exists(app.dataPath(SaveMarker::FileName)), !file.isEmpty() && step != Step::Removed);

    QVERIFY(app.start());
    const bool invoice = kind != Kind::Devis;
    const int number = invoice ? 7 : 4;
    const QString title = titleOf(app, kind, number);
    // Told of a document that was not saved, and only then: the file that its save writes first
    // is as it was.
    QCOMPARE(app.seam().captions().count(InterruptedCaption), archived ? 0 : 1);
    if (!archived)
        QCOMPARE(app.seam().messages.first().text, takenBackText(title, invoice ? JournalPutBack : ArchivesPutBack));
    QCOMPARE(app.seam().messages.size(), app.seam().captions().count(InterruptedCaption));
    QVERIFY(!QFile::exists(app.dataPath(SaveMarker::FileName)));
    QCOMPARE(archivedNumbers(app, kind), archived ? QList<int>{number} : QList<int>());
    QCOMPARE(journaledNumbers(app, kind), invoice ? archivedNumbers(app, kind) : QList<int>());
    QCOMPARE(counter(app, kind), archived ? number + 1 : number);
    // The lists show the files as resolved.
    QCOMPARE(app.archive(kind).lblNbr->text(), DocumentKinds::of(kind).countText(archived ? 1 : 0));

    saveDocument(app, kind);
    const QList<int> numbers = archivedNumbers(app, kind);
    QCOMPARE(numbers.size(), archived ? 2 : 1);
    QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), numbers.size());
    QCOMPARE(journaledNumbers(app, kind), invoice ? numbers : QList<int>());
    app.destroy();
}

void TestInterruptedSaves::counterReachesTheFileAtEachSave_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("quote") << Kind::Devis << QByteArray("Num=4\r\nColorPage=$00E2F4E2") << QByteArray("Num=5\r\nColorPage=$00E2F4E2");
    QTest::newRow("invoice") << Kind::Facture << QByteArray("Num=7\r\nColorPage=$00FAECE0") << QByteArray("Num=8\r\nColorPage=$00FAECE0");
    QTest::newRow("credit note") << Kind::FactureAv << QByteArray("Num=7\r\nColorPage=$00FAECE0")
                                 << QByteArray("Num=8\r\nColorPage=$00FAECE0");
}

// Once a save succeeded, before its notice, Data.ini holds the next number: that key alone
// changed, whatever the controls hold that the close will write.
void TestInterruptedSaves::counterReachesTheFileAtEachSave()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    TestApp app;
    setCounters(app);
    QVERIFY(app.start());
    QByteArray expected = app.readData(SettingsFile);
    replaceIn(expected, from, to);
    app.control<QLineEdit>("edtEntreprise1")->setText(QStringLiteral("Écrit à la fermeture seulement"));
    saveDocument(app, kind);
    QCOMPARE(app.seam().notices.size(), 1);
    QCOMPARE(app.readData(SettingsFile), expected);
    app.destroy();
}

void TestInterruptedSaves::counterThatCannotBeKept_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("onQuit");  // saved by the close query's Yes, else by the save command
    QTest::addColumn<QString>("reason");
    const QString ioError = "Impossible d'écrire le fichier « %1 » : " + qt_error_string(EIO);
    QTest::newRow("missing Data.ini, invoice") << "missing" << Kind::Facture << false
                                               << "Impossible d'ouvrir le fichier « %1 » : " + qt_error_string(ENOENT);
    QTest::newRow("Data.ini unread at the start, quote")
        << "unreadable" << Kind::Devis << false
        << "Impossible d'écrire le fichier « %1 » : le fichier n'avait pas pu être lu au démarrage et il est laissé tel quel";
    QTest::newRow("flush to disk fails, credit note") << "flush" << Kind::FactureAv << false << ioError;
    QTest::newRow("flush to disk fails, invoice saved on quit") << "flush" << Kind::Facture << true << ioError;
    QTest::newRow("flush to disk fails, quote saved on quit") << "flush" << Kind::Devis << true << ioError;
}

// The document is saved (archived, and journaled for an invoice kind), but its number could not be
// kept in Data.ini: its notice tells that it is saved all the same, then a box says that the
// settings file could not be written and why. Data.ini is left as it was, and the next save
// takes a number of its own.
void TestInterruptedSaves::counterThatCannotBeKept()
{
    QFETCH(QString, fault);
    QFETCH(Kind, kind);
    QFETCH(bool, onQuit);
    QFETCH(QString, reason);
    TestApp app;
    const QString path = app.dataPath(SettingsFile);
    if (fault == u"missing") {
        app.removeData(SettingsFile);
    } else if (fault == u"unreadable") {
        app.removeData(SettingsFile);
        QVERIFY(QDir().mkdir(path));
    }
    QVERIFY(app.start());
    counterOf(app, kind)->setValue(7);
    const QByteArray settings = app.readData(SettingsFile);
    const int boxes = app.seam().messages.size();
    // Only the rewrite of the counter fails: the close that follows a save on quit writes the file.
    int failures = 1;
    WriteSteps::setTestHook([&](Step step, const QString &file) {
        return step == Step::Flushing && file == path && failures-- > 0 ? EIO : 0;
    });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    const QString heading = titleOf(app, kind, 7) + QStringLiteral(" du ") + app.control<QLabel>("lblDate")->text();
    if (onQuit) {
        writeDocument(app, kind);
        app.seam().answers = {Ui::Button::Yes};
        QVERIFY(app.form()->close());
    } else {
        saveDocument(app, kind);
    }

    QCOMPARE(archivedNumbers(app, kind), QList<int>{7});
    QCOMPARE(journaledNumbers(app, kind), kind == Kind::Devis ? QList<int>() : QList<int>{7});
    QVERIFY(app.document().bRecord);
    QCOMPARE(app.seam().notices.size(), 1);
    QCOMPARE(app.seam().notices.first().text, DocumentKinds::of(kind).savedNotice(heading));
    // The save's question, then the box.
    QCOMPARE(app.seam().messages.size(), boxes + 2);
    const Ui::MessageBox &box = app.seam().messages.last();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle"));
    QCOMPARE(box.icon, Ui::Icon::Warning);
    QCOMPARE(box.text, QStringLiteral("Le document %1 est bien enregistré.\r\n\r\nMais le fichier des paramètres n'a pas pu être "
                                      "écrit :\r\n%2.")
                           .arg(heading, reason.arg(path)));
    if (!onQuit)
        QCOMPARE(app.readData(SettingsFile), settings);
    QCOMPARE(QFileInfo(path).isDir(), fault == u"unreadable");
    QCOMPARE(QFileInfo::exists(path), fault != u"missing");

    if (onQuit) {
        app.destroy();
        QVERIFY(app.start());
    }
    saveDocument(app, kind);
    QCOMPARE(archivedNumbers(app, kind), QList<int>({7, 8}));
    app.destroy();
}

void TestInterruptedSaves::deletedNumberNeverGivenAgain_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<Kind>("deleted");  // the kind of the last document, deleted
    QTest::addColumn<int>("line");      // the client's line typed like a title (1 to 6), 0 for none
    QTest::addColumn<int>("monthsAgo"); // the month of that title: 0 for the month, 1 for the last
    QTest::addColumn<QString>("number");  // the title's number and what follows it
    QTest::newRow("last invoice deleted, then Data.ini lost") << "lost" << Kind::Facture << 0 << 0 << QString();
    QTest::newRow("last credit note deleted, then Data.ini put back from an older copy")
        << "older" << Kind::FactureAv << 0 << 0 << QString();
    QTest::newRow("counter not kept, the deposit invoice deleted, then a death")
        << "not kept" << Kind::FactureAc << 0 << 0 << QString();
    // The client's lines are written into the entries as typed: they tell no number.
    QTest::newRow("a client line of last month's title, last invoice deleted, then Data.ini lost")
        << "lost" << Kind::Facture << 4 << 1 << "5";
    QTest::newRow("a client line of last month's title, then Data.ini put back from an older copy")
        << "older" << Kind::Facture << 4 << 1 << "5";
    QTest::newRow("a client line of last month's title, counter not kept, then a death")
        << "not kept" << Kind::Facture << 4 << 1 << "5 du 30/11/2026";
    QTest::newRow("a client's name of last month's credit note, the credit note deleted, then Data.ini lost")
        << "lost" << Kind::FactureAv << 1 << 1 << "12";
    QTest::newRow("a client line of a far title of the month, then Data.ini put back from an older copy")
        << "older" << Kind::Facture << 6 << 0 << "40 du 01/12/2026";
    QTest::newRow("a client line of a far title of the month, counter not kept, then a death")
        << "not kept" << Kind::FactureAc << 4 << 0 << "40";
}

// An invoice, then a document of the kind that shares its counter, are saved and journaled; the
// second is deleted from its archive page. Whatever became of Data.ini, the next start gives
// neither number again: the journal keeps both, and only their headers tell their numbers,
// whatever the client's lines say. No number is skipped either.
void TestInterruptedSaves::deletedNumberNeverGivenAgain()
{
    QFETCH(QString, way);
    QFETCH(Kind, deleted);
    QFETCH(int, line);
    QFETCH(int, monthsAgo);
    QFETCH(QString, number);
    TestApp app;
    QVERIFY(app.start());
    // The numbers are those of one month: a run that crosses into the next one proves nothing.
    const QDate today = QDate::currentDate();
    const QString thisMonth = FrenchDate::format(today, QStringLiteral("yyyy-mm-"));
    const auto sameMonth = [&] { return app.control<QLabel>("lblDateAnMois")->text() == thisMonth; };
    if (!sameMonth())
        QSKIP("The month changed while the test ran.");
    QStringList client = AtelierBleu;
    if (line > 0) {
        const QString month = FrenchDate::format(today.addMonths(-monthsAgo), QStringLiteral("yyyy-mm-"));
        client[line - 1] = DocumentKinds::of(deleted).titlePrefix + month + number;
    }
    saveDocument(app, Kind::Facture, client);
    const QByteArray older = app.readData(SettingsFile);
    const QString settings = app.dataPath(SettingsFile);
    WriteSteps::setTestHook([&](Step step, const QString &path) {
        return way == u"not kept" && step == Step::Flushing && path == settings ? EIO : 0;
    });
    auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    saveDocument(app, deleted, client);
    WriteSteps::setTestHook({});
    QCOMPARE(archivedNumbers(app, deleted).last(), 2);
    deleteDocument(app, deleted, 2);
    QVERIFY(!archivedNumbers(app, deleted).contains(2));
    if (way == u"not kept") {
        app.destroy();
    } else {
        app.closeWithEscape();
        if (way == u"lost")
            app.removeData(SettingsFile);
        else
            app.writeData(SettingsFile, older);
    }

    QVERIFY(app.start());
    if (!sameMonth())
        QSKIP("The month changed while the test ran.");
    QCOMPARE(counter(app, Kind::Facture), 3);
    saveDocument(app, Kind::Facture);
    QCOMPARE(archivedNumbers(app, Kind::Facture), QList<int>({1, 3}));
    const QStringList titles = journaledTitles(app);
    QCOMPARE(titles, QStringList({titleOf(app, Kind::Facture, 1), titleOf(app, deleted, 2), titleOf(app, Kind::Facture, 3)}));
    app.destroy();
}

void TestInterruptedSaves::failedFlushToDiskStopsTheSave_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("journal") << JournalFile;
    QTest::newRow("archive") << QStringLiteral("Factures.tbq");
}

// A flush to disk that fails is a failed write: the file error box and no notice; the journal and
// the archive as they were, the number and the page kept.
void TestInterruptedSaves::failedFlushToDiskStopsTheSave()
{
    QFETCH(QString, file);
    TestApp app;
    const QByteArray journal = "FACTURE N\xB0 2024-02-1 du 01/02/2024\r\n";
    app.writeData(JournalFile, journal);
    setCounters(app);
    QVERIFY(app.start());
    const QByteArray settings = app.readData(SettingsFile);
    const QString path = app.dataPath(file);
    WriteSteps::setTestHook([&](Step step, const QString &written) { return step == Step::Flushing && written == path ? EIO : 0; });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    saveDocument(app, Kind::Facture);

    QCOMPARE(app.seam().captions(), QStringList({"Tambourelle - Journal des Écritures", "Tambourelle"}));
    QCOMPARE(app.seam().messages.last().icon, Ui::Icon::Error);
    QCOMPARE(app.seam().messages.last().text,
             QStringLiteral("Impossible d'écrire dans le fichier « %1 » : %2.").arg(path, qt_error_string(EIO)));
    QVERIFY(app.seam().notices.isEmpty());
    QCOMPARE(app.readData(JournalFile), journal);
    QCOMPARE(app.readData(QStringLiteral("Factures.tbq")), QByteArray());
    QCOMPARE(app.readData(SettingsFile), settings);
    QCOMPARE(counter(app, Kind::Facture), 7);
    QVERIFY(!app.document().bRecord);
    app.destroy();
}

// The archive cannot take the invoice (a full disk) and the journal cannot be taken back either:
// both reasons are told, and while the journal keeps that entry no save writes anything, the close
// query's included, so that the journal never holds two entries for one archived invoice. Once
// the journal can be cut again, the next save takes the entry back first.
void TestInterruptedSaves::failedTakeBackBlocksTheSaves()
{
    TestApp app;
    QByteArray archive;
    for (int i = 0; i < 10; ++i)
        archive += archivedRecord(Kind::Facture);
    app.writeData(QStringLiteral("Factures.tbq"), archive);
    setCounters(app);
    QVERIFY(app.start());
    app.form()->show();
    const QString journal = app.dataPath(JournalFile);
    WriteSteps::setTestHook([&](Step step, const QString &path) { return step == Step::CuttingBack && path == journal ? EIO : 0; });
    auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    const QString cutFailure = QStringLiteral("Impossible d'écrire le fichier « %1 » : %2").arg(journal, qt_error_string(EIO));
    {
        const FileSizeLimit full(archive.size() + 100);
        QVERIFY(full.isActive());
        saveDocument(app, Kind::Facture);
    }
    const QString archiveFailure = app.seam().messages.last().text.section(QStringLiteral("\r\n\r\n"), 0, 0);
    QVERIFY2(archiveFailure.startsWith(QStringLiteral("Impossible d'écrire dans le fichier « %1 »").arg(app.dataPath("Factures.tbq"))),
             qPrintable(archiveFailure));
    QCOMPARE(app.seam().messages.last().text, archiveFailure + QStringLiteral("\r\n\r\n") + cutFailure + u'.');
    QCOMPARE(journaledNumbers(app, Kind::Facture), QList<int>{7});
    const QByteArray kept = app.readData(JournalFile);

    // The save command, and the save of the close query, are refused with the reason.
    for (const bool quitting : {false, true}) {
        app.seam().messages.clear();
        app.seam().answers = {Ui::Button::Yes};
        if (quitting)
            QVERIFY(!app.form()->close());
        else
            app.form()->btnToolBarEnregistrer->click();
        QCOMPARE(app.seam().messages.last().caption, QStringLiteral("Tambourelle"));
        QCOMPARE(app.seam().messages.last().text, cutFailure + u'.');
        QCOMPARE(app.readData(JournalFile), kept);
        QCOMPARE(app.readData(QStringLiteral("Factures.tbq")), archive);
        QCOMPARE(counter(app, Kind::Facture), 7);
        QVERIFY(app.seam().notices.isEmpty());
    }

    WriteSteps::setTestHook({});
    app.seam().messages.clear();
    app.seam().answers = {Ui::Button::Yes};
    app.form()->btnToolBarEnregistrer->click();
    QCOMPARE(app.seam().captions().count(InterruptedCaption), 1);
    QCOMPARE(archivedNumbers(app, Kind::Facture).mid(10), QList<int>{7});
    QCOMPARE(journaledNumbers(app, Kind::Facture), QList<int>{7});
    QCOMPARE(app.seam().notices.size(), 1);
    app.destroy();
}

void TestInterruptedSaves::deathWhileATakeBackIsTold_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("file");
    QTest::newRow("invoice, journal written") << Kind::Facture << Step::Appended << JournalFile;
    QTest::newRow("deposit invoice, archive opened") << Kind::FactureAc << Step::Opened << "FacturesAc.tbq";
}

// The program killed while it tells of an invoice taken back at its start: the mark is still
// there, and the next start tells it again, with nothing more to take back.
void TestInterruptedSaves::deathWhileATakeBackIsTold()
{
    QFETCH(Kind, kind);
    QFETCH(Step, step);
    QFETCH(QString, file);
    TestApp app;
    setCounters(app);
    QVERIFY(killedDuringASave(app, kind, step, file));
    QVERIFY(ChildProcess::killed(ChildArgument, {StartAndDieWhenTold, app.programFolder()}));
    QVERIFY(QFile::exists(app.dataPath(SaveMarker::FileName)));

    QVERIFY(app.start());
    QCOMPARE(app.seam().captions(), QStringList{InterruptedCaption});
    QCOMPARE(app.seam().messages.first().text,
             takenBackText(titleOf(app, kind, 7), JournalPutBack));
    QVERIFY(!QFile::exists(app.dataPath(SaveMarker::FileName)));
    QCOMPARE(archivedNumbers(app, kind), QList<int>());
    QCOMPARE(journaledNumbers(app, kind), QList<int>());
    QCOMPARE(counter(app, kind), 7);
    app.destroy();
}

void TestInterruptedSaves::unreadableFileAtTheStart_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("file");  // where the save was killed, and the file then unreadable
    QTest::addColumn<bool>("archived");
    QTest::addColumn<bool>("laterStart");  // the file read again by a later start, or by a save
    QTest::newRow("archive, record written") << Step::Appended << "Factures.tbq" << true << true;
    QTest::newRow("journal, entry written") << Step::Appended << JournalFile << false << true;
    QTest::newRow("archive, read again in the session") << Step::Appended << "Factures.tbq" << true << false;
    QTest::newRow("journal, read again in the session") << Step::Appended << JournalFile << false << false;
}

// An invoice's save killed, then a start that cannot open the archive or the journal: nothing is
// cut or told, the mark stays, the file error box names the file and says why, and no save
// writes anything; the counter follows the files that can be read. A later start, or a save once
// the file can be opened, resolves the save.
void TestInterruptedSaves::unreadableFileAtTheStart()
{
    QFETCH(Step, step);
    QFETCH(QString, file);
    QFETCH(bool, archived);
    QFETCH(bool, laterStart);
    TestApp app;
    setCounters(app);
    QVERIFY(killedDuringASave(app, Kind::Facture, step, file));
    const QByteArray journal = app.readData(JournalFile);
    const QByteArray archive = app.readData(QStringLiteral("Factures.tbq"));
    const QString path = app.dataPath(file);
    UnreadableFile unreadable(path);
    QVERIFY(unreadable.isActive());
    QVERIFY(app.start());
    const QString reason = QStringLiteral("Impossible d'ouvrir le fichier « %1 » : %2").arg(path, unreadable.reason());
    // One box for the file, which the start's reading does not report again.
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - Fichier illisible"});
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.icon, Ui::Icon::Error);
    QCOMPARE(box.text,
             QStringLiteral("Le fichier \"%1\" n'a pas pu être lu.\r\n\r\n%2\r\n\r\nVeuillez vérifier en :\r\n").arg(file, reason) + path);
    QVERIFY(!app.seam().captions().contains(InterruptedCaption));
    // The counter follows the files that can be read, the journal's entry 7 when it is the
    // archive that cannot: the mark that stays gives no number.
    QCOMPARE(counter(app, Kind::Facture), archived ? 8 : 7);

    // Refused as while a take-back is pending, before its question: a quote, whose files can be
    // read.
    app.seam().messages.clear();
    saveDocument(app, Kind::Devis);
    QCOMPARE(app.seam().captions(), QStringList({"Tambourelle"}));
    QCOMPARE(app.seam().messages.last().text, reason + u'.');
    QVERIFY(app.seam().notices.isEmpty());
    QCOMPARE(app.readData(QStringLiteral("Devis.tbq")), QByteArray());
    QCOMPARE(counter(app, Kind::Devis), 4);
    QVERIFY(QFile::exists(app.dataPath(SaveMarker::FileName)));
    unreadable.putBack();
    QCOMPARE(app.readData(JournalFile), journal);
    QCOMPARE(app.readData(QStringLiteral("Factures.tbq")), archive);

    app.seam().messages.clear();
    if (laterStart) {
        app.destroy();
        QVERIFY(app.start());
    } else {
        saveDocument(app, Kind::Facture);
    }
    QCOMPARE(app.seam().captions().count(InterruptedCaption), archived ? 0 : 1);
    QVERIFY(!QFile::exists(app.dataPath(SaveMarker::FileName)));
    const QList<int> resolved = archived ? QList<int>{7} : QList<int>();
    QCOMPARE(archivedNumbers(app, Kind::Facture), laterStart ? resolved : resolved + QList<int>{archived ? 8 : 7});
    QCOMPARE(journaledNumbers(app, Kind::Facture), archivedNumbers(app, Kind::Facture));
    app.destroy();
}

// A mark of the month's last number whose sizes match the files, beside a journal that cannot be
// read: it stays, and gives no number. The page offers the number that follows the files, and the
// close keeps that one in Data.ini; once the journal can be read, the start takes the save back
// and the next invoice still follows the files.
void TestInterruptedSaves::markThatMustStayGivesNoNumber()
{
    TestApp app;
    QVERIFY(app.start());
    saveDocument(app, Kind::Facture);
    saveDocument(app, Kind::Facture);
    const QString last = titleOf(app, Kind::Facture, DocumentNumber::Last);
    app.closeWithEscape();
    app.writeData(SaveMarker::FileName,
                  cp1252(QStringLiteral("[ENREGISTREMENT]\r\nDocument=Factu\r\nNum=%1\r\nTitre=%2\r\nArchive=%3\r\nJournal=%4\r\n")
                             .arg(DocumentNumber::Last)
                             .arg(last)
                             .arg(app.readData(QStringLiteral("Factures.tbq")).size())
                             .arg(app.readData(JournalFile).size())));
    {
        UnreadableFile unreadable(app.dataPath(JournalFile));
        QVERIFY(unreadable.isActive());
        QVERIFY(app.start());
        QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - Fichier illisible"});
        QCOMPARE(counter(app, Kind::Facture), 3);
        QCOMPARE(app.document().titre(Kind::Facture), titleOf(app, Kind::Facture, 3));
        app.closeWithEscape();
        QVERIFY(app.readData(SettingsFile).contains("Num=3\r\nColorPage=$00FAECE0"));
        QVERIFY(QFile::exists(app.dataPath(SaveMarker::FileName)));
    }

    QVERIFY(app.start());
    QCOMPARE(app.seam().captions(), QStringList{InterruptedCaption});
    QCOMPARE(app.seam().messages.first().text, takenBackText(last, JournalPutBack));
    QVERIFY(!QFile::exists(app.dataPath(SaveMarker::FileName)));
    QCOMPARE(counter(app, Kind::Facture), 3);
    saveDocument(app, Kind::Facture);
    QCOMPARE(archivedNumbers(app, Kind::Facture), QList<int>({1, 2, 3}));
    QCOMPARE(journaledNumbers(app, Kind::Facture), QList<int>({1, 2, 3}));
    app.destroy();
}

// The invoice's save wrote everything and said so, but its mark could not be removed. A deletion
// of the invoice's row then first resolves that save, and is refused while the mark cannot go:
// no later start takes back the invoice's journal entry.
void TestInterruptedSaves::completedSaveIsNeverTakenBack()
{
    TestApp app;
    setCounters(app);
    QVERIFY(app.start());
    const QString mark = app.dataPath(SaveMarker::FileName);
    int failure = EIO;
    WriteSteps::setTestHook([&](Step step, const QString &path) { return step == Step::Removing && path == mark ? failure : 0; });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    const QString removal = QStringLiteral("Impossible de supprimer le fichier « %1 » : %2.").arg(mark, qt_error_string(EIO));
    saveDocument(app, Kind::Facture);
    QCOMPARE(app.seam().notices.size(), 1);
    QCOMPARE(app.seam().messages.last().text, removal);
    QVERIFY(QFile::exists(mark));

    app.seam().messages.clear();
    deleteDocument(app, Kind::Facture, 7);
    QCOMPARE(app.seam().captions(), QStringList({"Tambourelle - Supprimer une facture archivée", "Tambourelle"}));
    QCOMPARE(app.seam().messages.last().text, removal);
    QCOMPARE(archivedNumbers(app, Kind::Facture), QList<int>{7});
    QCOMPARE(app.archive(Kind::Facture).listVisible->count(), 1);

    failure = 0;
    app.seam().messages.clear();
    deleteDocument(app, Kind::Facture, 7);
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - Supprimer une facture archivée"});
    QCOMPARE(archivedNumbers(app, Kind::Facture), QList<int>());
    QVERIFY(!QFile::exists(mark));
    app.destroy();

    QVERIFY(app.start());
    QVERIFY(!app.seam().captions().contains(InterruptedCaption));
    QCOMPARE(journaledNumbers(app, Kind::Facture), QList<int>{7});
    QCOMPARE(counter(app, Kind::Facture), 8);
    app.destroy();
}

void TestInterruptedSaves::archivesDecideTheNumbers_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArray>("invoiceCounter");  // in Data.ini
    QTest::addColumn<int>("number");                 // that the next invoice bears
    // The invoice archives hold 1 to 4 this month.
    QTest::newRow("Data.ini missing") << "missing" << QByteArray("1") << 5;
    QTest::newRow("Data.ini unreadable") << "unreadable" << QByteArray("1") << 5;
    QTest::newRow("Data.ini put back from an older copy") << "" << QByteArray("2") << 5;
    QTest::newRow("Data.ini ahead of the archives") << "" << QByteArray("20") << 20;
    QTest::newRow("counter not kept by a save, then killed") << "not kept" << QByteArray("5") << 6;
    QTest::newRow("counter not raised by the repair") << "not raised" << QByteArray("5") << 6;
}

// Whatever Data.ini holds, or cannot give, every start raises each counter past the highest
// number that its archives hold this month (the quote counter by the quotes, the invoice counter
// by the three invoice archives; an older month's numbers aside), and never lowers one.
void TestInterruptedSaves::archivesDecideTheNumbers()
{
    QFETCH(QString, fault);
    QFETCH(QByteArray, invoiceCounter);
    QFETCH(int, number);
    TestApp app;
    const QString month = FrenchDate::format(QDate::currentDate(), QStringLiteral("yyyy-mm-"));
    app.writeData(QStringLiteral("Devis.tbq"), recordOf(Kind::Devis, month, 2));
    app.writeData(QStringLiteral("Factures.tbq"), recordOf(Kind::Facture, month, 1) + recordOf(Kind::Facture, "2024-03-", 9)
                                                      + recordOf(Kind::Facture, month, 2) + recordOf(Kind::Facture, month, 3));
    app.writeData(QStringLiteral("FacturesAv.tbq"), recordOf(Kind::FactureAv, month, 4));
    QByteArray ini = app.readData(SettingsFile);
    replaceIn(ini, "Num=1\r\nColorPage=$00FAECE0", "Num=" + invoiceCounter + "\r\nColorPage=$00FAECE0");
    app.writeData(SettingsFile, ini);
    const QString settings = app.dataPath(SettingsFile);
    int failure = 0;
    WriteSteps::setTestHook([&](Step step, const QString &path) { return step == Step::Flushing && path == settings ? failure : 0; });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    if (fault == u"missing" || fault == u"unreadable")
        app.removeData(SettingsFile);
    if (fault == u"unreadable")
        QVERIFY(QDir().mkdir(settings));
    if (fault == u"not kept") {
        QVERIFY(app.start());
        failure = EIO;
        saveDocument(app, Kind::Facture);
        QCOMPARE(archivedNumbers(app, Kind::Facture).last(), 5);
        app.destroy();
        failure = 0;
    }
    if (fault == u"not raised") {
        QVERIFY(killedDuringASave(app, Kind::Facture, Step::Appended, QStringLiteral("Factures.tbq")));
        QCOMPARE(archivedNumbers(app, Kind::Facture).last(), 5);
        failure = EIO;
    }

    QVERIFY(app.start());
    QCOMPARE(yearMonth(app), month);
    QCOMPARE(counter(app, Kind::Devis), 3);
    QCOMPARE(counter(app, Kind::Facture), number);
    // The title shows the raised number, once the settings chose the invoice kind.
    const bool settingsRead = fault != u"missing" && fault != u"unreadable";
    QCOMPARE(app.entry().lblNomDocu->text() == titleOf(app, Kind::Facture, number), settingsRead);
    saveDocument(app, Kind::Facture);
    QCOMPARE(archivedNumbers(app, Kind::Facture).last(), number);
    QVERIFY(!archivedNumbers(app, Kind::FactureAv).contains(number));
    QCOMPARE(counter(app, Kind::Facture), number + 1);
    app.destroy();
}

// A counter set back by hand onto a free number gives it, then the program's own counting goes
// on past the numbers that the archives hold and those that the journal holds: a credit note
// journaled and then deleted from its archive.
void TestInterruptedSaves::counterSetByHandAdvancesPastTheNumbersTaken()
{
    TestApp app;
    const QString month = FrenchDate::format(QDate::currentDate(), QStringLiteral("yyyy-mm-"));
    app.writeData(QStringLiteral("FacturesAc.tbq"), recordOf(Kind::FactureAc, month, 1) + recordOf(Kind::FactureAc, month, 2));
    app.writeData(QStringLiteral("Factures.tbq"), recordOf(Kind::Facture, month, 4));
    app.writeData(JournalFile, cp1252(DocumentKinds::of(Kind::FactureAv).title(month, 5) + QStringLiteral(" du 01/12/2026\r\n")));
    QVERIFY(app.start());
    TUpDown *invoices = app.control<TUpDown>("UpDownFacture");
    QCOMPARE(invoices->position(), 6);
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(invoices, Qt::Key_Down);
    QCOMPARE(invoices->position(), 3);
    saveDocument(app, Kind::Facture);
    QCOMPARE(archivedNumbers(app, Kind::Facture), QList<int>({4, 3}));
    QCOMPARE(invoices->position(), 6);
    QCOMPARE(app.entry().lblNomDocu->text(), titleOf(app, Kind::Facture, 6));
    app.destroy();
}

void TestInterruptedSaves::markSettledInTheSessionLendsNoNumber_data()
{
    QTest::addColumn<Kind>("kind");               // of the save killed once its record was whole
    QTest::addColumn<QStringList>("unreadable");  // the files that the next start cannot read
    QTest::addColumn<QString>("way");             // what settles its mark once they can be read
    const QStringList quotes = {QStringLiteral("Devis.tbq")};
    const QStringList invoices = {QStringLiteral("Factures.tbq"), JournalFile};
    const QStringList deposits = {QStringLiteral("FacturesAc.tbq"), JournalFile};
    const QStringList credits = {QStringLiteral("FacturesAv.tbq"), JournalFile};
    QTest::newRow("quote, settled by a quote's save") << Kind::Devis << quotes << "save";
    QTest::newRow("invoice, archive and journal unreadable, settled by an invoice's save") << Kind::Facture << invoices << "save";
    QTest::newRow("credit note, archive and journal unreadable, settled by a credit note's save")
        << Kind::FactureAv << credits << "save";
    QTest::newRow("quote, settled by an invoice's save") << Kind::Devis << quotes << "other save";
    QTest::newRow("quote, settled by the deletion of an invoice") << Kind::Devis << quotes << "deletion";
    QTest::newRow("invoice, archive and journal unreadable, settled by the deletion of a quote")
        << Kind::Facture << invoices << "deletion";
    QTest::newRow("quote, settled by the save of the close query") << Kind::Devis << quotes << "quit";
    QTest::newRow("deposit invoice, archive and journal unreadable, settled by the save of the close query")
        << Kind::FactureAc << deposits << "quit";
}

// A save killed once its record was whole, then a start that cannot read its archive (and its
// journal): the mark stays and the counter shows the saved number, which Data.ini still holds.
// Once the files can be read again, whatever settles the mark during the session (a save of any
// kind, a deletion, the save of the close query) counts from the files again: the lists show the
// archive, the counter stands past the saved number, the page takes the next title, and the next
// document of the kind never bears that number again.
void TestInterruptedSaves::markSettledInTheSessionLendsNoNumber()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, unreadable);
    QFETCH(QString, way);
    TestApp app;
    setCounters(app);
    // A document of another kind and an older month, which the deletion takes.
    const Kind other = kind == Kind::Devis ? Kind::Facture : Kind::Devis;
    app.writeData(DocumentKinds::of(other).archiveFile, recordOf(other, QStringLiteral("2024-03-"), 9));
    QVERIFY(killedDuringASave(app, kind, Step::Appended, DocumentKinds::of(kind).archiveFile));
    const bool invoice = kind != Kind::Devis;
    const int number = invoice ? 7 : 4;
    const QString mark = app.dataPath(SaveMarker::FileName);
    {
        std::list<UnreadableFile> files;
        for (const QString &file : unreadable)
            QVERIFY(files.emplace_back(app.dataPath(file)).isActive());
        QVERIFY(app.start());
        QCOMPARE(counter(app, kind), number);
        QVERIFY(QFile::exists(mark));
    }

    if (way == u"other save")
        saveDocument(app, other);
    else if (way == u"deletion")
        deleteDocument(app, other, 9);
    if (way == u"other save" || way == u"deletion") {
        QVERIFY(!QFile::exists(mark));
        QCOMPARE(counter(app, kind), number + 1);
        QCOMPARE(app.document().titre(kind), titleOf(app, kind, number + 1));
        QCOMPARE(app.archive(kind).lblNbr->text(), DocumentKinds::of(kind).countText(1));
    }
    app.seam().notices.clear();
    if (way == u"quit") {
        writeDocument(app, kind);
        app.seam().answers = {Ui::Button::Yes};
        QVERIFY(app.form()->close());
    } else {
        saveDocument(app, kind);
    }
    QVERIFY(!QFile::exists(mark));
    QCOMPARE(archivedNumbers(app, kind), QList<int>({number, number + 1}));
    QCOMPARE(journaledNumbers(app, kind), invoice ? QList<int>({number, number + 1}) : QList<int>());
    // Announced under the number it bears.
    QCOMPARE(app.seam().notices.size(), 1);
    QVERIFY(app.seam().notices.first().text.contains(titleOf(app, kind, number + 1) + QStringLiteral(" du ")));
    if (way != u"quit") {
        QCOMPARE(app.archive(kind).lblNbr->text(), DocumentKinds::of(kind).countText(2));
        QCOMPARE(app.entry().lblNomDocu->text(), titleOf(app, kind, number + 2));
    }
    app.destroy();
}

void TestInterruptedSaves::everyTakeBackIsTold_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("journal");  // Journal.txt was there when the document was saved
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("file");  // empty: killed by a write beyond the limit
    QTest::addColumn<int>("written");   // the bytes of the record that reach the archive
    QTest::addColumn<bool>("atStart");  // taken back by the start, else by a save, the archive unreadable at the start
    QTest::addColumn<QString>("putBack");
    QTest::newRow("invoice saved without a journal, killed halfway through its archive")
        << Kind::Facture << false << Step::Opened << QString() << 300 << true << ArchivesPutBack;
    QTest::newRow("quote killed halfway through its archive")
        << Kind::Devis << true << Step::Opened << QString() << 300 << true << ArchivesPutBack;
    QTest::newRow("quote killed before its archive was written")
        << Kind::Devis << true << Step::Opened << "Devis.tbq" << -1 << true << ArchivesPutBack;
    QTest::newRow("invoice saved without a journal, killed before its archive was written")
        << Kind::Facture << false << Step::Opened << "Factures.tbq" << -1 << true << ArchivesPutBack;
    QTest::newRow("invoice killed halfway through its archive")
        << Kind::Facture << true << Step::Opened << QString() << 300 << true << BothPutBack;
    QTest::newRow("quote killed halfway through its archive, taken back by a save")
        << Kind::Devis << true << Step::Opened << QString() << 300 << false << ArchivesPutBack;
    QTest::newRow("deposit invoice saved without a journal, killed halfway through its archive, taken back by a save")
        << Kind::FactureAc << false << Step::Opened << QString() << 300 << false << ArchivesPutBack;
    QTest::newRow("credit note killed halfway through its archive, taken back by a save")
        << Kind::FactureAv << true << Step::Opened << QString() << 300 << false << BothPutBack;
}

// A save killed before its record was whole, then taken back at the start, or by a save of the
// session when the start could not read the archive: one box tells it, in words true for what
// was put back, and every data file is then as it was before that save.
void TestInterruptedSaves::everyTakeBackIsTold()
{
    QFETCH(Kind, kind);
    QFETCH(bool, journal);
    QFETCH(Step, step);
    QFETCH(QString, file);
    QFETCH(int, written);
    QFETCH(bool, atStart);
    QFETCH(QString, putBack);
    TestApp app;
    const QString archiveFile = DocumentKinds::of(kind).archiveFile;
    QByteArray archive;
    for (int i = 0; i < 10; ++i)
        archive += archivedRecord(kind);
    app.writeData(archiveFile, archive);
    if (!journal)
        app.removeData(JournalFile);
    setCounters(app);
    const DataFiles before = withoutBackups(dataFiles(app));
    QVERIFY(killedDuringASave(app, kind, step, file, written));
    QCOMPARE(app.readData(archiveFile).size(), archive.size() + std::max(written, 0));
    // The data files as the take-back leaves them, before the mark goes.
    const QString mark = app.dataPath(SaveMarker::FileName);
    std::optional<DataFiles> putBackFiles;
    WriteSteps::setTestHook([&](Step reached, const QString &path) {
        if (reached == Step::Removing && path == mark && !putBackFiles)
            putBackFiles = withoutBackups(dataFiles(app));
        return 0;
    });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });

    if (atStart) {
        QVERIFY(app.start());
    } else {
        {
            UnreadableFile unreadable(app.dataPath(archiveFile));
            QVERIFY(unreadable.isActive());
            QVERIFY(app.start());
        }
        QVERIFY(!app.seam().captions().contains(InterruptedCaption));
        QVERIFY(!putBackFiles);
        saveDocument(app, kind);
    }
    QCOMPARE(app.seam().captions().count(InterruptedCaption), 1);
    const Ui::MessageBox &box = app.seam().messages.at(app.seam().captions().indexOf(InterruptedCaption));
    QCOMPARE(box.icon, Ui::Icon::Warning);
    QCOMPARE(box.text, takenBackText(titleOf(app, kind, kind == Kind::Devis ? 4 : 7), putBack));
    QVERIFY(putBackFiles);
    QVERIFY(putBackFiles->remove(SaveMarker::FileName));
    QCOMPARE(*putBackFiles, before);
    if (atStart)
        QCOMPARE(withoutBackups(dataFiles(app)), before);
    app.destroy();
}

void TestInterruptedSaves::deletionReadsTheArchiveAgainAfterATakeBack_data()
{
    QTest::addColumn<int>("deleted");  // the number of the row double-clicked
    QTest::addColumn<bool>("gone");    // the take-back cut that row's line
    QTest::addColumn<QList<int>>("kept");
    QTest::newRow("another invoice") << 2 << false << QList<int>({1, 3});
    QTest::newRow("the beginning of the interrupted save's record") << 7 << true << QList<int>({1, 2, 3});
}

// An invoice's save killed halfway through its record, then a start that cannot read the journal:
// the list shows the beginning of the record as a row. A deletion once the journal can be read
// takes the save back first, reads the archive again, and deletes the row chosen, if it is still
// there, else says that it is no longer: the archive never gets back the record that the
// take-back cut, and the journal and the archive agree.
void TestInterruptedSaves::deletionReadsTheArchiveAgainAfterATakeBack()
{
    QFETCH(int, deleted);
    QFETCH(bool, gone);
    QFETCH(QList<int>, kept);
    TestApp app;
    const QString older = QStringLiteral("2024-03-");
    const QByteArray records = recordOf(Kind::Facture, older, 1) + recordOf(Kind::Facture, older, 2) + recordOf(Kind::Facture, older, 3);
    app.writeData(QStringLiteral("Factures.tbq"), records);
    setCounters(app);
    const QByteArray journal = app.readData(JournalFile);
    QVERIFY(killedDuringASave(app, Kind::Facture, Step::Opened, QString(), 300));
    {
        UnreadableFile unreadable(app.dataPath(JournalFile));
        QVERIFY(unreadable.isActive());
        QVERIFY(app.start());
    }
    QCOMPARE(app.archive(Kind::Facture).listVisible->count(), 4);

    app.seam().messages.clear();
    app.seam().cues.clear();
    deleteDocument(app, Kind::Facture, deleted);
    QByteArray archive;
    for (const int number : kept)
        archive += recordOf(Kind::Facture, older, number);
    QCOMPARE(app.readData(QStringLiteral("Factures.tbq")), archive);
    QCOMPARE(app.readData(JournalFile), journal);
    QCOMPARE(app.archive(Kind::Facture).listVisible->count(), kept.size());
    QCOMPARE(app.archive(Kind::Facture).lblNbr->text(), QStringLiteral("%1 factures classées").arg(kept.size()));
    const QString deletionCaption = QStringLiteral("Tambourelle - Supprimer une facture archivée");
    QCOMPARE(app.seam().captions(), gone ? QStringList({deletionCaption, InterruptedCaption, deletionCaption})
                                         : QStringList({deletionCaption, InterruptedCaption}));
    QCOMPARE(app.seam().messages[1].text, takenBackText(titleOf(app, Kind::Facture, 7), BothPutBack));
    if (gone) {
        const Ui::MessageBox &told = app.seam().messages.last();
        QCOMPARE(told.icon, Ui::Icon::Warning);
        QCOMPARE(told.text, QStringLiteral("Ce document ne figure plus dans le fichier \"Factures.tbq\" : rien n'a été supprimé."
                                           "\r\n\r\nLa liste montre le fichier tel qu'il est maintenant."));
    }
    QCOMPARE(app.seam().cues.contains(cuePath(Cue::Son011)), !gone);
    app.destroy();
}

void TestInterruptedSaves::saveListsTheArchiveThatTheStartCouldNotRead_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("deleteSaved");  // the document saved is deleted, else an older one
    QTest::newRow("quote, the one saved deleted") << Kind::Devis << true;
    QTest::newRow("quote, an older one deleted") << Kind::Devis << false;
    QTest::newRow("invoice, the one saved deleted") << Kind::Facture << true;
    QTest::newRow("deposit invoice, an older one deleted") << Kind::FactureAc << false;
    QTest::newRow("credit note, the one saved deleted") << Kind::FactureAv << true;
}

// An archive that the start could not read and that can be read again: a save of its kind lists
// the whole archive, and a deletion then rewrites it with every record but the one deleted, byte
// for byte.
void TestInterruptedSaves::saveListsTheArchiveThatTheStartCouldNotRead()
{
    QFETCH(Kind, kind);
    QFETCH(bool, deleteSaved);
    TestApp app;
    const QByteArray records = startWithoutTheArchive(app, kind);
    const QString file = DocumentKinds::of(kind).archiveFile;
    ArchivePage &page = app.archive(kind);
    QCOMPARE(page.listVisible->count(), 0);

    saveDocument(app, kind);
    const int number = kind == Kind::Devis ? 4 : 7;
    QCOMPARE(archivedNumbers(app, kind), QList<int>({1, 2, 3, number}));
    const QByteArray saved = app.readData(file).mid(records.size());
    QCOMPARE(page.listVisible->count(), 4);
    QCOMPARE(page.listHidden->count(), 4);
    QCOMPARE(page.lblNbr->text(), DocumentKinds::of(kind).countText(4));

    deleteDocument(app, kind, deleteSaved ? number : 2);
    const QString older = QStringLiteral("2024-03-");
    QCOMPARE(app.readData(file), deleteSaved ? records : recordOf(kind, older, 1) + recordOf(kind, older, 3) + saved);
    QCOMPARE(page.listVisible->count(), 3);
    QCOMPARE(page.lblNbr->text(), DocumentKinds::of(kind).countText(3));
    app.destroy();
}

void TestInterruptedSaves::deletionReadsAgainTheArchiveThatItsListDoesNotHold_data()
{
    QTest::addColumn<Kind>("kind");
    for (const DocumentKind &kind : DocumentKinds::all())
        QTest::newRow(qPrintable(kind.code)) << kind.kind;
}

// An archive that the start could not read, that the next save of its kind cannot read either when
// it counts the numbers taken, that can be read again once that save's mark is written, and no
// longer from the moment its record is appended: the list shows that record alone. A deletion
// while the archive cannot be read is refused with the file's error and changes nothing; once it
// can be read, the deletion reads it again and deletes the chosen record alone.
void TestInterruptedSaves::deletionReadsAgainTheArchiveThatItsListDoesNotHold()
{
    QFETCH(Kind, kind);
    TestApp app;
    const QByteArray records = startWithoutTheArchive(app, kind);
    const QString file = DocumentKinds::of(kind).archiveFile;
    const QString path = app.dataPath(file);
    std::optional<WriteOnlyFile> whenCounted(std::in_place, path);
    QVERIFY(whenCounted->isActive());
    std::optional<UnreadableFile> unreadable;
    const QString mark = app.dataPath(SaveMarker::FileName);
    WriteSteps::setTestHook([&](Step step, const QString &at) {
        if (at == mark)
            whenCounted.reset();
        if (step == Step::Appended && at == path && !unreadable)
            unreadable.emplace(path);
        return 0;
    });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    saveDocument(app, kind);
    QVERIFY(!whenCounted);
    QVERIFY(unreadable && unreadable->isActive());
    const int number = kind == Kind::Devis ? 4 : 7;
    QCOMPARE(app.seam().notices.size(), 1);
    QVERIFY(app.seam().notices.first().text.contains(titleOf(app, kind, number) + QStringLiteral(" du ")));
    ArchivePage &page = app.archive(kind);
    QCOMPARE(page.listVisible->count(), 1);

    deletionMode(app, kind);
    app.seam().messages.clear();
    app.seam().cues.clear();
    doubleClickDocument(app, kind, number);
    const QString deletionCaption = DocumentKinds::of(kind).archive.deletionCaption;
    QCOMPARE(app.seam().captions(), QStringList({deletionCaption, "Tambourelle"}));
    const Ui::MessageBox &refusal = app.seam().messages.last();
    QCOMPARE(refusal.icon, Ui::Icon::Error);
    QCOMPARE(refusal.text, QStringLiteral("Impossible d'ouvrir le fichier « %1 » : %2.").arg(path, unreadable->reason()));
    QCOMPARE(page.listVisible->count(), 1);
    QVERIFY(!app.seam().cues.contains(cuePath(Cue::Son011)));
    unreadable->putBack();
    QCOMPARE(archivedNumbers(app, kind), QList<int>({1, 2, 3, number}));
    QVERIFY(app.readData(file).startsWith(records));

    app.seam().messages.clear();
    doubleClickDocument(app, kind, number);
    QCOMPARE(app.seam().captions(), QStringList{deletionCaption});
    QCOMPARE(app.readData(file), records);
    QCOMPARE(page.listVisible->count(), 3);
    QCOMPARE(page.lblNbr->text(), DocumentKinds::of(kind).countText(3));
    QVERIFY(app.seam().cues.contains(cuePath(Cue::Son011)));
    app.destroy();
}

void TestInterruptedSaves::saveCountsTheFilesThatTheStartCouldNotRead_data()
{
    QTest::addColumn<Kind>("earlier");            // the kind of the two documents saved first
    QTest::addColumn<bool>("deleteLast");         // the second of them deleted from its archive
    QTest::addColumn<QStringList>("unreadable");  // the files that the next start cannot read
    QTest::addColumn<bool>("writeOnly");          // files that cannot be read, else missing: folders in their place
    QTest::addColumn<Kind>("kind");               // of the save once they can be read
    const QString journal = JournalFile;
    QTest::newRow("quote, its archive unreadable") << Kind::Devis << false << QStringList{"Devis.tbq"} << true << Kind::Devis;
    QTest::newRow("invoice, its archive and the journal missing")
        << Kind::Facture << false << QStringList{"Factures.tbq", journal} << false << Kind::Facture;
    QTest::newRow("credit note, its archive and the journal unreadable")
        << Kind::FactureAv << false << QStringList{"FacturesAv.tbq", journal} << true << Kind::FactureAv;
    QTest::newRow("invoice, the journal missing, which keeps an invoice deleted since")
        << Kind::Facture << true << QStringList{journal} << false << Kind::Facture;
    QTest::newRow("invoice, the journal unreadable, which keeps an invoice deleted since")
        << Kind::Facture << true << QStringList{journal} << true << Kind::Facture;
    QTest::newRow("invoice, the deposit invoices' archive and the journal missing")
        << Kind::FactureAc << false << QStringList{"FacturesAc.tbq", journal} << false << Kind::Facture;
}

// Two documents saved this month, then Data.ini put back from a copy older than both, and a start
// that cannot read or find the files that hold their numbers: the counter shows the first of them,
// which Data.ini holds. Once the files can be read again, the next save counts them before it takes its
// number: its record, its journal entry and its notice bear the number that follows theirs, which
// no document bears.
void TestInterruptedSaves::saveCountsTheFilesThatTheStartCouldNotRead()
{
    QFETCH(Kind, earlier);
    QFETCH(bool, deleteLast);
    QFETCH(QStringList, unreadable);
    QFETCH(bool, writeOnly);
    QFETCH(Kind, kind);
    TestApp app;
    setCounters(app);
    const QByteArray olderSettings = app.readData(SettingsFile);
    const int first = earlier == Kind::Devis ? 4 : 7;
    QVERIFY(app.start());
    saveDocument(app, earlier);
    saveDocument(app, earlier);
    if (deleteLast)
        deleteDocument(app, earlier, first + 1);
    app.destroy();
    QCOMPARE(archivedNumbers(app, earlier), deleteLast ? QList<int>{first} : QList<int>({first, first + 1}));
    app.writeData(SettingsFile, olderSettings);
    {
        std::list<UnreadableFile> folders;
        std::list<WriteOnlyFile> files;
        for (const QString &file : unreadable)
            QVERIFY(writeOnly ? files.emplace_back(app.dataPath(file)).isActive() : folders.emplace_back(app.dataPath(file)).isActive());
        QVERIFY(app.start());
        QCOMPARE(counter(app, kind), deleteLast ? first + 1 : first);
    }

    app.seam().messages.clear();
    app.seam().notices.clear();
    saveDocument(app, kind);
    const int number = first + 2;
    QCOMPARE(archivedNumbers(app, kind).last(), number);
    const bool journaled = kind != Kind::Devis;
    QCOMPARE(journaledNumbers(app, kind), journaled && kind == earlier ? QList<int>({first, first + 1, number})
                                          : journaled                   ? QList<int>{number}
                                                                        : QList<int>());
    QCOMPARE(app.seam().notices.size(), 1);
    QVERIFY(app.seam().notices.first().text.contains(titleOf(app, kind, number) + QStringLiteral(" du ")));
    QCOMPARE(counter(app, kind), number + 1);
    QCOMPARE(app.entry().lblNomDocu->text(), titleOf(app, kind, number + 1));
    QCOMPARE(app.archive(earlier).lblNbr->text(), DocumentKinds::of(earlier).countText(archivedNumbers(app, earlier).size()));
    app.destroy();
}

void TestInterruptedSaves::numberTakenBackInTheSessionIsGivenAgain_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("journal");        // Journal.txt was there when the document was saved
    QTest::addColumn<QString>("unreadable");  // what the start cannot read; empty: the start settles the mark
    QTest::addColumn<QString>("putBack");
    const QString mark = SaveMarker::FileName;
    QTest::newRow("invoice, its mark unreadable at the start") << Kind::Facture << true << mark << BothPutBack;
    QTest::newRow("invoice, the journal a folder at the start") << Kind::Facture << true << JournalFile << BothPutBack;
    QTest::newRow("invoice saved without a journal, its mark unreadable at the start")
        << Kind::Facture << false << mark << ArchivesPutBack;
    QTest::newRow("quote, its mark unreadable at the start") << Kind::Devis << true << mark << ArchivesPutBack;
    QTest::newRow("invoice, settled at the start") << Kind::Facture << true << QString() << BothPutBack;
    QTest::newRow("invoice saved without a journal, settled at the start") << Kind::Facture << false << QString() << ArchivesPutBack;
    QTest::newRow("quote, settled at the start") << Kind::Devis << true << QString() << ArchivesPutBack;
}

// A save killed halfway through its record, after its journal entry for an invoice: a start that
// can settle its mark takes it back and gives its number again. A start that cannot settle it
// counts the half-written number as taken meanwhile; once the mark can be settled, the save that
// takes it back gives that number again all the same: the invoices' numbering has no gap, and no
// number is given twice.
void TestInterruptedSaves::numberTakenBackInTheSessionIsGivenAgain()
{
    QFETCH(Kind, kind);
    QFETCH(bool, journal);
    QFETCH(QString, unreadable);
    QFETCH(QString, putBack);
    TestApp app;
    // Older documents, enough for the journal entry to be written whole before the write that
    // kills the save, 300 bytes into the record.
    QByteArray older;
    for (int i = 0; i < 10; ++i)
        older += archivedRecord(kind);
    app.writeData(DocumentKinds::of(kind).archiveFile, older);
    if (!journal)
        app.removeData(JournalFile);
    setCounters(app);
    QVERIFY(killedDuringASave(app, kind, Step::Opened, QString(), 300));
    QCOMPARE(app.readData(DocumentKinds::of(kind).archiveFile).size(), older.size() + 300);
    const int number = kind == Kind::Devis ? 4 : 7;
    const QString mark = app.dataPath(SaveMarker::FileName);
    if (unreadable.isEmpty()) {
        QVERIFY(app.start());
        QCOMPARE(app.seam().captions().count(InterruptedCaption), 1);
    } else {
        std::optional<WriteOnlyFile> unreadableMark;
        std::optional<UnreadableFile> journalFolder;
        if (unreadable == SaveMarker::FileName)
            QVERIFY(unreadableMark.emplace(mark).isActive());
        else
            QVERIFY(journalFolder.emplace(app.dataPath(unreadable)).isActive());
        QVERIFY(app.start());
        QVERIFY(QFile::exists(mark));
        QVERIFY(!app.seam().captions().contains(InterruptedCaption));
        QCOMPARE(counter(app, kind), number + 1);
    }

    app.seam().notices.clear();
    saveDocument(app, kind);
    QCOMPARE(app.seam().captions().count(InterruptedCaption), 1);
    QCOMPARE(app.seam().messages.at(app.seam().captions().indexOf(InterruptedCaption)).text,
             takenBackText(titleOf(app, kind, number), putBack));
    QVERIFY(!QFile::exists(mark));
    // After the older documents, numbered 3 in their month.
    QCOMPARE(archivedNumbers(app, kind), QList<int>(10, 3) << number);
    QCOMPARE(journaledNumbers(app, kind), journal && kind != Kind::Devis ? QList<int>{number} : QList<int>());
    QCOMPARE(app.seam().notices.size(), 1);
    QVERIFY(app.seam().notices.first().text.contains(titleOf(app, kind, number) + QStringLiteral(" du ")));
    QCOMPARE(counter(app, kind), number + 1);
    QCOMPARE(app.entry().lblNomDocu->text(), titleOf(app, kind, number + 1));
    app.destroy();
}

QTEST_MAIN_WITH_CHILD(TestInterruptedSaves, ChildArgument, child)

#include "tst_interrupted_saves.moc"
