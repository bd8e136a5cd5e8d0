// The first description of the entry lines: the client it needs, title lines (upper case, bold,
// the price held at "0,00", Enter sent on), the red "0,01" of a line that held a title, line 48
// refusing titles; the unit change, the pointer over a line amount and the refresh of the lines
// after a reload.

#include "testkit/entry_page_setup.h"
#include "testkit/test_app.h"

#include "archive/clients_page.h"
#include "controls/cues.h"
#include "controls/events.h"
#include "controls/valid_edit.h"
#include "entry/entry_page.h"
#include "entry/navette.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QColor LightBlue(217, 217, 255);
const QColor Red(255, 0, 0);

// Counts the Enter key presses and releases that reach the control with the focus.
class EnterKeys : public QObject
{
public:
    // Installed on the application, it sees the events of every object; the destructor removes it,
    // so an instance counts only while it is in scope.
    EnterKeys() { qApp->installEventFilter(this); }
    ~EnterKeys() override { qApp->removeEventFilter(this); }
    int presses = 0;
    int releases = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool press = event->type() == QEvent::KeyPress, release = event->type() == QEvent::KeyRelease;
        // Counts only when the watched object is the focus widget, so a key that reaches other
        // objects through the application filter is counted once.
        if ((press || release) && watched == QApplication::focusWidget()) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Enter and Return both count.
            if (key == Qt::Key_Enter || key == Qt::Key_Return)
                ++(press ? presses : releases);
        }
        // Returning false lets every event through unchanged.
        return false;
    }
};

QStringList restrictions(TestApp &app)
{
    QStringList texts;
    // Keeps only the boxes with the restriction caption, in order. Any such box that is not an
    // information box with a lone OK button ends the whole run through qFatal, not just the
    // current case.
    for (const Ui::MessageBox &box : app.seam().messages) {
        if (box.caption != u"Tambourelle - Restriction")
            continue;
        if (box.icon != Ui::Icon::Information || box.buttons != Ui::Buttons(Ui::Button::Ok))
            qFatal("the restriction box is not an information box with OK");
        texts << box.text;
    }
    return texts;
}

} // namespace

class TestDescriptions : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void withoutAClientTheChangeSendsToTheClientBook_data();
    void withoutAClientTheChangeSendsToTheClientBook();
    void typedDollarMakesATitleLine_data();
    void typedDollarMakesATitleLine();
    void fontStyleFollowsTheDollar_data();
    void fontStyleFollowsTheDollar();
    void lineThatHeldATitleComesBackWithTheRedPlaceholder();
    void flagOutlivesTheClearingOfThePage();
    void lastLineRefusesTitles_data();
    void lastLineRefusesTitles();
    void dollarTypedOnTheLastLineIsRemoved();
    void tooWideDescriptionIsAnnounced();
    void unitChange_data();
    void unitChange();
    void pointerOverALineAmount();
    void refreshAfterAReload_data();
    void refreshAfterAReload();
};

void TestDescriptions::withoutAClientTheChangeSendsToTheClientBook_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("toClients");
    // The answer is stored as an int and converted back to Ui::Button in the test.
    QTest::newRow("letter, OK") << "a" << int(Ui::Button::Ok) << true;
    QTest::newRow("letter, Cancel") << "a" << int(Ui::Button::Cancel) << false;
    QTest::newRow("title, OK") << "$" << int(Ui::Button::Ok) << true;
    QTest::newRow("title, Cancel") << "$" << int(Ui::Button::Cancel) << false;
}

void TestDescriptions::withoutAClientTheChangeSendsToTheClientBook()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, toClients);
    TestApp app;
    QVERIFY(app.start());
    QLineEdit *description = line(1).edtDescripA;
    description->setFocus();
    // The single queued answer is taken by the new-document box.
    app.seam().answers = {Ui::Button(answer)};
    const Validations validations(app);
    const EnterKeys keys;

    typeKeys(description, typed);
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Création nouveau document"));
    QCOMPARE(box.icon, Ui::Icon::Information);
    QCOMPARE(box.buttons, Ui::Button::Ok | Ui::Button::Cancel);
    QVERIFY(box.text.startsWith(QStringLiteral("Avant de saisir un nouveau document, il faut déjà choisir")));
    QCOMPARE(app.currentPage() == Page::Clients, toClients);

    // The typed text stays, and nothing else is done: no title, no price, no validation.
    QCOMPARE(description->text(), typed);
    QVERIFY(!description->font().bold());
    QCOMPARE(line(1).edtPrixUnit->text(), QStringLiteral("0,00"));
    QVERIFY(!app.document().TitrageLigne[1]);
    // The wait lets posted events run, so any late validation or key would be counted.
    QTest::qWait(20);
    QCOMPARE(validations.count(), 0);
    QCOMPARE(keys.presses + keys.releases, 0);
}

void TestDescriptions::typedDollarMakesATitleLine_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("before");  // the description before "$" is typed at its start
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("releases");
    QTest::newRow("line 1: two presses") << 1 << "" << "$" << 2 << 0;
    QTest::newRow("line 2: one stroke") << 2 << "" << "$" << 1 << 1;
    QTest::newRow("line 5: one stroke") << 5 << "TRAVAUX" << "$TRAVAUX" << 1 << 1;
    QTest::newRow("line 10: one stroke") << 10 << "" << "$" << 1 << 1;
    QTest::newRow("line 11: two presses") << 11 << "" << "$" << 2 << 0;
    QTest::newRow("line 47: two presses") << 47 << "FIN" << "$FIN" << 2 << 0;
    // Upper-casing changes the text, which runs the handler once more from within: the keys are
    // sent twice.
    QTest::newRow("line 5, lower case: two strokes") << 5 << "fenêtre" << "$FENÊTRE" << 2 << 2;
    QTest::newRow("line 12, lower case: four presses") << 12 << "été" << "$ÉTÉ" << 4 << 0;
}

void TestDescriptions::typedDollarMakesATitleLine()
{
    QFETCH(int, number);
    QFETCH(QString, before);
    QFETCH(QString, title);
    QFETCH(int, presses);
    QFETCH(int, releases);
    TestApp app;
    QVERIFY(app.start());
    putClient();
    // Fills the lines above, so line `number` is the next visible line.
    fillLines(number - 1);
    // Marks the document saved, so a false bRecord later shows that the "$" marked it modified.
    markSaved();
    const EntryLine &l = line(number);
    QVERIFY(!l.edtDescripA->isHidden());
    l.edtDescripA->setText(before);
    l.edtDescripA->setFocus();
    // The caret at 0 makes the typed "$" lead the text.
    l.edtDescripA->setCursorPosition(0);
    const Validations validations(app);
    const EnterKeys keys;

    typeKeys(l.edtDescripA, QStringLiteral("$"));
    // At once: the flag, the upper case in bold, the price held at "0,00" by its guard, which has
    // run the validation; the price is red from the placeholder rule.
    QVERIFY(app.document().TitrageLigne[std::size_t(number)]);
    QCOMPARE(l.edtDescripA->text(), title);
    QVERIFY(l.edtDescripA->font().bold());
    QCOMPARE(l.edtPrixUnit->text(), QStringLiteral("0,00"));
    QCOMPARE(background(l.edtPrixUnit), Red);
    QVERIFY(validations.count() > 0);
    QVERIFY(!app.document().bRecord);
    QVERIFY(saveEnabled());
    QVERIFY(app.seam().messages.isEmpty());
    // The keys are handled once the handler has returned.
    QCOMPARE(keys.presses + keys.releases, 0);
    const int validationsBefore = validations.count();

    // Waits for the deferred keys, then waits a little longer to confirm that no more arrive.
    QTRY_COMPARE(keys.presses, presses);
    QTest::qWait(20);
    QCOMPARE(keys.presses, presses);
    QCOMPARE(keys.releases, releases);
    // The first Enter has run the validation again, which reduced the title line to its
    // description and its number.
    QVERIFY(validations.count() > validationsBefore);
    for (QWidget *field : {static_cast<QWidget *>(l.edtDescripB), static_cast<QWidget *>(l.edtQte),
                           static_cast<QWidget *>(l.edtUnit), static_cast<QWidget *>(l.edtPrixUnit),
                           static_cast<QWidget *>(l.lblSomme)})
        QVERIFY(field->isHidden());
    QVERIFY(!l.edtDescripA->isHidden());
    QVERIFY(!l.lblNum->isHidden());
    QCOMPARE(l.edtPrixUnit->text(), QStringLiteral("0,00"));
    QCOMPARE(l.edtDescripA->text(), title);
}

void TestDescriptions::fontStyleFollowsTheDollar_data()
{
    QTest::addColumn<bool>("boldBefore");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("boldAfter");
    // The rows show the rules: a leading "$" turns the text bold, a "$" elsewhere keeps the style,
    // and no "$" turns bold off.
    QTest::newRow("dollar inside keeps bold") << true << "Prix en $" << true;
    QTest::newRow("dollar inside keeps regular") << false << "Prix en $" << false;
    QTest::newRow("no dollar turns bold to regular") << true << "Peinture" << false;
    QTest::newRow("no dollar stays regular") << false << "Peinture" << false;
    QTest::newRow("leading dollar turns bold") << false << "$TITRE" << true;
}

void TestDescriptions::fontStyleFollowsTheDollar()
{
    QFETCH(bool, boldBefore);
    QFETCH(QString, text);
    QFETCH(bool, boldAfter);
    TestApp app;
    QVERIFY(app.start());
    putClient();
    QLineEdit *description = line(2).edtDescripA;
    QFont font = description->font();
    font.setBold(boldBefore);
    description->setFont(font);

    Events::setText(description, text);
    QCOMPARE(description->font().bold(), boldAfter);
    // The title flag follows whether the text starts with "$".
    QCOMPARE(app.document().TitrageLigne[2], text.startsWith(u'$'));
}

void TestDescriptions::lineThatHeldATitleComesBackWithTheRedPlaceholder()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    fillLines(2);
    const EntryLine &l = line(3);
    l.edtDescripA->setText(QStringLiteral("TRAVAUX"));
    l.edtDescripA->setFocus();
    l.edtDescripA->setCursorPosition(0);
    typeKeys(l.edtDescripA, QStringLiteral("$"));
    // Waits until the deferred Enter has reduced the line, with its price hidden.
    QTRY_VERIFY(l.edtPrixUnit->isHidden());
    QTest::qWait(20);
    markSaved();

    // The leading "$" deleted: the price is found at "0,00" and becomes the red "0,01", and the
    // line's fields come back.
    l.edtDescripA->setFocus();
    l.edtDescripA->setCursorPosition(0);
    // Character 127 is the delete character; typed with the caret at 0, it removes the leading
    // "$".
    typeKeys(l.edtDescripA, QString(QChar(127)));
    QCOMPARE(l.edtDescripA->text(), QStringLiteral("TRAVAUX"));
    QVERIFY(!l.edtDescripA->font().bold());
    QCOMPARE(l.edtPrixUnit->text(), QStringLiteral("0,01"));
    QCOMPARE(background(l.edtPrixUnit), Red);
    for (QWidget *field : {static_cast<QWidget *>(l.edtDescripB), static_cast<QWidget *>(l.edtQte),
                           static_cast<QWidget *>(l.edtUnit), static_cast<QWidget *>(l.edtPrixUnit),
                           static_cast<QWidget *>(l.lblSomme)})
        QVERIFY(!field->isHidden());
    QVERIFY(!l.isEmpty());
    QVERIFY(!app.document().bRecord);
    // Another price's change leaves the red "0,01" red.
    Events::setText(line(1).edtPrixUnit, QStringLiteral("2,00"));
    QCOMPARE(background(l.edtPrixUnit), Red);

    // A price typed into it gives it back its light blue.
    l.edtPrixUnit->setFocus();
    l.edtPrixUnit->selectAll();
    typeKeys(l.edtPrixUnit, QStringLiteral("5"));
    QCOMPARE(l.edtPrixUnit->text(), QStringLiteral("5"));
    QCOMPARE(background(l.edtPrixUnit), LightBlue);
}

void TestDescriptions::flagOutlivesTheClearingOfThePage()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    fillLines(2);
    // The wait lets the deferred keys of the title finish before the page is cleared.
    Events::setText(line(3).edtDescripA, QStringLiteral("$TRAVAUX"));
    QTest::qWait(20);
    entryPage().navette().RAZSaisie();
    const EntryLine &l = line(3);
    QCOMPARE(l.edtPrixUnit->text(), QStringLiteral("0,00"));
    QVERIFY(l.edtPrixUnit->isHidden());
    QVERIFY(app.document().TitrageLigne[3]);
    // Lines without a flag know nothing of it.
    Events::setText(line(4).edtDescripA, QStringLiteral("Peinture"));
    QCOMPARE(line(4).edtPrixUnit->text(), QStringLiteral("0,00"));
    QVERIFY(line(4).edtPrixUnit->isHidden());

    // With the flag still set, losing the "$" gives the red "0,01" and brings the fields back.
    Events::setText(l.edtDescripA, QStringLiteral("Peinture"));
    QCOMPARE(l.edtPrixUnit->text(), QStringLiteral("0,01"));
    QCOMPARE(background(l.edtPrixUnit), Red);
    for (QWidget *field : {static_cast<QWidget *>(l.edtDescripB), static_cast<QWidget *>(l.edtQte),
                           static_cast<QWidget *>(l.edtUnit), static_cast<QWidget *>(l.edtPrixUnit),
                           static_cast<QWidget *>(l.lblSomme)})
        QVERIFY(!field->isHidden());
    // A price that is not "0,00" is left alone.
    Events::setText(l.edtPrixUnit, QStringLiteral("3,00"));
    Events::setText(l.edtDescripA, QStringLiteral("Peinture murale"));
    QCOMPARE(l.edtPrixUnit->text(), QStringLiteral("3,00"));
}

void TestDescriptions::lastLineRefusesTitles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("boxes");
    // One box per leading "$" removed: "$$Titre" loses both and raises two boxes, and a "$"
    // elsewhere raises none.
    QTest::newRow("one dollar") << "$Fin" << "Fin" << 1;
    QTest::newRow("two dollars: one box for each") << "$$Titre" << "Titre" << 2;
    QTest::newRow("dollar inside") << "Prix en $" << "Prix en $" << 0;
    QTest::newRow("only the leading dollar goes") << "$Prix en $" << "Prix en $" << 1;
}

void TestDescriptions::lastLineRefusesTitles()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(int, boxes);
    TestApp app;
    QVERIFY(app.start());
    putClient();
    markSaved();
    const EntryLine &l = line(48);
    const Validations validations(app);
    const EnterKeys keys;

    Events::setText(l.edtDescripA, text);
    QCOMPARE(l.edtDescripA->text(), kept);
    // QStringList(boxes, text) holds `boxes` copies of the restriction text; the next check makes
    // those the only boxes.
    QCOMPARE(restrictions(app), QStringList(boxes, QStringLiteral("En cette dernière ligne, le titrage est désactivé.")));
    QCOMPARE(app.seam().messages.size(), boxes);
    // No flag, no style, no price rule, no key.
    QVERIFY(!l.edtDescripA->font().bold());
    QCOMPARE(l.edtPrixUnit->text(), QStringLiteral("0,00"));
    QVERIFY(l.edtPrixUnit->isHidden());
    QTest::qWait(20);
    QCOMPARE(validations.count(), 0);
    QCOMPARE(keys.presses + keys.releases, 0);
    QVERIFY(!app.document().bRecord);
    QVERIFY(saveEnabled());
}

void TestDescriptions::dollarTypedOnTheLastLineIsRemoved()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    fillLines(47);
    const EntryLine &l = line(48);
    QVERIFY(!l.edtDescripA->isHidden());
    l.edtDescripA->setText(QStringLiteral("Fin des travaux"));
    l.edtDescripA->setFocus();
    l.edtDescripA->setCursorPosition(0);

    typeKeys(l.edtDescripA, QStringLiteral("$"));
    QCOMPARE(restrictions(app), QStringList{QStringLiteral("En cette dernière ligne, le titrage est désactivé.")});
    QCOMPARE(l.edtDescripA->text(), QStringLiteral("Fin des travaux"));
    QVERIFY(!l.edtPrixUnit->isHidden());
}

void TestDescriptions::tooWideDescriptionIsAnnounced()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    const QString wide(120, u'W');
    Events::setText(line(1).edtDescripA, wide);
    // A 120-character line of "W" is too wide, which raises one box; the text itself is kept.
    QCOMPARE(app.seam().captions(), QStringList{QStringLiteral("Tambourelle - Ligne trop longue")});
    QCOMPARE(app.seam().messages.first().text, QStringLiteral("Le texte de cette ligne déborde à droite."));
    QCOMPARE(line(1).edtDescripA->text(), wide);
    // The handler goes on: a too wide title is still a title.
    Events::setText(line(2).edtDescripA, u'$' + wide);
    QCOMPARE(app.seam().captions().size(), 2);
    QVERIFY(line(2).edtDescripA->font().bold());
    QVERIFY(app.document().TitrageLigne[2]);
}

void TestDescriptions::unitChange_data()
{
    QTest::addColumn<bool>("copyOfOrigin");
    QTest::addColumn<bool>("typed");
    QTest::newRow("typed") << false << true;
    QTest::newRow("set by the program on a hidden line") << false << false;
    QTest::newRow("copy of origin") << true << false;
}

void TestDescriptions::unitChange()
{
    QFETCH(bool, copyOfOrigin);
    QFETCH(bool, typed);
    TestApp app;
    QVERIFY(app.start());
    if (copyOfOrigin)
        putCopyOfOrigin();
    else
        putClient();
    markSaved();
    QLineEdit *unit = typed ? line(1).edtUnit : line(7).edtUnit;
    QCOMPARE(unit->isHidden(), !typed);

    if (typed) {
        unit->setFocus();
        unit->selectAll();
        typeKeys(unit, QStringLiteral("m"));
    } else {
        Events::setText(unit, QStringLiteral("kg"));
    }
    // The change itself stays in every case.
    QCOMPARE(unit->text(), typed ? QStringLiteral("m") : QStringLiteral("kg"));
    // On a copy of origin, the change plays Son004 and leaves the document saved with the save
    // action off. Otherwise, it plays no cue, marks the document modified and enables saving.
    if (copyOfOrigin) {
        QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son004)});
        QVERIFY(unit->isHidden());
        QVERIFY(app.document().bRecord);
        QVERIFY(!saveEnabled());
    } else {
        QCOMPARE(app.seam().cues, QStringList());
        QVERIFY(!unit->isHidden());
        QVERIFY(!app.document().bRecord);
        QVERIFY(saveEnabled());
    }
}

void TestDescriptions::pointerOverALineAmount()
{
    TestApp app;
    QVERIFY(app.start());
    QLabel *amount = line(1).lblSomme;
    QWindow *window = app.form()->windowHandle();
    const QPoint outside = line(1).edtDescripA->mapTo(app.form(), QPoint(5, 5));
    // Moves the pointer through the window so that the amount label gets its enter and leave
    // events.
    QTest::mouseMove(window, outside);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    // Entering the amount label sets a blank override cursor and plays Son008 once.
    QTest::mouseMove(window, amount->mapTo(app.form(), QPoint(10, 8)));
    QTRY_VERIFY(amount->underMouse());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son008)});
    // Moving inside the amount plays nothing more.
    QTest::mouseMove(window, amount->mapTo(app.form(), QPoint(30, 8)));
    QCOMPARE(app.seam().cues.size(), 1);

    // Leaving the label removes the override cursor and plays nothing.
    QTest::mouseMove(window, outside);
    QTRY_VERIFY(!amount->underMouse());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(app.seam().cues.size(), 1);

    // Each entry is matched by its leave: twice over, the pointer comes back.
    for (int pass = 0; pass < 2; ++pass) {
        QTest::mouseMove(window, amount->mapTo(app.form(), QPoint(10, 8)));
        QTRY_VERIFY(QGuiApplication::overrideCursor());
        QTest::mouseMove(window, outside);
        QTRY_COMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
    // One Son008 is played per entry: the first entry plus the two passes make three.
    QCOMPARE(app.seam().cues, QStringList(3, cuePath(Cue::Son008)));
}

void TestDescriptions::refreshAfterAReload_data()
{
    QTest::addColumn<int>("last");  // the prices of lines 2 to `last` are shown
    QTest::newRow("lines 2 to 5") << 5;
    QTest::newRow("every line") << 48;
}

void TestDescriptions::refreshAfterAReload()
{
    QFETCH(int, last);
    TestApp app;
    QVERIFY(app.start());
    for (int n = 1; n <= 48; ++n) {
        const EntryLine &l = line(n);
        for (QWidget *field : l.fields())
            field->hide();
        l.lblSomme->hide();
        l.lblNum->hide();
        if (n >= 2 && n <= last)
            l.edtPrixUnit->show();
    }
    app.entry().lblIndicSaisieEnd->hide();

    // RefreshInject shows the other fields on exactly the lines whose price is shown.
    app.entry().RefreshInject();
    for (int n = 1; n <= 48; ++n) {
        const EntryLine &l = line(n);
        const bool shown = n >= 2 && n <= last;
        for (QWidget *field : {static_cast<QWidget *>(l.edtQte), static_cast<QWidget *>(l.edtUnit),
                               static_cast<QWidget *>(l.lblSomme), static_cast<QWidget *>(l.edtDescripA),
                               static_cast<QWidget *>(l.edtDescripB)})
            QCOMPARE(!field->isHidden(), shown);
        // Prices and numbers are left as they were.
        QCOMPARE(!l.edtPrixUnit->isHidden(), shown);
        QVERIFY(l.lblNum->isHidden());
    }
    // The end indicator comes back only when every line, up to 48, is shown.
    QCOMPARE(!app.entry().lblIndicSaisieEnd->isHidden(), last == 48);
}

QTEST_MAIN(TestDescriptions)
#include "tst_descriptions.moc"
