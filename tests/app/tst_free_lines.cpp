// The object and reference lines of the entry page: the lists of ready-made prefixes, the typed
// keys and the copy-of-origin refusal.

#include "testkit/entry_page_setup.h"
#include "testkit/test_app.h"

#include "controls/cues.h"
#include "entry/entry_page.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {


// A double click through the window, as the mouse gives it, on the left end of the control (on
// the first word of a free line).
void doubleClick(QWidget *control)
{
    // The event goes to the window's handle, with the point mapped into MainForm's coordinates, so
    // Qt picks the widget under the point as it would for a real mouse. A point 4 pixels in, at
    // half the height, lands on the line's first word.
    QTest::mouseDClick(MainForm->windowHandle(), Qt::LeftButton, {}, control->mapTo(MainForm, QPoint(4, control->height() / 2)));
}

// Opens the line's list with a double click and chooses an entry with the mouse.
void choose(QLineEdit *edit, QComboBox *list, const QString &entry)
{
    // The double click opens the line's list, then clickOpenListEntry picks the entry by its text.
    doubleClick(edit);
    clickOpenListEntry(list, entry);
}

} // namespace

// Each slot builds and starts its own TestApp, so the lines, lists and cues start fresh in every
// case.
class TestFreeLines : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void choosingAPrefixReplacesTheLine_data();
    void choosingAPrefixReplacesTheLine();
    void listClosedWithoutAChoiceChangesNothing();
    void entriesAreDrawnOnAlternatingBackgrounds();
    void typedKeysMarkTheDocumentModified_data();
    void typedKeysMarkTheDocumentModified();
    void enterMovesTheFocusOnAndValidates();
    void copyOfOriginModeRefusesChoicesAndKeys();
    void linesKeepToWindows1252();
};

// Each line has its own list, and one prefix can differ between them: "DOCUMENT N°" ends with two
// blanks on the object line but one on the reference line. The last row picks the prefix the line
// already holds, and the test expects that to count as a choice too.
void TestFreeLines::choosingAPrefixReplacesTheLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("before");
    QTest::newRow("OBJET on the object line") << "edtDivers1" << "ListBoxOBJET" << "OBJET : " << "ancien texte";
    QTest::newRow("DOCUMENT N° on the object line: two blanks")
        << "edtDivers1" << "ListBoxOBJET" << "DOCUMENT N° :  " << "ancien texte";
    QTest::newRow("DOCUMENT N° on the reference line: one blank")
        << "edtDivers2" << "ListBoxREF" << "DOCUMENT N° : " << "ancien texte";
    QTest::newRow("RÉF on the reference line") << "edtDivers2" << "ListBoxREF" << "RÉF : " << "";
    QTest::newRow("the prefix the line already holds") << "edtDivers1" << "ListBoxOBJET" << "SAVOIR : " << "SAVOIR : ";
}

void TestFreeLines::choosingAPrefixReplacesTheLine()
{
    QFETCH(QString, line);
    QFETCH(QString, list);
    QFETCH(QString, entry);
    QFETCH(QString, before);
    TestApp app;
    QVERIFY(app.start());
    // The window is activated so that the focus changes made by the test and by the choice take
    // effect.
    app.form()->activateWindow();
    auto *edit = app.control<QLineEdit>(line);
    auto *choices = app.control<QComboBox>(list);
    // The caret at 0 and the focus on another field let the test see that the choice itself moves
    // both.
    edit->setText(before);
    edit->setCursorPosition(0);
    app.control<QLineEdit>("edtDescrip1A")->setFocus();
    // The starting state: saved, no command enabled, list hidden.
    QVERIFY(app.document().bRecord);
    QCOMPARE(enabledCommands(app), QStringList());
    QVERIFY(choices->isHidden());

    choose(edit, choices, entry);

    QCOMPARE(edit->text(), entry);
    QCOMPARE(edit->cursorPosition(), entry.size());
    QCOMPARE(app.form()->focusWidget(), edit);
    QVERIFY(choices->isHidden());
    // Only Son011 plays: the choice raises no other cue and no message.
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son011)});
    QVERIFY(!app.document().bRecord);
    QCOMPARE(enabledCommands(app), DocumentCommands);
    // The next key typed goes after the prefix.
    QTest::keyClicks(edit, QStringLiteral("Toiture"));
    QCOMPARE(edit->text(), entry + QStringLiteral("Toiture"));
}

void TestFreeLines::listClosedWithoutAChoiceChangesNothing()
{
    TestApp app;
    QVERIFY(app.start());
    auto *edit = app.control<QLineEdit>("edtDivers1");
    auto *choices = app.control<QComboBox>("ListBoxOBJET");
    edit->setText(QStringLiteral("OBJET : Toiture"));
    doubleClick(edit);
    QVERIFY(!choices->isHidden());
    QVERIFY(choices->view()->isVisible());
    QTest::keyClick(choices->view(), Qt::Key_Escape);
    // QTRY_VERIFY polls, because the list is hidden only after the popup's closing has been
    // processed.
    QTRY_VERIFY(choices->isHidden());
    QCOMPARE(edit->text(), QStringLiteral("OBJET : Toiture"));
    QCOMPARE(app.seam().cues, QStringList());
    QVERIFY(app.document().bRecord);
}

void TestFreeLines::entriesAreDrawnOnAlternatingBackgrounds()
{
    TestApp app;
    QVERIFY(app.start());
    auto *choices = app.control<QComboBox>("ListBoxREF");
    doubleClick(app.control<QLineEdit>("edtDivers2"));
    QAbstractItemView *view = choices->view();
    QVERIFY(view->isVisible());

    const QColor even(223, 217, 179);
    const QColor odd(240, 225, 255);
    const QColor navy(0, 0, 128);
    // The corner of each entry, and where its text begins.
    const auto entryImage = [&](int row) {
        const QRect entry = view->visualRect(choices->model()->index(row, 0));
        return view->viewport()->grab(entry).toImage();
    };
    // The smallest x and the smallest y of the pixels that differ from the background are taken
    // separately, giving the top-left corner of the text's bounding box. With no ink at all, the
    // image's size comes back, which fails the range checks below.
    const auto inkStart = [](const QImage &image, const QColor &background) {
        QPoint first(image.width(), image.height());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != background) {
                    first.setX(std::min(first.x(), x));
                    first.setY(std::min(first.y(), y));
                }
        return first;
    };
    // Row 0 is even, so the rows go even, odd, even and so on. Each entry is 20 pixels high, and
    // its text starts 3 to 5 pixels from the left and 2 to 8 from the top.
    for (int row = 0; row < choices->count(); ++row) {
        const QImage image = entryImage(row);
        QCOMPARE(image.height(), 20);
        const QColor background = row % 2 ? odd : even;
        QCOMPARE(image.pixelColor(0, 0), background);
        QCOMPARE(image.pixelColor(1, image.height() - 1), background);
        const QPoint ink = inkStart(image, background);
        QVERIFY2(ink.x() >= 3 && ink.x() <= 5, qPrintable(QString::number(ink.x())));
        QVERIFY2(ink.y() >= 2 && ink.y() <= 8, qPrintable(QString::number(ink.y())));
    }

    // The entry under the keyboard's selection: white bold on navy.
    const auto inkPixels = [](const QImage &image, const QColor &background) {
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixelColor(x, y) != background;
        return ink;
    };
    // The plain ink of row 1 is counted before the selection moves there, as the reference for the
    // bold check.
    const int plainInk = inkPixels(entryImage(1), odd);
    // Home and then Down make row 1 the current entry.
    QTest::keyClick(view, Qt::Key_Home);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), 1);
    const QImage image = entryImage(1);
    QCOMPARE(image.pixelColor(0, 0), navy);
    bool white = false;
    for (int y = 0; y < image.height() && !white; ++y)
        for (int x = 0; x < image.width() && !white; ++x)
            white = image.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY(white);
    // Bold text must cover more than 10% more pixels: for example, 200 plain pixels need more than
    // 220, since 200 * 11 / 10 = 220.
    QVERIFY2(inkPixels(image, navy) > plainInk * 11 / 10,
             qPrintable(QStringLiteral("%1 against %2").arg(inkPixels(image, navy)).arg(plainInk)));
    // Row 2 keeps its even background, so only the current entry is drawn as selected.
    QCOMPARE(entryImage(2).pixelColor(0, 0), even);
    QTest::keyClick(view, Qt::Key_Escape);
}

// With the caret after the text, a letter and Backspace change the text and mark the document
// modified. Left and Delete change nothing there, so they mark nothing.
void TestFreeLines::typedKeysMarkTheDocumentModified_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("modifies");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << int(Qt::Key_A) << true << "Toiturea";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << true << "Toitur";
    QTest::newRow("Left arrow types nothing") << int(Qt::Key_Left) << false << "Toiture";
    QTest::newRow("Delete types nothing") << int(Qt::Key_Delete) << false << "Toiture";
}

void TestFreeLines::typedKeysMarkTheDocumentModified()
{
    QFETCH(int, key);
    QFETCH(bool, modifies);
    QFETCH(QString, text);
    TestApp app;
    QVERIFY(app.start());
    for (const char *name : {"edtDivers1", "edtDivers2"}) {
        // Both lines start from the same saved state, with the commands refreshed to match.
        app.document().bRecord = true;
        app.entry().EnabledsGrisesDirect();
        auto *edit = app.control<QLineEdit>(name);
        edit->setText(QStringLiteral("Toiture"));
        edit->setFocus();
        edit->end(false);  // the caret after the text, as a click there leaves it
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), text);
        QCOMPARE(app.document().bRecord, !modifies);
        // Marking the document modified enables the commands even with no client on the page.
        QCOMPARE(enabledCommands(app), modifies ? DocumentCommands : QStringList());
    }
    // Typing plays no cue on either line.
    QCOMPARE(app.seam().cues, QStringList());
}

void TestFreeLines::enterMovesTheFocusOnAndValidates()
{
    TestApp app;
    QVERIFY(app.start());
    app.form()->activateWindow();
    auto *object = app.control<QLineEdit>("edtDivers1");
    auto *reference = app.control<QLineEdit>("edtDivers2");
    object->setText(QStringLiteral("OBJET : Toiture"));
    object->setFocus();
    // Clearing the cues makes the counts below hold only the cues from the Enter keys.
    app.seam().cues.clear();

    // Return moves the focus to the reference line and runs the validation, while the object text
    // stays as it was.
    QTest::keyClick(object, Qt::Key_Return);
    QCOMPARE(app.form()->focusWidget(), reference);
    QCOMPARE(object->text(), QStringLiteral("OBJET : Toiture"));
    QVERIFY(!app.document().bRecord);
    // "Valider" ran: the print button shows, with the validation's cue.
    QVERIFY(!app.control<QPushButton>("btnImprimer")->isHidden());
    QCOMPARE(app.seam().cues.size(), 1);

    // The print button is hidden again so the second validation has to show it once more.
    app.control<QPushButton>("btnImprimer")->hide();
    // The keypad's Enter acts like Return: it validates and moves the focus on, from the reference
    // line to the first description.
    QTest::keyClick(reference, Qt::Key_Enter);
    QCOMPARE(app.form()->focusWidget(), app.control<QLineEdit>("edtDescrip1A"));
    QVERIFY(!app.control<QPushButton>("btnImprimer")->isHidden());
    QCOMPARE(app.seam().cues.size(), 2);
}

void TestFreeLines::copyOfOriginModeRefusesChoicesAndKeys()
{
    TestApp app;
    QVERIFY(app.start());
    app.form()->activateWindow();
    putCopyOfOrigin();
    auto *edit = app.control<QLineEdit>("edtDivers2");
    auto *choices = app.control<QComboBox>("ListBoxREF");
    edit->setText(QStringLiteral("RÉF : 2024-17"));

    // The choice is refused: the line keeps its text, the list closes and Son004 plays.
    choose(edit, choices, QStringLiteral("SUIVANT : "));
    QCOMPARE(edit->text(), QStringLiteral("RÉF : 2024-17"));
    QVERIFY(choices->isHidden());
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son004)});

    edit->setFocus();
    // Each key, Return included, is refused with its own cue and leaves the focus where it is: 4
    // cues, one for the choice and three for the keys.
    for (Qt::Key key : {Qt::Key_X, Qt::Key_Backspace, Qt::Key_Return}) {
        QTest::keyClick(edit, key);
        QCOMPARE(edit->text(), QStringLiteral("RÉF : 2024-17"));
    }
    QCOMPARE(app.form()->focusWidget(), edit);
    QCOMPARE(app.seam().cues, QStringList(4, cuePath(Cue::Son004)));
    // Nothing was accepted, so the document stays unmodified and the print button stays hidden.
    QVERIFY(app.document().bRecord);
    QVERIFY(app.control<QPushButton>("btnImprimer")->isHidden());
}

void TestFreeLines::linesKeepToWindows1252()
{
    TestApp app;
    QVERIFY(app.start());
    for (const char *name : {"edtDivers1", "edtDivers2"}) {
        auto *edit = app.control<QLineEdit>(name);
        edit->clear();
        edit->setFocus();
        // "É" and "€" are kept and "ł" is dropped, as Windows-1252 holds the first two but not the
        // third.
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QStringLiteral("É"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QStringLiteral("ł"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QStringLiteral("€"), Qt::NoModifier);
        QCOMPARE(edit->text(), QStringLiteral("É€"));
        // The pasted text keeps its leading blank, and its CR LF becomes one space: "
        // Toiture\r\nZinc" is appended as " Toiture Zinc".
        QGuiApplication::clipboard()->setText(QStringLiteral(" Toiture\r\nZinc"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("É€ Toiture Zinc"));
    }
}

QTEST_MAIN(TestFreeLines)
#include "tst_free_lines.moc"
