// Saving the document of the entry page into its archive through the real window: the save
// command of the tool bar and of the menu, the new-page command and the quit, for the four kinds;
// the close query's answers; and the faults that must change nothing (a missing or read-only
// archive, a refused price, a full disk, a close or a second save during a save).

#include "testkit/entry_page_setup.h"
#include "testkit/kind_setup.h"
#include "testkit/test_app.h"

#include "file_size_limit.h"
#include "archive/archive_page.h"
#include "archive/archiving.h"
#include "archive/clients_page.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/up_down.h"
#include "controls/valid_edit.h"
#include "core/records/archive_record.h"
#include "core/records/bar_record.h"
#include "core/records/record_file.h"
#include "entry/document.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "frame/main_form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Name of the data file that receives a journal entry when an invoice kind is archived; a quote's
// save leaves it unchanged, as eachKindIsSavedByEachCommand checks.
const QString JournalFile = QStringLiteral("Journal.txt");

// The three ways the tests start a save. NewPage asks the same question as the others, but its
// text begins with the new-page preamble.
enum class Command { ToolBar, Menu, NewPage };

// The record that the page of writeUnsaved gives, with its validated price.
QByteArray expectedRecord(TestApp &app, Kind kind)
{
    // Builds the snapshot that ArchiveRecord::line formats, so a test can compare the archive file
    // byte for byte. It must be called before the save, because the save clears the page widgets
    // read below and advances the number.
    ArchiveRecord::Snapshot snapshot;
    // 4 and 7 are the counters that startWith leaves. A quote takes 4 and every invoice kind takes
    // 7, so the title is "DEVIS N° 2024-03-4" or, for Facture, "FACTURE N° 2024-03-7".
    snapshot.number = kind == Kind::Devis ? 4 : 7;
    snapshot.title = DocumentKinds::of(kind).title(QStringLiteral("2024-03-"), snapshot.number);
    // The date is read from the service page's label. This is the same label the save writes, so
    // both sides agree whatever day the test runs.
    snapshot.date = app.service().lblDate->text();
    // The client block has six fields, and writeUnsaved fills only the first three; the rest stay
    // empty.
    snapshot.page.client = {"Atelier Bleu", "12 rue des Lilas", "69001 Lyon", "", "", ""};
    // The description holds the field separator "|". The saved record shows it doubled ("Portail
    // || côté rue"), and the price shows in its validated form "120,00".
    snapshot.page.lines[0] = {QStringLiteral("Portail | côté rue"), QString(), QStringLiteral("1"), QStringLiteral("Unit"),
                              QStringLiteral("120,00")};
    // What the tests leave as the program set it.
    for (int i = 0; i < 5; ++i)
        snapshot.page.clientExtras[std::size_t(i)] = app.clients().edtSup[std::size_t(i + 1)]->text();
    // Object, reference and deposit texts are taken from the live widgets, not from constants, so
    // they match whatever the program put there.
    snapshot.page.object = app.entry().edtDivers1->text();
    snapshot.page.reference = app.entry().edtDivers2->text();
    snapshot.page.depositKind = app.entry().lblIndicAcompte->text();
    snapshot.page.depositSumCaption = app.entry().lblAcompteSomme->text();
    // Archive-page slots 1 to 8 fill centredLines 0 to 7. Slot 0 of lines is not part of the
    // record.
    for (int i = 1; i <= 8; ++i)
        snapshot.centredLines[std::size_t(i - 1)] = app.archive(kind).lines[std::size_t(i)]->text();
    // Each record is one cp1252 line ended by CRLF. After one save into an empty archive, the file
    // equals exactly this value.
    return cp1252(ArchiveRecord::line(snapshot)) + "\r\n";
}

// Drives the real widgets, so the form's own handlers run, and their boxes take the answers queued
// in app.seam().
void run(TestApp &app, Command command)
{
    switch (command) {
    case Command::ToolBar: app.form()->btnToolBarEnregistrer->click(); break;
    case Command::Menu: app.form()->mmEnregistrer->trigger(); break;
    case Command::NewPage: app.form()->btnToolBarNewPage->click(); break;
    }
}

// Quotes have their own up-down. Every invoice kind reads "UpDownFacture", which is why the
// invoice rows all expect the same numbers, 7 and then 8.
int counter(TestApp &app, Kind kind)
{
    return app.control<TUpDown>(kind == Kind::Devis ? "UpDownDevis" : "UpDownFacture")->position();
}

// The notice heading is the title plus " du " plus the service date. Quotes get the masculine text
// about the archive only. Invoice kinds get the feminine text, which also names the journal.
QString savedNotice(Kind kind)
{
    // The date comes from the global MainForm's service page, the same label that expectedRecord
    // reads through app.
    const QString heading = DocumentKinds::of(kind).title(QStringLiteral("2024-03-"), kind == Kind::Devis ? 4 : 7)
                            + QStringLiteral(" du ") + MainForm->service->lblDate->text();
    return kind == Kind::Devis ? QStringLiteral("Ce ") + heading + QStringLiteral(" est enregistré.\r\n\r\nCe document est classé en archives.")
                               : QStringLiteral("Cette ") + heading
                                     + QStringLiteral(" est enregistrée.\r\n\r\nCe document est consultable en Journal des Écritures, mais aussi classé en archives.");
}

} // namespace

// Registering Command and Ui::MessageBox lets the data tables hold them as columns and lets QFETCH
// read them back.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Ui::MessageBox)

class TestArchiveSaving : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void eachKindIsSavedByEachCommand_data();
    void eachKindIsSavedByEachCommand();
    void quoteQuestionAnsweredNoOrCancel();
    void quitQueryAnswers_data();
    void quitQueryAnswers();
    void faultsFoundBeforeAnythingChanges_data();
    void faultsFoundBeforeAnythingChanges();
    void fullDiskLeavesTheArchiveAsItWas();
    void invoiceNotArchivedLeavesTheJournalAsItWas_data();
    void invoiceNotArchivedLeavesTheJournalAsItWas();
    void closeAndSaveDuringASaveAreIgnored();
    void counterStopsAtItsLastNumber();
    void saveCommandBoxes_data();
    void saveCommandBoxes();
    void pageTypedThenEmptiedIsOfferedOnQuit_data();
    void pageTypedThenEmptiedIsOfferedOnQuit();
    void savedRecordTakesItsPlaceInTheLists();
};

// One row per kind and command, named like "<code>, tool bar", giving four kinds by three
// commands.
void TestArchiveSaving::eachKindIsSavedByEachCommand_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Command>("command");
    for (const DocumentKind &kind : DocumentKinds::all())
        for (const auto &[name, command] : {std::pair{"tool bar", Command::ToolBar}, std::pair{"menu", Command::Menu},
                                            std::pair{"new page", Command::NewPage}})
            QTest::newRow(qPrintable(kind.code + QStringLiteral(", ") + QLatin1String(name))) << kind.kind << command;
}

void TestArchiveSaving::eachKindIsSavedByEachCommand()
{
    QFETCH(Kind, kind);
    QFETCH(Command, command);
    // Each row builds a fresh TestApp, so its data files start from the state that startWith
    // prepares.
    TestApp app;
    QVERIFY(startWith(app, "Devis"));
    writeUnsaved(app, kind);
    // Both expected values are taken before run(), because a successful save clears the page and
    // appends to the journal.
    const QByteArray record = expectedRecord(app, kind);
    const QByteArray journal = app.readData(JournalFile);
    // One queued Yes answers the kind's single question. There is no answer for a second box, and
    // the count check below expects none.
    app.seam().answers = {Ui::Button::Yes};
    run(app, command);

    const DocumentKind &k = DocumentKinds::of(kind);
    // The archive started empty, so the file must hold exactly this one record and nothing else.
    QCOMPARE(app.readData(k.archiveFile), record);
    QVERIFY(record.startsWith(cp1252(QStringLiteral("|%1| |%2 du ").arg(kind == Kind::Devis ? 4 : 7).arg(k.title("2024-03-", kind == Kind::Devis ? 4 : 7)))));
    QVERIFY(record.contains(cp1252(QStringLiteral("| |Portail || côté rue| || |1| |Unit| |120,00| |"))));
    // The counter advances by one after a save: 4 becomes 5 for a quote, and 7 becomes 8 for an
    // invoice kind.
    QCOMPARE(counter(app, kind), kind == Kind::Devis ? 5 : 8);
    QCOMPARE(app.entry().lblNomDocu->text(), k.title(QStringLiteral("2024-03-"), kind == Kind::Devis ? 5 : 8));
    // The archive page's count label and memo both reflect the new record. The memo holds the
    // record without its CRLF.
    QCOMPARE(app.archive(kind).lblNbr->text(), k.countText(1));
    QCOMPARE(cp1252(app.archive(kind).edtMem->text()) + "\r\n", record);
    // bRecord true means the now-cleared page counts as saved. With the page saved, the reference
    // label is hidden and the save command is disabled.
    QVERIFY(app.document().bRecord);
    QCOMPARE(line(1).edtDescripA->text(), QString());
    QVERIFY(app.entry().lblRefClient->isHidden());
    QVERIFY(!saveEnabled());

    // The question of the kind, with its text and default button.
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.defaultButton, Ui::Button::Yes);
    QCOMPARE(box.buttons, Ui::Button::Yes | Ui::Button::No | Ui::Button::Cancel);
    if (kind == Kind::Devis) {
        QCOMPARE(box.caption, QStringLiteral("Tambourelle - Classement devis"));
        // The NewPage command prefixes the same question with "Avant d'ouvrir une nouvelle page :"
        // and two line breaks.
        QCOMPARE(box.text, (command == Command::NewPage ? QStringLiteral("Avant d'ouvrir une nouvelle page :\r\n\r\n") : QString())
                               + QStringLiteral("Souhaitez-vous classer ce DEVIS N° 2024-03-4 ?\r\n\r\nPlus tard, ce document pourra vous servir de modèle.\r\n\r\n(Enregistrement en fichier \"Syst/Data/Devis.tbq\")"));
        QCOMPARE(app.readData(JournalFile), journal);
    } else {
        QCOMPARE(box.caption, QStringLiteral("Tambourelle - Journal des Écritures"));
        // An invoice's journal entry is appended after the old content. mid(journal.size())
        // isolates only the new bytes.
        const QByteArray entry = app.readData(JournalFile).mid(journal.size());
        QVERIFY(entry.startsWith(cp1252(k.title(QStringLiteral("2024-03-"), 7) + QStringLiteral(" du "))));
    }
    // The notice, after the one-second wait.
    QCOMPARE(app.seam().notices.size(), 1);
    const Ui::Notice &notice = app.seam().notices.first();
    QCOMPARE(notice.text, savedNotice(kind));
    QCOMPARE(notice.caption, QStringLiteral("Tambourelle"));
    // The notice appears after the one-second wait, at 500 by 110 and for 301 passes. The sound
    // cue Son011 is counted twice.
    QCOMPARE(notice.size, QSize(500, 110));
    QCOMPARE(notice.passes, 301);
    QCOMPARE(app.seam().cues.count(cuePath(Cue::Son011)), 2);
}

void TestArchiveSaving::quoteQuestionAnsweredNoOrCancel()
{
    TestApp app;
    QVERIFY(startWith(app, "Devis"));
    writeUnsaved(app, Kind::Devis);
    // A non-zero deposit is typed so the test can see the new-page command reset it, even though
    // Cancel keeps the lines.
    app.entry().edtPanelSaisieSommeAcompte->setText(QStringLiteral("5,00"));
    app.seam().answers = {Ui::Button::Cancel};
    run(app, Command::NewPage);
    // Cancel keeps the page, but the new page resets the deposit all the same.
    QCOMPARE(line(1).edtDescripA->text(), QStringLiteral("Portail | côté rue"));
    QCOMPARE(app.entry().edtPanelSaisieSommeAcompte->text(), QStringLiteral("0,00"));
    QVERIFY(!app.document().bRecord);
    // No discards the page without archiving. The page is cleared and counts as saved, but
    // Devis.tbq stays empty, the counter stays at 4 and no notice is shown.
    app.seam().answers = {Ui::Button::No};
    run(app, Command::ToolBar);
    QCOMPARE(line(1).edtDescripA->text(), QString());
    QVERIFY(app.document().bRecord);
    QCOMPARE(app.readData(QStringLiteral("Devis.tbq")), QByteArray());
    QCOMPARE(counter(app, Kind::Devis), 4);
    QVERIFY(app.seam().notices.isEmpty());
}

// Yes archives and closes for every kind. No closes without archiving (shown for an invoice).
// Cancel keeps the window open and writes nothing (shown for a quote).
void TestArchiveSaving::quitQueryAnswers_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Ui::Button>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("archived");
    for (const DocumentKind &kind : DocumentKinds::all())
        QTest::newRow(qPrintable(kind.code + QStringLiteral(", yes"))) << kind.kind << Ui::Button::Yes << true << true;
    QTest::newRow("no") << Kind::Facture << Ui::Button::No << true << false;
    QTest::newRow("cancel") << Kind::Devis << Ui::Button::Cancel << false << false;
}

void TestArchiveSaving::quitQueryAnswers()
{
    QFETCH(Kind, kind);
    QFETCH(Ui::Button, answer);
    QFETCH(bool, closed);
    QFETCH(bool, archived);
    TestApp app;
    QVERIFY(startWith(app, "Devis"));
    // The window is shown so that isVisible() after close() tells whether the close was accepted.
    app.form()->show();
    writeUnsaved(app, kind);
    // The page is validated through the entry page's handler inside Events::run before the
    // expected record is taken.
    Events::run([&] { app.entry().btnValiderClick(); });
    const QByteArray record = expectedRecord(app, kind);
    const QByteArray journal = app.readData(JournalFile);
    app.seam().answers = {answer};
    // Closing with an unsaved page raises the quit query instead of the kind's own question. A
    // single box is expected even for a quote.
    app.form()->close();

    QCOMPARE(app.form()->isVisible(), !closed);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("AVANT  DE  QUITTER"));
    QCOMPARE(box.text, QStringLiteral("Souhaitez-vous enregistrer le document en cours ?"));
    QCOMPARE(box.icon, Ui::Icon::Warning);
    QCOMPARE(box.defaultButton, Ui::Button::Yes);
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.readData(DocumentKinds::of(kind).archiveFile), archived ? record : QByteArray());
    // The journal grows only when an invoice kind is actually archived; quotes never touch it.
    QCOMPARE(app.readData(JournalFile).size() > journal.size(), archived && kind != Kind::Devis);
    // The quit sound is played to its end only when the window really closes.
    QCOMPARE(app.seam().playedToEnd, closed ? QStringList{QuitSound} : QStringList());
    if (archived) {
        const ArchiveTexts &texts = DocumentKinds::of(kind).archive;
        QCOMPARE(app.seam().notices.size(), 1);
        QCOMPARE(app.seam().notices.first().text, savedNotice(kind));
        // The notice size and passes shown at quit come from the kind's archive texts, not the
        // 500-wide, 301-pass values used by the save command.
        QCOMPARE(app.seam().notices.first().size, QSize(texts.quitNoticeWidth, 110));
        QCOMPARE(app.seam().notices.first().passes, texts.quitNoticePasses);
        // The counter, written at the close, gives the next start its next number.
        const QByteArray ini = app.readData(QStringLiteral("Data.ini"));
        QVERIFY(ini.contains(kind == Kind::Devis ? "\r\nNum=5\r\n" : "\r\nNum=8\r\n"));
    }
    app.destroy();
}

// Every kind is run against each of three faults: a missing archive file, a read-only one, and a
// price that does not parse.
void TestArchiveSaving::faultsFoundBeforeAnythingChanges_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("fault");
    for (const DocumentKind &kind : DocumentKinds::all())
        for (const char *fault : {"missing", "read-only", "refused price"})
            QTest::newRow(qPrintable(kind.code + QStringLiteral(", ") + QLatin1String(fault))) << kind.kind << QString::fromLatin1(fault);
}

void TestArchiveSaving::faultsFoundBeforeAnythingChanges()
{
    QFETCH(Kind, kind);
    QFETCH(QString, fault);
    TestApp app;
    const QString file = DocumentKinds::of(kind).archiveFile;
    QVERIFY(startWith(app, "Devis"));
    app.form()->show();
    // "12a" is refused as a price when validated. The other faults use "120", which validates to
    // "120,00".
    writeUnsaved(app, kind, fault == QStringLiteral("refused price") ? QStringLiteral("12a") : QStringLiteral("120"));
    if (fault == QStringLiteral("missing"))
        app.removeData(file);
    else if (fault == QStringLiteral("read-only"))
        QFile::setPermissions(app.dataPath(file), QFile::ReadOwner);
    const QByteArray journal = app.readData(JournalFile);
    const QString title = app.entry().lblNomDocu->text();

    // The same fault is met first by the save command, then by the quit. Because nothing changed
    // after the first pass, the second starts from the same page.
    for (const bool quitting : {false, true}) {
        // Messages are cleared each pass, so the counts and the last() box refer only to this
        // pass.
        app.seam().messages.clear();
        app.seam().answers = {Ui::Button::Yes};
        if (quitting)
            app.form()->close();
        else
            run(app, Command::ToolBar);
        // The quote is checked before its question; an invoice after the journal's question.
        QCOMPARE(app.seam().messages.size(), quitting || kind != Kind::Devis ? 2 : 1);
        const Ui::MessageBox &box = app.seam().messages.last();
        if (fault == QStringLiteral("missing")) {
            QCOMPARE(box.caption, QStringLiteral("Tambourelle - Fichier introuvable"));
            QCOMPARE(box.text, QStringLiteral("Le fichier \"%1\" est absent.\r\n\r\nVeuillez vérifier en :\r\n").arg(file) + app.dataPath(file));
        } else if (fault == QStringLiteral("read-only")) {
            QCOMPARE(box.caption, QStringLiteral("Tambourelle - Fichier protégé"));
            QVERIFY(box.text.startsWith(QStringLiteral("Le fichier \"%1\" ne peut pas être modifié.").arg(file)));
        } else {
            QCOMPARE(box.caption, QStringLiteral("Tambourelle"));
            QCOMPARE(box.text, QStringLiteral("'12a' n'est pas une valeur en virgule flottante correcte."));
        }
        // Nothing changed: the page, its number, its state, the journal, the archive; the window
        // stays open.
        QVERIFY(app.form()->isVisible());
        QCOMPARE(line(1).edtDescripA->text(), QStringLiteral("Portail | côté rue"));
        QCOMPARE(app.entry().lblNomDocu->text(), title);
        QCOMPARE(counter(app, kind), kind == Kind::Devis ? 4 : 7);
        QVERIFY(!app.document().bRecord);
        QCOMPARE(app.readData(JournalFile), journal);
        // When the file was removed there is nothing to read. Otherwise the archive must still be
        // empty.
        if (fault != QStringLiteral("missing"))
            QCOMPARE(app.readData(file), QByteArray());
        QVERIFY(app.seam().notices.isEmpty());
    }
    app.destroy();
}

void TestArchiveSaving::fullDiskLeavesTheArchiveAsItWas()
{
    TestApp app;
    // An existing one-record archive whose bytes must survive a failed append unchanged.
    const QByteArray old = "|1| |DEVIS N° 2024-02-1 du 2 février 2024|\r\n";
    app.writeData(QStringLiteral("Devis.tbq"), old);
    QVERIFY(startWith(app, "Devis"));
    writeUnsaved(app, Kind::Devis);
    app.seam().answers = {Ui::Button::Yes};
    {
        // The file-size limit allows only 100 bytes past the old content, so writing the new
        // record fails. The scope ends the limit before the files are read back.
        const FileSizeLimit full(old.size() + 100);
        // If the platform cannot apply the limit, the save would succeed and the test would prove
        // nothing, so the limit's activity is checked first.
        QVERIFY(full.isActive());
        run(app, Command::ToolBar);
    }
    // The archive is byte-identical afterwards, with no partial record left at its end.
    QCOMPARE(app.readData(QStringLiteral("Devis.tbq")), old);
    QCOMPARE(app.seam().messages.last().caption, QStringLiteral("Tambourelle"));
    QCOMPARE(app.seam().messages.last().icon, Ui::Icon::Error);
    QCOMPARE(counter(app, Kind::Devis), 4);
    QCOMPARE(line(1).edtDescripA->text(), QStringLiteral("Portail | côté rue"));
    QVERIFY(!app.document().bRecord);
    QVERIFY(app.seam().notices.isEmpty());
}

// Three invoice kinds, covering both the save command and the quit, all facing an archive whose
// write fails.
void TestArchiveSaving::invoiceNotArchivedLeavesTheJournalAsItWas_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("quitting");
    QTest::newRow("invoice, save") << Kind::Facture << false;
    QTest::newRow("invoice, quit") << Kind::Facture << true;
    QTest::newRow("deposit invoice, save") << Kind::FactureAc << false;
    QTest::newRow("credit note, quit") << Kind::FactureAv << true;
}

void TestArchiveSaving::invoiceNotArchivedLeavesTheJournalAsItWas()
{
    QFETCH(Kind, kind);
    QFETCH(bool, quitting);
    TestApp app;
    const QString file = DocumentKinds::of(kind).archiveFile;
    // An archive larger than the journal with its new entry: only the archive's write fails.
    QByteArray archive;
    // Ten records make the archive larger than the one-line journal plus its new entry. A limit of
    // archive.size() + 100 therefore lets the journal write pass and the archive write fail.
    for (int i = 0; i < 10; ++i)
        archive += archivedRecord(kind);
    app.writeData(file, archive);
    const QByteArray journal = "FACTURE N\xB0 2024-02-1 du 01/02/2024\r\n";
    app.writeData(JournalFile, journal);
    QVERIFY(startWith(app, "Factu"));
    app.form()->show();
    writeUnsaved(app, kind);

    // Twice: a second try after the failure journals nothing twice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        app.seam().messages.clear();
        app.seam().answers = {Ui::Button::Yes};
        {
            const FileSizeLimit full(archive.size() + 100);
            QVERIFY(full.isActive());
            if (quitting)
                QVERIFY(!app.form()->close());
            else
                run(app, Command::ToolBar);
        }
        QCOMPARE(app.seam().messages.last().caption, QStringLiteral("Tambourelle"));
        QVERIFY(app.seam().messages.last().text.startsWith(QStringLiteral("Impossible d'écrire dans le fichier")));
        QCOMPARE(app.readData(file), archive);
        // The journal keeps no entry for the failed save, even though its own write could have
        // succeeded under the limit.
        QCOMPARE(app.readData(JournalFile), journal);
        // All invoice kinds share the counter that startWith leaves at 7, and the failure leaves
        // it there.
        QCOMPARE(counter(app, kind), 7);
        QVERIFY(!app.document().bRecord);
        QVERIFY(app.form()->isVisible());
        QVERIFY(app.seam().notices.isEmpty());
    }
    app.destroy();
}

void TestArchiveSaving::closeAndSaveDuringASaveAreIgnored()
{
    TestApp app;
    QVERIFY(startWith(app, "Devis"));
    app.form()->show();
    writeUnsaved(app, Kind::FactureAv);
    app.seam().answers = {Ui::Button::Yes};
    // During the one-second wait of the save: a close, a second save and a new page.
    bool closedMeanwhile = true;
    // The timer fires at 300 ms, inside the save's one-second wait, while the save is still
    // running its event loop.
    QTimer::singleShot(300, app.form(), [&] {
        closedMeanwhile = app.form()->close();
        app.form()->btnToolBarEnregistrer->click();
        app.form()->btnToolBarNewPage->click();
    });
    run(app, Command::ToolBar);
    QVERIFY(!closedMeanwhile);
    QVERIFY(app.form()->isVisible());
    // Only the first save's question was shown: the second save and the new page asked nothing,
    // and the archive gained exactly one record.
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.readData(QStringLiteral("FacturesAv.tbq")).count("\r\n"), 1);
    QCOMPARE(counter(app, Kind::FactureAv), 8);
    // Afterwards the page is saved: the close asks nothing.
    QVERIFY(app.form()->close());
    QCOMPARE(app.seam().messages.size(), 1);
    app.destroy();
}

void TestArchiveSaving::counterStopsAtItsLastNumber()
{
    TestApp app;
    QVERIFY(startWith(app, "Devis"));
    // 32500 is set as the invoice counter's value, and the title is set to match, so the record is
    // written under that number.
    app.control<TUpDown>("UpDownFacture")->setValue(32500);
    writeUnsaved(app, Kind::Facture);
    app.entry().lblNomDocu->setText(QStringLiteral("FACTURE N° 2024-03-32500"));
    app.seam().answers = {Ui::Button::Yes};
    run(app, Command::ToolBar);
    QVERIFY(app.readData(QStringLiteral("Factures.tbq")).startsWith(cp1252(QStringLiteral("|32500| |FACTURE N° 2024-03-32500 du "))));
    // After the save the counter and the title both stay at 32500 instead of moving on.
    QCOMPARE(counter(app, Kind::Facture), 32500);
    QCOMPARE(app.entry().lblNomDocu->text(), QStringLiteral("FACTURE N° 2024-03-32500"));
}

// Each row gives the start code, the title, the first line's description and price, the one box
// expected (an empty caption means none), and whether the panels were reset.
void TestArchiveSaving::saveCommandBoxes_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("price");
    QTest::addColumn<Ui::MessageBox>("box");
    QTest::addColumn<bool>("moved");

    const QString quote = QStringLiteral("DEVIS N° 2024-03-4");
    // An empty description with a zero price is refused before any question, and the panels stay
    // where the test put them.
    QTest::newRow("first line nearly empty")
        << QByteArray("Devis") << quote << QString() << QStringLiteral("0,00")
        << Ui::MessageBox{QStringLiteral("Tambourelle - Document quasiment vide"),
                          QStringLiteral("Ce document ne peut être enregistré, car sa première ligne est incomplètement saisie."),
                          Ui::Icon::Information, Ui::Button::Ok, Ui::Button::Ok}
        << false;
    // Code "Autre" leaves no kind radio checked, which gives the error box, yet the panels are
    // reset first.
    QTest::newRow("no kind checked")
        << QByteArray("Autre") << quote << QStringLiteral("Portail") << QStringLiteral("120")
        << Ui::MessageBox{QStringLiteral("Tambourelle"), QStringLiteral("Error Procedure \"Classer\" "), Ui::Icon::None,
                          Ui::Button::Ok, Ui::Button::Ok}
        << true;
    // A quote page carrying an invoice title shows no box at all, but the panels are still reset.
    QTest::newRow("title of another kind") << QByteArray("Devis") << QStringLiteral("FACTURE N° 2024-03-7")
                                           << QStringLiteral("Portail") << QStringLiteral("120") << Ui::MessageBox{} << true;
    const Ui::MessageBox question{QStringLiteral("Tambourelle - Classement devis"),
                                  QStringLiteral("Souhaitez-vous classer ce DEVIS N° 2024-03-4 ?\r\n\r\nPlus tard, ce document pourra vous "
                                                 "servir de modèle.\r\n\r\n(Enregistrement en fichier \"Syst/Data/Devis.tbq\")"),
                                  Ui::Icon::Question, Ui::Button::Yes | Ui::Button::No | Ui::Button::Cancel, Ui::Button::Yes};
    // Either a description or a non-zero price is enough for the first line to reach the quote's
    // question.
    QTest::newRow("price without description") << QByteArray("Devis") << quote << QString() << QStringLiteral("120") << question << true;
    QTest::newRow("description without price") << QByteArray("Devis") << quote << QStringLiteral("Travaux")
                                               << QStringLiteral("0,00") << question << true;
}

// The save command's own boxes, and the first lines that pass it; Cancel to the quote's question.
void TestArchiveSaving::saveCommandBoxes()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, title);
    QFETCH(QString, description);
    QFETCH(QString, price);
    QFETCH(Ui::MessageBox, box);
    QFETCH(bool, moved);
    TestApp app;
    QVERIFY(startWith(app, code));
    // The "Devis" code checks only rbDevis, while "Autre" leaves every radio unchecked.
    QCOMPARE(checkedRadios(app), code == "Devis" ? QStringList{"rbDevis"} : QStringList());
    putClient();
    app.entry().lblNomDocu->setText(title);
    Events::setText(line(1).edtDescripA, description);
    Events::setText(line(1).edtPrixUnit, price);
    Events::setText(line(2).edtDescripA, QStringLiteral("Clôture"));
    Events::setText(line(2).edtPrixUnit, QStringLiteral("50"));
    QVERIFY(!app.document().bRecord);
    // The page-count label is shown and the panel moved to y 400, so the checks below reveal
    // whether the command reset them.
    app.entry().lblNbrPagesPrint->show();
    app.entry().pnlValiderMove->move(app.entry().pnlValiderMove->x(), 400);
    app.seam().answers = {Ui::Button::Cancel};
    app.form()->btnToolBarEnregistrer->click();

    // An empty caption stands for "no box", and every field of each expected box is then compared.
    const QList<Ui::MessageBox> expected = box.caption.isEmpty() ? QList<Ui::MessageBox>() : QList<Ui::MessageBox>{box};
    QCOMPARE(app.seam().messages.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(app.seam().messages[i].caption, expected[i].caption);
        QCOMPARE(app.seam().messages[i].text, expected[i].text);
        QCOMPARE(app.seam().messages[i].icon, expected[i].icon);
        QCOMPARE(app.seam().messages[i].buttons, expected[i].buttons);
        QCOMPARE(app.seam().messages[i].defaultButton, expected[i].defaultButton);
    }
    // Nothing saved; the page-count label and the panels are seen to only past the first test.
    QCOMPARE(app.readData(QStringLiteral("Devis.tbq")), QByteArray());
    QCOMPARE(app.readData(QStringLiteral("Factures.tbq")), QByteArray());
    QCOMPARE(line(1).edtDescripA->text(), description);
    QVERIFY(!app.document().bRecord);
    QCOMPARE(app.entry().lblNbrPagesPrint->isHidden(), moved);
    // The panel's y minus the scroll value is its place in the view: 250 after a reset, 400 when
    // the test's move was kept.
    QCOMPARE(app.entry().pnlValiderMove->y() - app.entry().ScrollBox->verticalScrollBar()->value(), moved ? 250 : 400);
}

void TestArchiveSaving::pageTypedThenEmptiedIsOfferedOnQuit_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("quote") << Kind::Devis;
    QTest::newRow("invoice") << Kind::Facture;
}

// A line typed and then erased leaves the page unsaved: the quit asks, and Yes archives the empty
// page as it stands (an invoice without a journal entry, since no line is filled).
void TestArchiveSaving::pageTypedThenEmptiedIsOfferedOnQuit()
{
    QFETCH(Kind, kind);
    TestApp app;
    QVERIFY(startWith(app, DocumentKinds::of(kind).code.toLatin1()));
    app.form()->show();
    putClient();
    // The page is first marked saved, so only the typing below can make it unsaved.
    markSaved();
    const QString title = app.entry().lblNomDocu->text();
    QVERIFY(title.startsWith(DocumentKinds::of(kind).titlePrefix));
    // Two characters followed by two backspaces leave the text empty, yet the edits clear bRecord.
    typeKeys(line(1).edtDescripA, QStringLiteral("Ab\b\b"));
    QCOMPARE(line(1).edtDescripA->text(), QString());
    QVERIFY(!app.document().bRecord);
    const QByteArray journal = app.readData(JournalFile);
    app.seam().answers = {Ui::Button::Yes};
    app.form()->close();

    QVERIFY(!app.form()->isVisible());
    QCOMPARE(app.seam().captions().first(), QStringLiteral("AVANT  DE  QUITTER"));
    const QByteArray file = app.readData(DocumentKinds::of(kind).archiveFile);
    // Yes archives exactly one record, under the number startWith gave.
    QCOMPARE(file.count("\r\n"), 1);
    // Under the title of the number that it takes (startWith's counter and year-month).
    const int number = kind == Kind::Devis ? 4 : 7;
    QVERIFY(file.startsWith(
        cp1252(QStringLiteral("|%1| |%2 du ").arg(number).arg(DocumentKinds::of(kind).title(QStringLiteral("2024-03-"), number)))));
    // The record is parsed without its CRLF. Every archived line holds the defaults: empty
    // descriptions, quantity "1", unit "Unit" and price "0,00".
    const ArchiveRecord::Archived record = ArchiveRecord::read(QString::fromLatin1(file.chopped(2)));
    for (const ArchiveRecord::Line &archivedLine : record.page.lines)
        QCOMPARE(QStringList({archivedLine.descriptionA, archivedLine.descriptionB, archivedLine.quantity, archivedLine.unit,
                              archivedLine.unitPrice}),
                 QStringList({"", "", "1", "Unit", "0,00"}));
    // The journal is unchanged because no line is filled.
    QCOMPARE(app.readData(JournalFile), journal);
    QCOMPARE(app.seam().notices.size(), 1);
    app.destroy();
}

// An invoice saved into an archive that holds records: both lists show the file as a reload
// reads it, the new record at its place in the record order.
void TestArchiveSaving::savedRecordTakesItsPlaceInTheLists()
{
    TestApp app;
    QByteArray archive;
    // Four February invoices are written out of order, so the test depends on the order the lists
    // give rather than on file order.
    for (const int number : {10, 3, 8, 1}) {
        ArchiveRecord::Snapshot snapshot;
        snapshot.number = number;
        snapshot.title = DocumentKinds::of(Kind::Facture).title(QStringLiteral("2024-02-"), number);
        snapshot.date = QStringLiteral("12 février 2024");
        snapshot.page.lines[0].descriptionA = QStringLiteral("Article %1").arg(number);
        archive += cp1252(ArchiveRecord::line(snapshot)) + "\r\n";
    }
    app.writeData(QStringLiteral("Factures.tbq"), archive);
    QVERIFY(startWith(app, "Factu"));
    writeUnsaved(app, Kind::Facture);
    app.seam().answers = {Ui::Button::Yes};
    run(app, Command::ToolBar);

    // RecordFile::sortedLines reads the file as a reload does. The new record number 7 must take
    // index 3 in that order among the five records.
    const QStringList file = RecordFile::sortedLines(app.dataPath(QStringLiteral("Factures.tbq"))).texts();
    QCOMPARE(file.size(), 5);
    QVERIFY(file[3].startsWith(QStringLiteral("|7| |FACTURE N° 2024-03-7 du ")));
    ArchivePage &page = app.archive(Kind::Facture);
    // The hidden list shows the sorted lines verbatim. The visible list shows the same record
    // passed through BarRecord::pipeless.
    QCOMPARE(page.listHidden->items(), file);
    QCOMPARE(page.listVisible->items().value(3), BarRecord::pipeless(file[3]));
    QCOMPARE(page.listVisible->count(), 5);
    QCOMPARE(page.lblNbr->text(), DocumentKinds::of(Kind::Facture).countText(5));
}

// QTEST_MAIN builds the application and runs every private slot. Each _data slot fills the rows
// its test runs over, once per row.
QTEST_MAIN(TestArchiveSaving)
#include "tst_archive_saving.moc"
