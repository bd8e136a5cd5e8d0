// The client book on the Clients page: its lists, adding, choosing, deleting and searching
// clients, the offer that typing brings up, and the page's controls.

#include "testkit/test_app.h"

#include "archive/clients_page.h"
#include "controls/cues.h"
#include "controls/led.h"
#include "controls/list_box.h"
#include "core/text/cp1252.h"
#include "entry/entry_page.h"
#include "file_size_limit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QStringList ClientEdits = {"edtAdresseClient1", "edtAdresseClient2", "edtAdresseClient3", "edtAdresseClient4",
                                 "edtAdresseClient5", "edtAdresseClient6", "edtSup1",           "edtSup2",
                                 "edtSup3",           "edtSup4",           "edtSup5"};

// The list's tool tip in selection mode, compared exactly, with its leading and trailing spaces
// and the CR LF in the middle.
const QString SelectionHint = QStringLiteral(" Clic sur la ligne de votre choix afin de \r\n l'UTILISER dans le document en cours ");
// The list's tool tip once the delete radio is on and the mouse has moved over a row;
// hintFollowsTheMode shows that switching alone does not change it.
const QString DeletionHint = QStringLiteral(" DOUBLE-clic sur la ligne de votre choix \r\n afin de la SUPPRIMER entièrement ");
const QString NoBreakSeparator = QStringLiteral("\u00A0\u00A0-\u00A0\u00A0");

// The book's lines in Windows-1252, each ended by CR LF.
QByteArray book(const QStringList &lines)
{
    QByteArray bytes;
    // Every line gets CR LF, the last one included, so an empty list gives an empty array. Tests
    // that need a final line without its end take this output and chop its last two bytes.
    for (const QString &line : lines)
        bytes += cp1252(line) + "\r\n";
    return bytes;
}

// Three clients, in the order they were added (not sorted).
const QStringList ThreeClients = {
    QStringLiteral("|Bernard| |2 rue Basse| |69000 Lyon| || || || |04 00 00 00 02| || |bernard@exemple.fr| || ||"),
    QStringLiteral("|alain| |1 rue Haute| |21000 Dijon| |Bâtiment A| || || || |06 00 00 00 01| || || |client fidèle|"),
    QStringLiteral("|Chevalier| |3 quai Vert| |44000 Nantes| || || || || || || |www.chevalier.fr| ||"),
};

// The list the user sees and clicks; checkListsHold shows that its rows are the record lines with
// every bar removed.
TListBox *visibleList(TestApp &app)
{
    return app.control<TListBox>("ListBoxVisibleClients");
}

// The hidden twin of the visible list, holding the raw record lines in the same order, so a row
// index means the same client in both.
TListBox *hiddenList(TestApp &app)
{
    return app.control<TListBox>("ListBoxHiddenClients");
}

// Row centres are in viewport coordinates, which is what the mouse helpers below send their events
// to.
QPoint rowCentre(TListBox *list, int row)
{
    return list->visualRect(list->model()->index(row, 0)).center();
}

// A single click on the viewport. In selection mode this brings up the choose-client question, so
// callers set the seam's answers before clicking.
void clickRow(TListBox *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
}

// Press and release, then the second press that makes the double click, and its release.
void doubleClickAt(TListBox *list, QPoint point)
{
    // Together with the next two calls this gives the full press, release, press, double-click and
    // release sequence, so the list's click handler runs before its double-click handler, as
    // doubleClickDeletesInSelectionModeToo relies on.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, point);
}

void doubleClickRow(TListBox *list, int row)
{
    doubleClickAt(list, rowCentre(list, row));
}

// Turns a Cue into the path string the seam records, so expected cue lists can be compared as
// QStringList.
QString cue(Cue c)
{
    return cuePath(c);
}

// The Clients page in front, its recordings emptied.
void showClientsPage(TestApp &app)
{
    app.form()->showPage(Page::Clients);
    // Clearing after showPage drops whatever showing the page recorded, so every check of messages
    // and cues counts from this point only.
    app.seam().messages.clear();
    app.seam().cues.clear();
}

// Both lists hold the file's lines in the record order, the visible one without bars.
void checkListsHold(TestApp &app, const QStringList &rawInOrder)
{
    // The hidden list keeps the bars, so it must equal the expected raw lines exactly, in the same
    // order.
    QCOMPARE(hiddenList(app)->items(), rawInOrder);
    QStringList shown;
    // The loop variable is a copy, so remove does not touch rawInOrder. "|Bernard| |2 rue Basse|"
    // becomes "Bernard 2 rue Basse", and a bar doubled inside a field disappears as well.
    for (QString line : rawInOrder)
        shown << line.remove(u'|');
    QCOMPARE(visibleList(app)->items(), shown);
}

void typeInto(QLineEdit *edit, const QString &text)
{
    // Key events go to the edit directly, but focus is set first because some handlers on the page
    // react to where the focus is.
    edit->setFocus();
    // One key click per character, with the character as the event text, so the edit's per-key
    // filters (length limit, Windows-1252 check) see each character as if typed, unlike setText.
    // An empty text sends nothing and leaves the edit untouched.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QStringList editTexts(TestApp &app)
{
    // The eleven texts in ClientEdits order; tests compare them with QStringList(11), eleven empty
    // strings, when no edit should have changed.
    QStringList texts;
    for (const QString &name : ClientEdits)
        texts << app.control<QLineEdit>(name)->text();
    return texts;
}

// Where the focus goes while the client page keeps it in the main window.
enum class Elsewhere { MissingFieldBox, OtherWindow, OtherApplication };

// The offer is the new-client button. Its two lights must be shown and blinking exactly when the
// button is shown; any mismatch aborts the whole run with qFatal rather than failing a single
// case. The button's state is returned.
bool offerShown(TestApp &app)
{
    const bool button = !app.control<QPushButton>("btnNewClient")->isHidden();
    for (const char *name : {"led1", "led2"}) {
        auto *led = app.control<TLed>(name);
        // The first test catches a light hidden while the button is shown, or shown while the
        // button is hidden; the second catches a light whose blinking does not match.
        if (led->isHidden() == button || led->isBlinking() != button)
            qFatal("the lights do not follow the new-client button");
    }
    return button;
}

} // namespace

// QTest runs each private slot as a test, feeding a slot from its _data twin one row at a time.
// Every test slot builds its own TestApp, so no application state carries from one slot to the
// next; the environment member lives as long as the test object, across all slots.
class TestClientBook : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void clientEdits_data();
    void clientEdits();
    void pageControls();
    void typedTextIsLimitedButTheProgramsTextIsNot();
    void startLoadsBothListsSorted_data();
    void startLoadsBothListsSorted();
    void typingOffersToAddTheClient_data();
    void typingOffersToAddTheClient();
    void deleteOverASelectionWarns_data();
    void deleteOverASelectionWarns();
    void addingAppendsTheRecord_data();
    void addingAppendsTheRecord();
    void addedClientStartsALineOfItsOwn_data();
    void addedClientStartsALineOfItsOwn();
    void addingDeclinedKeepsTheBook();
    void addingNeedsTheFirstThreeLines_data();
    void addingNeedsTheFirstThreeLines();
    void offerStaysWhileAnotherWindowHasTheFocus_data();
    void offerStaysWhileAnotherWindowHasTheFocus();
    void failedAppendIsReportedWithoutSuccess();
    void choosingPutsTheClientOnThePage();
    void choosingDeclinedChangesNoEdit();
    void choosingInDeleteModeAsksNothing();
    void choosingInCopyOfOriginModeIsRefused();
    void choosingAShortRecordStopsAtTheMissingField();
    void choosingAnEmptyLineCopiesNothing();
    void deletingRewritesTheBookSorted_data();
    void deletingRewritesTheBookSorted();
    void doubleClickDeletesInSelectionModeToo();
    void deletingDeclinedKeepsTheBook();
    void failedRewriteLeavesTheBookWhole();
    void doubleClickWithoutSelectionOnlyPlaysTheCue();
    void searchSelectsTheFirstRowBeginningWithTheText_data();
    void searchSelectsTheFirstRowBeginningWithTheText();
    void searchScrollsTheRowIntoView();
    void rowsWiderThanTheListScrollNoSideways();
    void rowsCutAtTheListsEdgeEndInAnEllipsis_data();
    void rowsCutAtTheListsEdgeEndInAnEllipsis();
    void modeRadiosReloadAndRecolourTheList();
    void hintFollowsTheMode();
};

void TestClientBook::clientEdits_data()
{
    // One row per client edit: its tool tip, its base colour, and how many characters typing may
    // put in it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("limit");
    const QColor light(236, 236, 255), deeper(217, 217, 255), yellow(255, 255, 206);
    QTest::newRow("1") << "edtAdresseClient1" << " Nom / Raison Sociale (Champ Requis)  " << light << 38;
    QTest::newRow("2") << "edtAdresseClient2" << " Adressage 2 (Champ requis) " << light << 38;
    QTest::newRow("3") << "edtAdresseClient3" << " Adressage 3 (Champ requis) " << light << 38;
    QTest::newRow("4") << "edtAdresseClient4" << " Adressage 4 " << deeper << 38;
    QTest::newRow("5") << "edtAdresseClient5" << " Adressage 5 " << deeper << 38;
    QTest::newRow("6") << "edtAdresseClient6" << " Adressage 6 " << deeper << 38;
    QTest::newRow("landline") << "edtSup1" << " Téléphone fixe " << yellow << 38;
    QTest::newRow("mobile") << "edtSup2" << " Téléphone portable " << yellow << 38;
    QTest::newRow("e-mail") << "edtSup3" << " E-mail " << yellow << 38;
    QTest::newRow("site") << "edtSup4" << " Site " << yellow << 38;
    // The memo is the only edit allowed 200 typed characters; all the others stop at 38.
    QTest::newRow("memo") << "edtSup5" << " Pour mémoire... " << yellow << 200;
}

void TestClientBook::clientEdits()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QFETCH(QColor, background);
    QFETCH(int, limit);
    TestApp app;
    QVERIFY(app.start());
    showClientsPage(app);
    auto *edit = app.control<QLineEdit>(name);
    QCOMPARE(edit->toolTip(), hint);
    QCOMPARE(edit->palette().color(QPalette::Base), background);
    // Every edit uses the same monospaced family at 15 pixels.
    QCOMPARE(edit->font().family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(edit->font().pixelSize(), 15);
    // Typed beyond the limit: the characters past it never reach the edit.
    typeInto(edit, QString(limit + 3, u'x'));
    // With a limit of 38, 41 characters are typed and exactly 38 remain.
    QCOMPARE(edit->text(), QString(limit, u'x'));
    // A character that Windows-1252 cannot hold is refused.
    edit->clear();
    // The arrow has no Windows-1252 byte, so only a and b arrive.
    typeInto(edit, QStringLiteral("a→b"));
    QCOMPARE(edit->text(), QStringLiteral("ab"));
}

void TestClientBook::pageControls()
{
    TestApp app;
    QVERIFY(app.start());
    showClientsPage(app);
    TListBox *list = visibleList(app);
    QCOMPARE(list->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(list->font().pixelSize(), 15);
    // The book is written after start, so the lists are reloaded by hand before row geometry is
    // measured.
    app.writeData(QStringLiteral("Clients.tbq"), book(ThreeClients));
    app.clients().LoadDelClientsSeparators();
    // Row 1 starting at y 20 with height 20 means rows are 20 pixels tall from the top, with row 0
    // at 0 to 19.
    QCOMPARE(list->visualRect(list->model()->index(1, 0)).height(), 20);
    QCOMPARE(list->visualRect(list->model()->index(1, 0)).top(), 20);

    QCOMPARE(app.control<QRadioButton>("rbClientsLister")->text(), QStringLiteral("Selectionner"));
    QCOMPARE(app.control<QRadioButton>("rbClientsSuppr")->text(), QStringLiteral("Supprimer"));
    // A shared parent puts the two radios in the same exclusive group, so checking one unchecks
    // the other.
    QCOMPARE(app.control<QRadioButton>("rbClientsLister")->parentWidget(), app.control<QRadioButton>("rbClientsSuppr")->parentWidget());
    QCOMPARE(app.control<QLabel>("lblRechercheClients")->text(), QStringLiteral("Recherche sur les noms"));
    QCOMPARE(app.control<QPushButton>("btnNewClient")->text(), QStringLiteral("Création nouveau client"));
    for (const char *name : {"led1", "led2"}) {
        auto *led = app.control<TLed>(name);
        QCOMPARE(led->size(), QSize(16, 22));
        QCOMPARE(led->blinkInterval(), 200);
    }
    // The raw views are hidden, silver and take no input.
    auto *record = app.control<QLineEdit>("edtMemClients");
    QVERIFY(record->isHidden());
    QVERIFY(record->isReadOnly());
    QCOMPARE(record->palette().color(QPalette::Base), QColor(192, 192, 192));
    TListBox *hidden = hiddenList(app);
    QVERIFY(hidden->isHidden());
    QCOMPARE(hidden->palette().color(QPalette::Base), QColor(192, 192, 192));
    QCOMPARE(hidden->font().pixelSize(), 13);
    QCOMPARE(hidden->selectionMode(), QAbstractItemView::NoSelection);
    // Everything fits on the page.
    auto *panel = app.control<QWidget>("pnlClients");
    // The panel must lie inside the page, and each direct child inside the panel; QVERIFY2 names
    // the child that overflows.
    QVERIFY(app.clients().rect().contains(panel->geometry()));
    for (QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(panel->rect().contains(child->geometry()), qPrintable(child->objectName()));
}

void TestClientBook::typedTextIsLimitedButTheProgramsTextIsNot()
{
    TestApp app;
    // Both texts are longer than what typing allows: 45 against 38, and 230 against 200.
    const QString longName = QString(45, u'N');
    const QString longMemo = QString(230, u'm');
    // Written before start, so the start-up load reads this one-client book.
    app.writeData(QStringLiteral("Clients.tbq"),
                  book({QStringLiteral("|%1| |rue| |ville| || || || || || || || |%2|").arg(longName, longMemo)}));
    QVERIFY(app.start());
    showClientsPage(app);
    // Yes answers the choose-client question that the click on row 0 brings up.
    app.seam().answers = {Ui::Button::Yes};
    clickRow(visibleList(app), 0);
    // Choosing switches to the entry page, so the Clients page is shown again, which also clears
    // the recordings.
    showClientsPage(app);
    auto *name = app.control<QLineEdit>("edtAdresseClient1");
    QCOMPARE(name->text(), longName);
    QCOMPARE(app.control<QLineEdit>("edtSup5")->text(), longMemo);
    // The user can shorten such a text, never lengthen it.
    name->setFocus();
    // end(false) moves the cursor to the end without selecting anything.
    name->end(false);
    // Backspace removes one character, 45 down to 44, even though 44 is still beyond the typing
    // limit.
    QTest::keyClick(name, Qt::Key_Backspace);
    QCOMPARE(name->text(), QString(44, u'N'));
    // Still above the 38 limit, so neither character is taken.
    typeInto(name, QStringLiteral("xy"));
    QCOMPARE(name->text(), QString(44, u'N'));
}

void TestClientBook::startLoadsBothListsSorted_data()
{
    // Each row gives the book's lines as written, the order both lists must show after start, and
    // the count label's text.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("sorted");
    QTest::addColumn<QString>("count");
    // The lines compare from their second character, since all begin with a bar. A case-sensitive
    // order would put "Bernard" (B) before "alain" (a); alain coming first shows that case is
    // ignored.
    QTest::newRow("three clients") << ThreeClients << QStringList{ThreeClients[1], ThreeClients[0], ThreeClients[2]}
                                   << "3 clients mémorisés";
    QTest::newRow("case does not count") << QStringList{"|b| |x|", "|A| |y|", "|c| |z|"} << QStringList{"|A| |y|", "|b| |x|", "|c| |z|"}
                                         << "3 clients mémorisés";
    // The count label has three wordings: none, one, and more than one.
    QTest::newRow("one client") << QStringList{ThreeClients[2]} << QStringList{ThreeClients[2]} << "Un seul client mémorisé";
    // The empty line sorts before any line that begins with a bar, and still counts as a client:
    // three lines, three clients.
    QTest::newRow("an empty line shows first") << QStringList{"|b|", "", "|a|"} << QStringList{"", "|a|", "|b|"}
                                               << "3 clients mémorisés";
    QTest::newRow("empty book") << QStringList{} << QStringList{} << "Aucun client n'est mémorisé";
}

void TestClientBook::startLoadsBothListsSorted()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, sorted);
    QFETCH(QString, count);
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(lines));
    QVERIFY(app.start());
    checkListsHold(app, sorted);
    QCOMPARE(app.control<QLabel>("lblNbrClients")->text(), count);
    // The count label is shown as plain text, never as rich text.
    QCOMPARE(app.control<QLabel>("lblNbrClients")->textFormat(), Qt::PlainText);
    // Start leaves the list in selection mode.
    QVERIFY(app.control<QRadioButton>("rbClientsLister")->isChecked());
}

void TestClientBook::typingOffersToAddTheClient_data()
{
    QTest::addColumn<QString>("edit");
    // A required line, the last address line and the memo: typing in any one of them brings up the
    // offer.
    for (const char *name : {"edtAdresseClient1", "edtAdresseClient6", "edtSup5"})
        QTest::newRow(name) << name;
}

void TestClientBook::typingOffersToAddTheClient()
{
    QFETCH(QString, edit);
    TestApp app;
    QVERIFY(app.start());
    showClientsPage(app);
    QVERIFY(!offerShown(app));
    // One accented character, which Windows-1252 holds, so it is accepted.
    typeInto(app.control<QLineEdit>(edit), QStringLiteral("é"));
    // The typed character and the change it makes each play the cue.
    QCOMPARE(app.seam().cues, QStringList({cue(Cue::Son009), cue(Cue::Son009)}));
    QVERIFY(offerShown(app));
    // The two lights blink in opposition.
    auto *led1 = app.control<TLed>("led1");
    auto *led2 = app.control<TLed>("led2");
    // The two lights start in opposite colours.
    QCOMPARE(led1->colour(), QColor(255, 0, 255));
    QCOMPARE(led2->colour(), QColor(255, 255, 0));
    // QTRY_COMPARE waits until led1 has swapped; led2 is checked at that same moment and must have
    // swapped too.
    QTRY_COMPARE(led1->colour(), QColor(255, 255, 0));
    QCOMPARE(led2->colour(), QColor(255, 0, 255));
    // The offer marks nothing as unsaved.
    QVERIFY(app.document().bRecord);
}

void TestClientBook::deleteOverASelectionWarns_data()
{
    // Columns: the edit, whether its first three characters are selected before Delete, whether
    // the warning box comes, and the text left afterwards.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("left");
    // "Dup" selected in the name: the warning comes, then the key removes the selection, leaving
    // "ont".
    QTest::newRow("name, selection") << "edtAdresseClient1" << true << true << "ont";
    QTest::newRow("line 3, selection") << "edtAdresseClient3" << true << true << "ont";
    QTest::newRow("line 4, selection") << "edtAdresseClient4" << true << false << "ont";
    // With no selection the cursor sits at the start; Delete removes only the D and no warning
    // comes.
    QTest::newRow("name, no selection") << "edtAdresseClient1" << false << false << "upont";
}

void TestClientBook::deleteOverASelectionWarns()
{
    QFETCH(QString, edit);
    QFETCH(bool, selected);
    QFETCH(bool, warned);
    QFETCH(QString, left);
    TestApp app;
    QVERIFY(app.start());
    showClientsPage(app);
    auto *field = app.control<QLineEdit>(edit);
    typeInto(field, QStringLiteral("Dupont"));
    // Typing may already have recorded boxes, so clearing here leaves only what Delete brings.
    app.seam().messages.clear();
    if (selected)
        field->setSelection(0, 3);
    else
        field->home(false);
    QTest::keyClick(field, Qt::Key_Delete);
    if (warned) {
        QCOMPARE(app.seam().messages.size(), 1);
        const Ui::MessageBox &box = app.seam().messages[0];
        QCOMPARE(box.caption, QStringLiteral("Tambourelle - Champ vide"));
        QCOMPARE(box.text, QStringLiteral("Veillez à ne pas surtout pas laisser ce champ d'adresse vide !"));
        QCOMPARE(box.icon, Ui::Icon::Information);
        QCOMPARE(box.buttons, Ui::Buttons(Ui::Button::Ok));
    } else {
        // No box at all, not merely no warning.
        QCOMPARE(app.seam().captions(), QStringList());
    }
    // Then the key acts as usual.
    QCOMPARE(field->text(), left);
}

void TestClientBook::addingAppendsTheRecord_data()
{
    QTest::addColumn<QStringList>("before");
    // Eleven texts, one per edit in ClientEdits order; empty ones are typed as nothing.
    QTest::addColumn<QStringList>("typed");  // the eleven edits
    QTest::addColumn<QByteArray>("appended");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("listed");  // the lines of both lists afterwards, in their order
    // The three required lines filled and the other eight edits left empty.
    const QStringList dupont = {"Dupont", "1 rue Haute", "21000 Dijon", "", "", "", "", "", "", "", ""};
    // Each field is wrapped in bars and fields are separated by one space, so an empty field is
    // written "||" and eleven fields give eleven bar pairs.
    const QString dupontLine = QStringLiteral("|Dupont| |1 rue Haute| |21000 Dijon| || || || || || || || ||");
    QTest::newRow("eight empty fields") << QStringList{} << dupont << (cp1252(dupontLine) + "\r\n")
                                        << "Un seul client mémorisé" << QStringList{dupontLine};
    // A name already in the book is appended again, not merged, so both lists then show two equal
    // lines.
    QTest::newRow("a name already in the book") << QStringList{dupontLine} << dupont << (cp1252(dupontLine) + "\r\n")
                                                << "2 clients mémorisés" << QStringList{dupontLine, dupontLine};
    // A bar inside a field is doubled: "Café|Bar" gives "|Café||Bar|", "|quai" gives "|||quai|"
    // and "Nîmes|" gives "|Nîmes|||".
    const QString cafe = QStringLiteral("|Café||Bar| |||quai| |Nîmes||| || || || |04 66| || |a@b.fr| || |remise 5 €|");
    QTest::newRow("bars doubled, accents and euro in Windows-1252")
        << ThreeClients
        << QStringList{"Café|Bar", "|quai", "Nîmes|", "", "", "", "04 66", "", "a@b.fr", "", "remise 5 €"}
        << QByteArray("|Caf\xE9||Bar| |||quai| |N\xEEmes||| || || || |04 66| || |a@b.fr| || |remise 5 \x80|\r\n")
        << "4 clients mémorisés" << QStringList{ThreeClients[1], ThreeClients[0], cafe, ThreeClients[2]};
}

void TestClientBook::addingAppendsTheRecord()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, typed);
    QFETCH(QByteArray, appended);
    QFETCH(QString, count);
    QFETCH(QStringList, listed);
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(before));
    QVERIFY(app.start());
    showClientsPage(app);
    // Fields are typed in ClientEdits order; an empty string sends no key, so that edit stays
    // empty.
    for (int i = 0; i < ClientEdits.size(); ++i)
        typeInto(app.control<QLineEdit>(ClientEdits[i]), typed[i]);
    QVERIFY(offerShown(app));
    // Cleared so that only the cues of the adding itself are compared.
    app.seam().cues.clear();
    // Hidden here so the check further on can see that a successful add shows it again.
    app.control<QLabel>("lblNomDocu")->hide();

    app.seam().answers = {Ui::Button::Yes};
    QTest::mouseClick(app.control<QPushButton>("btnNewClient"), Qt::LeftButton);

    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages[0];
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Ajout adresse client"));
    // The question quotes the name field exactly as typed.
    QCOMPARE(box.text, QStringLiteral("Souhaitez-vous ajouter (ou modifier) \"%1\" à votre carnet d'adresses clients ?").arg(typed[0]));
    QCOMPARE(box.icon, Ui::Icon::Question);
    QCOMPARE(box.buttons, Ui::Button::Yes | Ui::Button::No);
    // Son001 is recorded whether the answer is Yes or No (see addingDeclinedKeepsTheBook); Son011
    // comes only after a successful append (see failedAppendIsReportedWithoutSuccess).
    QCOMPARE(app.seam().cues, QStringList({cue(Cue::Son001), cue(Cue::Son011)}));

    // The old bytes stay as they were and the record is added at the end; the book is not
    // rewritten or sorted on disk.
    QCOMPARE(app.readData(QStringLiteral("Clients.tbq")), book(before) + appended);
    // chopped(2) drops the CR LF; decoding the rest from Windows-1252 gives the raw record the
    // hidden edit should hold.
    const QString record = Cp1252::decode(appended.chopped(2));
    QCOMPARE(app.control<QLineEdit>("edtMemClients")->text(), record);
    QCOMPARE(app.control<QLabel>("lblNbrClients")->text(), count);
    checkListsHold(app, listed);
    QVERIFY(!offerShown(app));
    QVERIFY(!app.control<QLabel>("lblNomDocu")->isHidden());
    // The client caption waits for the client to be chosen; the edits keep their texts.
    QVERIFY(app.control<QLabel>("lblRefClient")->isHidden());
    QCOMPARE(editTexts(app), typed);
}

void TestClientBook::addedClientStartsALineOfItsOwn_data()
{
    QTest::addColumn<QByteArray>("lastEnd");  // the end of the book's last line, edited by hand
    QTest::addColumn<QByteArray>("added");    // what the book gets before the new record
    // No line end on the last line: a full CR LF goes in before the new record.
    QTest::newRow("no line end") << QByteArray() << QByteArray("\r\n");
    // A lone CR is completed by LF alone.
    QTest::newRow("a lone CR") << QByteArray("\r") << QByteArray("\n");
    // A lone LF already ends the line, so nothing is inserted and the book keeps that LF next to
    // the new CR LF.
    QTest::newRow("a lone LF") << QByteArray("\n") << QByteArray();
}

// A book whose last line lost its CR LF (edited by hand) keeps that client: the new one is a line
// of its own, and both lists show four clients.
void TestClientBook::addedClientStartsALineOfItsOwn()
{
    QFETCH(QByteArray, lastEnd);
    QFETCH(QByteArray, added);
    // chopped(2) removes the last client's CR LF, then the row's own ending is put in its place.
    const QByteArray before = book(ThreeClients).chopped(2) + lastEnd;
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), before);
    QVERIFY(app.start());
    showClientsPage(app);
    // The same word in each required line gives the record "|Dupont| |Dupont| |Dupont|" followed
    // by eight empty fields.
    for (const char *name : {"edtAdresseClient1", "edtAdresseClient2", "edtAdresseClient3"})
        typeInto(app.control<QLineEdit>(name), QStringLiteral("Dupont"));
    app.seam().answers = {Ui::Button::Yes};
    QTest::mouseClick(app.control<QPushButton>("btnNewClient"), Qt::LeftButton);

    const QString dupont = QStringLiteral("|Dupont| |Dupont| |Dupont| || || || || || || || ||");
    QCOMPARE(app.readData(QStringLiteral("Clients.tbq")), before + added + cp1252(dupont) + "\r\n");
    QCOMPARE(app.control<QLabel>("lblNbrClients")->text(), QStringLiteral("4 clients mémorisés"));
    // Dupont sorts after Chevalier, so it comes last in both lists.
    checkListsHold(app, {ThreeClients[1], ThreeClients[0], ThreeClients[2], dupont});
}

void TestClientBook::addingDeclinedKeepsTheBook()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(ThreeClients));
    QVERIFY(app.start());
    showClientsPage(app);
    const QStringList typed = {"Dupont", "1 rue Haute", "21000 Dijon"};
    for (int i = 0; i < 3; ++i)
        typeInto(app.control<QLineEdit>(ClientEdits[i]), typed[i]);
    // Cleared after typing, so only the cues of the declined question remain.
    app.seam().cues.clear();
    app.seam().answers = {Ui::Button::No};
    QTest::mouseClick(app.control<QPushButton>("btnNewClient"), Qt::LeftButton);
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - Ajout adresse client"});
    // A declined add plays only the question's cue.
    QCOMPARE(app.seam().cues, QStringList{cue(Cue::Son001)});
    QCOMPARE(app.readData(QStringLiteral("Clients.tbq")), book(ThreeClients));
    QVERIFY(!offerShown(app));
    // The three typed texts stay in their edits even though the offer is gone.
    QCOMPARE(editTexts(app).mid(0, 3), typed);
    QCOMPARE(hiddenList(app)->count(), 3);
}

void TestClientBook::addingNeedsTheFirstThreeLines_data()
{
    // The index in ClientEdits of the required line left empty.
    QTest::addColumn<int>("empty");
    QTest::newRow("name") << 0;
    QTest::newRow("line 2") << 1;
    QTest::newRow("line 3") << 2;
}

void TestClientBook::addingNeedsTheFirstThreeLines()
{
    QFETCH(int, empty);
    TestApp app;
    QVERIFY(app.start());
    showClientsPage(app);
    // Every one of the six address lines except the chosen one gets a single space, so exactly one
    // required line is empty.
    for (int i = 0; i < 6; ++i)
        if (i != empty)
            typeInto(app.control<QLineEdit>(ClientEdits[i]), QStringLiteral(" "));
    app.seam().cues.clear();
    QTest::mouseClick(app.control<QPushButton>("btnNewClient"), Qt::LeftButton);
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages[0];
    QCOMPARE(box.caption, QStringLiteral("Tambourelle"));
    QCOMPARE(box.text, QStringLiteral("Il faut au moins renseigner les trois premiers champs"));
    QCOMPARE(box.icon, Ui::Icon::None);
    QCOMPARE(box.buttons, Ui::Buttons(Ui::Button::Ok));
    // No cue with this box, unlike the add question.
    QCOMPARE(app.seam().cues, QStringList());
    // No book was written before start and none is written now.
    QCOMPARE(app.readData(QStringLiteral("Clients.tbq")), QByteArray());
    // The offer stays up after the refusal.
    QVERIFY(offerShown(app));
}

void TestClientBook::offerStaysWhileAnotherWindowHasTheFocus_data()
{
    // Carried as int, since the data column needs a type QTest can store; the test casts it back
    // to Elsewhere.
    QTest::addColumn<int>("elsewhere");
    QTest::newRow("the box of the missing required fields") << int(Elsewhere::MissingFieldBox);
    QTest::newRow("another window of the program") << int(Elsewhere::OtherWindow);
    QTest::newRow("another application") << int(Elsewhere::OtherApplication);
}

void TestClientBook::offerStaysWhileAnotherWindowHasTheFocus()
{
    QFETCH(int, elsewhere);
    TestApp app;
    QVERIFY(app.start());
    showClientsPage(app);
    // The main window must really be active for the focus to leave it and come back in a way the
    // page can see.
    app.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.form()));
    auto *edit = app.control<QLineEdit>("edtAdresseClient4");
    typeInto(edit, QStringLiteral("Bâtiment B"));  // the three required lines stay empty
    QVERIFY(offerShown(app));
    // The focus must be in the edit before it is taken away.
    QCOMPARE(QApplication::focusWidget(), edit);

    switch (Elsewhere(elsewhere)) {
    case Elsewhere::MissingFieldBox:
        app.seam().showBoxes = true;
        QTest::mouseClick(app.control<QPushButton>("btnNewClient"), Qt::LeftButton);
        QCOMPARE(app.seam().messages.size(), 1);
        QCOMPARE(app.seam().messages[0].text, QStringLiteral("Il faut au moins renseigner les trois premiers champs"));
        break;
    // A separate top-level window that takes both activation and focus; it is destroyed at the end
    // of this block.
    case Elsewhere::OtherWindow: {
        QLineEdit other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.setFocus();
        QCOMPARE(QApplication::focusWidget(), &other);
        break;
    }
    case Elsewhere::OtherApplication:
        // With no active window the application has no focus widget, as when another application
        // is in front; then the main window is made active again.
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!QApplication::focusWidget());
        QApplication::setActiveWindow(app.form());
        break;
    }
    // In all three cases the offer must still be there once the main window is active again.
    app.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.form()));
    QVERIFY(offerShown(app));

    // The focus on another control of the window, outside the page, takes the offer away.
    app.form()->ToolButtonSaveData->setFocus();
    QCOMPARE(QApplication::focusWidget(), app.form()->ToolButtonSaveData);
    QVERIFY(!offerShown(app));
}

void TestClientBook::failedAppendIsReportedWithoutSuccess()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(ThreeClients));
    QVERIFY(app.start());
    showClientsPage(app);
    for (int i = 0; i < 3; ++i)
        typeInto(app.control<QLineEdit>(ClientEdits[i]), QStringLiteral("Dupont"));
    app.seam().cues.clear();
    app.seam().answers = {Ui::Button::Yes};
    {
        // The limit is held only inside the braces, so it covers the click and ends before the
        // book is read back.
        const FileSizeLimit full(book(ThreeClients).size());
        // The limit must really be in force, otherwise the click would append normally and the
        // checks below would fail.
        QVERIFY(full.isActive());
        QTest::mouseClick(app.control<QPushButton>("btnNewClient"), Qt::LeftButton);
    }
    // The add question first, then the error box.
    QCOMPARE(app.seam().messages.size(), 2);
    const Ui::MessageBox &box = app.seam().messages[1];
    QCOMPARE(box.caption, QStringLiteral("Tambourelle"));
    QCOMPARE(box.icon, Ui::Icon::Error);
    // Only the start and the closing period of the error text are fixed; what lies between is not
    // checked.
    QVERIFY2(box.text.startsWith(QStringLiteral("Impossible d'écrire dans le fichier « %1 »").arg(app.dataPath("Clients.tbq"))),
             qPrintable(box.text));
    QVERIFY(box.text.endsWith(u'.'));
    // No success: no cue, the offer stays, the book and its lists are as they were.
    QCOMPARE(app.seam().cues, QStringList{cue(Cue::Son001)});
    QVERIFY(offerShown(app));
    QCOMPARE(app.readData(QStringLiteral("Clients.tbq")), book(ThreeClients));
    QCOMPARE(app.control<QLabel>("lblNbrClients")->text(), QStringLiteral("3 clients mémorisés"));
}

void TestClientBook::choosingPutsTheClientOnThePage()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(ThreeClients));
    QVERIFY(app.start());
    showClientsPage(app);
    // Shown first, so the check further on can see that choosing hides it.
    app.control<QWidget>("btnImprimer")->show();
    app.seam().answers = {Ui::Button::Yes};
    // Row 1 is Bernard: alain sorts first.
    clickRow(visibleList(app), 1);

    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages[0];
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Choisir un client"));
    QCOMPARE(box.text, QStringLiteral("Souhaitez-vous utiliser le client choisi en liste afin de l'utiliser sur le document en cours ?\r\n\r\n")
                           + QString(ThreeClients[0]).remove(u'|'));
    QCOMPARE(box.icon, Ui::Icon::Question);
    QCOMPARE(box.buttons, Ui::Button::Yes | Ui::Button::No);

    // The hidden edit holds the raw record of the chosen client.
    QCOMPARE(app.control<QLineEdit>("edtMemClients")->text(), ThreeClients[0]);
    QCOMPARE(editTexts(app), QStringList({"Bernard", "2 rue Basse", "69000 Lyon", "", "", "", "04 00 00 00 02", "",
                                          "bernard@exemple.fr", "", ""}));
    auto *caption = app.control<QLabel>("lblRefClient");
    QVERIFY(!caption->isHidden());
    // The caption joins the first three fields with two no-break spaces, a hyphen and two no-break
    // spaces, compared as Windows-1252 bytes where the no-break space is A0.
    QCOMPARE(cp1252(caption->text()), QByteArray("Bernard\xA0\xA0-\xA0\xA0" "2 rue Basse\xA0\xA0-\xA0\xA0" "69000 Lyon"));
    QCOMPARE(caption->font().pointSize(), 12);
    // Each edit that changed ran its change handler, then the offer was taken back; the entry
    // page, shown last, validates the document.
    QCOMPARE(app.seam().cues, QStringList({cue(Cue::Son001), cue(Cue::Son009), cue(Cue::Son009), cue(Cue::Son009),
                                           cue(Cue::Son009), cue(Cue::Son009), cue(Cue::Son011), cue(Cue::Son006)}));
    QVERIFY(!offerShown(app));
    // Choosing ends on the entry page.
    QCOMPARE(app.currentPage(), Page::Saisie);
    QVERIFY(app.control<QWidget>("btnImprimer")->isHidden());
    QVERIFY(app.document().bRecord);
}

void TestClientBook::choosingDeclinedChangesNoEdit()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(ThreeClients));
    QVERIFY(app.start());
    showClientsPage(app);
    app.seam().answers = {Ui::Button::No};
    // Row 2 is Chevalier, the last in sorted order.
    clickRow(visibleList(app), 2);
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - Choisir un client"});
    QCOMPARE(app.seam().cues, QStringList{cue(Cue::Son001)});
    // The record is kept whatever the answer; nothing else changes but the caption's size.
    QCOMPARE(app.control<QLineEdit>("edtMemClients")->text(), ThreeClients[2]);
    // All eleven edits are still empty.
    QCOMPARE(editTexts(app), QStringList(11));
    QVERIFY(app.control<QLabel>("lblRefClient")->isHidden());
    QCOMPARE(app.control<QLabel>("lblRefClient")->font().pointSize(), 12);
    QCOMPARE(app.currentPage(), Page::Clients);
}

void TestClientBook::choosingInDeleteModeAsksNothing()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(ThreeClients));
    QVERIFY(app.start());
    showClientsPage(app);
    // Switching to delete mode, where a single click does not choose.
    QTest::mouseClick(app.control<QRadioButton>("rbClientsSuppr"), Qt::LeftButton);
    clickRow(visibleList(app), 0);
    // In delete mode a single click asks nothing, plays nothing and copies nothing into the page.
    QCOMPARE(app.seam().captions(), QStringList());
    QCOMPARE(app.seam().cues, QStringList());
    QCOMPARE(app.control<QLineEdit>("edtMemClients")->text(), QString());
    QCOMPARE(editTexts(app), QStringList(11));
}

void TestClientBook::choosingInCopyOfOriginModeIsRefused()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(ThreeClients));
    QVERIFY(app.start());
    auto *caption = app.control<QLabel>("lblRefClient");
    // A caption beginning with the bracketed mode marker is put in place before the click; with it
    // the choice is refused.
    const QString original = QStringLiteral("[MODE COPIE D'ORIGINE] FACTURE N° 2025-03-7");
    caption->setText(original);
    caption->show();
    showClientsPage(app);
    clickRow(visibleList(app), 0);
    // Only the refusal's cue; no choose question is asked, since the one box recorded is the
    // refusal.
    QCOMPARE(app.seam().cues, QStringList{cue(Cue::Son004)});
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages[0];
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Mode Copie d'origine"));
    QCOMPARE(box.text, QStringLiteral("Mode Copie d'origine : toute modification est refusée"));
    QCOMPARE(box.icon, Ui::Icon::Information);
    // The caption and every edit stay as they were.
    QCOMPARE(caption->text(), original);
    QCOMPARE(editTexts(app), QStringList(11));
    QCOMPARE(app.control<QLineEdit>("edtMemClients")->text(), QString());
}

void TestClientBook::choosingAShortRecordStopsAtTheMissingField()
{
    TestApp app;
    // A record with only five fields, where a full record has eleven.
    app.writeData(QStringLiteral("Clients.tbq"), book({QStringLiteral("|Durand| |4 rue Neuve| |Paris| |bis| |étage 2|")}));
    QVERIFY(app.start());
    auto *caption = app.control<QLabel>("lblRefClient");
    // The caption and the landline are preset so the test can see what a failed copy leaves
    // behind.
    caption->setText(QStringLiteral("Ancien client"));
    caption->show();
    app.control<QLineEdit>("edtSup1")->setText(QStringLiteral("01 23"));
    showClientsPage(app);
    app.seam().answers = {Ui::Button::Yes};
    clickRow(visibleList(app), 0);
    QCOMPARE(app.seam().captions(), QStringList({"Tambourelle - Choisir un client", "Tambourelle"}));
    // Index 5 is the sixth field, the first one the record lacks.
    QCOMPARE(app.seam().messages[1].text, QStringLiteral("Indice de liste hors limites (5)."));
    QCOMPARE(app.seam().messages[1].icon, Ui::Icon::Error);
    // The fields before the missing one were copied; the caption was not set.
    QCOMPARE(editTexts(app), QStringList({"Durand", "4 rue Neuve", "Paris", "bis", "étage 2", "", "01 23", "", "", "", ""}));
    QCOMPARE(caption->text(), QStringLiteral("Ancien client"));
    // No Son011, so the choice never completed and the page stayed on Clients.
    QVERIFY(!app.seam().cues.contains(cue(Cue::Son011)));
    QCOMPARE(app.currentPage(), Page::Clients);
}

void TestClientBook::choosingAnEmptyLineCopiesNothing()
{
    TestApp app;
    // Bernard and an empty line; the empty line sorts first, into row 0.
    app.writeData(QStringLiteral("Clients.tbq"), book({ThreeClients[0], QString()}));
    QVERIFY(app.start());
    showClientsPage(app);
    QCOMPARE(visibleList(app)->items().first(), QString());
    app.seam().answers = {Ui::Button::Yes};
    clickRow(visibleList(app), 0);
    // Choosing the empty line copies nothing, yet it completes: Son011 and Son006 play and the
    // entry page comes up. No Son009 plays because no edit changed.
    QCOMPARE(app.control<QLineEdit>("edtMemClients")->text(), QString());
    QCOMPARE(editTexts(app), QStringList(11));
    QCOMPARE(app.control<QLabel>("lblRefClient")->text(), QString());
    QCOMPARE(app.seam().cues, QStringList({cue(Cue::Son001), cue(Cue::Son011), cue(Cue::Son006)}));
    QCOMPARE(app.currentPage(), Page::Saisie);
}

void TestClientBook::deletingRewritesTheBookSorted_data()
{
    // The book as written, the row to delete in sorted order, the lines left (which are also the
    // bytes the book must hold) and the count.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("count");
    // Row 1 in sorted order is Bernard, which was first in the file. The book is rewritten sorted,
    // alain then Chevalier.
    QTest::newRow("the middle of three, unsorted file")
        << ThreeClients << 1 << QStringList{ThreeClients[1], ThreeClients[2]} << "2 clients mémorisés";
    // Ignoring case the three Dupont lines are equal and keep their file order after Albert, so
    // row 2 is "|DUPONT| |A|". That exact row goes; the other two stay in their order.
    QTest::newRow("equal lines: the one on the row")
        << QStringList{"|Dupont| |a|", "|Albert| |b|", "|DUPONT| |A|", "|dupont| |a|"} << 2
        << QStringList{"|Albert| |b|", "|Dupont| |a|", "|dupont| |a|"} << "3 clients mémorisés";
    QTest::newRow("down to one") << QStringList{ThreeClients[0], ThreeClients[2]} << 0 << QStringList{ThreeClients[2]}
                                 << "Un seul client mémorisé";
    // Deleting the only client leaves an empty book.
    QTest::newRow("the only client") << QStringList{ThreeClients[1]} << 0 << QStringList{} << "Aucun client n'est mémorisé";
}

void TestClientBook::deletingRewritesTheBookSorted()
{
    QFETCH(QStringList, lines);
    QFETCH(int, row);
    QFETCH(QStringList, left);
    QFETCH(QString, count);
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(lines));
    QVERIFY(app.start());
    // The page's own client stays whatever is deleted.
    auto *caption = app.control<QLabel>("lblRefClient");
    caption->setText(QStringLiteral("Client du document"));
    app.control<QLineEdit>("edtAdresseClient1")->setText(QStringLiteral("Client du document"));
    showClientsPage(app);
    // Delete mode, so the double click below deletes without a choose question first.
    QTest::mouseClick(app.control<QRadioButton>("rbClientsSuppr"), Qt::LeftButton);
    // Read before the deletion, since the question quotes the row as shown.
    const QString shown = visibleList(app)->items()[row];
    app.seam().answers = {Ui::Button::Yes};
    doubleClickRow(visibleList(app), row);

    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages[0];
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Supprimer un client"));
    QCOMPARE(box.text,
             QStringLiteral("Souhaitez-vous supprimer le client sélectionné et ses éventuelles données ci-dessous ?\r\n\r\n") + shown);
    QCOMPARE(box.icon, Ui::Icon::Question);
    QCOMPARE(box.buttons, Ui::Button::Yes | Ui::Button::No);
    QCOMPARE(app.seam().cues, QStringList({cue(Cue::Son001), cue(Cue::Son011)}));

    // The book is rewritten in sorted order, every line ending in CR LF.
    QCOMPARE(app.readData(QStringLiteral("Clients.tbq")), book(left));
    checkListsHold(app, left);
    QCOMPARE(app.control<QLabel>("lblNbrClients")->text(), count);
    // No row is selected after the deletion.
    QCOMPARE(visibleList(app)->selectedRow(), -1);
    QCOMPARE(caption->text(), QStringLiteral("Client du document"));
    QCOMPARE(app.control<QLineEdit>("edtAdresseClient1")->text(), QStringLiteral("Client du document"));
}

void TestClientBook::doubleClickDeletesInSelectionModeToo()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(ThreeClients));
    QVERIFY(app.start());
    showClientsPage(app);
    // The click of the double click offers the client first.
    app.seam().answers = {Ui::Button::No, Ui::Button::Yes};
    // Row 0 is alain, so Bernard and Chevalier remain, written in sorted order.
    doubleClickRow(visibleList(app), 0);
    QCOMPARE(app.seam().captions(), QStringList({"Tambourelle - Choisir un client", "Tambourelle - Supprimer un client"}));
    QCOMPARE(app.readData(QStringLiteral("Clients.tbq")), book({ThreeClients[0], ThreeClients[2]}));
    QCOMPARE(app.control<QLabel>("lblNbrClients")->text(), QStringLiteral("2 clients mémorisés"));
}

void TestClientBook::deletingDeclinedKeepsTheBook()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(ThreeClients));
    QVERIFY(app.start());
    showClientsPage(app);
    QTest::mouseClick(app.control<QRadioButton>("rbClientsSuppr"), Qt::LeftButton);
    app.seam().answers = {Ui::Button::No};
    // Row 1 is Bernard; declining keeps the book's bytes and all three rows.
    doubleClickRow(visibleList(app), 1);
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - Supprimer un client"});
    QCOMPARE(app.seam().cues, QStringList{cue(Cue::Son001)});
    QCOMPARE(app.readData(QStringLiteral("Clients.tbq")), book(ThreeClients));
    QCOMPARE(hiddenList(app)->count(), 3);
}

void TestClientBook::failedRewriteLeavesTheBookWhole()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(ThreeClients));
    QVERIFY(app.start());
    showClientsPage(app);
    QTest::mouseClick(app.control<QRadioButton>("rbClientsSuppr"), Qt::LeftButton);
    const QStringList rows = hiddenList(app)->items();
    app.seam().answers = {Ui::Button::Yes};
    {
        // A limit far below the size of the book, so the rewrite cannot complete while it is in
        // force.
        const FileSizeLimit full(16);
        QVERIFY(full.isActive());
        doubleClickRow(visibleList(app), 1);
    }
    // The delete question, then the error box.
    QCOMPARE(app.seam().captions(), QStringList({"Tambourelle - Supprimer un client", "Tambourelle"}));
    const Ui::MessageBox &box = app.seam().messages[1];
    QCOMPARE(box.icon, Ui::Icon::Error);
    QVERIFY2(box.text.contains(app.dataPath("Clients.tbq")), qPrintable(box.text));
    QCOMPARE(app.seam().cues, QStringList{cue(Cue::Son001)});
    // The book, both lists and the count are as they were before the double click.
    QCOMPARE(app.readData(QStringLiteral("Clients.tbq")), book(ThreeClients));
    QCOMPARE(hiddenList(app)->items(), rows);
    QCOMPARE(app.control<QLabel>("lblNbrClients")->text(), QStringLiteral("3 clients mémorisés"));
    // No temporary file left beside the book.
    QCOMPARE(QDir(app.dataPath(QString())).entryList({"Clients*"}, QDir::Files | QDir::Hidden), QStringList{"Clients.tbq"});
}

void TestClientBook::doubleClickWithoutSelectionOnlyPlaysTheCue()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(ThreeClients));
    QVERIFY(app.start());
    showClientsPage(app);
    QTest::mouseClick(app.control<QRadioButton>("rbClientsSuppr"), Qt::LeftButton);
    TListBox *list = visibleList(app);
    // Switching modes leaves no row selected.
    QCOMPARE(list->selectedRow(), -1);
    // Below the last row.
    doubleClickAt(list, QPoint(20, list->viewport()->height() - 5));
    // The cue plays, but no question is asked and the book is untouched.
    QCOMPARE(app.seam().cues, QStringList{cue(Cue::Son001)});
    QCOMPARE(app.seam().captions(), QStringList());
    QCOMPARE(app.readData(QStringLiteral("Clients.tbq")), book(ThreeClients));
}

void TestClientBook::searchSelectsTheFirstRowBeginningWithTheText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selected");
    // Sorted: Adam, Dupont, durand, Éloïse, Martin Dupuis.
    QTest::newRow("du finds Dupont") << "du" << 1;
    QTest::newRow("DUR finds durand") << "DUR" << 2;
    // Case is ignored for accented letters too, so "élo" finds "Éloïse".
    QTest::newRow("accent in another case") << "élo" << 3;
    // "pont" appears inside Dupont, but no row begins with it, so the selection stays on row 0.
    QTest::newRow("found only inside a row: nothing moves") << "pont" << 0;
    QTest::newRow("nowhere: nothing moves") << "Zola" << 0;
}

void TestClientBook::searchSelectsTheFirstRowBeginningWithTheText()
{
    QFETCH(QString, typed);
    QFETCH(int, selected);
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"),
                  book({"|Martin Dupuis| |x|", "|durand| |x|", "|Éloïse| |x|", "|Dupont| |x|", "|Adam| |x|"}));
    QVERIFY(app.start());
    showClientsPage(app);
    TListBox *list = visibleList(app);
    // Row 0 is selected beforehand, so the rows that find nothing can check that the selection
    // stays put.
    list->selectRow(0);
    // Each typed character runs the search; only the selection after the last one is checked.
    typeInto(app.control<QLineEdit>("edtRechercheClients"), typed);
    QCOMPARE(list->selectedRow(), selected);
    // Selecting is no click: nothing is asked.
    QCOMPARE(app.seam().captions(), QStringList());
    QCOMPARE(app.control<QLineEdit>("edtMemClients")->text(), QString());
}

void TestClientBook::searchScrollsTheRowIntoView()
{
    TestApp app;
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("|Client %1| |rue| |ville|").arg(i, 3, 10, QChar(u'0'));
    app.writeData(QStringLiteral("Clients.tbq"), book(lines));
    QVERIFY(app.start());
    showClientsPage(app);
    TListBox *list = visibleList(app);
    // The search ignores case; no row reads "Client 25", so the first row beginning with the text
    // is Client 250, in row 250.
    typeInto(app.control<QLineEdit>("edtRechercheClients"), QStringLiteral("client 25"));
    QCOMPARE(list->selectedRow(), 250);
    // The row's rectangle lies fully inside the viewport, so the list scrolled down to it.
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->model()->index(250, 0))));
}

// The client list has no horizontal extent: rows wider than the list are cut, and the list
// settles at once however long they are.
void TestClientBook::rowsWiderThanTheListScrollNoSideways()
{
    TestApp app;
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("|Client %1| |12 avenue de la République prolongée| |75011 Paris| |Bâtiment A| || || "
                                "|01 00 00 00 00| |06 00 00 00 00| |client@exemple.fr| |www.exemple.fr| |mémo|")
                     .arg(i, 3, 10, QChar(u'0'));
    app.writeData(QStringLiteral("Clients.tbq"), book(lines));
    QVERIFY(app.start());
    showClientsPage(app);
    TListBox *list = visibleList(app);
    // The first row is wider than the viewport, so rows really are cut.
    QVERIFY(list->fontMetrics().horizontalAdvance(list->items().first()) > list->viewport()->width());
    // "client 2" first matches Client 200, in row 200.
    typeInto(app.control<QLineEdit>("edtRechercheClients"), QStringLiteral("client 2"));
    // Lets pending layout and scroll events run before the scroll bar is checked.
    QTest::qWait(50);
    QCOMPARE(list->selectedRow(), 200);
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    // A maximum of 0 means the list has no sideways range at all, not merely a hidden bar.
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
}

void TestClientBook::rowsCutAtTheListsEdgeEndInAnEllipsis_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("deleteMode");
    QTest::newRow("a row") << false << false;
    QTest::newRow("the selected row, white and bold") << true << false;
    QTest::newRow("the selected row to delete") << true << true;
}

// A client line longer than the list is wide: its row shows the longest beginning that the list
// holds, then "…" at the list's edge, as a plain painter draws that text in the row's place.
void TestClientBook::rowsCutAtTheListsEdgeEndInAnEllipsis()
{
    QFETCH(bool, selected);
    QFETCH(bool, deleteMode);
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"),
                  book({ThreeClients[0], QStringLiteral("|Établissements Maçonnerie et Charpente du Grand Sud-Ouest| "
                                                        "|1234 boulevard du Maréchal de Lattre de Tassigny| |97300 Cayenne| "
                                                        "|Bâtiment C| || || || || || || ||")}));
    QVERIFY(app.start());
    showClientsPage(app);
    if (deleteMode)
        QTest::mouseClick(app.control<QRadioButton>("rbClientsSuppr"), Qt::LeftButton);
    TListBox *list = visibleList(app);
    const int row = 1;
    // Row 1 holds the long line, since Bernard sorts first.
    const QString text = list->item(row);
    QVERIFY(text.startsWith(QStringLiteral("Établissements")));
    if (selected)
        list->selectRow(row);
    QFont font = list->font();
    // A selected row is drawn bold, so its width is measured with the bold font.
    font.setBold(selected);
    const QFontMetrics metrics(font);
    // Three pixels are lost at the left, the same inset the expected text is drawn at below.
    const int room = list->viewport()->width() - 3;
    // The full line must be wider than the room, so the ellipsis is really needed.
    QVERIFY(metrics.size(0, text).width() > room);
    qsizetype kept = 0;
    // Grows the kept beginning while one more character plus the ellipsis still fits. If 40
    // characters and the ellipsis fit but 41 do not, kept ends at 40.
    while (metrics.size(0, text.left(kept + 1) + u'…').width() <= room)
        ++kept;
    QVERIFY(kept > 0);

    const QRect rowRect = list->visualRect(list->model()->index(row, 0));
    QImage expected(rowRect.size(), QImage::Format_RGB32);
    // The selected background differs between selection mode and delete mode; an unselected row
    // has a white background.
    expected.fill(selected ? (deleteMode ? QColor(206, 0, 0) : QColor(0, 0, 255)) : QColor(Qt::white));
    QPainter painter(&expected);
    painter.setFont(font);
    painter.setPen(selected ? QColor(Qt::white) : list->palette().color(QPalette::Text));
    // The text starts 3 pixels in and 2 pixels down, on a single line, aligned to the top left.
    painter.drawText(expected.rect().adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     text.left(kept) + u'…');
    painter.end();
    // Only the part of the row inside the viewport is compared.
    const QRect shown = rowRect & list->viewport()->rect();
    const QImage drawn = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Pixel for pixel: the row must look exactly as the plain painter drew it.
    QCOMPARE(drawn.copy(shown), expected.copy(shown.translated(-rowRect.topLeft())));
}

void TestClientBook::modeRadiosReloadAndRecolourTheList()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(ThreeClients));
    QVERIFY(app.start());
    showClientsPage(app);
    TListBox *list = visibleList(app);
    // Takes one pixel 5 pixels in from the viewport's right edge and 1 pixel below the row's top.
    const auto background = [list](int row) {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        return list->viewport()->grab().toImage().pixelColor(list->viewport()->width() - 5, rect.top() + 1);
    };
    list->selectRow(2);
    // In selection mode, with row 2 selected, row 0 and row 1 still have different unselected
    // backgrounds.
    QCOMPARE(background(0), QColor(255, 255, 0));
    QCOMPARE(background(1), QColor(Qt::white));
    QCOMPARE(background(2), QColor(0, 0, 255));

    // The book changed on disk: each mode reloads it.
    app.writeData(QStringLiteral("Clients.tbq"), book({ThreeClients[0], ThreeClients[1]}));
    QTest::mouseClick(app.control<QRadioButton>("rbClientsSuppr"), Qt::LeftButton);
    // Switching to delete mode reloaded the two-client book that was just written.
    checkListsHold(app, {ThreeClients[1], ThreeClients[0]});
    QCOMPARE(app.control<QLabel>("lblNbrClients")->text(), QStringLiteral("2 clients mémorisés"));
    list->selectRow(1);
    // Delete mode uses its own colours for the unselected and the selected row.
    QCOMPARE(background(0), QColor(0, 223, 112));
    QCOMPARE(background(1), QColor(206, 0, 0));

    app.writeData(QStringLiteral("Clients.tbq"), book({ThreeClients[2]}));
    // Switching back to selection mode reloads the book again, now with one client.
    QTest::mouseClick(app.control<QRadioButton>("rbClientsLister"), Qt::LeftButton);
    checkListsHold(app, {ThreeClients[2]});
    QCOMPARE(app.control<QLabel>("lblNbrClients")->text(), QStringLiteral("Un seul client mémorisé"));
    QCOMPARE(background(0), QColor(255, 255, 0));

    // A book that went missing: the reload stops with the error, the lists keep their rows.
    app.removeData(QStringLiteral("Clients.tbq"));
    QTest::mouseClick(app.control<QRadioButton>("rbClientsSuppr"), Qt::LeftButton);
    // A single error box.
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle"});
    QVERIFY2(app.seam().messages[0].text.startsWith(
                 QStringLiteral("Impossible d'ouvrir le fichier « %1 »").arg(app.dataPath("Clients.tbq"))),
             qPrintable(app.seam().messages[0].text));
    // Both lists keep the rows from the last load that succeeded.
    checkListsHold(app, {ThreeClients[2]});
    // The failed reload does not create the book.
    QVERIFY(!QFile::exists(app.dataPath(QStringLiteral("Clients.tbq"))));
}

void TestClientBook::hintFollowsTheMode()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), book(ThreeClients));
    QVERIFY(app.start());
    showClientsPage(app);
    TListBox *list = visibleList(app);
    // Hovering row 0 in selection mode; QTRY_COMPARE waits for the tool tip to update.
    QTest::mouseMove(list->viewport(), rowCentre(list, 0));
    QTRY_COMPARE(list->toolTip(), SelectionHint);
    QTest::mouseClick(app.control<QRadioButton>("rbClientsSuppr"), Qt::LeftButton);
    // Switching the mode alone leaves the tool tip as it was.
    QCOMPARE(list->toolTip(), SelectionHint);
    QTest::mouseMove(list->viewport(), rowCentre(list, 1));
    // Moving over another row brings up the delete hint.
    QTRY_COMPARE(list->toolTip(), DeletionHint);
    // The viewport carries the same tool tip as the list.
    QCOMPARE(list->viewport()->toolTip(), DeletionHint);
}

// Creates the application object and runs every private slot in turn; the included moc file is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestClientBook)
#include "tst_client_book.moc"
