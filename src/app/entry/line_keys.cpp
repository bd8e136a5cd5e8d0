// The key filters of the entry lines: what each field takes of the keyboard, Enter moving the
// focus on and validating, the Delete key that never leaves a quantity, unit or price empty.

#include "entry/entry_page.h"

#include "controls/cp1252_guard.h"
#include "controls/cues.h"
#include "controls/events.h"
#include "controls/valid_edit.h"
#include "core/text/characters.h"
#include "entry/key_filters.h"
#include "entry/keyboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Delete over a selection is swallowed.
bool deleteOverSelection(QLineEdit *field, int &key)
{
    if (key != Qt::Key_Delete || !field->hasSelectedText())
        return false;
    key = 0;
    return true;
}

// Delete in a field of one character puts the field's default back and is swallowed.
bool deleteLastCharacter(QLineEdit *field, int &key, const QString &defaultText)
{
    if (key != Qt::Key_Delete || field->text().size() != 1)
        return false;
    Events::setText(field, defaultText);
    key = 0;
    return true;
}

// Quantity and unit: Delete never leaves them empty, and never acts on a selection.
void countKeyDown(QLineEdit *field, int &key, const QString &defaultText)
{
    if (!deleteLastCharacter(field, key, defaultText))
        deleteOverSelection(field, key);
}

} // namespace

bool EntryPage::refusedInCopyOfOrigin(QChar &key)
{
    if (!inCopyOfOriginMode())
        return false;
    m_cues.JouerSon(Cue::Son004);
    key = QChar();
    return true;
}

void EntryPage::enterStep(QWidget *field, QChar &key)
{
    Keyboard::focusNextControl(field);
    // Called, not clicked through Qt's signal: an error of the validation stops the whole key.
    btnValiderClick();
    key = QChar();
}

void EntryPage::edtSommeKeyPress(int line, QChar &key)
{
    if (refusedInCopyOfOrigin(key))
        return;
    if (key == u'.')
        key = u',';
    if (key != u'\b' && key != u'\r' && key != u',' && !isDigit(key)) {
        key = QChar();
        return;
    }
    QLineEdit *field = this->line(line).edtPrixUnit;
    if (key == u'\r') {
        enterStep(field, key);
        Keyboard::queueEnter(this);
        Keyboard::queueEnter(this);
        // The last line of a screen page scrolls on to the next page.
        QScrollBar *bar = ScrollBox->verticalScrollBar();
        for (int step = (line == 8 || line == 28) ? 10 : 8; step > 0; --step)
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    }
    const QString text = field->text();
    if (key == u'\b' && (field->hasSelectedText() || text.size() == 1)) {
        key = QChar();
        return;
    }
    if (KeyFilters::refusedByDecimalRules(field, key))
        key = QChar();
}

void EntryPage::edtQteKeyPress(int line, QChar &key)
{
    if (refusedInCopyOfOrigin(key))
        return;
    if (key == u'.')
        key = u',';
    if (key == u'\r')
        enterStep(this->line(line).edtQte, key);
    else if (key != u',' && !isDigit(key))
        key = QChar();
}

void EntryPage::edtUnitKeyPress(int line, QChar &key)
{
    if (refusedInCopyOfOrigin(key))
        return;
    if (key == u'\r') {
        enterStep(this->line(line).edtUnit, key);
        return;
    }
    const bool letter = (key >= u'A' && key <= u'Z') || (key >= u'a' && key <= u'z');
    if (!letter && key != u'²' && key != u'³')
        key = QChar();
}

void EntryPage::edtLinestKeyPress(QLineEdit *description, QChar &key)
{
    if (refusedInCopyOfOrigin(key))
        return;
    if (key == u'\r')
        enterStep(description, key);
    // Every key counts as a change of the document, even one that changes no text.
    EnabledsVisiblesDirect();
}

void EntryPage::edtSommeKeyDown(QLineEdit *field, int &key, Qt::KeyboardModifiers shift)
{
    if (deleteOverSelection(field, key) || deleteLastCharacter(field, key, QStringLiteral("0,00")))
        return;
    if (key == Qt::Key_V && shift.testFlag(Qt::ControlModifier) && !QGuiApplication::clipboard()->text().isEmpty())
        key = 0;
}

void EntryPage::edtQteKeyDown(QLineEdit *field, int &key)
{
    countKeyDown(field, key, QStringLiteral("1"));
}

void EntryPage::edtUnitKeyDown(QLineEdit *field, int &key)
{
    countKeyDown(field, key, QStringLiteral("Unit"));
}

void EntryPage::edtSelectAll(QLineEdit *field)
{
    field->selectAll();
}

void EntryPage::connectKeyFilters()
{
    using KeyFilters::Input;
    // Each line's handlers get the line number (and the field) from this loop.
    for (int n = 1; n <= EntryLine::Count; ++n) {
        const EntryLine &l = line(n);
        for (QLineEdit *description : {l.edtDescripA, l.edtDescripB}) {
            Cp1252Guard::install(description);
            KeyFilters::install(description, Input::Text,
                                {{}, [this, description](QChar &key) { edtLinestKeyPress(description, key); }, {}});
        }
        QLineEdit *quantity = l.edtQte, *unit = l.edtUnit, *price = l.edtPrixUnit;
        KeyFilters::install(quantity, Input::Number,
                            {[this, quantity](int &key, Qt::KeyboardModifiers) { edtQteKeyDown(quantity, key); },
                             [this, n](QChar &key) { edtQteKeyPress(n, key); },
                             [this, quantity] { edtSelectAll(quantity); }});
        KeyFilters::install(unit, Input::Number,
                            {[this, unit](int &key, Qt::KeyboardModifiers) { edtUnitKeyDown(unit, key); },
                             [this, n](QChar &key) { edtUnitKeyPress(n, key); },
                             [this, unit] { edtSelectAll(unit); }});
        KeyFilters::install(price, Input::Number,
                            {[this, price](int &key, Qt::KeyboardModifiers shift) { edtSommeKeyDown(price, key, shift); },
                             [this, n](QChar &key) { edtSommeKeyPress(n, key); },
                             [this, price] { edtSelectAll(price); }});

        Events::onChange(price, [this, price, n] { EmpecherEditVide_0(price, n); });
        Events::onChange(quantity, [this, n] { EmpecherEditVide_1(n); });
        Events::onChange(l.edtDescripB, [this, n] { GetWidthLineB(n); });
    }

    // The deposit amount shares the prices' change guard, without a line (its keys are bound with
    // the deposit panel).
    QLineEdit *deposit = edtPanelSaisieSommeAcompte;
    Events::onChange(deposit, [this, deposit] { EmpecherEditVide_0(deposit, 0); });

    // The object and reference lines reach the archive too.
    for (QLineEdit *freeLine : {edtDivers1, edtDivers2})
        Cp1252Guard::install(freeLine);
}
