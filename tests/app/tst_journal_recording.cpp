// Recording an invoice, a deposit invoice or a credit note in the journal through the real window's
// save and new-page commands: the guard, the question and its three answers, the entry appended
// to Journal.txt, the archive's record written after it, and what stops both.

#include "testkit/entry_page_setup.h"
#include "testkit/kind_setup.h"
#include "testkit/test_app.h"

#include "archive/archive_page.h"
#include "archive/clients_page.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/nav_bar.h"
#include "controls/rb_button.h"
#include "controls/up_down.h"
#include "controls/valid_edit.h"
#include "decimal_text.h"
#include "entry/entry_page.h"
#include "file_bytes.h"
#include "journal/journal_page.h"
#include "journal/journal_recording.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QString JournalFile = QStringLiteral("Journal.txt");

// The number that the invoice counter gives the document after startWith.
constexpr int FirstNumber = 7;

QString title(Kind kind, int number = FirstNumber)
{
    return DocumentKinds::of(kind).titlePrefix + QStringLiteral("2024-03-%1").arg(number);
}

// Starts the program with the invoice counter at 7 and March 2024 as the start month.
[[nodiscard]] bool start(TestApp &app)
{
    return startWith(app, "Factu");
}

// An unsaved invoice of that kind and number, of two lines for the client "Atelier Bleu",
// validated, with a deposit of 100,00: line 1 with both descriptions, line 2 with description A
// only. Line 5 holds a description without a price, which no entry may show.
void putDocument(TestApp &app, Kind kind, int number = FirstNumber)
{
    EntryPage &entry = app.entry();
    checkOnly(app, kind);
    entry.lblNomDocu->setText(title(kind, number));
    const QStringList client = {"Atelier Bleu", "12 rue des Lilas", "Lyon", "", "", ""};
    for (int i = 1; i <= 6; ++i)
        app.clients().edtAdresseClient[std::size_t(i)]->setText(client[i - 1]);
    putClient();
    line(1).edtDescripA->setText(QStringLiteral("Réparation du portail"));
    line(1).edtDescripB->setText(QStringLiteral("pièces et main-d'œuvre"));
    line(1).edtQte->setText(QStringLiteral("2"));
    line(1).edtPrixUnit->setText(QStringLiteral("120"));
    line(2).edtDescripA->setText(QStringLiteral("Déplacement"));
    line(2).edtPrixUnit->setText(QStringLiteral("35"));
    line(5).edtDescripA->setText(QStringLiteral("jamais lue"));
    app.document().MontantAcompte = Money::fromText(QStringLiteral("100"));
    entry.edtPanelSaisieSommeAcompte->setText(QStringLiteral("100,00"));
    entry.edtPanelSaisieLibelleAcompte->setText(QStringLiteral("versé à la commande"));
    Events::run([&] { entry.btnValiderClick(); });
    entry.lblSomme->setText(QStringLiteral("Cent soixante-quinze euros"));
    entry.EnabledsVisiblesDirect();
    entry.pnlNav->button(QStringLiteral("btnSaisieCopieDorigine"))->show();
    app.document().bRecord = false;
}

// The entry of putDocument's document, written today, with or without its description lines.
QByteArray expectedEntry(Kind kind, int number = FirstNumber, bool descriptions = true)
{
    QStringList lines = {title(kind, number) + QStringLiteral(" du ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
                         "Atelier Bleu", "12 rue des Lilas", "Lyon", ". . .", ". . .", ". . ."};
    if (descriptions)
        lines << "* Réparation du portail" << "* pièces et main-d'œuvre";
    lines << "2 × 120,00 € = 240,00 €";
    if (descriptions)
        lines << "* Déplacement";
    lines << "1 × 35,00 € = 35,00 €";
    for (int slot = 3; slot <= 48; ++slot)
        lines << ". . .";
    lines << "TOTAL HT : 275,00 €";
    switch (kind) {
    case Kind::Facture:
        lines << "Acompte : 100,00 €    versé à la commande" << "NET À PAYER : 175,00 €";
        break;
    case Kind::FactureAc:
        lines << ". . .    " << "NET : 175,00 €";
        break;
    default:
        lines << ". . .    " << "NET À DÉDUIRE : 175,00 €";
        break;
    }
    lines << "" << "" << "";
    return cp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The number and title that open each record of the kind's archive file, as "|7| |FACTURE N° ...".
QByteArrayList archived(TestApp &app, Kind kind)
{
    QByteArrayList headings;
    for (const QByteArray &record : app.readData(DocumentKinds::of(kind).archiveFile).split('\n'))
        if (!record.isEmpty())
            headings << record.left(record.indexOf(" du "));
    return headings;
}

QByteArray heading(Kind kind, int number = FirstNumber)
{
    return cp1252(QStringLiteral("|%1| |").arg(number) + title(kind, number));
}

int counter(TestApp &app)
{
    return app.control<TUpDown>("UpDownFacture")->position();
}

void save(TestApp &app)
{
    app.form()->btnToolBarEnregistrer->click();
}

void newPage(TestApp &app)
{
    app.form()->btnToolBarNewPage->click();
}

bool copyOfOriginButtonShown(TestApp &app)
{
    return !app.entry().pnlNav->button(QStringLiteral("btnSaisieCopieDorigine"))->isHidden();
}

} // namespace

class TestJournalRecording : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void question_data();
    void question();
    void yesAppendsTheEntry_data();
    void yesAppendsTheEntry();
    void withoutDescriptionLines();
    void noDropsTheDocument();
    void cancelChangesNothing();
    void emptyFirstDescriptionIsRefused_data();
    void emptyFirstDescriptionIsRefused();
    void archiveRecordFollowsTheEntry();
    void archiveRefusalStopsEverything_data();
    void archiveRefusalStopsEverything();
    void missingJournal();
    void refusedPriceStopsEverything_data();
    void refusedPriceStopsEverything();
    void readOnlyJournalIsLeftUnchanged();
    void nothingFilledWritesNothing();
    void pageWithNothingUnsavedIsNeitherJournaledNorArchived_data();
    void pageWithNothingUnsavedIsNeitherJournaledNorArchived();
    void titleLineIsTheLastFilledLine();
    void reloadJournalsTheUnsavedInvoiceAsTheSaveDoes_data();
    void reloadJournalsTheUnsavedInvoiceAsTheSaveDoes();
};

void TestJournalRecording::question_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<SaveCommand>("command");
    QTest::newRow("invoice, save") << Kind::Facture << SaveCommand::Save;
    QTest::newRow("deposit invoice, save") << Kind::FactureAc << SaveCommand::Save;
    QTest::newRow("credit note, new page") << Kind::FactureAv << SaveCommand::NewPage;
    QTest::newRow("invoice, new page") << Kind::Facture << SaveCommand::NewPage;
}

// The cue, then the question with Yes as its default.
void TestJournalRecording::question()
{
    QFETCH(Kind, kind);
    QFETCH(SaveCommand, command);
    TestApp app;
    QVERIFY(start(app));
    putDocument(app, kind);
    app.seam().cues.clear();
    app.seam().answers = {Ui::Button::Cancel};
    command == SaveCommand::NewPage ? newPage(app) : save(app);

    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son001)});
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Journal des Écritures"));
    QCOMPARE(box.icon, Ui::Icon::Question);
    QCOMPARE(box.buttons, Ui::Button::Yes | Ui::Button::No | Ui::Button::Cancel);
    QCOMPARE(box.defaultButton, Ui::Button::Yes);
    const QString start = command == SaveCommand::NewPage ? QStringLiteral("AVANT D'OUVRIR UNE NOUVELLE PAGE\r\n\r\n") : QString();
    QCOMPARE(box.text, start + QStringLiteral("POUR VOTRE COMPTABILITÉ\r\n\r\nConfirmez-vous l'enregistrement de cette\r\n")
                           + title(kind) + QStringLiteral("\r\nen Journal des Écritures ?"));
}

void TestJournalRecording::yesAppendsTheEntry_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("journal");  // before the entry
    QTest::addColumn<QByteArray>("kept");     // what is left of it before the entry
    QTest::newRow("invoice, empty journal") << Kind::Facture << QByteArray() << QByteArray();
    // Appended in place: the old lines keep their ends, the last one gets its CR LF.
    QTest::newRow("deposit invoice, LF lines without a last end")
        << Kind::FactureAc << QByteArray("ancienne\n\x80 ligne") << QByteArray("ancienne\n\x80 ligne\r\n");
    QTest::newRow("credit note, NUL bytes kept") << Kind::FactureAv << QByteArray("a\0b\r\n", 5) << QByteArray("a\0b\r\n", 5);
}

// Yes: the entry, then the record under the same number; the page cleared for the next number.
void TestJournalRecording::yesAppendsTheEntry()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, journal);
    QFETCH(QByteArray, kept);
    TestApp app;
    app.writeData(JournalFile, journal);
    QVERIFY(start(app));
    putDocument(app, kind);
    app.seam().answers = {Ui::Button::Yes};
    save(app);

    QCOMPARE(app.readData(JournalFile), kept + expectedEntry(kind));
    QCOMPARE(archived(app, kind), QByteArrayList{heading(kind)});
    QCOMPARE(counter(app), FirstNumber + 1);
    QCOMPARE(app.entry().lblNomDocu->text(), title(kind, FirstNumber + 1));
    QCOMPARE(app.seam().messages.size(), 1);  // the question alone
    QCOMPARE(app.seam().notices.size(), 1);   // the archive's saved notice
    QCOMPARE(app.entry().lblSomme->text(), QString());
    QVERIFY(!copyOfOriginButtonShown(app));
    QCOMPARE(line(1).edtDescripA->text(), QString());
    QCOMPARE(app.document().MontantAcompte.value(), Decimal());
    QVERIFY(app.document().bRecord);
    // The next document, through the new-page command: a second entry after the first, a
    // second record after the first.
    putDocument(app, kind, FirstNumber + 1);
    app.seam().answers = {Ui::Button::Yes};
    newPage(app);
    QCOMPARE(app.readData(JournalFile), kept + expectedEntry(kind) + expectedEntry(kind, FirstNumber + 1));
    QCOMPARE(archived(app, kind), (QByteArrayList{heading(kind), heading(kind, FirstNumber + 1)}));
    QCOMPARE(counter(app), FirstNumber + 2);
}

void TestJournalRecording::withoutDescriptionLines()
{
    TestApp app;
    QVERIFY(start(app));
    putDocument(app, Kind::Facture);
    app.form()->journal->cbLinesDescriptif->setChecked(false);
    app.seam().answers = {Ui::Button::Yes};
    save(app);
    QCOMPARE(app.readData(JournalFile), expectedEntry(Kind::Facture, FirstNumber, false));
    QCOMPARE(archived(app, Kind::Facture), QByteArrayList{heading(Kind::Facture)});
}

// No: nothing journaled or archived, the document dropped and the page cleared.
void TestJournalRecording::noDropsTheDocument()
{
    TestApp app;
    app.writeData(JournalFile, "ancien\r\n");
    QVERIFY(start(app));
    putDocument(app, Kind::FactureAv);
    app.seam().answers = {Ui::Button::No};
    save(app);

    QCOMPARE(app.readData(JournalFile), QByteArray("ancien\r\n"));
    QCOMPARE(app.readData(QStringLiteral("FacturesAv.tbq")), QByteArray());
    QCOMPARE(counter(app), FirstNumber);
    QVERIFY(app.seam().notices.isEmpty());
    EntryPage &entry = app.entry();
    QCOMPARE(line(1).edtDescripA->text(), QString());
    QCOMPARE(line(1).edtPrixUnit->text(), QStringLiteral("0,00"));
    QCOMPARE(line(2).edtDescripA->text(), QString());
    QVERIFY(line(2).edtDescripA->isHidden());
    QCOMPARE(entry.lblRefClient->text(), QString());
    QVERIFY(entry.lblRefClient->isHidden());
    QCOMPARE(app.document().MontantAcompte.value(), Decimal());
    QCOMPARE(entry.edtPanelSaisieSommeAcompte->text(), QStringLiteral("0,00"));
    QCOMPARE(entry.edtPanelSaisieLibelleAcompte->text(), QString());
    QCOMPARE(entry.lblSomme->text(), QString());
    QVERIFY(!copyOfOriginButtonShown(app));
    QCOMPARE(enabledCommands(app), QStringList());
    QVERIFY(app.document().bRecord);
}

void TestJournalRecording::cancelChangesNothing()
{
    TestApp app;
    app.writeData(JournalFile, "ancien\r\n");
    QVERIFY(start(app));
    putDocument(app, Kind::Facture);
    app.seam().answers = {Ui::Button::Cancel};
    save(app);

    QCOMPARE(app.readData(JournalFile), QByteArray("ancien\r\n"));
    QCOMPARE(app.readData(QStringLiteral("Factures.tbq")), QByteArray());
    QCOMPARE(counter(app), FirstNumber);
    QCOMPARE(app.entry().lblNomDocu->text(), title(Kind::Facture));
    QVERIFY(app.seam().notices.isEmpty());
    QCOMPARE(line(1).edtDescripA->text(), QStringLiteral("Réparation du portail"));
    QCOMPARE(app.entry().lblSomme->text(), QStringLiteral("Cent soixante-quinze euros"));
    QVERIFY(copyOfOriginButtonShown(app));
    QCOMPARE(app.document().MontantAcompte.value(), Decimal(100));
    QVERIFY(!app.document().bRecord);
    QCOMPARE(enabledCommands(app).size(), 5);
}

void TestJournalRecording::emptyFirstDescriptionIsRefused_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("invoice") << Kind::Facture << "Tambourelle - Facture incomplète" << "La première ligne de cette facture est vide.";
    QTest::newRow("deposit invoice") << Kind::FactureAc << "Tambourelle - Facture d'acompte incomplète"
                                     << "La première ligne de cette facture d'acompte est vide.";
    QTest::newRow("credit note") << Kind::FactureAv << "Tambourelle - Facture d'avoir incomplète"
                                 << "La première ligne de cette facture d'avoir est vide.";
}

// Line 1 without description A: the kind's warning alone, whatever the prices hold.
void TestJournalRecording::emptyFirstDescriptionIsRefused()
{
    QFETCH(Kind, kind);
    QFETCH(QString, caption);
    QFETCH(QString, sentence);
    TestApp app;
    QVERIFY(start(app));
    putDocument(app, kind);
    line(1).edtDescripA->setText(QString());
    app.seam().cues.clear();
    newPage(app);

    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, caption);
    QCOMPARE(box.icon, Ui::Icon::Warning);
    QCOMPARE(box.buttons, Ui::Buttons(Ui::Button::Ok));
    QCOMPARE(box.text, sentence + QStringLiteral("\r\n\r\nVeuillez au moins saisir cette ligne."));
    QCOMPARE(app.seam().cues, QStringList());
    QCOMPARE(app.readData(JournalFile), QByteArray());
    QCOMPARE(app.readData(DocumentKinds::of(kind).archiveFile), QByteArray());
    QCOMPARE(counter(app), FirstNumber);
    QVERIFY(!app.document().bRecord);
}

// Yes through the new-page command: the entry, then the record in the archive of that kind alone,
// with the page as it was before the amount in words was emptied.
void TestJournalRecording::archiveRecordFollowsTheEntry()
{
    TestApp app;
    QVERIFY(start(app));
    putDocument(app, Kind::FactureAc);
    app.seam().answers = {Ui::Button::Yes};
    newPage(app);

    QCOMPARE(app.readData(JournalFile), expectedEntry(Kind::FactureAc));
    QCOMPARE(archived(app, Kind::FactureAc), QByteArrayList{heading(Kind::FactureAc)});
    QVERIFY(app.readData(QStringLiteral("FacturesAc.tbq")).contains(cp1252(QStringLiteral("|Réparation du portail| |pièces et main-d'œuvre| |2| "))));
    QCOMPARE(app.readData(QStringLiteral("Factures.tbq")), QByteArray());
    QCOMPARE(app.readData(QStringLiteral("FacturesAv.tbq")), QByteArray());
    QCOMPARE(counter(app), FirstNumber + 1);
    QCOMPARE(app.seam().notices.size(), 1);
    QCOMPARE(app.entry().lblSomme->text(), QString());
}

// An archive that cannot take the document (its own box) stops the recording before anything is
// written: no entry, no record, the page and its deposit kept.
void TestJournalRecording::archiveRefusalStopsEverything_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("missing");  // else read-only
    QTest::newRow("invoice, missing archive") << Kind::Facture << true;
    QTest::newRow("invoice, read-only archive") << Kind::Facture << false;
    QTest::newRow("credit note, missing archive") << Kind::FactureAv << true;
    QTest::newRow("credit note, read-only archive") << Kind::FactureAv << false;
}

void TestJournalRecording::archiveRefusalStopsEverything()
{
    QFETCH(Kind, kind);
    QFETCH(bool, missing);
    TestApp app;
    const QString file = DocumentKinds::of(kind).archiveFile;
    const QByteArray archive = cp1252(QStringLiteral("|3| |%1 du 2 février 2024|\r\n").arg(title(kind, 3)));
    app.writeData(JournalFile, "ancien\r\n");
    app.writeData(file, archive);
    QVERIFY(start(app));
    // Once the program runs, as a file taken away or protected meanwhile.
    if (missing)
        app.removeData(file);
    else
        QVERIFY(QFile::setPermissions(app.dataPath(file), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    putDocument(app, kind);
    app.seam().answers = {Ui::Button::Yes};
    save(app);

    QCOMPARE(app.seam().messages.size(), 2);  // the question, then the archive's box
    const Ui::MessageBox &box = app.seam().messages[1];
    if (missing) {
        QCOMPARE(box.caption, QStringLiteral("Tambourelle - Fichier introuvable"));
        QCOMPARE(box.icon, Ui::Icon::Warning);
        QCOMPARE(box.text, QStringLiteral("Le fichier \"%1\" est absent.\r\n\r\nVeuillez vérifier en :\r\n").arg(file) + app.dataPath(file));
        QVERIFY(!QFile::exists(app.dataPath(file)));
    } else {
        QCOMPARE(box.caption, QStringLiteral("Tambourelle - Fichier protégé"));
        QCOMPARE(box.icon, Ui::Icon::Error);
        QVERIFY(box.text.startsWith(QStringLiteral("Le fichier \"%1\" ne peut pas être modifié.\r\n\r\n").arg(file)));
        QVERIFY(box.text.endsWith(QStringLiteral("\r\n\r\nVeuillez vérifier en :\r\n") + app.dataPath(file)));
        QCOMPARE(app.readData(file), archive);
    }
    QCOMPARE(app.readData(JournalFile), QByteArray("ancien\r\n"));
    QCOMPARE(counter(app), FirstNumber);
    QCOMPARE(app.entry().lblNomDocu->text(), title(kind));
    QVERIFY(app.seam().notices.isEmpty());
    QCOMPARE(line(1).edtDescripA->text(), QStringLiteral("Réparation du portail"));
    QCOMPARE(app.entry().lblSomme->text(), QStringLiteral("Cent soixante-quinze euros"));
    QVERIFY(copyOfOriginButtonShown(app));
    QCOMPARE(app.document().MontantAcompte.value(), Decimal(100));
    QVERIFY(!app.document().bRecord);
}

// A missing journal is reported between the question and the archiving, which still runs; the
// program never creates the journal.
void TestJournalRecording::missingJournal()
{
    TestApp app;
    app.removeData(JournalFile);
    QVERIFY(start(app));
    putDocument(app, Kind::Facture);
    app.seam().answers = {Ui::Button::Yes};
    save(app);

    QCOMPARE(app.seam().messages.size(), 2);
    const Ui::MessageBox &box = app.seam().messages[1];
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Journal introuvable"));
    QCOMPARE(box.icon, Ui::Icon::Warning);
    QCOMPARE(box.buttons, Ui::Buttons(Ui::Button::Ok));
    QCOMPARE(box.text, QStringLiteral("Le journal des écritures est absent !\r\n\r\nVérifiez que le fichier \"Journal.txt\" est bien "
                                      "présent suivant ce chemin :\r\n\r\n")
                           + app.programFolder() + QStringLiteral("/Syst/Data/..."));
    QCOMPARE(archived(app, Kind::Facture), QByteArrayList{heading(Kind::Facture)});
    QCOMPARE(counter(app), FirstNumber + 1);
    QCOMPARE(app.seam().notices.size(), 1);
    QVERIFY(!QFile::exists(app.dataPath(JournalFile)));
}

void TestJournalRecording::refusedPriceStopsEverything_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<int>("line");
    QTest::newRow("empty price on the last line") << QString() << 2;
    QTest::newRow("lone comma") << QStringLiteral(",") << 2;
    QTest::newRow("letters on a line shown as empty") << QStringLiteral("abc") << 1;
}

// A price among lines 1 to N that does not convert stops the whole command: the error box once,
// no entry, no record, the page kept.
void TestJournalRecording::refusedPriceStopsEverything()
{
    QFETCH(QString, price);
    QFETCH(int, line);
    TestApp app;
    app.writeData(JournalFile, "ancien\r\n");
    QVERIFY(start(app));
    putDocument(app, Kind::Facture);
    ::line(line).edtPrixUnit->setText(price);
    if (line == 1)
        ::line(1).edtSomme->setText(QStringLiteral("0,00"));
    app.seam().answers = {Ui::Button::Yes};
    save(app);

    QCOMPARE(app.seam().messages.size(), 2);
    const Ui::MessageBox &box = app.seam().messages[1];
    QCOMPARE(box.caption, QStringLiteral("Tambourelle"));
    QCOMPARE(box.icon, Ui::Icon::Error);
    QCOMPARE(box.text, QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte.").arg(price));
    QCOMPARE(app.readData(JournalFile), QByteArray("ancien\r\n"));
    QCOMPARE(app.readData(QStringLiteral("Factures.tbq")), QByteArray());
    QCOMPARE(counter(app), FirstNumber);
    QVERIFY(app.seam().notices.isEmpty());
    QCOMPARE(::line(1).edtDescripA->text(), QStringLiteral("Réparation du portail"));
    QCOMPARE(app.entry().lblSomme->text(), QStringLiteral("Cent soixante-quinze euros"));
    QVERIFY(!app.document().bRecord);
}

// A read-only journal is refused with the file error, even for a user whom the system lets
// write it, and keeps every byte; nothing is archived.
void TestJournalRecording::readOnlyJournalIsLeftUnchanged()
{
    TestApp app;
    const QByteArray journal = "ancien\nsans fin";
    app.writeData(JournalFile, journal);
    const QString path = app.dataPath(JournalFile);
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(start(app));
    putDocument(app, Kind::Facture);
    app.seam().answers = {Ui::Button::Yes};
    save(app);

    QCOMPARE(app.seam().messages.size(), 2);
    QCOMPARE(app.seam().messages[1].icon, Ui::Icon::Error);
    QCOMPARE(app.seam().messages[1].text,
             QStringLiteral("Impossible de créer le fichier « %1 » : le fichier est en lecture seule.").arg(path));
    QCOMPARE(app.readData(JournalFile), journal);
    QCOMPARE(QFile::permissions(path) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    QCOMPARE(app.readData(QStringLiteral("Factures.tbq")), QByteArray());  // not archived
    QCOMPARE(counter(app), FirstNumber);
    QVERIFY(app.seam().notices.isEmpty());
    QCOMPARE(line(1).edtDescripA->text(), QStringLiteral("Réparation du portail"));
    QVERIFY(!app.document().bRecord);
    QCOMPARE(QDir(app.programFolder() + QStringLiteral("/Syst/Data")).entryList({QStringLiteral("Journal*")}, QDir::Files),
             QStringList{JournalFile});
}

// A description on line 1 and no price anywhere: the question, no entry, the record all the same.
void TestJournalRecording::nothingFilledWritesNothing()
{
    TestApp app;
    QVERIFY(start(app));
    checkOnly(app, Kind::Facture);
    app.entry().lblNomDocu->setText(title(Kind::Facture));
    putClient();
    Events::setText(line(1).edtDescripA, QStringLiteral("Conseil"));
    app.document().bRecord = false;
    app.seam().answers = {Ui::Button::Yes};
    save(app);
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.readData(JournalFile), QByteArray());
    QCOMPARE(archived(app, Kind::Facture), QByteArrayList{heading(Kind::Facture)});
    QCOMPARE(counter(app), FirstNumber + 1);
}

void TestJournalRecording::pageWithNothingUnsavedIsNeitherJournaledNorArchived_data()
{
    QTest::addColumn<SaveCommand>("command");
    QTest::newRow("save") << SaveCommand::Save;
    QTest::newRow("new page") << SaveCommand::NewPage;
}

// A page that holds nothing unsaved while its commands are enabled, as a reloaded invoice leaves
// it: Yes writes no entry, since no record follows it, and the number stays for the next invoice.
void TestJournalRecording::pageWithNothingUnsavedIsNeitherJournaledNorArchived()
{
    QFETCH(SaveCommand, command);
    TestApp app;
    QVERIFY(start(app));
    putDocument(app, Kind::Facture);
    app.document().bRecord = true;
    app.seam().answers = {Ui::Button::Yes};
    command == SaveCommand::NewPage ? newPage(app) : save(app);

    QCOMPARE(app.seam().messages.size(), 1);  // the question
    QCOMPARE(app.readData(JournalFile), QByteArray());
    QCOMPARE(archived(app, Kind::Facture), QByteArrayList());
    QCOMPARE(counter(app), FirstNumber);
    QVERIFY(app.seam().notices.isEmpty());
}

// A title line after the last priced line is the last filled line: its slot is ". . ." after its
// description line; the text of the lines after it never reaches the journal.
void TestJournalRecording::titleLineIsTheLastFilledLine()
{
    TestApp app;
    QVERIFY(app.start());
    putDocument(app, Kind::Facture);
    line(3).edtDescripA->setText(QStringLiteral("$ Fournitures"));
    line(3).edtDescripB->setText(QStringLiteral("à venir"));
    app.form()->journalRecording->WriteJournal(SaveCommand::Reload);
    const QList<QByteArray> lines = app.readData(JournalFile).split('\n');
    QCOMPARE(lines.size(), 61 + 3 + 2 + 1);  // the split leaves an empty last piece
    QCOMPARE(lines[11], cp1252(QStringLiteral("1 × 35,00 € = 35,00 €\r")));
    QCOMPARE(lines[12], cp1252(QStringLiteral("* $ Fournitures\r")));
    QCOMPARE(lines[13], cp1252(QStringLiteral("* à venir\r")));
    QCOMPARE(lines[14], QByteArray(". . .\r"));
    QVERIFY(!app.readData(JournalFile).contains("jamais lue"));
    QCOMPARE(app.seam().messages.size(), 0);  // no question on this road
}

void TestJournalRecording::reloadJournalsTheUnsavedInvoiceAsTheSaveDoes_data()
{
    QTest::addColumn<Kind>("kind");
    for (const Kind kind : {Kind::Facture, Kind::FactureAc, Kind::FactureAv})
        QTest::newRow(qPrintable(DocumentKinds::of(kind).code)) << kind;
}

// An unsaved invoice on the page and a click in an archive list, answered Yes: the entry written
// before the load is the one the save command writes, its NET that of the page's deposit.
void TestJournalRecording::reloadJournalsTheUnsavedInvoiceAsTheSaveDoes()
{
    QFETCH(Kind, kind);
    TestApp app;
    app.writeData(QStringLiteral("Devis.tbq"), archivedRecord(Kind::Devis));
    QVERIFY(start(app));
    putDocument(app, kind);
    app.form()->showPage(Page::Devis);
    app.seam().answers = {Ui::Button::Yes};
    TListBox *list = app.archive(Kind::Devis).listVisible;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());

    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - DOCUMENT EN COURS"});
    QCOMPARE(app.readData(JournalFile), expectedEntry(kind));
    QCOMPARE(archived(app, kind), QByteArrayList{heading(kind)});
}

QTEST_MAIN(TestJournalRecording)
#include "tst_journal_recording.moc"
