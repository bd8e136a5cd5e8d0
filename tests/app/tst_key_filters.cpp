// What the fields of the entry lines take of the keyboard: the characters each kind accepts,
// the Delete key, Enter moving the focus on and validating, the copy-of-origin refusal, the
// context menus and the refused pastes.

#include "testkit/entry_page_setup.h"
#include "testkit/test_app.h"

#include "controls/cues.h"
#include "controls/valid_edit.h"
#include "entry/entry_page.h"
#include "entry/navette.h"

#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The vertical scroll bar of the entry page's scroll box; the Enter and refusal tests compare its
// value before and after a key to tell whether the page scrolled.
QScrollBar *scrollBar()
{
    return entryPage().ScrollBox->verticalScrollBar();
}

// The field with the focus, its text and its selection (or caret when `length` is 0).
void prepare(QLineEdit *field, const QString &text, int start, int length)
{
    // The focus comes first and the selection or caret after setText, because setText puts the
    // caret at the end of the new text and drops any selection.
    field->setFocus();
    field->setText(text);
    if (length > 0)
        field->setSelection(start, length);
    else
        field->setCursorPosition(start);
}

// The table of a typing test: the field, its text and selection (or caret when `length` is 0),
// what is typed, and the text it leaves.
void addTypingColumns()
{
    // verifyTyping fetches these columns by name, so every data function that feeds it calls this
    // first and gives each row its six values in this order.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
}

// Sends the whole text as the text of one key, press and release.
void typeAsOneKey(QWidget *field, const QString &characters)
{
    // One press and one release whose text is the whole string and whose key is Key_unknown: the
    // field receives a single key event carrying several characters, not one event per character.
    QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, characters, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, characters, Qt::NoModifier);
}

// Runs a row of a typing table, the keys sent by `type`: the text they leave, without a box or a
// cue.
void verifyTyping(void (*type)(QWidget *, const QString &))
{
    // The six columns come from addTypingColumns; a table built without them fails here.
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    TestApp app;
    // QVERIFY fails the row and returns from this helper only; each caller calls it as its last
    // step, so nothing of the test runs after a failed start.
    QVERIFY(app.start());
    putClient();
    auto *edit = app.control<QLineEdit>(field);
    // The selection or caret is set before the keys, because the rows test how a key is judged
    // against the text it would replace or extend.
    prepare(edit, text, start, length);
    type(edit, keys);
    QCOMPARE(edit->text(), expected);
    // No box caption and no cue is recorded: a key these rows refuse is dropped silently.
    QCOMPARE(app.seam().captions(), QStringList());
    QCOMPARE(app.seam().cues, QStringList());
}

} // namespace

// Each slot builds its own TestApp and starts it, so rows share no page state; the environment
// member lasts for the whole test object.
class TestKeyFilters : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void typing_data();
    void typing();
    void pastesAreRefusedInNumbers_data();
    void pastesAreRefusedInNumbers();
    void oneKeyOfSeveralCharactersTypesEach_data();
    void oneKeyOfSeveralCharactersTypesEach();
    void enterMovesTheFocusAndValidates_data();
    void enterMovesTheFocusAndValidates();
    void enterSkipsHiddenLines();
    void queuedEnterPressesReachTheNextFocusedControls();
    void enterInAPriceScrolls_data();
    void enterInAPriceScrolls();
    void copyOfOriginRefusesEveryKey_data();
    void copyOfOriginRefusesEveryKey();
    void everyDescriptionKeyMarksTheDocumentModified_data();
    void everyDescriptionKeyMarksTheDocumentModified();
    void contextMenus_data();
    void contextMenus();
    void releasingTheMouseSelectsTheWholeNumber_data();
    void releasingTheMouseSelectsTheWholeNumber();
};

void TestKeyFilters::typing_data()
{
    addTypingColumns();

    const QString price = QStringLiteral("edtPrixUnit1"), quantity = QStringLiteral("edtQte1"), unit = QStringLiteral("edtUnit1");
    // A digit with the caret at 3 would make "12,534", three decimals, so the text stays as it
    // was.
    QTest::newRow("price: caret after the separator refuses a digit") << price << "12,34" << 3 << 0 << "5" << "12,34";
    QTest::newRow("price: caret after the separator refuses Backspace") << price << "12,34" << 5 << 0 << "\b" << "12,34";
    QTest::newRow("price: a digit before the separator") << price << "12,34" << 1 << 0 << "5" << "152,34";
    QTest::newRow("price: whole text selected refuses a comma") << price << "0,00" << 0 << 4 << "," << "0,00";
    QTest::newRow("price: whole text selected takes a digit") << price << "0,00" << 0 << 4 << "7" << "7";
    // The first point is taken as a comma, giving "12,"; the second point and the comma are
    // refused as further separators.
    QTest::newRow("price: point typed as comma, a second refused") << price << "12" << 2 << 0 << "..," << "12,";
    // Traced: "," gives "12,", then "5" and "6" give "12,56"; the point is a second separator, and
    // "7" and "8" would be third and fourth decimals, so all three are refused.
    QTest::newRow("price: two decimals at most") << price << "12" << 2 << 0 << ",5.678" << "12,56";
    QTest::newRow("price: letters, signs and blanks refused") << price << "5" << 1 << 0 << "a-+ e" << "5";
    // At most two decimals wherever the caret stands: a separator or a digit that would leave
    // more is refused, a selection counting as replaced by the key.
    const QString deposit = QStringLiteral("edtPanelSaisieSommeAcompte");
    // A comma at 1 in "2675" would make "2,675", three decimals, so it is refused; at 2 it makes
    // "26,75" and is taken.
    QTest::newRow("price: a separator three digits from the end") << price << "2675" << 1 << 0 << "," << "2675";
    QTest::newRow("price: a separator before every digit") << price << "123" << 0 << 0 << "," << "123";
    QTest::newRow("price: a separator two digits from the end") << price << "2675" << 2 << 0 << "," << "26,75";
    // The selected "6" counts as replaced by the comma, giving "2,75", which keeps two decimals.
    QTest::newRow("price: a separator over a digit") << price << "2675" << 1 << 1 << "," << "2,75";
    // Replacing the first digit with a comma would make ",6755", four decimals, so the text stays.
    QTest::newRow("price: a separator over the first digit") << price << "26755" << 0 << 1 << "," << "26755";
    QTest::newRow("price: a digit after three decimals' separator") << price << "2,675" << 2 << 0 << "5" << "2,675";
    // The text already has three decimals, and a digit typed before the separator leaves them
    // three, so it is refused too.
    QTest::newRow("price: a digit before three decimals") << price << "2,675" << 0 << 0 << "1" << "2,675";
    QTest::newRow("price: a digit after the separator of one decimal") << price << "2,6" << 2 << 0 << "5" << "2,56";
    // The selection "2," is replaced by the digit, leaving "1534" with no separator at all.
    QTest::newRow("price: a digit over the separator") << price << "12,34" << 1 << 2 << "5" << "1534";
    QTest::newRow("deposit: a separator three digits from the end") << deposit << "33335" << 2 << 0 << "," << "33335";
    QTest::newRow("deposit: a separator two digits from the end") << deposit << "33335" << 3 << 0 << "," << "333,35";
    QTest::newRow("deposit: a digit after three decimals' separator") << deposit << "33,335" << 3 << 0 << "5" << "33,335";
    QTest::newRow("deposit: a separator over a digit") << deposit << "33335" << 2 << 1 << "," << "33,35";
    QTest::newRow("price: Backspace") << price << "25" << 2 << 0 << "\b" << "2";
    // Backspace cannot empty a one-character price; Delete at caret 0 in the same text resets it
    // to "0,00" instead.
    QTest::newRow("price: Backspace in one character") << price << "5" << 1 << 0 << "\b" << "5";
    QTest::newRow("price: Backspace over a selection") << price << "25" << 0 << 2 << "\b" << "25";
    QTest::newRow("price: Delete") << price << "123" << 0 << 0 << "\x7f" << "23";
    QTest::newRow("price: Delete in one character") << price << "5" << 0 << 0 << "\x7f" << "0,00";
    // Delete and Backspace over a selection are refused in a price, whatever the selection covers.
    QTest::newRow("price: Delete over the whole text") << price << "12" << 0 << 2 << "\x7f" << "12";
    QTest::newRow("price: Delete over one selected character") << price << "5" << 0 << 1 << "\x7f" << "5";

    QTest::newRow("quantity: digits, point as comma") << quantity << "1" << 1 << 0 << "2.5" << "12,5";
    // A quantity takes any number of separators; only a price or a deposit limits them and its
    // decimals.
    QTest::newRow("quantity: separators not counted") << quantity << "1" << 1 << 0 << ",,5" << "1,,5";
    QTest::newRow("quantity: Backspace refused") << quantity << "12" << 2 << 0 << "\b" << "12";
    QTest::newRow("quantity: letters and blanks refused") << quantity << "1" << 1 << 0 << "a x-" << "1";
    // Emptying a one-character quantity with Delete leaves "1", as emptying a unit leaves "Unit".
    QTest::newRow("quantity: Delete in one character") << quantity << "7" << 0 << 0 << "\x7f" << "1";
    QTest::newRow("quantity: Delete in one selected character") << quantity << "7" << 0 << 1 << "\x7f" << "1";
    QTest::newRow("quantity: Delete over a selection") << quantity << "12" << 0 << 2 << "\x7f" << "12";
    QTest::newRow("quantity: Delete") << quantity << "12" << 0 << 0 << "\x7f" << "2";
    // Only eight characters fit: "1" plus "2345678"; the "9" and "0" are dropped.
    QTest::newRow("quantity: eight characters at most") << quantity << "1" << 1 << 0 << "234567890" << "12345678";

    QTest::newRow("unit: square metres") << unit << "Unit" << 0 << 4 << "m²" << "m²";
    QTest::newRow("unit: cubic metres") << unit << "Unit" << 0 << 4 << "m³" << "m³";
    // The unit takes letters and the ² and ³ signs only, so "m2" leaves "m".
    QTest::newRow("unit: digit refused") << unit << "Unit" << 0 << 4 << "m2" << "m";
    QTest::newRow("unit: point refused") << unit << "Unit" << 0 << 4 << "h." << "h";
    QTest::newRow("unit: accented letter refused") << unit << "Unit" << 0 << 4 << "é" << "Unit";
    QTest::newRow("unit: blank refused") << unit << "m" << 1 << 0 << " " << "m";
    QTest::newRow("unit: Backspace refused") << unit << "Unit" << 4 << 0 << "\b" << "Unit";
    QTest::newRow("unit: Delete in one character") << unit << "m" << 0 << 0 << "\x7f" << "Unit";
    QTest::newRow("unit: six characters at most") << unit << "Unit" << 4 << 0 << "abcd" << "Unitab";

    // A description filters nothing: digits, comma, blanks, accents, signs and the euro sign are
    // all kept.
    QTest::newRow("description: every character") << "edtDescrip1A" << "" << 0 << 0 << "Pose 2,5 m² à 10 €!" << "Pose 2,5 m² à 10 €!";
    QTest::newRow("description: Backspace") << "edtDescrip1B" << "abc" << 3 << 0 << "\b" << "ab";
}

void TestKeyFilters::typing()
{
    verifyTyping(typeKeys);
}

void TestKeyFilters::pastesAreRefusedInNumbers_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("way");
    // Sixteen rows: each of four number fields against each of four ways of bringing in text.
    for (const char *field : {"edtPrixUnit1", "edtQte1", "edtUnit1", "edtPanelSaisieSommeAcompte"})
        for (const char *way : {"Ctrl+V", "Shift+Insert", "drop", "input method"})
            QTest::addRow("%s, %s", field, way) << field << way;
}

void TestKeyFilters::pastesAreRefusedInNumbers()
{
    QFETCH(QString, field);
    QFETCH(QString, way);
    TestApp app;
    QVERIFY(app.start());
    auto *edit = app.control<QLineEdit>(field);
    const QString before = edit->text();
    edit->setFocus();
    edit->selectAll();
    // The clipboard holds digits that each field would accept if typed, so only the paste path
    // itself can refuse them.
    QGuiApplication::clipboard()->setText(QStringLiteral("35"));
    if (way == u"Ctrl+V") {
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (way == u"Shift+Insert") {
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == u"drop") {
        QMimeData data;
        data.setText(QStringLiteral("35"));
        // The drag must not be accepted on entry; the drop is sent anyway to check that it leaves
        // the text unchanged.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &drop);
    } else {
        // A committed input-method string reaches the field without any key event passing through
        // its filter.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("35"));
        QCoreApplication::sendEvent(edit, &composed);
    }
    // Besides the unchanged text, the field has input methods disabled and refuses drops for every
    // row.
    QCOMPARE(edit->text(), before);
    QVERIFY(!edit->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(!edit->acceptDrops());
}

void TestKeyFilters::oneKeyOfSeveralCharactersTypesEach_data()
{
    addTypingColumns();
    // The whole ",675" arrives as one key: "," and "6" and "7" are taken, and "5", a third
    // decimal, is refused.
    QTest::newRow("price: two decimals at most") << "edtPrixUnit1" << "2" << 1 << 0 << ",675" << "2,67";
    // In "2675" the comma is refused first, as it would leave three decimals; the "5" that follows
    // is then taken at the caret, giving "25675".
    QTest::newRow("price: a separator that would leave three decimals") << "edtPrixUnit1" << "2675" << 1 << 0 << ",5" << "25675";
    QTest::newRow("deposit: two decimals at most") << "edtPanelSaisieSommeAcompte" << "33" << 2 << 0 << ",335" << "33,33";
    // "a" is refused, the point becomes a comma, giving "12,5".
    QTest::newRow("quantity: its own characters") << "edtQte1" << "1" << 1 << 0 << "2a.5" << "12,5";
    QTest::newRow("unit: its own characters") << "edtUnit1" << "m" << 1 << 0 << "²2" << "m²";
}

// A key can bring several characters at once (a compose sequence, a program typing for the
// user, as a paste would): a number field takes each of them through its filter, as so many keys.
void TestKeyFilters::oneKeyOfSeveralCharactersTypesEach()
{
    verifyTyping(typeAsOneKey);
}

void TestKeyFilters::enterMovesTheFocusAndValidates_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("first description") << "edtDescrip1A" << "edtDescrip1B";
    QTest::newRow("second description") << "edtDescrip1B" << "edtQte1";
    QTest::newRow("quantity") << "edtQte1" << "edtUnit1";
    QTest::newRow("unit") << "edtUnit1" << "edtPrixUnit1";
    QTest::newRow("price") << "edtPrixUnit1" << "edtDescrip2A";
    QTest::newRow("second description of the next line") << "edtDescrip2B" << "edtQte2";
}

void TestKeyFilters::enterMovesTheFocusAndValidates()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    TestApp app;
    QVERIFY(app.start());
    putClient();
    fillLines(1);
    auto *field = app.control<QLineEdit>(from);
    field->setFocus();
    const QString text = field->text();
    // Validations are counted from this point on, after the page has been filled.
    const Validations validations(app);

    // Return is clicked on the field itself; the assertions below show that the focus, not the
    // field's text, is what it changes.
    QTest::keyClick(field, Qt::Key_Return);
    // The focus moves first, then the validation runs; the Enter itself never reaches the field.
    QCOMPARE(QApplication::focusWidget(), app.control<QWidget>(to));
    QCOMPARE(validations.count(), 1);
    QCOMPARE(field->text(), text);
    // A selected text is replaced by the next key, as after Tab.
    auto *next = app.control<QLineEdit>(to);
    // The whole text of the next field is selected, so the next key replaces it instead of being
    // appended.
    QCOMPARE(next->selectedText(), next->text());
}

void TestKeyFilters::enterSkipsHiddenLines()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    // A filled line whose next line is not revealed yet: the validation reveals it only after
    // the focus has moved on.
    auto *price = app.control<QLineEdit>("edtPrixUnit1");
    price->setText(QStringLiteral("1,00"));
    price->setFocus();
    QVERIFY(line(2).edtDescripA->isHidden());
    // Past the 47 hidden lines, the next control of the tab order is the Valider button.
    QTest::keyClick(price, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), app.control<QWidget>("btnValider"));
}

void TestKeyFilters::queuedEnterPressesReachTheNextFocusedControls()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    fillLines(1);
    auto *price = app.control<QLineEdit>("edtPrixUnit1");
    price->setFocus();
    const Validations validations(app);
    // A single click, yet three validations follow by the end of the test: one for this Enter and
    // one for each queued press.
    QTest::keyClick(price, Qt::Key_Return);
    // The two queued presses wait for the handler to return...
    QCOMPARE(QApplication::focusWidget(), line(2).edtDescripA);
    QCOMPARE(validations.count(), 1);
    // ... then each goes to the control that has the focus when it is handled: the first
    // description of line 2, then its second description, each moving on and validating.
    QTRY_COMPARE(QApplication::focusWidget(), line(2).edtQte);
    QCOMPARE(validations.count(), 3);
    // The Enters never reach the descriptions as text: both stay empty.
    QCOMPARE(line(2).edtDescripA->text(), QString());
    QCOMPARE(line(2).edtDescripB->text(), QString());
}

void TestKeyFilters::enterInAPriceScrolls_data()
{
    QTest::addColumn<int>("number");
    // With -1 the page starts scrolled to the top; otherwise it starts this many steps below the
    // scroll bar's maximum.
    QTest::addColumn<int>("fromEnd");  // -1: from the top of the page
    QTest::addColumn<int>("scrolled");
    QTest::newRow("line 1") << 1 << -1 << 64;
    QTest::newRow("line 8, end of the first screen page") << 8 << -1 << 80;
    QTest::newRow("line 9") << 9 << -1 << 64;
    QTest::newRow("line 20") << 20 << -1 << 64;
    QTest::newRow("line 28, end of the second screen page") << 28 << -1 << 80;
    // Starting 20 below the maximum, the scroll stops at the maximum after 20; at the maximum, it
    // does not move.
    QTest::newRow("near the end of the page") << 1 << 20 << 20;
    QTest::newRow("at the end of the page") << 8 << 0 << 0;
}

void TestKeyFilters::enterInAPriceScrolls()
{
    QFETCH(int, number);
    QFETCH(int, fromEnd);
    QFETCH(int, scrolled);
    TestApp app;
    QVERIFY(app.start());
    putClient();
    fillLines(number);
    // The maximum must exceed 100 so that a step of 64 or 80 from the top is never clipped.
    QVERIFY(scrollBar()->maximum() > 100);
    scrollBar()->setValue(fromEnd < 0 ? 0 : scrollBar()->maximum() - fromEnd);
    const int before = scrollBar()->value();
    auto *price = line(number).edtPrixUnit;
    price->setFocus();
    QTest::keyClick(price, Qt::Key_Return);
    QCOMPARE(scrollBar()->value() - before, scrolled);
}

void TestKeyFilters::copyOfOriginRefusesEveryKey_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("digit in a price") << "edtPrixUnit1" << int(Qt::Key_5) << "5" << 0;
    QTest::newRow("Enter in a price") << "edtPrixUnit1" << int(Qt::Key_Return) << "\r" << 0;
    QTest::newRow("Backspace in a price") << "edtPrixUnit1" << int(Qt::Key_Backspace) << "\b" << 0;
    // Key text 0x16 is the control character a Ctrl+V press carries.
    QTest::newRow("Ctrl+V in a price") << "edtPrixUnit1" << int(Qt::Key_V) << "\x16" << int(Qt::ControlModifier);
    QTest::newRow("digit in a quantity") << "edtQte1" << int(Qt::Key_5) << "5" << 0;
    QTest::newRow("Enter in a quantity") << "edtQte1" << int(Qt::Key_Return) << "\r" << 0;
    QTest::newRow("letter in a unit") << "edtUnit1" << int(Qt::Key_M) << "m" << 0;
    QTest::newRow("Enter in a unit") << "edtUnit1" << int(Qt::Key_Return) << "\r" << 0;
    QTest::newRow("letter in a first description") << "edtDescrip1A" << int(Qt::Key_A) << "a" << 0;
    QTest::newRow("Enter in a second description") << "edtDescrip1B" << int(Qt::Key_Return) << "\r" << 0;
}

void TestKeyFilters::copyOfOriginRefusesEveryKey()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(int, modifiers);
    TestApp app;
    QVERIFY(app.start());
    fillLines(1);
    putCopyOfOrigin();
    // bRecord starts true, so checking it afterwards shows a refused key does not mark the copy
    // modified.
    app.document().bRecord = true;
    // The clipboard holds digits so that the Ctrl+V row has something it could paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("35"));
    auto *edit = app.control<QLineEdit>(field);
    edit->setFocus();
    // The caret at the end, where a typed character or a Backspace would otherwise act.
    edit->setCursorPosition(int(edit->text().size()));
    const QString text = edit->text();
    const int position = scrollBar()->value();
    const Validations validations(app);

    // A press alone, then processEvents, so that anything the handler queues is run before the
    // checks.
    QTest::sendKeyEvent(QTest::Press, edit, Qt::Key(key), keyText, Qt::KeyboardModifiers(modifiers));
    QCoreApplication::processEvents();
    QCOMPARE(edit->text(), text);
    // Exactly one cue, Son004, is played; the text, focus, validation count, scroll position and
    // bRecord all stay as they were.
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son004)});
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(validations.count(), 0);
    QCOMPARE(scrollBar()->value(), position);
    QVERIFY(app.document().bRecord);
}

void TestKeyFilters::everyDescriptionKeyMarksTheDocumentModified_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letter") << "edtDescrip1A" << int(Qt::Key_X) << "x";
    // Even a Backspace that deletes nothing in an empty field counts as a change to the document.
    QTest::newRow("Backspace in an empty field") << "edtDescrip1A" << int(Qt::Key_Backspace) << "";
    QTest::newRow("Enter") << "edtDescrip1B" << int(Qt::Key_Return) << "";
}

void TestKeyFilters::everyDescriptionKeyMarksTheDocumentModified()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, expected);
    TestApp app;
    QVERIFY(app.start());
    putClient();
    // bRecord starts true, so its being false after one key shows that the key alone cleared it.
    app.document().bRecord = true;
    app.entry().EnabledsGrisesDirect();
    auto *edit = app.control<QLineEdit>(field);
    edit->setFocus();
    const int position = scrollBar()->value();
    QTest::keyClick(edit, Qt::Key(key), Qt::NoModifier);
    QCOMPARE(edit->text(), expected);
    // The same key also enables the save action and leaves the page where it was scrolled.
    QVERIFY(!app.document().bRecord);
    QVERIFY(app.control<QAction>("mmEnregistrer")->isEnabled());
    QCOMPARE(scrollBar()->value(), position);
}

void TestKeyFilters::contextMenus_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("paste");
    QTest::newRow("price of line 1") << "edtPrixUnit1" << false << false;
    QTest::newRow("price of line 48") << "edtPrixUnit48" << false << false;
    QTest::newRow("quantity of line 1") << "edtQte1" << false << false;
    QTest::newRow("unit of line 4") << "edtUnit4" << false << false;
    QTest::newRow("quantity of line 5") << "edtQte5" << true << false;
    QTest::newRow("unit of line 48") << "edtUnit48" << true << false;
    QTest::newRow("first description") << "edtDescrip1A" << true << true;
    QTest::newRow("second description of line 30") << "edtDescrip30B" << true << true;
}

void TestKeyFilters::contextMenus()
{
    QFETCH(QString, field);
    QFETCH(bool, menu);
    QFETCH(bool, paste);
    TestApp app;
    QVERIFY(app.start());
    fillLines(48);
    // A non-empty clipboard, so that the paste entry could be enabled wherever pasting is allowed.
    QGuiApplication::clipboard()->setText(QStringLiteral("2"));
    auto *edit = app.control<QLineEdit>(field);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(edit, &rightClick);

    // The context menu, if the field shows one, is the active popup after the event is sent.
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(popup != nullptr, menu);
    if (!popup)
        return;
    // Qt's standard edit menu, whose paste entry is offered only where pasting is allowed.
    const QString pasteKeys = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction *pasteEntry = nullptr;
    QStringList entries;
    for (QAction *entry : popup->actions()) {
        if (!entry->isSeparator())
            entries << entry->text().section(u'\t', 0, 0);
        if (entry->text().endsWith(pasteKeys))
            pasteEntry = entry;
    }
    QCOMPARE(entries, QStringList({"&Annuler", "&Rétablir", "Co&uper", "Cop&ier", "Co&ller", "Supprimer", "Tout sélectionner"}));
    QVERIFY(pasteEntry);
    QCOMPARE(pasteEntry->isEnabled(), paste);
    // The popup is closed so that it does not stay open after the row.
    popup->close();
}

void TestKeyFilters::releasingTheMouseSelectsTheWholeNumber_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("selected");
    QTest::newRow("price") << "edtPrixUnit1" << true;
    QTest::newRow("quantity") << "edtQte1" << true;
    QTest::newRow("unit") << "edtUnit1" << true;
    QTest::newRow("description") << "edtDescrip1A" << false;
}

void TestKeyFilters::releasingTheMouseSelectsTheWholeNumber()
{
    QFETCH(QString, field);
    QFETCH(bool, selected);
    TestApp app;
    QVERIFY(app.start());
    putClient();
    auto *edit = app.control<QLineEdit>(field);
    // The same number text in every field, clicked near its right end, where a click alone would
    // only place the caret.
    edit->setText(QStringLiteral("12,50"));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
    // A number field selects its whole text when the mouse is released; a description leaves no
    // selection.
    QCOMPARE(edit->selectedText(), selected ? edit->text() : QString());
}

// QTEST_MAIN builds the application object and runs every private slot of the class, each data
// function's rows in turn.
QTEST_MAIN(TestKeyFilters)
#include "tst_key_filters.moc"
