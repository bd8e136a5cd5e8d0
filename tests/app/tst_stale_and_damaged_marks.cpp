// Marks that prove nothing, through the real window: a save's mark or a client addition's mark
// that no longer matches the files (left from another time, copied back, changed by hand) or
// that cannot be read as a mark at all (damaged, too large, no plain file). The data folder is
// made by the program itself (saves, deletions, additions), and the marks are the program's own,
// taken while it wrote them, then changed as the row says. The start leaves every data file as it
// was, moves the mark aside where the user finds it, says so before it moves it, and takes no
// number from it.

#include "testkit/child_process.h"
#include "testkit/data_files.h"
#include "testkit/kind_setup.h"
#include "testkit/test_app.h"

#include "archive/archive_page.h"
#include "controls/list_box.h"
#include "controls/pages.h"
#include "controls/up_down.h"
#include "core/format/french_date.h"
#include "core/records/client_record.h"
#include "core/records/save_marker.h"
#include "core/text/write_steps.h"
#include "entry/entry_page.h"
#include "file_bytes.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>

namespace {

using WriteSteps::Step;

const QString ChildArgument = QStringLiteral("--child");
const QString SaveCaption = QStringLiteral("Tambourelle - Enregistrement interrompu");
const QString AdditionCaption = QStringLiteral("Tambourelle - Ajout de client interrompu");
const QString Invoices = QStringLiteral("Factures.tbq");

void writeFiles(const TestApp &app, const DataFiles &files)
{
    for (auto file = files.begin(); file != files.end(); ++file)
        app.writeData(file.key(), file.value());
}

QString invoiceTitle(int number)
{
    return DocumentKinds::of(Kind::Facture).title(FrenchDate::format(QDate::currentDate(), QStringLiteral("yyyy-mm-")), number);
}

// The next invoice saved with the tool bar's command and Yes to the journal's question.
void saveInvoice(TestApp &app)
{
    writeUnsaved(app, Kind::Facture);
    app.entry().lblNomDocu->setText(invoiceTitle(app.control<TUpDown>("UpDownFacture")->position()));
    app.seam().answers = {Ui::Button::Yes};
    app.form()->btnToolBarEnregistrer->click();
}

// The same; returns the save's mark as it stood while the save wrote the journal.
QByteArray saveInvoiceTakingItsMark(TestApp &app)
{
    QByteArray mark;
    const QString journal = app.dataPath(QStringLiteral("Journal.txt"));
    WriteSteps::setTestHook([&](Step step, const QString &path) {
        if (step == Step::Appended && path == journal)
            mark = readAll(app.dataPath(SaveMarker::FileName));
        return 0;
    });
    saveInvoice(app);
    WriteSteps::setTestHook({});
    return mark;
}

// The invoice of that number deleted from the invoices page, Yes to the question.
void deleteInvoice(TestApp &app, int number)
{
    app.form()->showPage(Page::Factures);
    ArchivePage &page = app.archive(Kind::Facture);
    page.rbSuppr->click();
    const QStringList lines = page.listHidden->lines().texts();
    const int row = int(std::find_if(lines.begin(), lines.end(),
                                     [&](const QString &line) { return line.startsWith(QStringLiteral("|%1| |").arg(number)); })
                        - lines.begin());
    QVERIFY(row < lines.size());
    const QPoint centre = page.listVisible->visualRect(page.listVisible->model()->index(row, 0)).center();
    app.seam().answers = {Ui::Button::Yes};
    QTest::mouseClick(page.listVisible->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(page.listVisible->viewport(), Qt::LeftButton, {}, centre);
}

// The client of the three required lines added from the Clients page, Yes to the question;
// returns the addition's mark as it stood when the book was opened for the line.
QByteArray addClient(TestApp &app, const QStringList &lines)
{
    QByteArray mark;
    const QString book = app.dataPath(ClientRecord::BookFile);
    WriteSteps::setTestHook([&](Step step, const QString &path) {
        if (step == Step::Opened && path == book)
            mark = readAll(app.dataPath(ClientRecord::AdditionMark));
        return 0;
    });
    app.form()->showPage(Page::Clients);
    for (int i = 0; i < lines.size(); ++i)
        app.control<QLineEdit>(QStringLiteral("edtAdresseClient%1").arg(i + 1))->setText(lines[i]);
    app.seam().answers = {Ui::Button::Yes};
    QTest::mouseClick(app.control<QPushButton>("btnNewClient"), Qt::LeftButton);
    WriteSteps::setTestHook({});
    return mark;
}

// Where the line of the mark's key begins.
qsizetype lineOf(const QByteArray &mark, const QByteArray &key)
{
    const qsizetype at = mark.indexOf("\n" + key + "=");
    if (at < 0)
        qFatal("no key %s in the mark", key.constData());
    return at + 1;
}

// The mark with its key's value replaced.
QByteArray withValue(QByteArray mark, const QByteArray &key, const QByteArray &value)
{
    const qsizetype at = lineOf(mark, key) + key.size() + 1;
    return mark.replace(at, mark.indexOf("\r\n", at) - at, value);
}

// The mark without its key's line.
QByteArray withoutKey(QByteArray mark, const QByteArray &key)
{
    const qsizetype at = lineOf(mark, key);
    return mark.remove(at, mark.indexOf("\r\n", at) + 2 - at);
}

// The mark with its key's name misspelt.
QByteArray withKeyNamed(QByteArray mark, const QByteArray &key, const QByteArray &name)
{
    return mark.replace(lineOf(mark, key), key.size(), name);
}

// The mark cut short after the first `size` bytes of its key's line.
QByteArray cutInKey(const QByteArray &mark, const QByteArray &key, qsizetype size)
{
    return mark.first(lineOf(mark, key) + size);
}

// The size that the mark notes under its key.
qint64 sizeIn(const QByteArray &mark, const QByteArray &key)
{
    const qsizetype at = lineOf(mark, key) + key.size() + 1;
    return mark.mid(at, mark.indexOf("\r\n", at) - at).toLongLong();
}

// The client line that an addition of those three lines writes.
QByteArray clientLine(const QStringList &lines)
{
    return cp1252(QStringLiteral("|%1| |%2| |%3| || || || || || || || ||").arg(lines[0], lines[1], lines[2])) + "\r\n";
}

const QStringList FirstClient = {"Bernard", "2 rue Basse", "69000 Lyon"};
const QStringList SecondClient = {"Chevalier", "3 quai Vert", "44000 Nantes"};
// A client typed into the book by another program, its line left without its end.
const QByteArray HandWrittenClient = "|Aubert| |1 place Haute| |21000 Dijon| || || || || || || || ||";

// The end of the boxes' texts: where the mark is to go, told before it moves, or, `moved`, where
// it went.
QString whereText(const QString &aside, bool moved)
{
    return QStringLiteral(" : aucun fichier n'a été modifié.\r\n\r\nCe fichier ")
        + (moved ? QStringLiteral("a été") : QStringLiteral("va être")) + QStringLiteral(" mis de côté en :\r\n") + aside;
}

// The texts of the boxes, with the path where the mark goes.
QString savesMarkText(const QString &title, const QString &aside, bool moved = false)
{
    const QString about = title.isEmpty()
        ? QStringLiteral("Le fichier \"Enregistrement.tbq\", qui marque un enregistrement inachevé, est illisible ou endommagé")
        : QStringLiteral("Le fichier \"Enregistrement.tbq\" marque l'enregistrement inachevé du document %1, mais il ne "
                         "correspond pas au contenu des archives et du journal des écritures")
              .arg(title);
    return about + whereText(aside, moved);
}

QString additionsMarkText(const QString &name, const QString &aside, bool moved = false)
{
    const QString about = name.isEmpty()
        ? QStringLiteral("Le fichier \"AjoutClient.tbq\", qui marque un ajout de client inachevé, est illisible ou endommagé")
        : QStringLiteral("Le fichier \"AjoutClient.tbq\" marque l'ajout inachevé du client \"%1\", mais il ne correspond "
                         "pas au contenu du carnet d'adresses clients")
              .arg(name);
    return about + whereText(aside, moved);
}

// The child: the program started on its parent's folder and killed (SIGKILL) at that step of
// setting a mark aside: before the mark moves, or right after it moved, once a box of that caption
// told where it went. Ends otherwise.
int startAndDieSettingAside(const QStringList &arguments)
{
    TestApp app(arguments.value(0));
    const auto step = Step(arguments.value(1).toInt());
    const QString caption = arguments.value(2);
    WriteSteps::setTestHook([&](Step reached, const QString &path) {
        if (reached != step)
            return 0;
        const QList<Ui::MessageBox> &boxes = app.seam().messages;
        const bool told = std::any_of(boxes.begin(), boxes.end(), [&](const Ui::MessageBox &box) {
            return box.caption == caption && box.text.endsWith(u'\n' + path);
        });
        if (step == Step::SettingAside || told)
            ::raise(SIGKILL);
        std::_Exit(4);
    });
    return app.start() ? 3 : 2;
}

} // namespace

Q_DECLARE_METATYPE(WriteSteps::Step)

class TestStaleAndDamagedMarks : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

    // The data folder as the program left it, at each stage of its making.
    QMap<QString, DataFiles> m_stages;
    // The program's own marks: of the saves of invoices 1 to 3, and of the additions of the two
    // clients.
    QMap<int, QByteArray> m_saveMarks;
    QByteArray m_firstAddition;
    QByteArray m_secondAddition;

    // The states that the save of invoice 3 leaves when it is cut short after its journal entry
    // or part of it (the journal is written first, then the archive), made from the folder that
    // the completed save left and the sizes that its mark noted.
    void interruptTheThirdSave()
    {
        const DataFiles saved = m_stages.value(QStringLiteral("invoices 1 to 3"));
        const QByteArray &mark = m_saveMarks[3];
        const QByteArray journal = saved[QStringLiteral("Journal.txt")];
        const QByteArray archive = saved[Invoices];
        const QByteArray journalBefore = journal.first(sizeIn(mark, "Journal"));
        const QByteArray archiveBefore = archive.first(sizeIn(mark, "Archive"));
        const QByteArray entry = journal.sliced(journalBefore.size());
        const QByteArray record = archive.sliced(archiveBefore.size());
        DataFiles files = saved;
        files[Invoices] = archiveBefore + record.first(record.size() / 2);
        m_stages.insert(QStringLiteral("invoice 3's entry whole, half its record"), files);
        files[Invoices] = archiveBefore;
        m_stages.insert(QStringLiteral("invoice 3's entry whole, no record"), files);
        files[QStringLiteral("Journal.txt")] = journalBefore + entry.first(entry.size() / 2);
        m_stages.insert(QStringLiteral("half of invoice 3's entry"), files);
    }

private slots:
    void initTestCase();
    void markThatProvesNothingChangesNoFile_data();
    void markThatProvesNothingChangesNoFile();
    void markThatCannotBeMovedAsideGivesNoNumber();
    void deathWhileSettingAside_data();
    void deathWhileSettingAside();
    void nameTakenBeforeTheMoveIsToldWhereItWent_data();
    void nameTakenBeforeTheMoveIsToldWhereItWent();
};

// Invoices 1, 2 and 3 saved; then invoice 1 deleted; then invoice 3 deleted and invoices 4 and 5
// saved. A client book begun by another program, then two clients added.
void TestStaleAndDamagedMarks::initTestCase()
{
    TestApp app;
    app.writeData(ClientRecord::BookFile, HandWrittenClient);
    QVERIFY(app.start());
    for (int number = 1; number <= 3; ++number)
        m_saveMarks.insert(number, saveInvoiceTakingItsMark(app));
    m_stages.insert(QStringLiteral("invoices 1 to 3"), dataFiles(app));
    interruptTheThirdSave();
    deleteInvoice(app, 1);
    m_stages.insert(QStringLiteral("invoice 1 deleted"), dataFiles(app));
    deleteInvoice(app, 3);
    saveInvoice(app);
    saveInvoice(app);
    m_stages.insert(QStringLiteral("invoice 3 deleted, 4 and 5 saved"), dataFiles(app));
    m_firstAddition = addClient(app, FirstClient);
    m_secondAddition = addClient(app, SecondClient);
    m_stages.insert(QStringLiteral("two clients added"), dataFiles(app));
    app.destroy();

    // What the rows below rely on.
    for (int number = 1; number <= 3; ++number)
        QVERIFY2(m_saveMarks[number].contains(cp1252(QStringLiteral("Num=%1\r\nTitre=%2\r\n").arg(number).arg(invoiceTitle(number)))),
                 m_saveMarks[number].constData());
    QVERIFY(m_saveMarks[1].endsWith("Archive=0\r\nJournal=0\r\n"));
    const DataFiles last = m_stages.value(QStringLiteral("invoice 3 deleted, 4 and 5 saved"));
    QVERIFY(!last[Invoices].contains(cp1252(invoiceTitle(3))));
    QVERIFY(last[QStringLiteral("Journal.txt")].contains(cp1252(invoiceTitle(5))));
    QCOMPARE(m_firstAddition,
             QByteArray::number(HandWrittenClient.size()) + "\r\n" + clientLine(FirstClient));
    QCOMPARE(m_stages.value(QStringLiteral("two clients added"))[ClientRecord::BookFile],
             HandWrittenClient + "\r\n" + clientLine(FirstClient) + clientLine(SecondClient));
}

void TestStaleAndDamagedMarks::markThatProvesNothingChangesNoFile_data()
{
    QTest::addColumn<QString>("stage");      // the data folder as the program left it
    QTest::addColumn<QString>("chopped");    // a file whose last line end was then taken away by hand
    QTest::addColumn<QString>("markName");   // the mark's file
    QTest::addColumn<QString>("form");       // "file" holding `mark`, or "pipe" or "folder" in its place
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<int>("lineEnds");       // line ends written after the mark
    QTest::addColumn<QString>("caption");    // of the box that tells of it; none: a mark that the start removes
    QTest::addColumn<QString>("text");       // %1: where the mark went

    const QString Saves = SaveMarker::FileName;
    const QString Additions = ClientRecord::AdditionMark;
    const QString Start = QStringLiteral("invoices 1 to 3");
    const QString Deleted = QStringLiteral("invoice 1 deleted");
    const QString Later = QStringLiteral("invoice 3 deleted, 4 and 5 saved");
    const QString Clients = QStringLiteral("two clients added");
    const QByteArray first = m_saveMarks[1];
    const QByteArray third = m_saveMarks[3];
    const QString damaged = savesMarkText(QString(), QStringLiteral("%1"));

    QTest::newRow("a save's mark, its invoice deleted and two more saved")
        << Later << QString() << Saves << "file" << third << 0 << SaveCaption << savesMarkText(invoiceTitle(3), "%1");
    QTest::newRow("the same, the archive without its last line end")
        << Later << Invoices << Saves << "file" << third << 0 << SaveCaption << savesMarkText(invoiceTitle(3), "%1");
    QTest::newRow("the first save's mark, its invoice deleted")
        << Deleted << QString() << Saves << "file" << first << 0 << SaveCaption << savesMarkText(invoiceTitle(1), "%1");
    QTest::newRow("invoice 1's title under a credit note's kind, sizes 0")
        << Start << QString() << Saves << "file" << withValue(first, "Document", "FactAv") << 0 << SaveCaption << damaged;
    QTest::newRow("invoice 1's title under another number, sizes 0")
        << Start << QString() << Saves << "file" << withValue(first, "Num", "5") << 0 << SaveCaption
        << savesMarkText(invoiceTitle(1), "%1");
    QTest::newRow("a completed save's mark, one digit changed")
        << Start << QString() << Saves << "file" << withValue(third, "Num", "1") << 0 << SaveCaption
        << savesMarkText(invoiceTitle(3), "%1");
    QTest::newRow("a negative size")
        << Start << QString() << Saves << "file" << withValue(third, "Archive", "-5") << 0 << SaveCaption << damaged;
    QTest::newRow("a negative journal size")
        << Start << QString() << Saves << "file" << withValue(third, "Journal", "-1") << 0 << SaveCaption << damaged;
    QTest::newRow("a size beyond the archive")
        << Later << QString() << Saves << "file" << withValue(third, "Archive", "999999") << 0 << SaveCaption
        << savesMarkText(invoiceTitle(3), "%1");
    QTest::newRow("a number that is no number")
        << Start << QString() << Saves << "file" << withValue(third, "Num", "trois") << 0 << SaveCaption << damaged;
    QTest::newRow("a mark of 100 MiB") << Start << QString() << Saves << "file" << third << 100 * 1024 * 1024 << SaveCaption
                                       << damaged;
    QTest::newRow("a pipe in the mark's place")
        << Start << QString() << Saves << "pipe" << QByteArray() << 0 << SaveCaption << damaged;
    QTest::newRow("a folder in the mark's place")
        << Start << QString() << Saves << "folder" << QByteArray() << 0 << SaveCaption << damaged;
    // A mark of an invoice that says nothing of the journal, beside a journal that holds its entry
    // or part of it: it proves nothing, and the entry stays with what the archive holds.
    const QString recordHalf = QStringLiteral("invoice 3's entry whole, half its record");
    const QString entryHalf = QStringLiteral("half of invoice 3's entry");
    const QString noRecord = QStringLiteral("invoice 3's entry whole, no record");
    const QString third3 = savesMarkText(invoiceTitle(3), "%1");
    QTest::newRow("entry whole, half the record, a mark without its journal line")
        << recordHalf << QString() << Saves << "file" << withoutKey(third, "Journal") << 0 << SaveCaption << third3;
    QTest::newRow("entry whole, half the record, a mark cut short in its journal line")
        << recordHalf << QString() << Saves << "file" << cutInKey(third, "Journal", 5) << 0 << SaveCaption << third3;
    QTest::newRow("half the entry, a mark with an empty journal size")
        << entryHalf << QString() << Saves << "file" << withValue(third, "Journal", "") << 0 << SaveCaption << third3;
    QTest::newRow("half the entry, a mark without its journal line")
        << entryHalf << QString() << Saves << "file" << withoutKey(third, "Journal") << 0 << SaveCaption << third3;
    QTest::newRow("entry whole, no record, a mark with a misspelt journal key")
        << noRecord << QString() << Saves << "file" << withKeyNamed(third, "Journal", "Journl") << 0 << SaveCaption << third3;
    QTest::newRow("entry whole, no record, a mark cut short before its journal line")
        << noRecord << QString() << Saves << "file" << cutInKey(third, "Journal", 0) << 0 << SaveCaption << third3;
    // The mark of a save that completed, left behind: the save is in its archive and its journal.
    QTest::newRow("a completed save's own mark")
        << Start << QString() << Saves << "file" << third << 0 << QString() << QString();

    const QString damagedAddition = additionsMarkText(QString(), QStringLiteral("%1"));
    const QByteArray secondLine = clientLine(SecondClient);
    QTest::newRow("a client's mark with one more line end")
        << Clients << QString() << Additions << "file" << m_secondAddition + "\r\n" << 0 << AdditionCaption << damagedAddition;
    QTest::newRow("a client's mark of size 0 holding the whole book and one byte more")
        << Clients << QString() << Additions << "file"
        << "0\r\n" + m_stages.value(Clients)[ClientRecord::BookFile] + "x" << 0 << AdditionCaption << damagedAddition;
    QTest::newRow("a client's mark, the book since left without its last line end")
        << Clients << ClientRecord::BookFile << Additions << "file" << m_firstAddition << 0 << AdditionCaption
        << additionsMarkText(FirstClient[0], "%1");
    QTest::newRow("a client's mark of a negative size")
        << Clients << QString() << Additions << "file" << "-5\r\n" + secondLine << 0 << AdditionCaption << damagedAddition;
    QTest::newRow("a client's mark beyond the book")
        << Clients << QString() << Additions << "file" << "999999\r\n" + secondLine << 0 << AdditionCaption
        << additionsMarkText(SecondClient[0], "%1");
    QTest::newRow("a pipe in a client's mark's place")
        << Clients << QString() << Additions << "pipe" << QByteArray() << 0 << AdditionCaption << damagedAddition;
    QTest::newRow("a completed addition's own mark")
        << Clients << QString() << Additions << "file" << m_secondAddition << 0 << QString() << QString();
}

// The start leaves every data file as it was; the mark goes aside, kept as it was, or, the mark of
// a save or an addition that completed, is removed.
void TestStaleAndDamagedMarks::markThatProvesNothingChangesNoFile()
{
    QFETCH(QString, stage);
    QFETCH(QString, chopped);
    QFETCH(QString, markName);
    QFETCH(QString, form);
    QFETCH(QByteArray, mark);
    QFETCH(int, lineEnds);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    TestApp app;
    writeFiles(app, m_stages.value(stage));
    if (!chopped.isEmpty()) {
        const QByteArray bytes = app.readData(chopped);
        QVERIFY(bytes.endsWith("\r\n"));
        app.writeData(chopped, bytes.chopped(2));
    }
    const QString path = app.dataPath(markName);
    if (form == u"pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (form == u"folder")
        QVERIFY(QDir().mkdir(path));
    else
        app.writeData(markName, mark);
    if (lineEnds > 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        const QByteArray block(1024 * 1024, '\n');
        for (int written = 0; written < lineEnds; written += block.size())
            QCOMPARE(file.write(block), block.size());
    }
    const DataFiles before = withoutBackups(dataFiles(app));

    QVERIFY(app.start());
    const QString aside = path + QStringLiteral(".ecarte-1");
    if (caption.isEmpty()) {
        QCOMPARE(app.seam().captions(), QStringList());
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(aside));
        DataFiles expected = before;
        expected.remove(markName);
        QCOMPARE(withoutBackups(dataFiles(app)), expected);
        app.destroy();
        return;
    }
    QCOMPARE(app.seam().captions(), QStringList{caption});
    QCOMPARE(app.seam().messages.first().icon, Ui::Icon::Warning);
    QCOMPARE(app.seam().messages.first().text, text.arg(aside));
    QVERIFY(!QFileInfo::exists(path));
    if (form == u"pipe") {
        struct stat status{};
        QCOMPARE(::lstat(QFile::encodeName(aside).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    } else {
        QCOMPARE(QFileInfo(aside).isDir(), form == u"folder");
    }
    // Every data file as it was; the mark kept aside as it was.
    DataFiles expected = before;
    if (form == u"file")
        expected.insert(QFileInfo(aside).fileName(), expected.take(markName));
    QCOMPARE(withoutBackups(dataFiles(app)), expected);
    // Resolved once and for all: the next start says nothing.
    app.destroy();
    QVERIFY(app.start());
    QCOMPARE(app.seam().captions(), QStringList());
    app.destroy();
}

// A mark that matches no file and cannot be moved aside: told where it goes, then, as it stays
// where it was, why, the start takes no number from it, and no save writes anything while it
// stays. Once it can be moved, the next save moves it aside and saves.
void TestStaleAndDamagedMarks::markThatCannotBeMovedAsideGivesNoNumber()
{
    TestApp app;
    writeFiles(app, m_stages.value(QStringLiteral("invoices 1 to 3")));
    const QByteArray mark = withValue(m_saveMarks[3], "Num", "20");
    app.writeData(SaveMarker::FileName, mark);
    const DataFiles before = withoutBackups(dataFiles(app));
    const QString path = app.dataPath(SaveMarker::FileName);
    int refusal = EIO;
    WriteSteps::setTestHook([&](Step step, const QString &file) { return step == Step::SettingAside && file == path ? refusal : 0; });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    const QString aside = path + QStringLiteral(".ecarte-1");
    const QString failure = QStringLiteral("Impossible de mettre de côté le fichier « %1 » en « %2 » : %3")
                                .arg(path, aside, qt_error_string(EIO));

    QVERIFY(app.start());
    QCOMPARE(app.seam().captions(), QStringList({SaveCaption, SaveCaption}));
    QCOMPARE(app.seam().messages.first().text, savesMarkText(invoiceTitle(3), aside));
    QCOMPARE(app.seam().messages.last().text,
             QStringLiteral("Le fichier \"Enregistrement.tbq\" marque l'enregistrement inachevé du document %1, mais il ne "
                            "correspond pas au contenu des archives et du journal des écritures : aucun fichier n'a été "
                            "modifié.\r\n\r\n%2.\r\n\r\nTant que ce fichier reste en place, les enregistrements et les "
                            "suppressions d'archives sont refusés.")
                 .arg(invoiceTitle(3), failure));
    QCOMPARE(withoutBackups(dataFiles(app)), before);
    QCOMPARE(app.control<TUpDown>("UpDownFacture")->position(), 4);

    // The save settles the mark before its question: while it stays, nothing is asked.
    app.seam().messages.clear();
    saveInvoice(app);
    QCOMPARE(app.seam().captions(), QStringList({SaveCaption, SaveCaption, "Tambourelle"}));
    QCOMPARE(app.seam().messages.last().text, failure + u'.');
    QVERIFY(app.seam().notices.isEmpty());
    QCOMPARE(withoutBackups(dataFiles(app)), before);

    refusal = 0;
    app.seam().messages.clear();
    saveInvoice(app);
    QCOMPARE(app.seam().captions(), QStringList({SaveCaption, "Tambourelle - Journal des Écritures"}));
    QCOMPARE(app.seam().messages.first().text, savesMarkText(invoiceTitle(3), aside));
    QVERIFY(app.seam().messages.last().text.contains(invoiceTitle(4)));
    QCOMPARE(readAll(aside), mark);
    QVERIFY(app.readData(Invoices).contains(cp1252(QStringLiteral("|4| |%1 du ").arg(invoiceTitle(4)))));
    QCOMPARE(app.seam().notices.size(), 1);
    app.destroy();
}

void TestStaleAndDamagedMarks::deathWhileSettingAside_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("markName");
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");  // %1: where the mark went

    const QString later = QStringLiteral("invoice 3 deleted, 4 and 5 saved");
    const QString clients = QStringLiteral("two clients added");
    const QByteArray damagedAddition = "-5\r\n" + clientLine(SecondClient);
    for (const auto &[step, when] : {std::pair{Step::SettingAside, "before it moves"}, std::pair{Step::SetAside, "once it moved"}}) {
        QTest::addRow("a save's stale mark, killed %s", when)
            << later << SaveMarker::FileName << m_saveMarks[3] << step << SaveCaption << savesMarkText(invoiceTitle(3), "%1");
        QTest::addRow("a damaged client's mark, killed %s", when)
            << clients << ClientRecord::AdditionMark << damagedAddition << step << AdditionCaption
            << additionsMarkText(QString(), QStringLiteral("%1"));
    }
}

// The program killed while it sets a mark aside: before the mark moves, the mark stays and the
// next start tells it (again); once it moved, its box had told it, and the next start has nothing
// more to tell. Every data file stays as it was.
void TestStaleAndDamagedMarks::deathWhileSettingAside()
{
    QFETCH(QString, stage);
    QFETCH(QString, markName);
    QFETCH(QByteArray, mark);
    QFETCH(Step, step);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    TestApp app;
    writeFiles(app, m_stages.value(stage));
    app.writeData(markName, mark);
    const DataFiles before = withoutBackups(dataFiles(app));
    const QString path = app.dataPath(markName);
    const QString aside = path + QStringLiteral(".ecarte-1");

    QVERIFY(ChildProcess::killed(ChildArgument, {app.programFolder(), QString::number(int(step)), caption}));
    const bool moved = step == Step::SetAside;
    QCOMPARE(QFileInfo::exists(path), !moved);
    QCOMPARE(QFileInfo::exists(aside), moved);

    QVERIFY(app.start());
    QCOMPARE(app.seam().captions(), moved ? QStringList() : QStringList{caption});
    if (!moved)
        QCOMPARE(app.seam().messages.first().text, text.arg(aside));
    DataFiles expected = before;
    expected.insert(QFileInfo(aside).fileName(), expected.take(markName));
    QCOMPARE(withoutBackups(dataFiles(app)), expected);
    app.destroy();
}

void TestStaleAndDamagedMarks::nameTakenBeforeTheMoveIsToldWhereItWent_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("markName");
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("texts");  // %1: the mark's path

    QTest::newRow("a save's stale mark")
        << QStringLiteral("invoice 3 deleted, 4 and 5 saved") << SaveMarker::FileName << m_saveMarks[3] << SaveCaption
        << QStringList({savesMarkText(invoiceTitle(3), "%1.ecarte-1"), savesMarkText(invoiceTitle(3), "%1.ecarte-2", true)});
    QTest::newRow("a damaged client's mark")
        << QStringLiteral("two clients added") << ClientRecord::AdditionMark << "-5\r\n" + clientLine(SecondClient)
        << AdditionCaption
        << QStringList({additionsMarkText(QString(), "%1.ecarte-1"), additionsMarkText(QString(), "%1.ecarte-2", true)});
}

// A file that takes the name told for the mark before the mark moves there: the box told before
// the move says where the mark is to go, the one after it where it went, and the file that took
// the first name stays as it is.
void TestStaleAndDamagedMarks::nameTakenBeforeTheMoveIsToldWhereItWent()
{
    QFETCH(QString, stage);
    QFETCH(QString, markName);
    QFETCH(QByteArray, mark);
    QFETCH(QString, caption);
    QFETCH(QStringList, texts);
    TestApp app;
    writeFiles(app, m_stages.value(stage));
    app.writeData(markName, mark);
    const QString path = app.dataPath(markName);
    const QString first = path + QStringLiteral(".ecarte-1");
    WriteSteps::setTestHook([&](Step step, const QString &) {
        if (step == Step::SettingAside && !QFileInfo::exists(first) && !writeAll(first, "arrivé entre-temps"))
            qFatal("cannot write %s", qPrintable(first));
        return 0;
    });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });

    QVERIFY(app.start());
    QCOMPARE(app.seam().captions(), QStringList({caption, caption}));
    QCOMPARE(app.seam().messages.at(0).text, texts.at(0).arg(path));
    QCOMPARE(app.seam().messages.at(1).text, texts.at(1).arg(path));
    QCOMPARE(readAll(first), QByteArray("arrivé entre-temps"));
    QCOMPARE(readAll(path + QStringLiteral(".ecarte-2")), mark);
    QVERIFY(!QFileInfo::exists(path));
    app.destroy();
}

QTEST_MAIN_WITH_CHILD(TestStaleAndDamagedMarks, ChildArgument, startAndDieSettingAside)
#include "tst_stale_and_damaged_marks.moc"
