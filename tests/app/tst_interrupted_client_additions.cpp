// Adding a client that does not complete, through the real window: the program dies at each step
// of the addition, in a child process that is this test program run again, killed (SIGKILL) at
// a step or by a write beyond a file-size limit in the middle of the client's line. Once the
// program has started again, the client book holds the whole new client line or none of it, a
// client taken back is told, and the next client is a line of its own. A client whose line
// reached the book is told as added, whatever could not be done after it; a deletion of a client
// settles an addition left marked first, says so when that took back the very line chosen, and
// reads the book again when its list does not hold it.

#include "testkit/child_process.h"
#include "testkit/test_app.h"

#include "archive/clients_page.h"
#include "controls/list_box.h"
#include "controls/pages.h"
#include "core/records/client_record.h"
#include "core/text/write_steps.h"
#include "entry/entry_page.h"
#include "file_size_limit.h"
#include "unreadable_file.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cerrno>

namespace {

using WriteSteps::Step;

const QString ChildArgument = QStringLiteral("--add-client-and-die");
const QByteArray Book = "|Bernard| |2 rue Basse| |69000 Lyon| || || || || || || || ||\r\n"
                        "|Chevalier| |3 quai Vert| |44000 Nantes| || || || || || || || ||\r\n";
const QStringList NewClient = {"Nouveau 5", "2 rue Y", "69001 Lyon"};
const QByteArray NewLine = "|Nouveau 5| |2 rue Y| |69001 Lyon| || || || || || || || ||\r\n";
const QStringList NextClient = {"Dupont", "1 rue Haute", "21000 Dijon"};
const QByteArray NextLine = "|Dupont| |1 rue Haute| |21000 Dijon| || || || || || || || ||\r\n";
const QString AdditionCaption = QStringLiteral("Tambourelle - Ajout adresse client");
const QString InterruptedCaption = QStringLiteral("Tambourelle - Ajout de client interrompu");
const QString TakenBackText = QStringLiteral(
    "L'ajout du client \"Nouveau 5\" au carnet d'adresses a été interrompu.\r\n\r\nLe carnet d'adresses clients a été "
    "remis dans son état précédent : veuillez ajouter ce client à nouveau.");
const QString AddedText = QStringLiteral("Le client \"Nouveau 5\" a bien été ajouté au carnet d'adresses clients.\r\n\r\n");

// The client of the three required lines added on the Clients page, Yes to the question.
void addClient(TestApp &app, const QStringList &lines)
{
    app.form()->showPage(Page::Clients);
    for (int i = 0; i < lines.size(); ++i)
        app.control<QLineEdit>(QStringLiteral("edtAdresseClient%1").arg(i + 1))->setText(lines[i]);
    app.seam().answers = {Ui::Button::Yes};
    QTest::mouseClick(app.control<QPushButton>("btnNewClient"), Qt::LeftButton);
}

// The bytes with their last line ended, as the next addition leaves them before its own line.
QByteArray ended(const QByteArray &bytes)
{
    return bytes.isEmpty() || bytes.endsWith('\n') ? bytes : bytes + "\r\n";
}

QStringList dataFiles(const TestApp &app)
{
    return QDir(app.dataPath(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The child: the program started on its parent's folder adds the new client and is killed
// (SIGKILL) when the addition reaches the step at that file, or by its first write that would
// take a file beyond `limit` bytes (0: no limit). Ends normally only when that never happened.
int addAndDie(const QStringList &arguments)
{
    const QString folder = arguments.value(0);
    const auto step = Step(arguments.value(1).toInt());
    const QString file = arguments.value(2);
    const qint64 limit = arguments.value(3).toLongLong();
    TestApp app(folder);
    if (!app.start())
        return 2;
    ChildProcess::dieAt(step, file);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const FileSizeLimit full(limit > 0 ? rlim_t(limit) : RLIM_INFINITY, FileSizeLimit::SystemSignal);
    addClient(app, NewClient);
    return 3;
}

// Runs the child on the app's folder: true when it died at the step at that file, or once
// `written` bytes of the addition reached the book (-1: no such limit).
bool addAndDie(TestApp &app, Step step, const QString &file, int written)
{
    const qint64 limit = written < 0 ? 0 : app.readData(ClientRecord::BookFile).size() + written;
    return ChildProcess::killed(ChildArgument, {app.programFolder(), QString::number(int(step)), file, QString::number(limit)});
}

} // namespace

Q_DECLARE_METATYPE(WriteSteps::Step)

class TestInterruptedClientAdditions : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void deathDuringAnAddition_data();
    void deathDuringAnAddition();
    void unreadableBookKeepsTheInterruptedAddition();
    void addedClientIsToldWhenTheBookCannotBeReadAgain();
    void markLeftAfterAnAdditionIsTold();
    void deletionSettlesAnAdditionLeftMarked_data();
    void deletionSettlesAnAdditionLeftMarked();
    void deletionReadsAgainTheBookThatItsListDoesNotHold();
};

void TestInterruptedClientAdditions::deathDuringAnAddition_data()
{
    QTest::addColumn<QByteArray>("book");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("file");  // empty: killed by a write beyond the limit
    QTest::addColumn<int>("written");   // the bytes of the addition that reach the book
    QTest::addColumn<bool>("added");
    const QString mark = ClientRecord::AdditionMark;
    const QString book = ClientRecord::BookFile;
    QTest::newRow("mark being flushed") << Book << Step::Flushing << mark << -1 << false;
    QTest::newRow("book opened, nothing written") << Book << Step::Opened << book << -1 << false;
    QTest::newRow("first byte of the line") << Book << Step::Opened << QString() << 1 << false;
    QTest::newRow("line cut in its middle") << Book << Step::Opened << QString() << 30 << false;
    QTest::newRow("all but the LF of its end") << Book << Step::Opened << QString() << int(NewLine.size() - 1) << false;
    // A book whose last line another program left without its end: that client stays whole.
    QTest::newRow("last line without its end, line cut") << Book.chopped(2) << Step::Opened << QString() << 2 + 30 << false;
    QTest::newRow("last line without its end, only its end") << Book.chopped(2) << Step::Opened << QString() << 1 << false;
    QTest::newRow("line written, not flushed") << Book << Step::Flushing << book << -1 << true;
    QTest::newRow("line flushed, mark still there") << Book << Step::Appended << book << -1 << true;
    QTest::newRow("last line without its end, line flushed") << Book.chopped(2) << Step::Appended << book << -1 << true;
}

// The program killed while it adds a client, then started again: the book holds the whole line
// or none of it, both lists and the count show it, nothing is left beside the book, a client
// taken back is told, and the next client added is a line of its own.
void TestInterruptedClientAdditions::deathDuringAnAddition()
{
    QFETCH(QByteArray, book);
    QFETCH(Step, step);
    QFETCH(QString, file);
    QFETCH(int, written);
    QFETCH(bool, added);
    TestApp app;
    app.writeData(ClientRecord::BookFile, book);
    const QStringList files = dataFiles(app);
    QVERIFY(addAndDie(app, step, file, written));
    if (file.isEmpty())
        QCOMPARE(app.readData(ClientRecord::BookFile), book + (ended(book) + NewLine).mid(book.size(), written));

    // Killed before its mark was in place, the addition left nothing to take back.
    const bool marked = QFile::exists(app.dataPath(ClientRecord::AdditionMark));
    QCOMPARE(marked, step != Step::Flushing || file != ClientRecord::AdditionMark);

    QVERIFY(app.start());
    QCOMPARE(app.seam().captions(), marked && !added ? QStringList{InterruptedCaption} : QStringList());
    if (marked && !added)
        QCOMPARE(app.seam().messages.first().text, TakenBackText);
    app.seam().messages.clear();
    const QByteArray resolved = added ? ended(book) + NewLine : book;
    QCOMPARE(app.readData(ClientRecord::BookFile), resolved);
    QCOMPARE(dataFiles(app), files);
    const auto listed = [&app] { return app.control<QLabel>("lblNbrClients")->text(); };
    QCOMPARE(listed(), added ? QStringLiteral("3 clients mémorisés") : QStringLiteral("2 clients mémorisés"));

    addClient(app, NextClient);
    QCOMPARE(app.seam().captions(), QStringList{AdditionCaption});
    QCOMPARE(app.readData(ClientRecord::BookFile), ended(resolved) + NextLine);
    QCOMPARE(listed(), added ? QStringLiteral("4 clients mémorisés") : QStringLiteral("3 clients mémorisés"));
    QCOMPARE(dataFiles(app), files);
    app.destroy();
}

// An addition cut short, and a start that cannot read the book: the book is left as it is and the
// reason told; while the addition is not resolved, adding a client writes nothing. A later start
// that can read the book takes the part of the line away, and tells it.
void TestInterruptedClientAdditions::unreadableBookKeepsTheInterruptedAddition()
{
    TestApp app;
    app.writeData(ClientRecord::BookFile, Book);
    const QStringList files = dataFiles(app);
    QVERIFY(addAndDie(app, Step::Opened, QString(), 30));
    const QString path = app.dataPath(ClientRecord::BookFile);
    UnreadableFile unreadable(path);
    QVERIFY(unreadable.isActive());

    // One box for the book, which its reading does not report again.
    QVERIFY(app.start());
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - Fichier illisible"});
    const Ui::MessageBox told = app.seam().messages.first();
    QCOMPARE(told.icon, Ui::Icon::Error);
    const QString reason = QStringLiteral("Impossible d'ouvrir le fichier « %1 » : %2").arg(path, unreadable.reason());
    QCOMPARE(told.text, QStringLiteral("Le fichier \"Clients.tbq\" n'a pas pu être lu.\r\n\r\n%1\r\n\r\nVeuillez vérifier en :\r\n")
                            .arg(reason) + path);
    QVERIFY(QFile::exists(app.dataPath(ClientRecord::AdditionMark)));

    app.seam().messages.clear();
    addClient(app, NextClient);
    QCOMPARE(app.seam().captions(), QStringList({"Tambourelle - Ajout adresse client", "Tambourelle"}));
    QCOMPARE(app.seam().messages.last().text, reason + u'.');
    app.destroy();
    unreadable.putBack();
    QCOMPARE(app.readData(ClientRecord::BookFile), Book + NewLine.left(30));

    QVERIFY(app.start());
    QCOMPARE(app.seam().captions(), QStringList{InterruptedCaption});
    QCOMPARE(app.seam().messages.first().text, TakenBackText);
    QCOMPARE(app.readData(ClientRecord::BookFile), Book);
    QCOMPARE(dataFiles(app), files);
    app.destroy();
}

// The client's line reached the book, which then cannot be opened again for the lists: the
// addition's own success shows (its cue, the offer gone, the client listed and counted), and a
// box tells that the client is added and why the book could not be read again.
void TestInterruptedClientAdditions::addedClientIsToldWhenTheBookCannotBeReadAgain()
{
    TestApp app;
    app.writeData(ClientRecord::BookFile, Book);
    QVERIFY(app.start());
    const QString path = app.dataPath(ClientRecord::BookFile);
    const QString mark = app.dataPath(ClientRecord::AdditionMark);
    UnreadableFrom unreadable(Step::Removed, mark, path);
    app.seam().cues.clear();
    addClient(app, NewClient);
    QVERIFY(unreadable.isActive());

    QCOMPARE(app.seam().captions(), QStringList({AdditionCaption, AdditionCaption}));
    const Ui::MessageBox &told = app.seam().messages.last();
    QCOMPARE(told.icon, Ui::Icon::Warning);
    QCOMPARE(told.text, AddedText + QStringLiteral("Impossible d'ouvrir le fichier « %1 » : %2.").arg(path, unreadable.reason()));
    QCOMPARE(app.seam().cues.last(), cuePath(Cue::Son011));
    QVERIFY(app.control<QPushButton>("btnNewClient")->isHidden());
    QVERIFY(!app.entry().lblNomDocu->isHidden());
    QCOMPARE(app.control<QLabel>("lblNbrClients")->text(), QStringLiteral("3 clients mémorisés"));
    QVERIFY(app.clients().ListBoxHiddenClients->lines().texts().contains(QString::fromLatin1(NewLine.chopped(2))));
    unreadable.putBack();
    QCOMPARE(app.readData(ClientRecord::BookFile), Book + NewLine);
    QVERIFY(!QFile::exists(mark));
    app.destroy();
}

// The client's line reached the book, but the addition's mark cannot be removed: the addition
// shows its success, and a box tells that the client is added and why the mark stays. The next
// start finds the line whole and removes the mark, saying nothing.
void TestInterruptedClientAdditions::markLeftAfterAnAdditionIsTold()
{
    TestApp app;
    app.writeData(ClientRecord::BookFile, Book);
    QVERIFY(app.start());
    const QString mark = app.dataPath(ClientRecord::AdditionMark);
    WriteSteps::setTestHook([&](Step step, const QString &file) { return step == Step::Removing && file == mark ? EIO : 0; });
    auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    app.seam().cues.clear();
    addClient(app, NewClient);

    QCOMPARE(app.seam().captions(), QStringList({AdditionCaption, AdditionCaption}));
    QCOMPARE(app.seam().messages.last().icon, Ui::Icon::Warning);
    QCOMPARE(app.seam().messages.last().text,
             AddedText + QStringLiteral("Impossible de supprimer le fichier « %1 » : %2.").arg(mark, qt_error_string(EIO)));
    QCOMPARE(app.seam().cues.last(), cuePath(Cue::Son011));
    QCOMPARE(app.control<QLabel>("lblNbrClients")->text(), QStringLiteral("3 clients mémorisés"));
    QCOMPARE(app.readData(ClientRecord::BookFile), Book + NewLine);
    QVERIFY(QFile::exists(mark));
    app.destroy();

    WriteSteps::setTestHook({});
    QVERIFY(app.start());
    QCOMPARE(app.seam().captions(), QStringList());
    QCOMPARE(app.readData(ClientRecord::BookFile), Book + NewLine);
    QVERIFY(!QFile::exists(mark));
    app.destroy();
}

void TestInterruptedClientAdditions::deletionSettlesAnAdditionLeftMarked_data()
{
    QTest::addColumn<int>("row");    // the row double-clicked once the addition can be settled
    QTest::addColumn<bool>("gone");  // the take-back cut that row's line
    QTest::addColumn<QByteArray>("book");
    QTest::addColumn<QString>("count");
    QTest::newRow("another client") << 0 << false << Book.mid(Book.indexOf("\r\n") + 2)
                                    << QStringLiteral("Un seul client mémorisé");
    QTest::newRow("the beginning of the interrupted addition's line") << 2 << true << Book
                                                                      << QStringLiteral("2 clients mémorisés");
}

// An addition cut short whose take-back fails at the start: the lists show the book as it is,
// part of the line included. A deletion of a client first settles that addition: while it cannot,
// nothing is deleted and the reason is told; once it can, the part of the line goes (told), and
// the client asked about is deleted from the book as it then stands, or, when it was that part
// of the line, nothing is deleted and the user is told that the book no longer holds it.
void TestInterruptedClientAdditions::deletionSettlesAnAdditionLeftMarked()
{
    QFETCH(int, row);
    QFETCH(bool, gone);
    QFETCH(QByteArray, book);
    QFETCH(QString, count);
    TestApp app;
    app.writeData(ClientRecord::BookFile, Book);
    QVERIFY(addAndDie(app, Step::Opened, QString(), 30));
    const QString path = app.dataPath(ClientRecord::BookFile);
    int refusal = EIO;
    WriteSteps::setTestHook([&](Step step, const QString &file) { return step == Step::CuttingBack && file == path ? refusal : 0; });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    const QString cutFailure = QStringLiteral("Impossible d'écrire le fichier « %1 » : %2").arg(path, qt_error_string(EIO));
    QVERIFY(app.start());
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle"});
    QCOMPARE(app.seam().messages.first().text, cutFailure + u'.');
    const QByteArray cut = Book + NewLine.left(30);
    QCOMPARE(app.readData(ClientRecord::BookFile), cut);
    QCOMPARE(app.control<QLabel>("lblNbrClients")->text(), QStringLiteral("3 clients mémorisés"));

    app.form()->showPage(Page::Clients);
    TListBox *list = app.clients().ListBoxVisibleClients;
    app.control<QRadioButton>("rbClientsSuppr")->click();
    const auto deleteRow = [&](int at) {
        app.seam().messages.clear();
        app.seam().cues.clear();
        app.seam().answers = {Ui::Button::Yes};
        const QPoint point = list->visualRect(list->model()->index(at, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
    };
    const QString deletionCaption = QStringLiteral("Tambourelle - Supprimer un client");
    deleteRow(0);
    QCOMPARE(app.seam().captions(), QStringList({deletionCaption, "Tambourelle"}));
    QCOMPARE(app.seam().messages.last().text, cutFailure + u'.');
    QCOMPARE(app.readData(ClientRecord::BookFile), cut);
    QCOMPARE(list->count(), 3);
    QVERIFY(QFile::exists(app.dataPath(ClientRecord::AdditionMark)));

    refusal = 0;
    QVERIFY(list->item(2).startsWith(NewClient[0]));
    deleteRow(row);
    QCOMPARE(app.seam().captions(), gone ? QStringList({deletionCaption, InterruptedCaption, deletionCaption})
                                         : QStringList({deletionCaption, InterruptedCaption}));
    QCOMPARE(app.seam().messages[1].text, TakenBackText);
    if (gone) {
        const Ui::MessageBox &told = app.seam().messages.last();
        QCOMPARE(told.icon, Ui::Icon::Warning);
        QCOMPARE(told.text, QStringLiteral("Ce client ne figure plus dans le fichier \"Clients.tbq\" : rien n'a été supprimé.\r\n\r\n"
                                           "La liste montre le fichier tel qu'il est maintenant."));
    }
    QCOMPARE(app.seam().cues.contains(cuePath(Cue::Son011)), !gone);
    QCOMPARE(app.readData(ClientRecord::BookFile), book);
    QCOMPARE(list->count(), int(book.count('\n')));
    QCOMPARE(app.control<QLabel>("lblNbrClients")->text(), count);
    QVERIFY(!QFile::exists(app.dataPath(ClientRecord::AdditionMark)));
    app.destroy();
}

// A book that the start could not read, and that cannot be read again right after a client's line
// reached it: the list shows that client alone. A deletion while the book cannot be read is
// refused with the file's error and changes nothing; once it can be read, the deletion reads it
// again and deletes the chosen client alone.
void TestInterruptedClientAdditions::deletionReadsAgainTheBookThatItsListDoesNotHold()
{
    TestApp app;
    app.writeData(ClientRecord::BookFile, Book);
    const QString path = app.dataPath(ClientRecord::BookFile);
    {
        UnreadableFile unreadable(path);
        QVERIFY(unreadable.isActive());
        QVERIFY(app.start());
    }
    UnreadableFrom unreadable(Step::Removed, app.dataPath(ClientRecord::AdditionMark), path);
    addClient(app, NewClient);
    QVERIFY(unreadable.isActive());
    TListBox *list = app.clients().ListBoxVisibleClients;
    QCOMPARE(list->count(), 1);

    app.control<QRadioButton>("rbClientsSuppr")->click();
    const auto deleteNewClient = [&] {
        app.seam().messages.clear();
        app.seam().cues.clear();
        app.seam().answers = {Ui::Button::Yes};
        const int row = list->findPrefix(NewClient[0]);
        QVERIFY(row >= 0);
        const QPoint point = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
    };
    deleteNewClient();
    QCOMPARE(app.seam().captions(), QStringList({"Tambourelle - Supprimer un client", "Tambourelle"}));
    const Ui::MessageBox &refusal = app.seam().messages.last();
    QCOMPARE(refusal.icon, Ui::Icon::Error);
    QCOMPARE(refusal.text, QStringLiteral("Impossible d'ouvrir le fichier « %1 » : %2.").arg(path, unreadable.reason()));
    QCOMPARE(list->count(), 1);
    QVERIFY(!app.seam().cues.contains(cuePath(Cue::Son011)));
    unreadable.putBack();
    QCOMPARE(app.readData(ClientRecord::BookFile), Book + NewLine);

    deleteNewClient();
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - Supprimer un client"});
    QCOMPARE(app.readData(ClientRecord::BookFile), Book);
    QCOMPARE(list->count(), 2);
    QCOMPARE(app.control<QLabel>("lblNbrClients")->text(), QStringLiteral("2 clients mémorisés"));
    QVERIFY(app.seam().cues.contains(cuePath(Cue::Son011)));
    app.destroy();
}

QTEST_MAIN_WITH_CHILD(TestInterruptedClientAdditions, ChildArgument, addAndDie)
#include "tst_interrupted_client_additions.moc"
