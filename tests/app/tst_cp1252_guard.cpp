// The edits whose text reaches a data file hold only what Windows-1252 can and what a one-line
// field can show: typed, composed, pasted and dropped texts lose the rest, and a pasted line break
// or tab becomes a blank.

#include "testkit/entry_page_setup.h"
#include "testkit/test_app.h"

#include "entry/entry_page.h"

#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>

namespace {

// The edit holding "ab" with the caret at its end and the focus.
QLineEdit *prepare(TestApp &app, const QString &field)
{
    auto *edit = app.control<QLineEdit>(field);
    // The focus is needed for key and input-method events to reach the edit.
    edit->setFocus();
    edit->setText(QStringLiteral("ab"));
    // With the caret after "ab", typed, composed and pasted text is appended; the drop test places
    // its text before instead.
    edit->setCursorPosition(2);
    return edit;
}

// An input method composing a character (a dead key, then the letter) and committing the text.
void compose(QLineEdit *edit, const QString &preedit, const QString &commit)
{
    // The preedit "^" carries no attributes; the second event's commit string replaces it with the
    // final text.
    QInputMethodEvent composing(preedit, {});
    QCoreApplication::sendEvent(edit, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(commit);
    QCoreApplication::sendEvent(edit, &committed);
}

// Four UTF-8 bytes always decode to one character beyond the 16-bit range, which a QString stores
// as a surrogate pair.
const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

} // namespace

class TestCp1252Guard : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void typedAndComposed_data();
    void typedAndComposed();
    void pasted_data();
    void pasted();
    void pastedFromTheEditMenu();
    void dropped_data();
    void dropped();
};

void TestCp1252Guard::typedAndComposed_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("typed");  // a key press; otherwise the text an input method commits
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The same nine rows run for each of the four fields. "ê", "ï" and "€" exist in Windows-1252
    // and are kept; the arrow and the emoji do not, and vanish. "c→d" keeps only "cd".
    for (const char *field : {"edtDescrip1A", "edtDescrip1B", "edtDivers1", "edtDivers2"}) {
        QTest::addRow("%s: e circumflex typed", field) << field << true << "ê" << "abê";
        QTest::addRow("%s: euro sign typed", field) << field << true << "€" << "ab€";
        QTest::addRow("%s: arrow typed", field) << field << true << "→" << "ab";
        QTest::addRow("%s: emoji typed", field) << field << true << Emoji << "ab";
        QTest::addRow("%s: e circumflex composed", field) << field << false << "ê" << "abê";
        QTest::addRow("%s: i diaeresis composed", field) << field << false << "ï" << "abï";
        QTest::addRow("%s: arrow composed", field) << field << false << "→" << "ab";
        QTest::addRow("%s: emoji composed", field) << field << false << Emoji << "ab";
        QTest::addRow("%s: mixed text composed", field) << field << false << "c→d" << "abcd";
    }
}

void TestCp1252Guard::typedAndComposed()
{
    QFETCH(QString, field);
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    TestApp app;
    QVERIFY(app.start());
    putClient();
    QLineEdit *edit = prepare(app, field);
    if (typed)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
    else
        compose(edit, QStringLiteral("^"), text);
    QCOMPARE(edit->text(), expected);
    // Dropped characters are lost silently: no box is shown.
    QCOMPARE(app.seam().captions(), QStringList());
}

void TestCp1252Guard::pasted_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char *field : {"edtDescrip1A", "edtDescrip2B", "edtDivers1", "edtDivers2", "edtPanelSaisieLibelleAcompte",
                              "edtAdresseClient1", "edtSup5", "edtEntreprise1", "edtLieu", "edtFactureLigne8CenterFooter"}) {
        // Each of the ten fields is pasted into by both shortcuts.
        QTest::addRow("%s, Ctrl+V", field) << field << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::addRow("%s, Shift+Insert", field) << field << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    }
}

void TestCp1252Guard::pasted()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TestApp app;
    QVERIFY(app.start());
    putClient();
    QLineEdit *edit = prepare(app, field);
    // A NUL would end a record's line when read back; no control character can be shown.
    QGuiApplication::clipboard()->setText(QStringLiteral("c→d\r\ne") + Emoji + QStringLiteral("f\ng") + QChar(0)
                                          + QStringLiteral("h\x01i\tj\x7F"));
    // setText in prepare does not emit textEdited, so the spy counts only the paste.
    QSignalSpy edits(edit, &QLineEdit::textEdited);
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Trace: the arrow is dropped ("cd"), CR LF becomes one blank, the emoji is dropped ("ef"), LF
    // becomes a blank, NUL and 0x01 are dropped ("ghi"), the tab becomes a blank, and DEL is
    // dropped. The pasted text appended to "ab" gives "abcd ef ghi j".
    QCOMPARE(edit->text(), QStringLiteral("abcd ef ghi j"));
    // A paste is the user's change, which runs the edit's change handler.
    QCOMPARE(edits.count(), 1);
}

void TestCp1252Guard::pastedFromTheEditMenu()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    QLineEdit *edit = prepare(app, QStringLiteral("edtDescrip1A"));
    // Everything is selected, so the paste replaces "ab".
    edit->selectAll();
    // "Œ" and "é" exist in Windows-1252. CR LF becomes one blank and the arrow is dropped, leaving
    // that blank beside the existing space: "Œuvre  été".
    QGuiApplication::clipboard()->setText(QStringLiteral("Œuvre\r\n→ été"));
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(edit, &rightClick);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // The paste entry is found by the tab and native shortcut at the end of its label, not by the
    // label's wording.
    const QString pasteKeys = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const QList<QAction *> entries = menu->actions();
    const auto paste = std::find_if(entries.begin(), entries.end(), [&](QAction *entry) { return entry->text().endsWith(pasteKeys); });
    QVERIFY(paste != entries.end());
    (*paste)->trigger();
    menu->close();
    QCOMPARE(edit->text(), QStringLiteral("Œuvre  été"));
}

void TestCp1252Guard::dropped_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain text") << "cd" << "cdab";
    QTest::newRow("line break and arrow") << "c→d\ne" << "cd eab";
}

void TestCp1252Guard::dropped()
{
    QFETCH(QString, dropped);
    QFETCH(QString, expected);
    TestApp app;
    QVERIFY(app.start());
    putClient();
    QLineEdit *edit = prepare(app, QStringLiteral("edtDescrip1A"));
    QMimeData data;
    data.setText(dropped);
    // Dragged in and dropped before the first character.
    const QPoint place(1, edit->height() / 2);
    QDragEnterEvent enter(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    // An edit that refuses the drag enter would not take the drop.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);
    // The second row's LF becomes a blank and its arrow is dropped, giving "cd e" before "ab".
    QCOMPARE(edit->text(), expected);
    QVERIFY(drop.isAccepted());
}

QTEST_MAIN(TestCp1252Guard)
#include "tst_cp1252_guard.moc"
