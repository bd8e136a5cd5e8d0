// One-line edits select their whole text when the keyboard or the program gives them the focus,
// so that the next key replaces it; a mouse click places the caret instead.

#include "testkit/entry_page_setup.h"
#include "testkit/test_app.h"

#include "entry/entry_page.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

class TestFocusSelects : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void theOpenedDepositPanelTakesTheTypedAmount();
    void keyboardAndMouse();
    void aPrefixLeavesTheCaretAtItsEnd();
};

// The panel puts the focus in its amount, "0,00" selected: the digits typed replace it (the
// two-decimal rule would refuse them after "0,00").
void TestFocusSelects::theOpenedDepositPanelTakesTheTypedAmount()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    QTest::mouseDClick(app.control<QLabel>("lblIndicAcompte"), Qt::LeftButton);
    auto *amount = app.control<QLineEdit>("edtPanelSaisieSommeAcompte");
    QCOMPARE(QApplication::focusWidget(), amount);
    QCOMPARE(amount->selectedText(), QStringLiteral("0,00"));
    typeKeys(amount, QStringLiteral("150,5"));
    QCOMPARE(amount->text(), QStringLiteral("150,5"));
}

void TestFocusSelects::keyboardAndMouse()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    auto *first = app.control<QLineEdit>("edtDescrip1A");
    auto *second = app.control<QLineEdit>("edtDescrip1B");
    second->setText(QStringLiteral("seconde ligne"));

    // By the program.
    second->setFocus();
    QCOMPARE(second->selectedText(), QStringLiteral("seconde ligne"));
    // By the keyboard, back and forth.
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    QCOMPARE(second->selectedText(), QStringLiteral("seconde ligne"));
    // A mouse click places the caret and selects nothing.
    first->setFocus();
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(4, second->height() / 2));
    QCOMPARE(QApplication::focusWidget(), second);
    QVERIFY(!second->hasSelectedText());
    QCOMPARE(second->cursorPosition(), 0);
    // The window losing and getting back the focus leaves the caret where it was.
    second->setCursorPosition(3);
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(second, &out);
    QApplication::sendEvent(second, &in);
    QVERIFY(!second->hasSelectedText());
    QCOMPARE(second->cursorPosition(), 3);
}

// A prefix chosen for the object line: the caret waits after it, nothing selected.
void TestFocusSelects::aPrefixLeavesTheCaretAtItsEnd()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    auto *line = app.control<QLineEdit>("edtDivers1");
    QTest::mouseDClick(line, Qt::LeftButton);
    auto *prefixes = app.control<QComboBox>("ListBoxOBJET");
    clickOpenListEntry(prefixes, prefixes->itemText(1));
    QCOMPARE(QApplication::focusWidget(), line);
    QCOMPARE(line->text(), prefixes->itemText(1));
    QVERIFY(!line->hasSelectedText());
    QCOMPARE(line->cursorPosition(), line->text().size());
}

QTEST_MAIN(TestFocusSelects)
#include "tst_focus_selects.moc"
