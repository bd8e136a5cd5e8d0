/*
 * Puts the running program's entry page into known states and drives its widgets as a user would.
 * Every helper goes through the global MainForm, so the program must be started first. Captions,
 * the saved flag and line prices are written straight into widgets, while typing and clicking go
 * through QTest events.
 */
#include "entry_page_setup.h"

#include "controls/valid_edit.h"
#include "entry/entry_page.h"
#include "entry/navette.h"
#include "frame/main_form.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

namespace {

// The client and copy-of-origin states share this one label, so a later call replaces the earlier
// caption.
void putCaption(const QString &text)
{
    QLabel *caption = entryPage().lblRefClient;
    caption->setText(text);
    caption->show();
}

// The key that types a character.
Qt::Key keyOf(QChar c)
{
    switch (c.unicode()) {
    case 8: return Qt::Key_Backspace;
    case 127: return Qt::Key_Delete;
    case 13: return Qt::Key_Return;
    // Other Latin-1 characters map to the code of their upper case, since Qt's letter keys use
    // upper-case codes ('a' gives Key_A); anything above 0xFF has no key.
    default: return c.unicode() < 0x100 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
    }
}

} // namespace

EntryPage &entryPage()
{
    return *MainForm->saisie;
}

EntryLine &line(int n)
{
    return entryPage().line(n);
}

void markSaved()
{
    MainForm->document().bRecord = true;
    entryPage().EnabledsGrisesDirect();
}

bool saveEnabled()
{
    return MainForm->mmEnregistrer->isEnabled() && MainForm->btnToolBarEnregistrer->isEnabled();
}

QColor background(const QLineEdit *field)
{
    return field->palette().color(QPalette::Base);
}

void putClient()
{
    putCaption(QStringLiteral("DUPONT  -  12 rue Haute  -  75001 Paris"));
}

void putCopyOfOrigin()
{
    putCaption(QStringLiteral("[MODE COPIE D'ORIGINE]  FACTURE N° 2024-03-12 du 5 mars 2024"));
}

void fillLines(int k)
{
    for (int n = 1; n <= k; ++n)
        line(n).edtPrixUnit->setText(QStringLiteral("1,00"));
    // The line engine redisplays only after all k prices are set, so it sees every filled line at
    // once.
    entryPage().navette().AfficherLignesSaisie();
}

void clickOpenListEntry(QComboBox *list, const QString &entry)
{
    QVERIFY(list->view()->isVisible());
    const int row = list->findText(entry);
    QVERIFY2(row >= 0, qPrintable(entry));
    QWidget *viewport = list->view()->viewport();
    const QPoint at = list->view()->visualRect(list->model()->index(row, 0)).center();
    // Press and release go to the viewport at the item's centre, as a real click does, rather than
    // setting the index, so the combo's own selection path runs.
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QTRY_VERIFY(!list->view()->isVisible());
}

void typeKeys(QWidget *field, const QString &characters)
{
    for (const QChar c : characters) {
        QTest::sendKeyEvent(QTest::Press, field, keyOf(c), QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, keyOf(c), QString(c), Qt::NoModifier);
    }
}

void typeOver(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}
