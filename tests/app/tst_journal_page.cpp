// The journal page: the view of Journal.txt with its count of entries, its opening in the
// desktop's editor, the CSV export to the desktop and the choice of its separator.

#include "testkit/test_app.h"

#include "controls/rb_button.h"
#include "core/text/write_steps.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "journal/journal_page.h"
#include "journal/journal_text_view.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>

#include <cerrno>

namespace {

const QString JournalFile = QStringLiteral("Journal.txt");
const QChar Euro(0x20AC);

QString desktop()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString csvPath()
{
    return desktop() + QStringLiteral("/Journal.csv");
}

// The 58 lines of an invoice entry once its description lines are set aside: header, client
// name, five address lines, the 48 item slots (line 1 filled), TOTAL HT, deposit and NET.
QStringList entryLines(int number, const QString &client)
{
    QStringList lines = {QStringLiteral("FACTURE N° 2024-03-%1 du 05/03/2024").arg(number), client,
                         QStringLiteral("1 rue Haute"), QStringLiteral("Lyon"), ". . .", ". . .", ". . ."};
    lines << QStringLiteral("2 × 10,00 € = 20,00 €");
    for (int slot = 2; slot <= 48; ++slot)
        lines << ". . .";
    lines << QStringLiteral("TOTAL HT : 20,00 €") << QStringLiteral("Acompte : 0,00 €    ")
          << QStringLiteral("NET À PAYER : 20,00 €");
    return lines;
}

// A journal of these entries as the recording writes them: the description line of item 1 when
// asked, three empty lines after each entry.
QByteArray journalOf(const QList<QStringList> &entries, bool descriptions)
{
    QStringList lines;
    for (const QStringList &entry : entries) {
        lines << entry.mid(0, 7);
        if (descriptions)
            lines << QStringLiteral("* Conseil");
        lines << entry.mid(7) << "" << "" << "";
    }
    return cp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The row of an entry in Journal.csv: "€" removed, fields 1 to 7 bare, the others quoted, every
// field followed by the separator.
QByteArray rowOf(const QStringList &entry, char separator)
{
    QString row;
    for (int field = 0; field < entry.size(); ++field) {
        const QString text = QString(entry[field]).remove(Euro);
        row += (field < 7 ? text : QLatin1Char('"') + text + QLatin1Char('"')) + QLatin1Char(separator);
    }
    return cp1252(row + QStringLiteral("\r\n"));
}

// The view's text of an entry: its lines without the empty fields, then three empty lines.
QStringList viewOf(const QStringList &entry, bool descriptions)
{
    QStringList kept;
    for (int index = 0; index < entry.size(); ++index) {
        if (index == 7 && descriptions)
            kept << QStringLiteral("* Conseil");
        if (!entry[index].contains(QStringLiteral(". . .")))
            kept << entry[index];
    }
    return kept << "" << "" << "";
}

// A journal of many entries whose amounts hold the no-break space of their thousands.
QByteArray longJournal(int entries)
{
    QList<QStringList> all;
    for (int number = 1; number <= entries; ++number) {
        QStringList entry = entryLines(number, QStringLiteral("Client %1").arg(number));
        entry[55] = QStringLiteral("TOTAL HT : 1\u00A0%1,00 €").arg(100 + number % 900);
        all << entry;
    }
    return journalOf(all, true);
}

JournalPage &page(TestApp &app)
{
    return *app.form()->journal;
}

// The journal page shown with its view loaded.
JournalTextView &loadedView(TestApp &app)
{
    app.form()->showPage(Page::Journal);
    QTest::mouseClick(page(app).btnAffichageJournal, Qt::LeftButton);
    return *page(app).Editor;
}

QString clipboardOf(const QString &text)
{
    return QString(text).replace(QChar::Nbsp, u' ');
}

// The middle of the character cell that starts at the position, in the viewport.
QPoint pointAt(JournalTextView &view, qsizetype position)
{
    return view.cursorRect(position).center() + QPoint(2, 0);
}

void sendMouse(QWidget *viewport, QEvent::Type type, QPoint point, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, point, viewport->mapToGlobal(point), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, {});
    QApplication::sendEvent(viewport, &event);
}

// The caret of the last character is shown whole at the bottom, with no room left under it for
// another line.
void checkShowsTheEnd(JournalTextView &view)
{
    const QRect last = view.cursorRect(view.toPlainText().size());
    const int height = view.viewport()->height();
    const QString where = QStringLiteral("last line at %1 of %2").arg(last.top()).arg(height);
    QVERIFY2(last.top() >= 0 && last.bottom() < height, qPrintable(where));
    if (view.verticalScrollBar()->maximum() > 0)
        QVERIFY2(height - last.bottom() < 2 * last.height(), qPrintable(where));
    QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
}

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// A radio button is clicked on its indicator: only the indicator and the caption take a click.
void click(QRadioButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

const Ui::MessageBox &lastBox(TestApp &app)
{
    return app.seam().messages.last();
}

} // namespace

class TestJournalPage : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    // Every test starts without a desktop folder: the export creates it.
    void init() { QDir(desktop()).removeRecursively(); }

    void viewShowsTheJournal_data();
    void viewShowsTheJournal();
    void viewIndentsTheFirstLine();
    void viewOpensAtTheEnd_data();
    void viewOpensAtTheEnd();
    void viewTakesNoTyping();
    void selectionIsCopiedWhole_data();
    void selectionIsCopiedWhole();
    void contextMenuCopiesAndSelectsAll();
    void viewOfNoJournal_data();
    void viewOfNoJournal();
    void unreadableJournal();
    void edit_data();
    void edit();
    void exportWritesRows_data();
    void exportWritesRows();
    void existingCsv_data();
    void existingCsv();
    void exportOfNoJournal_data();
    void exportOfNoJournal();
    void shortJournalWritesNothing();
    void failedWriteKeepsTheOlderCsv_data();
    void failedWriteKeepsTheOlderCsv();
    void separatorButtonsWriteTheSetting_data();
    void separatorButtonsWriteTheSetting();
};

void TestJournalPage::viewShowsTheJournal_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("count");
    const QStringList first = entryLines(1, QStringLiteral("Atelier Bleu"));
    const QStringList second = entryLines(2, QStringLiteral("Dupont"));
    QTest::newRow("one entry") << journalOf({first}, false) << viewOf(first, false).join('\n')
                               << QStringLiteral("Ce journal contient une seule écriture");
    QTest::newRow("two entries with descriptions")
        << journalOf({first, second}, true) << (viewOf(first, true) + viewOf(second, true)).join('\n')
        << QStringLiteral("Ce journal contient 2 écritures");
    QTest::newRow("only empty lines") << QByteArray("\r\n\r\n") << QStringLiteral("\n") << QStringLiteral("Aucune écriture en ce journal");
    // Markup stays text; a user's ". . ." is dropped like an empty field; "FACTURE" counts
    // wherever it stands, in upper case only; any line end is a line end, the last line needs none.
    QTest::newRow("user texts")
        << QByteArray("FACTURE N\xB0 9 du 01/01/2024\r\n<b>Dupont & fils</b>\r\nr\xE9" "f. . . .\r\nfacture\rClient FACTURE\n\x80 100\r\nfin")
        << QStringLiteral("FACTURE N° 9 du 01/01/2024\n<b>Dupont & fils</b>\nfacture\nClient FACTURE\n€ 100\nfin")
        << QStringLiteral("Ce journal contient 2 écritures");
    // A NUL byte, as an outside editor's 16-bit save leaves, is shown as a character of its own.
    QTest::newRow("NUL byte") << QByteArray("FACTURE\r\nA\0B\r\n", 14) << QStringLiteral("FACTURE\nA") + QChar(0) + QStringLiteral("B")
                              << QStringLiteral("Ce journal contient une seule écriture");
}

void TestJournalPage::viewShowsTheJournal()
{
    QFETCH(QByteArray, journal);
    QFETCH(QString, text);
    QFETCH(QString, count);
    TestApp app;
    app.writeData(JournalFile, journal);
    QVERIFY(app.start());
    JournalTextView &view = loadedView(app);

    QCOMPARE(view.toPlainText(), text);
    QCOMPARE(page(app).lblCountEcr->text(), count);
    // The caret after the last character, nothing selected: the newest entries at the bottom.
    QCOMPARE(view.cursorPosition(), text.size());
    QCOMPARE(view.selectionStart(), view.selectionEnd());
    QCOMPARE(app.seam().messages.size(), 0);
    QCOMPARE(app.readData(JournalFile), journal);

    // A second load replaces the first.
    click(page(app).btnAffichageJournal);
    QCOMPARE(view.toPlainText(), text);
}

// The first paragraph of the view gets a first-line indent of 8 points, and the view draws it
// there: its first line only, the next paragraph at the margin.
void TestJournalPage::viewIndentsTheFirstLine()
{
    TestApp app;
    QStringList entry = entryLines(1, QStringLiteral("Atelier Bleu"));
    // A header long enough to wrap: its second line keeps the margin.
    entry[0] += QStringLiteral(" pour la rénovation complète de la toiture et des façades de l'atelier de la rue Haute");
    app.writeData(JournalFile, journalOf({entry}, false));
    QVERIFY(app.start());
    JournalTextView &view = loadedView(app);
    QTest::keyClick(&view, Qt::Key_Home);
    const qreal indent = 8 * view.logicalDpiX() / 72.0;
    QCOMPARE(view.paragraphIndent(0), indent);
    QCOMPARE(view.paragraphIndent(1), 0.0);

    const QRect first = view.cursorRect(0);
    const QRect second = view.cursorRect(view.toPlainText().indexOf(u'\n') + 1);
    QVERIFY2(qAbs(first.x() - second.x() - indent) <= 1, qPrintable(QStringLiteral("%1 %2").arg(first.x()).arg(second.x())));
    // The header's wrapped line starts at the margin, one line below its first.
    const qsizetype wrapped = view.positionAt(QPoint(second.x() + 1, first.center().y() + first.height()));
    QVERIFY(wrapped > 0 && wrapped < entry[0].size());
    QCOMPARE(view.cursorRect(wrapped).x(), second.x());
    QCOMPARE(view.cursorRect(wrapped).top(), first.bottom() + 1);
}

void TestJournalPage::viewOpensAtTheEnd_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<bool>("lastLineWraps");
    QTest::newRow("one entry, shorter than the view") << journalOf({entryLines(1, QStringLiteral("Atelier Bleu"))}, false) << false;
    QTest::newRow("3 000 entries") << longJournal(3000) << false;
    // The last lines wrap: the end is found by the lines on screen, not by the paragraphs.
    QByteArray wrapped = longJournal(300);
    for (int line = 0; line < 12; ++line)
        wrapped += cp1252(QStringLiteral("* Une description qui ne tient pas sur une seule ligne de la vue, tant elle est "
                                         "longue et détaillée, avec ses fournitures, sa pose et ses réglages, numéro %1\r\n")
                               .arg(line));
    QTest::newRow("wrapped last lines") << wrapped << true;
}

// However long the journal, the view opens on its last lines, and scrolls back to its first.
void TestJournalPage::viewOpensAtTheEnd()
{
    QFETCH(QByteArray, journal);
    QFETCH(bool, lastLineWraps);
    TestApp app;
    app.writeData(JournalFile, journal);
    QVERIFY(app.start());
    JournalTextView &view = loadedView(app);
    checkShowsTheEnd(view);
    const QString &text = view.toPlainText();
    QCOMPARE(view.cursorRect(text.lastIndexOf(u'\n') + 1).top() < view.cursorRect(text.size()).top(), lastLineWraps);

    // Up scrolls back one line on screen at a time, wrapped or not (within a pixel: a wrapped
    // paragraph is cut under the letters of its line above the top), and the scroll bar counts
    // these lines.
    const QRect last = view.cursorRect(text.size());
    const QScrollBar *bar = view.verticalScrollBar();
    for (int step = 1; step <= 4 && bar->maximum() > 0; ++step) {
        QTest::keyClick(&view, Qt::Key_Up);
        const int moved = view.cursorRect(text.size()).top() - last.top();
        QVERIFY2(qAbs(moved - step * last.height()) <= 1, qPrintable(QStringLiteral("%1 pixels in %2 lines").arg(moved).arg(step)));
        QCOMPARE(bar->maximum() - bar->value(), step);
    }
    // The first line at the top after Home, the end again after End.
    QTest::keyClick(&view, Qt::Key_Home);
    QCOMPARE(view.positionAt(QPoint(0, 0)), 0);
    QTest::keyClick(&view, Qt::Key_End);
    checkShowsTheEnd(view);
}

// Typing, deleting, pasting and cutting leave the view's text as it is.
void TestJournalPage::viewTakesNoTyping()
{
    TestApp app;
    const QByteArray journal = journalOf({entryLines(1, QStringLiteral("Atelier Bleu"))}, false);
    app.writeData(JournalFile, journal);
    QVERIFY(app.start());
    JournalTextView &view = loadedView(app);
    const QString text = view.toPlainText();
    QApplication::clipboard()->setText(QStringLiteral("collé"));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&view, QStringLiteral("abc"));
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
                                         {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_V, Qt::ControlModifier},
                                         {Qt::Key_X, Qt::ControlModifier}})
        QTest::keyClick(&view, key, modifiers);
    QCOMPARE(view.toPlainText(), text);
    QCOMPARE(app.readData(JournalFile), journal);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("collé"));
}

void TestJournalPage::selectionIsCopiedWhole_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+A") << "all";
    QTest::newRow("click, pages down, Shift+click") << "shift";
    QTest::newRow("drag past the bottom") << "drag";
    QTest::newRow("double-click: a word") << "word";
    QTest::newRow("triple-click: a line and its end") << "line";
}

// What the user selects, however far it reaches, goes whole to the clipboard by Ctrl+C: the lines
// ended by line breaks, the no-break spaces of the amounts as plain spaces.
void TestJournalPage::selectionIsCopiedWhole()
{
    QFETCH(QString, how);
    TestApp app;
    app.writeData(JournalFile, longJournal(400));
    QVERIFY(app.start());
    JournalTextView &view = loadedView(app);
    QWidget *viewport = view.viewport();
    const QString text = view.toPlainText();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Home);
    // The start of the second line: "Client 1".
    const qsizetype second = text.indexOf(u'\n') + 1;
    QString expected;
    if (how == QStringLiteral("all")) {
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        expected = text;
    } else if (how == QStringLiteral("shift")) {
        QTest::mouseClick(viewport, Qt::LeftButton, {}, pointAt(view, second));
        for (int page = 0; page < 10; ++page)
            QTest::keyClick(&view, Qt::Key_PageDown);
        const qsizetype end = view.positionAt(QPoint(40, viewport->height() / 2));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, pointAt(view, end));
        QVERIFY(text.mid(second, end - second).count(u'\n') > 100);
        expected = text.mid(second, end - second);
    } else if (how == QStringLiteral("drag")) {
        const QPoint below(60, viewport->height() + 30);
        sendMouse(viewport, QEvent::MouseButtonPress, pointAt(view, second), Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseMove, below, Qt::LeftButton);
        // The view scrolls while the mouse stays below it.
        QTRY_VERIFY(view.verticalScrollBar()->value() > 40);  // a line every 5 ms, 30 pixels below
        sendMouse(viewport, QEvent::MouseButtonRelease, below, Qt::NoButton);
        const qsizetype end = view.positionAt(below);
        QCOMPARE(view.selectionStart(), second);
        QCOMPARE(view.selectionEnd(), end);
        QVERIFY(text.mid(second, end - second).count(u'\n') > 40);
        expected = text.mid(second, end - second);
    } else if (how == QStringLiteral("word")) {
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, pointAt(view, second + 2));
        expected = QStringLiteral("Client");
    } else {
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, pointAt(view, second + 2));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, pointAt(view, second + 2));
        expected = QStringLiteral("Client 1\n");
    }
    QApplication::clipboard()->clear();
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), clipboardOf(expected));
    QCOMPARE(view.toPlainText(), text);
}

// The context menu of the view: "Copier", greyed without a selection, and "Tout sélectionner".
void TestJournalPage::contextMenuCopiesAndSelectsAll()
{
    TestApp app;
    app.writeData(JournalFile, longJournal(50));
    QVERIFY(app.start());
    JournalTextView &view = loadedView(app);
    const auto menuEntry = [&](const QString &name) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(40, 40), view.viewport()->mapToGlobal(QPoint(40, 40)));
        QApplication::sendEvent(view.viewport(), &event);
        QMenu *menu = view.findChild<QMenu *>();
        return menu ? menu->findChild<QAction *>(name) : nullptr;
    };
    // The menu goes when closed.
    const auto closeMenu = [](QAction *entry) {
        qobject_cast<QMenu *>(entry->parent())->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    QApplication::clipboard()->setText(QStringLiteral("avant"));
    QAction *copy = menuEntry(QStringLiteral("edit-copy"));
    QVERIFY(copy);
    QCOMPARE(copy->text(), QStringLiteral("Cop&ier\tCtrl+C"));
    QVERIFY(!copy->isEnabled());
    closeMenu(copy);
    QAction *all = menuEntry(QStringLiteral("select-all"));
    QVERIFY(all);
    QCOMPARE(all->text(), QStringLiteral("Tout sélectionner\tCtrl+A"));
    all->trigger();
    closeMenu(all);
    QCOMPARE(view.selectionEnd() - view.selectionStart(), view.toPlainText().size());

    copy = menuEntry(QStringLiteral("edit-copy"));
    QVERIFY(copy && copy->isEnabled());
    copy->trigger();
    closeMenu(copy);
    QCOMPARE(QApplication::clipboard()->text(), clipboardOf(view.toPlainText()));
}

void TestJournalPage::viewOfNoJournal_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Ui::Icon>("icon");
    QTest::addColumn<QString>("text");
    QTest::newRow("missing") << true << "Tambourelle" << Ui::Icon::None << "Le fichier du journal souhaité n'existe pas.";
    QTest::newRow("empty") << false << "Tambourelle - Journal vide" << Ui::Icon::Warning
                           << "Aucune donnée n'est présente en ce journal des Écritures.";
}

// After a load, a journal gone or emptied clears the view, leaves the count and says why.
void TestJournalPage::viewOfNoJournal()
{
    QFETCH(bool, missing);
    QFETCH(QString, caption);
    QFETCH(Ui::Icon, icon);
    QFETCH(QString, text);
    TestApp app;
    app.writeData(JournalFile, journalOf({entryLines(1, QStringLiteral("Atelier Bleu"))}, false));
    QVERIFY(app.start());
    app.form()->showPage(Page::Journal);
    click(page(app).btnAffichageJournal);
    QVERIFY(!page(app).Editor->toPlainText().isEmpty());

    if (missing)
        app.removeData(JournalFile);
    else
        app.writeData(JournalFile, {});
    app.seam().cues.clear();
    click(page(app).btnAffichageJournal);

    QCOMPARE(page(app).Editor->toPlainText(), QString());
    QCOMPARE(page(app).lblCountEcr->text(), QStringLiteral("Ce journal contient une seule écriture"));
    // The missing-file cue for a missing journal only.
    QCOMPARE(app.seam().cues, missing ? QStringList{cuePath(Cue::Son000)} : QStringList());
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(lastBox(app).caption, caption);
    QCOMPARE(lastBox(app).icon, icon);
    QCOMPARE(lastBox(app).buttons, Ui::Buttons(Ui::Button::Ok));
    QCOMPARE(lastBox(app).text, text);
    QCOMPARE(QFile::exists(app.dataPath(JournalFile)), !missing);
}

// A journal that cannot be read (a folder in its place is no journal; a file without read
// permission needs a user whom the system holds to it): the error box, an empty view.
void TestJournalPage::unreadableJournal()
{
    TestApp app;
    const QString path = app.dataPath(JournalFile);
    app.writeData(JournalFile, "FACTURE\r\n");
    QVERIFY(app.start());
    QVERIFY(QFile::setPermissions(path, QFile::Permissions()));
    if (QFile(path).open(QIODevice::ReadOnly))
        QSKIP("this user reads files without read permission");
    app.form()->showPage(Page::Journal);
    click(page(app).btnAffichageJournal);
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(lastBox(app).icon, Ui::Icon::Error);
    QVERIFY(lastBox(app).text.contains(path));
    QCOMPARE(page(app).Editor->toPlainText(), QString());
    QCOMPARE(page(app).lblCountEcr->text(), QStringLiteral("Nombre d'écritures"));
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestJournalPage::edit_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<Ui::Button>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("then");  // the texts of the boxes after the warning
    QTest::newRow("OK") << false << Ui::Button::Ok << true << QStringList();
    QTest::newRow("Cancel") << false << Ui::Button::Cancel << false << QStringList();
    QTest::newRow("OK, no journal") << true << Ui::Button::Ok << false << QStringList{"Ce journal n'est pas encore créé."};
    QTest::newRow("Cancel, no journal") << true << Ui::Button::Cancel << false << QStringList();
}

// The warning first, Cancel as its default; on OK the journal goes to the desktop's editor.
void TestJournalPage::edit()
{
    QFETCH(bool, missing);
    QFETCH(Ui::Button, answer);
    QFETCH(bool, opened);
    QFETCH(QStringList, then);
    TestApp app;
    if (missing)
        app.removeData(JournalFile);
    QVERIFY(app.start());
    app.form()->showPage(Page::Journal);
    app.seam().cues.clear();
    app.seam().answers = {answer};
    click(page(app).janPanelButton1);

    QCOMPARE(app.seam().messages.size(), 1 + then.size());
    const Ui::MessageBox &warning = app.seam().messages.first();
    QCOMPARE(warning.caption, QStringLiteral("Tambourelle - Édition du Journal des Écritures"));
    QCOMPARE(warning.icon, Ui::Icon::Warning);
    QCOMPARE(warning.buttons, Ui::Button::Ok | Ui::Button::Cancel);
    QCOMPARE(warning.defaultButton, Ui::Button::Cancel);
    QCOMPARE(warning.text,
             QStringLiteral("VOTRE ATTENTION S'IL VOUS PLAÎT\r\n\r\nAvant de modifier quoi que ce soit, faites auparavant une "
                            "copie de ce Journal, suivant ce chemin :\r\n\r\n")
                 + app.programFolder()
                 + QStringLiteral("/Syst/Data/Journal.txt\r\n\r\nOu mieux : une sauvegarde complète en un seul clic sur la "
                                  "petite bouée verte située en haut au centre de ce programme.\r\n\r\nLe moindre signe ou "
                                  "caractère supprimé ou ajouté peut rendre ce Journal inexploitable et par conséquent perdu."));
    QStringList texts;
    for (const Ui::MessageBox &box : app.seam().messages.mid(1)) {
        QCOMPARE(box.caption, QStringLiteral("Tambourelle"));
        texts << box.text;
    }
    QCOMPARE(texts, then);
    QCOMPARE(app.seam().cues, then.isEmpty() ? QStringList() : QStringList{cuePath(Cue::Son000)});
    QCOMPARE(app.seam().openedFiles, opened ? QStringList{app.dataPath(JournalFile)} : QStringList());
    QCOMPARE(QFile::exists(app.dataPath(JournalFile)), !missing);
}

void TestJournalPage::exportWritesRows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<char>("separator");
    QTest::newRow("semicolon") << "rbPVir" << ';';
    QTest::newRow("tab") << "rbTabu" << '\t';
    QTest::newRow("comma") << "rbVirg" << ',';
}

// One row an entry, the description lines dropped, into a desktop folder created for it; the
// success notice after the write.
void TestJournalPage::exportWritesRows()
{
    QFETCH(QString, button);
    QFETCH(char, separator);
    const QStringList first = entryLines(1, QStringLiteral("Atelier \"Bleu\""));
    const QStringList second = entryLines(2, QStringLiteral("Dupont; Durand, fils"));
    TestApp app;
    app.writeData(JournalFile, journalOf({first, second}, true));
    QVERIFY(app.start());
    app.form()->showPage(Page::Journal);
    click(app.control<QRadioButton>(button));
    QVERIFY(!QFileInfo::exists(desktop()));
    app.seam().cues.clear();
    click(page(app).btnExporteFileCsv);

    QCOMPARE(readAll(csvPath()), rowOf(first, separator) + rowOf(second, separator));
    QCOMPARE(app.seam().messages.size(), 0);
    QCOMPARE(app.seam().notices.size(), 1);
    QCOMPARE(app.seam().notices.first().caption, QStringLiteral("Tambourelle - Gestion d'exportation"));
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son011)});
}

void TestJournalPage::existingCsv_data()
{
    QTest::addColumn<Ui::Button>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes") << Ui::Button::Yes << true;
    QTest::newRow("No") << Ui::Button::No << false;
}

void TestJournalPage::existingCsv()
{
    QFETCH(Ui::Button, answer);
    QFETCH(bool, replaced);
    const QStringList entry = entryLines(1, QStringLiteral("Atelier Bleu"));
    TestApp app;
    app.writeData(JournalFile, journalOf({entry}, false));
    QVERIFY(app.start());
    QVERIFY(QDir().mkpath(desktop()));
    QVERIFY(writeAll(csvPath(), "ancien;\r\n"));
    app.form()->showPage(Page::Journal);
    app.seam().answers = {answer};
    click(page(app).btnExporteFileCsv);

    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(lastBox(app).caption, QStringLiteral("Fichier déjà présent sur votre Bureau..."));
    QCOMPARE(lastBox(app).icon, Ui::Icon::Warning);
    QCOMPARE(lastBox(app).buttons, Ui::Button::Yes | Ui::Button::No);
    QCOMPARE(lastBox(app).defaultButton, Ui::Button::No);
    QCOMPARE(lastBox(app).text,
             QStringLiteral("Un fichier CSV portant le même nom que celui allant être généré,est déjà présent sur votre Bureau : "
                            "Journal.csv\r\n\r\nVous pouvez cliquer sur \"NON\" afin d'annuler cette opération.\r\n\r\n"
                            "DÉSIREZ-VOUS REMPLACER CE FICHIER CSV ?"));
    QCOMPARE(readAll(csvPath()), replaced ? rowOf(entry, ';') : QByteArray("ancien;\r\n"));
    QCOMPARE(app.seam().notices.size(), replaced ? 1 : 0);
}

void TestJournalPage::exportOfNoJournal_data()
{
    QTest::addColumn<bool>("missing");
    QTest::newRow("missing") << true;
    QTest::newRow("empty") << false;
}

void TestJournalPage::exportOfNoJournal()
{
    QFETCH(bool, missing);
    TestApp app;
    if (missing)
        app.removeData(JournalFile);
    QVERIFY(app.start());
    app.form()->showPage(Page::Journal);
    click(page(app).btnExporteFileCsv);
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(lastBox(app).caption, QStringLiteral("Tambourelle - Journal vide"));
    QCOMPARE(lastBox(app).icon, Ui::Icon::Warning);
    QCOMPARE(lastBox(app).text, QStringLiteral("Aucune donnée n'est présente en journal des Écritures."));
    QVERIFY(!QFileInfo::exists(csvPath()));
    QCOMPARE(app.seam().notices.size(), 0);
}

// A last entry cut short: the list error, no notice, and an older Journal.csv left whole even
// after Yes.
void TestJournalPage::shortJournalWritesNothing()
{
    QStringList cut = entryLines(2, QStringLiteral("Dupont"));
    cut = cut.mid(0, 40);
    QByteArray journal = journalOf({entryLines(1, QStringLiteral("Atelier Bleu"))}, true);
    journal += cp1252(cut.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    TestApp app;
    app.writeData(JournalFile, journal);
    QVERIFY(app.start());
    QVERIFY(QDir().mkpath(desktop()));
    QVERIFY(writeAll(csvPath(), "ancien;\r\n"));
    app.form()->showPage(Page::Journal);
    app.seam().answers = {Ui::Button::Yes};
    click(page(app).btnExporteFileCsv);

    QCOMPARE(app.seam().messages.size(), 2);
    QCOMPARE(lastBox(app).caption, QStringLiteral("Tambourelle"));
    QCOMPARE(lastBox(app).icon, Ui::Icon::Error);
    // 61 lines of the whole entry, 40 of the cut one: the description line is not counted.
    QCOMPARE(lastBox(app).text, QStringLiteral("Indice de liste hors limites (101)."));
    QCOMPARE(readAll(csvPath()), QByteArray("ancien;\r\n"));
    QCOMPARE(app.seam().notices.size(), 0);
}

void TestJournalPage::failedWriteKeepsTheOlderCsv_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("full disk") << "full";
    QTest::newRow("read-only Journal.csv") << "read-only";
    QTest::newRow("flush to disk fails") << "flush";
    QTest::newRow("desktop is a file") << "file";  // last: the desktop stays a file
}

// A write that fails: the file error box, no notice, and what stood on the desktop unchanged.
void TestJournalPage::failedWriteKeepsTheOlderCsv()
{
    QFETCH(QString, failure);
    TestApp app;
    QByteArray journal;
    for (int number = 1; number <= 20; ++number)
        journal += journalOf({entryLines(number, QStringLiteral("Atelier Bleu"))}, false);
    app.writeData(JournalFile, journal);
    QVERIFY(app.start());
    const QByteArray older = "ancien;\r\n";
    if (failure == QStringLiteral("file")) {
        QVERIFY(writeAll(desktop(), older));
    } else {
        QVERIFY(QDir().mkpath(desktop()));
        QVERIFY(writeAll(csvPath(), older));
    }
    if (failure == QStringLiteral("read-only"))
        QVERIFY(QFile::setPermissions(csvPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    app.form()->showPage(Page::Journal);
    app.seam().answers = {Ui::Button::Yes};
    WriteSteps::setTestHook([&](WriteSteps::Step step, const QString &path) {
        return failure == QStringLiteral("flush") && step == WriteSteps::Step::Flushing && path == csvPath() ? EIO : 0;
    });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    {
        const FileSizeLimit full(failure == QStringLiteral("full") ? 4096 : RLIM_INFINITY);
        QVERIFY(full.isActive());
        click(page(app).btnExporteFileCsv);
    }

    QCOMPARE(lastBox(app).caption, QStringLiteral("Tambourelle"));
    QCOMPARE(lastBox(app).icon, Ui::Icon::Error);
    QCOMPARE(app.seam().notices.size(), 0);
    if (failure == QStringLiteral("file")) {
        QCOMPARE(readAll(desktop()), older);
    } else {
        QVERIFY(lastBox(app).text.contains(csvPath()));
        QCOMPARE(readAll(csvPath()), older);
        QCOMPARE(QDir(desktop()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Journal.csv")});
    }
}

void TestJournalPage::separatorButtonsWriteTheSetting_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("tab") << QByteArray("ChoixCSV=0") << "rbTabu" << QByteArray("ChoixCSV=1");
    QTest::newRow("comma") << QByteArray("ChoixCSV=0") << "rbVirg" << QByteArray("ChoixCSV=2");
    QTest::newRow("semicolon") << QByteArray("ChoixCSV=2") << "rbPVir" << QByteArray("ChoixCSV=0");
}

// The click writes Data.ini at once, that key alone; the start that checks the button of the
// file writes nothing.
void TestJournalPage::separatorButtonsWriteTheSetting()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, button);
    QFETCH(QByteArray, after);
    const QString ini = QStringLiteral("Data.ini");
    TestApp app;
    QByteArray data = app.readData(ini);
    replaceIn(data, QByteArray("ChoixCSV=0"), before);
    app.writeData(ini, data);
    QVERIFY(app.start());
    QCOMPARE(app.readData(ini), data);
    app.form()->showPage(Page::Journal);
    click(app.control<QRadioButton>(button));

    QVERIFY(app.control<QRadioButton>(button)->isChecked());
    replaceIn(data, before, after);
    QCOMPARE(app.readData(ini), data);
    QCOMPARE(app.seam().messages.size(), 0);
}

QTEST_MAIN(TestJournalPage)
#include "tst_journal_page.moc"
