// The client drop-down of the entry page: filled from the client book in the order of its lists,
// a choice puts the client on the page after a question, the copy-of-origin refusal, the filling
// at start, and the shortening of the client caption.

#include "testkit/entry_page_setup.h"
#include "testkit/test_app.h"

#include "archive/clients_page.h"
#include "controls/bouton.h"
#include "controls/cues.h"
#include "controls/list_box.h"
#include "controls/speed_bouton.h"
#include "controls/valid_edit.h"
#include "entry/entry_page.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The no-break space that the client caption puts around its dash separators; expected captions
// are built from it, and one test splits on it.
const QChar Nbsp(0x00A0);

// Three clients, in the order they were added.
const QByteArray Book = "|Bernard| |3 rue Neuve| |75002 Paris| |B\xE2timent A| || || |01 02 03 04 05| || |b@example.fr| || |\r\n"
                        "|alain| |1 place Haute| |69001 Lyon| || || || || || || || |\r\n"
                        "|Chevalier| |8 quai Bas| |33000 Bordeaux| || || || || || || || |\r\n";

// Returns the item texts in row order so that a whole expected order fits in one QCOMPARE; a combo
// with no rows gives an empty list.
QStringList items(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Opens the drop-down with a click on its button.
void open(TestApp &app)
{
    QTest::mouseClick(app.control<TSpeedBouton>("btnListClient"), Qt::LeftButton);
}

// Opens the drop-down and chooses the client with the mouse.
void choose(TestApp &app, const QString &name)
{
    open(app);
    QComboBox *list = entryPage().ComboListClients;
    // A failed QVERIFY here records the failure and returns from this helper only, so the caller's
    // own comparisons then run against a page where no row was clicked.
    QVERIFY(!list->isHidden());
    clickOpenListEntry(list, name);
}

// Collects the client edits' texts in BlocClient order; the tests expect eleven, one per field of
// a book record, filled in the order the fields appear in the file.
QStringList clientEdits(TestApp &app)
{
    QStringList texts;
    for (const QLineEdit *edit : app.clients().BlocClient)
        texts << edit->text();
    return texts;
}

} // namespace

// Each slot builds its own TestApp and writes Clients.tbq before start(), so slots share nothing
// but the environment member. Answers to message boxes are queued in seam().answers before the
// action that asks, and the seam records every box and cue for later comparison.
class TestClientDropDown : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void listsTheBookInTheOrderOfItsLists();
    void choosingAClientPutsItOnThePage();
    void answeringNoChangesNothing();
    void firstLineDecidesTheModifiedFlag_data();
    void firstLineDecidesTheModifiedFlag();
    void copyOfOriginRefusesTheChoice();
    void closingWithoutAChoiceHidesTheList();
    void emptyBookOpensNothing();
    void itemsAreDrawnOnAlternatingBackgrounds();
    void longBookOpensEightRowsThatScroll();
    void startFillsTheListInFileOrder();
    void missingBookAtStart();
    void emptyLineInTheBook();
    void shortRecordStopsTheChoice();
    void captionIsCutAfter100Characters_data();
    void captionIsCutAfter100Characters();
};

// Checks that the list is re-sorted at each opening, not only at start;
// startFillsTheListInFileOrder shows the unsorted order before the first opening.
void TestClientDropDown::listsTheBookInTheOrderOfItsLists()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), Book);
    QVERIFY(app.start());
    QComboBox *list = entryPage().ComboListClients;
    QVERIFY(list->isHidden());

    open(app);
    QVERIFY(!list->isHidden());
    QVERIFY(list->view()->isVisible());
    // The lowercase name comes first, so the sort ignores case; a plain code-point sort would put
    // every capitalised name ahead of it.
    QCOMPARE(items(list), QStringList({"alain", "Bernard", "Chevalier"}));
    // No client is preselected.
    QCOMPARE(list->currentIndex(), -1);

    // Clients added to the book appear at the next opening.
    QTest::keyClick(list->view(), Qt::Key_Escape);
    // QTRY_VERIFY polls until its timeout, because hiding may follow the key press only through
    // the event loop.
    QTRY_VERIFY(list->isHidden());
    QByteArray more = Book;
    more += "|Aubert| |2 rue Basse| |13001 Marseille| || || || || || || || |\r\n";
    app.writeData(QStringLiteral("Clients.tbq"), more);
    // Reloads the lists from the rewritten file; the next opening re-sorts them, so the added name
    // lands in second place, after the lowercase one.
    app.clients().LoadDelClientsSeparators();
    open(app);
    QCOMPARE(items(list), QStringList({"alain", "Aubert", "Bernard", "Chevalier"}));
}

void TestClientDropDown::choosingAClientPutsItOnThePage()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), Book);
    QVERIFY(app.start());
    // Shown first so that the end of the test can check that the choice leaves the print button
    // visible.
    entryPage().btnImprimer->show();
    // One Yes for the single question the choice asks.
    app.seam().answers = {Ui::Button::Yes};

    choose(app, QStringLiteral("Bernard"));
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Choisir un client"));
    QCOMPARE(box.icon, Ui::Icon::Question);
    QCOMPARE(box.buttons, Ui::Button::Yes | Ui::Button::No);
    // The question shows the client's row of the visible list.
    QCOMPARE(box.text, QStringLiteral("Souhaitez-vous utiliser le client ci-dessous choisi en liste afin de l'utiliser sur le "
                                      "document en cours ?\r\n\r\n")
                           + app.control<TListBox>("ListBoxVisibleClients")->items().at(1));
    // The visible row's text begins with the record's first four fields, separated by single
    // spaces.
    QVERIFY(box.text.contains(QStringLiteral("?\r\n\r\nBernard 3 rue Neuve 75002 Paris Bâtiment A ")));

    // The record of row 1 of the client lists is on the page.
    QCOMPARE(app.clients().edtMemClients->text(), app.control<TListBox>("ListBoxHiddenClients")->items().at(1));
    // The record's fields are copied in file order; empty fields stay empty strings.
    QCOMPARE(clientEdits(app), QStringList({"Bernard", "3 rue Neuve", "75002 Paris", "Bâtiment A", "", "", "01 02 03 04 05",
                                            "", "b@example.fr", "", ""}));
    // The caption keeps only the first three fields, each pair joined by two no-break spaces, a
    // dash and two more.
    const QString caption = QStringLiteral("Bernard") + Nbsp + Nbsp + u'-' + Nbsp + Nbsp + QStringLiteral("3 rue Neuve") + Nbsp
                            + Nbsp + u'-' + Nbsp + Nbsp + QStringLiteral("75002 Paris");
    QCOMPARE(entryPage().lblRefClient->text(), caption);
    QVERIFY(!entryPage().lblRefClient->isHidden());
    QCOMPARE(entryPage().lblRefClient->font().pointSize(), 12);
    // The question's cue, then the choice's.
    QVERIFY(app.seam().cues.size() >= 2);
    // Only the first two cues are pinned, so any later cue does not affect this test.
    QCOMPARE(app.seam().cues.mid(0, 2), QStringList({cuePath(Cue::Son001), cuePath(Cue::Son011)}));

    // The entry page stays in front with its print button; the list is hidden again.
    QCOMPARE(app.currentPage(), Page::Saisie);
    QVERIFY(!entryPage().btnImprimer->isHidden());
    QVERIFY(entryPage().ComboListClients->isHidden());
    QVERIFY(app.clients().btnNewClient->isHidden());
    // An empty page stays as saved.
    QVERIFY(app.document().bRecord);
    QVERIFY(!saveEnabled());
}

// With No, nothing is copied, the caption stays hidden and empty, and the list still closes.
void TestClientDropDown::answeringNoChangesNothing()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), Book);
    QVERIFY(app.start());
    app.seam().answers = {Ui::Button::No};

    choose(app, QStringLiteral("Chevalier"));
    QCOMPARE(app.seam().captions(), QStringList{QStringLiteral("Tambourelle - Choisir un client")});
    // Only the question's cue: the choice's cue, Son011, plays only after a Yes.
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son001)});
    QCOMPARE(clientEdits(app), QStringList(11, QString()));
    QCOMPARE(app.clients().edtMemClients->text(), QString());
    QVERIFY(entryPage().lblRefClient->isHidden());
    QCOMPARE(entryPage().lblRefClient->text(), QString());
    QVERIFY(entryPage().ComboListClients->isHidden());
}

void TestClientDropDown::firstLineDecidesTheModifiedFlag_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("price");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("description and price") << "Peinture" << "12,50" << true;
    QTest::newRow("title alone") << "$TRAVAUX" << "0,00" << true;
    QTest::newRow("empty line") << "" << "0,00" << false;
    QTest::newRow("description without price") << "Peinture" << "0,00" << false;
    QTest::newRow("price without description") << "" << "12,50" << false;
    QTest::newRow("title with a price") << "$TRAVAUX" << "12,50" << true;
    QTest::newRow("dollar inside, no price") << "Prix en $" << "0,00" << false;
}

void TestClientDropDown::firstLineDecidesTheModifiedFlag()
{
    QFETCH(QString, description);
    QFETCH(QString, price);
    QFETCH(bool, unsaved);
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), Book);
    QVERIFY(app.start());
    entryPage().line(1).edtDescripA->setText(description);
    entryPage().line(1).edtPrixUnit->setText(price);
    // The document is marked saved and the enabled states are refreshed, so any change seen after
    // the choice comes from the choice itself.
    app.document().bRecord = true;
    app.entry().EnabledsGrisesDirect();
    app.seam().answers = {Ui::Button::Yes};

    choose(app, QStringLiteral("alain"));
    // The caption's first section up to a no-break space is the chosen name, which proves that the
    // choice went through before the flag is checked.
    QCOMPARE(entryPage().lblRefClient->text().section(Nbsp, 0, 0), QStringLiteral("alain"));
    QCOMPARE(app.document().bRecord, !unsaved);
    QCOMPARE(saveEnabled(), unsaved);
    // The new-page toolbar button follows the same flag as saving.
    QCOMPARE(app.form()->btnToolBarNewPage->isEnabled(), unsaved);
}

void TestClientDropDown::copyOfOriginRefusesTheChoice()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), Book);
    QVERIFY(app.start());
    putCopyOfOrigin();
    // Captured after the copy of origin is put on the page, so the comparison below shows that the
    // refused choice leaves it unchanged.
    const QString caption = entryPage().lblRefClient->text();

    choose(app, QStringLiteral("Bernard"));
    // Son004 plays and no box appears: the refusal comes before the question would be asked.
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son004)});
    QCOMPARE(app.seam().messages.size(), 0);
    QCOMPARE(entryPage().lblRefClient->text(), caption);
    QCOMPARE(clientEdits(app), QStringList(11, QString()));
    QVERIFY(entryPage().ComboListClients->isHidden());
}

void TestClientDropDown::closingWithoutAChoiceHidesTheList()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), Book);
    QVERIFY(app.start());
    QComboBox *list = entryPage().ComboListClients;

    // By Escape, then by a click outside the list.
    open(app);
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QTRY_VERIFY(list->isHidden());
    open(app);
    QVERIFY(list->view()->isVisible());
    // The popup is its own top-level window; a click 40 pixels beyond its bottom-right corner
    // lands outside it, which closes it.
    QWidget *popup = list->view()->window();
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(popup->width() + 40, popup->height() + 40));
    QTRY_VERIFY(list->isHidden());
    QVERIFY(!list->view()->isVisible());

    QCOMPARE(app.seam().messages.size(), 0);
    // Neither way of closing plays a cue or asks a question.
    QCOMPARE(app.seam().cues, QStringList());
    QVERIFY(entryPage().lblRefClient->isHidden());
    QCOMPARE(clientEdits(app), QStringList(11, QString()));
}

void TestClientDropDown::emptyBookOpensNothing()
{
    TestApp app;
    // With an empty book the combo has no rows, and a click on the button leaves it hidden.
    app.writeData(QStringLiteral("Clients.tbq"), "");
    QVERIFY(app.start());
    open(app);
    QCOMPARE(entryPage().ComboListClients->count(), 0);
    QVERIFY(entryPage().ComboListClients->isHidden());
    QVERIFY(!entryPage().ComboListClients->view()->isVisible());
    QCOMPARE(app.seam().messages.size(), 0);
}

void TestClientDropDown::longBookOpensEightRowsThatScroll()
{
    TestApp app;
    QByteArray book;
    // Forty names, Client 00 to Client 39; the two-digit zero padding (5 becomes 05) makes text
    // order match number order.
    for (int i = 0; i < 40; ++i)
        book += QStringLiteral("|Client %1| |rue| |ville| || || || || || || || |\r\n").arg(i, 2, 10, QChar(u'0')).toLatin1();
    app.writeData(QStringLiteral("Clients.tbq"), book);
    QVERIFY(app.start());
    open(app);
    QAbstractItemView *view = entryPage().ComboListClients->view();
    QVERIFY(view->isVisible());
    // With rows 20 pixels high, y = 155 falls in row 7, the eighth row; y = 165 either hits no row
    // or lies below the viewport, so at most eight rows show at once.
    QCOMPARE(view->indexAt(QPoint(5, 8 * 20 - 5)).row(), 7);
    QVERIFY(!view->indexAt(QPoint(5, 8 * 20 + 5)).isValid() || view->viewport()->height() < 8 * 20 + 5);
    QVERIFY(view->verticalScrollBar()->isVisible());
    view->scrollToBottom();
    // After scrolling to the bottom, the last visible row is the fortieth, index 39.
    QCOMPARE(view->indexAt(QPoint(5, view->viewport()->height() - 5)).row(), 39);
}

void TestClientDropDown::itemsAreDrawnOnAlternatingBackgrounds()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), Book);
    QVERIFY(app.start());
    open(app);
    QComboBox *list = entryPage().ComboListClients;
    QAbstractItemView *view = list->view();
    QVERIFY(view->isVisible());
    // Grabs the viewport's pixels inside the row's rectangle, so the checks see what is drawn
    // rather than model data.
    const auto itemImage = [&](int row) {
        return view->viewport()->grab(view->visualRect(list->model()->index(row, 0))).toImage();
    };
    const QColor yellow(255, 255, 0), white(Qt::white), blue(0, 0, 255);
    for (int row = 0; row < list->count(); ++row) {
        const QImage image = itemImage(row);
        QCOMPARE(image.height(), 20);
        // Even rows are yellow and odd rows white: row 0 yellow, row 1 white.
        QCOMPARE(image.pixelColor(0, 0), row % 2 ? white : yellow);
        // The text begins 3 pixels right and 2 pixels down of the item's corner.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixelColor(x, y), row % 2 ? white : yellow);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < 3; ++x)
                QCOMPARE(image.pixelColor(x, y), row % 2 ? white : yellow);
    }
    // The item under the keyboard's selection: white text on blue.
    QTest::keyClick(view, Qt::Key_Home);
    // Home then Down makes row 1 current; its unselected background is white, so a blue corner
    // shows that the selection colour replaced it.
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), 1);
    const QImage image = itemImage(1);
    QCOMPARE(image.pixelColor(0, 0), blue);
    int whiteInk = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            whiteInk += image.pixelColor(x, y) == white;
    // At least one pure-white pixel shows that text is drawn in white; the glyphs themselves are
    // not compared.
    QVERIFY(whiteInk > 0);
}

void TestClientDropDown::startFillsTheListInFileOrder()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), Book);
    QVERIFY(app.start());
    // Before its first opening the drop-down holds the names in the order of the file.
    QCOMPARE(items(entryPage().ComboListClients), QStringList({"Bernard", "alain", "Chevalier"}));
    // Filling the list at start shows no message.
    QCOMPARE(app.seam().messages.size(), 0);
}

void TestClientDropDown::missingBookAtStart()
{
    TestApp app;
    // The file is removed before start so that loading the book at start finds nothing.
    app.removeData(QStringLiteral("Clients.tbq"));
    QVERIFY(app.start());
    const Ui::MessageBox *noPath = nullptr;
    // Other boxes may appear at start; the loop keeps the last box whose text matches exactly.
    for (const Ui::MessageBox &box : app.seam().messages)
        if (box.text == u"No path! Line: 21 175")
            noPath = &box;
    QVERIFY(noPath);
    QCOMPARE(noPath->caption, QStringLiteral("Tambourelle"));
    QCOMPARE(noPath->icon, Ui::Icon::None);
    QCOMPARE(noPath->buttons, Ui::Buttons(Ui::Button::Ok));
    // The start still succeeds, and the list stays empty.
    QCOMPARE(entryPage().ComboListClients->count(), 0);
}

void TestClientDropDown::emptyLineInTheBook()
{
    TestApp app;
    // The extra CRLF adds a line with no field after the three records.
    app.writeData(QStringLiteral("Clients.tbq"), Book + "\r\n");
    QVERIFY(app.start());
    // The start reports the line without a field, and goes on.
    QCOMPARE(app.seam().captions(), QStringList{QStringLiteral("Tambourelle")});
    QCOMPARE(app.seam().messages.first().text, QStringLiteral("Indice de liste hors limites (0)."));
    QCOMPARE(app.seam().messages.first().icon, Ui::Icon::Error);
    // The start goes on past the error far enough to write SaveParam1.tbq with content.
    QVERIFY(!app.readData(QStringLiteral("SaveParam1.tbq")).isEmpty());

    // The empty line sorts first: the opening stops at it, and the list does not open.
    open(app);
    // Opening raises the same index error a second time, so two boxes in all.
    QCOMPARE(app.seam().messages.size(), 2);
    QCOMPARE(app.seam().messages.last().text, QStringLiteral("Indice de liste hors limites (0)."));
    QVERIFY(entryPage().ComboListClients->isHidden());
    QVERIFY(!entryPage().ComboListClients->view()->isVisible());
}

void TestClientDropDown::shortRecordStopsTheChoice()
{
    TestApp app;
    // A record of only three fields: copying reads the fourth, index 3, and fails there.
    app.writeData(QStringLiteral("Clients.tbq"), "|Durand| |5 rue Courte| |44000 Nantes|\r\n");
    QVERIFY(app.start());
    // Line 1 is written: a complete choice would mark the document unsaved.
    entryPage().line(1).edtDescripA->setText(QStringLiteral("Peinture"));
    entryPage().line(1).edtPrixUnit->setText(QStringLiteral("12,50"));
    app.seam().answers = {Ui::Button::Yes};

    choose(app, QStringLiteral("Durand"));
    QCOMPARE(app.seam().captions(), QStringList({"Tambourelle - Choisir un client", "Tambourelle"}));
    QCOMPARE(app.seam().messages.last().text, QStringLiteral("Indice de liste hors limites (3)."));
    QCOMPARE(app.seam().messages.last().icon, Ui::Icon::Error);
    // The fields before the missing one are copied; the caption and the flag are left alone.
    QCOMPARE(clientEdits(app).mid(0, 4), QStringList({"Durand", "5 rue Courte", "44000 Nantes", ""}));
    QCOMPARE(entryPage().lblRefClient->text(), QString());
    QVERIFY(app.document().bRecord);
    QVERIFY(!saveEnabled());
}

void TestClientDropDown::captionIsCutAfter100Characters_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("shown");  // characters kept before "...", or -1 when left alone
    // Up to 100 characters the text is left as it is; 101 and 250 are both cut to 100 characters
    // followed by three dots.
    QTest::newRow("empty") << 0 << -1;
    QTest::newRow("100") << 100 << -1;
    QTest::newRow("101") << 101 << 100;
    QTest::newRow("250") << 250 << 100;
}

void TestClientDropDown::captionIsCutAfter100Characters()
{
    QFETCH(int, length);
    QFETCH(int, shown);
    TestApp app;
    QVERIFY(app.start());
    QString text;
    // The text cycles through a to z, so a cut in the wrong place changes what is compared: at
    // length 101 the dropped character is index 100, and 100 % 26 = 22 gives 'w'.
    for (int i = 0; i < length; ++i)
        text += QChar(u'a' + i % 26);
    entryPage().lblRefClient->setText(text);

    // Called directly rather than through a choice, so only the shortening is under test.
    app.clients().RefClientLimite100Chars();
    const QString expected = shown < 0 ? text : text.left(shown) + QStringLiteral("...");
    QCOMPARE(entryPage().lblRefClient->text(), expected);
    // 100 kept characters plus three dots give 103.
    QCOMPARE(entryPage().lblRefClient->text().size(), shown < 0 ? length : 103);
}

QTEST_MAIN(TestClientDropDown)
#include "tst_client_drop_down.moc"
