// The key filters of the entry lines: what each field takes of the keyboard, Enter moving the
// focus on and validating, the Delete key that never leaves a quantity, unit or price empty.

#include "frame/main_form.h"

#include "controls/cp1252_guard.h"
#include "controls/cues.h"
#include "controls/events.h"
#include "controls/valid_edit.h"
#include "core/text/characters.h"
#include "entry/entry_page.h"
#include "entry/key_filters.h"
#include "entry/keyboard.h"
#include "entry/origin_mode.h"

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

// First step of every typed-character handler: a copy of origin refuses every key, audibly.
bool refusedInCopyOfOrigin(QChar &key)
{
    if (!inCopyOfOriginMode())
        return false;
    MainForm->cues().JouerSon(Cue::Son004);
    key = QChar();
    return true;
}

// Enter moves the focus on and runs the validation; the character itself is refused.
void enterStep(QWidget *sender, QChar &key)
{
    Keyboard::focusNextControl(sender);
    // Called, not clicked through Qt's signal: an error of the validation stops the whole key.
    MainForm->btnValiderClick();
    key = QChar();
}

// The caret as the typed-character rules read it: the start of the selection, or the cursor.
int caret(const QLineEdit *field)
{
    return field->hasSelectedText() ? int(field->selectionStart()) : field->cursorPosition();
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
void countKeyDown(QWidget *sender, int &key, const QString &defaultText)
{
    auto *field = static_cast<QLineEdit *>(sender);
    if (!deleteLastCharacter(field, key, defaultText))
        deleteOverSelection(field, key);
}

} // namespace

bool KeyFilters::refusedByDecimalRules(const QLineEdit *field, QChar key)
{
    const QString text = field->text();
    if (key == u',' && (text.contains(u',') || text.contains(u'.')))
        return true;
    const qsizetype separator = text.indexOf(u',') + 1;  // counted from 1, 0 when there is none
    return separator > 0 && text.size() == separator + 2 && caret(field) >= separator;
}

void TMainForm::edtSommeKeyPress(QWidget *sender, QChar &key)
{
    if (refusedInCopyOfOrigin(key))
        return;
    if (key == u'.')
        key = u',';
    if (key != u'\b' && key != u'\r' && key != u',' && !isDigit(key)) {
        key = QChar();
        return;
    }
    if (key == u'\r') {
        enterStep(sender, key);
        Keyboard::queueEnter();
        Keyboard::queueEnter();
        // The last line of a screen page scrolls on to the next page.
        const int line = EntryLine::numberOf(sender);
        QScrollBar *bar = saisie->ScrollBox->verticalScrollBar();
        for (int step = (line == 8 || line == 28) ? 10 : 8; step > 0; --step)
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    }
    const auto *field = static_cast<QLineEdit *>(sender);
    const QString text = field->text();
    if (key == u'\b' && (field->hasSelectedText() || text.size() == 1)) {
        key = QChar();
        return;
    }
    if (KeyFilters::refusedByDecimalRules(field, key))
        key = QChar();
}

void TMainForm::edtQteKeyPress(QWidget *sender, QChar &key)
{
    if (refusedInCopyOfOrigin(key))
        return;
    if (key == u'.')
        key = u',';
    if (key == u'\r')
        enterStep(sender, key);
    else if (key != u',' && !isDigit(key))
        key = QChar();
}

void TMainForm::edtUnitKeyPress(QWidget *sender, QChar &key)
{
    if (refusedInCopyOfOrigin(key))
        return;
    if (key == u'\r') {
        enterStep(sender, key);
        return;
    }
    const bool letter = (key >= u'A' && key <= u'Z') || (key >= u'a' && key <= u'z');
    if (!letter && key != u'²' && key != u'³')
        key = QChar();
}

void TMainForm::edtLinestKeyPress(QWidget *sender, QChar &key)
{
    if (refusedInCopyOfOrigin(key))
        return;
    if (key == u'\r')
        enterStep(sender, key);
    // Every key counts as a change of the document, even one that changes no text.
    EnabledsVisiblesDirect();
}

void TMainForm::edtSommeKeyDown(QWidget *sender, int &key, Qt::KeyboardModifiers shift)
{
    auto *field = static_cast<QLineEdit *>(sender);
    if (deleteOverSelection(field, key) || deleteLastCharacter(field, key, QStringLiteral("0,00")))
        return;
    if (key == Qt::Key_V && shift.testFlag(Qt::ControlModifier) && !QGuiApplication::clipboard()->text().isEmpty())
        key = 0;
}

void TMainForm::edtQteKeyDown(QWidget *sender, int &key, Qt::KeyboardModifiers)
{
    countKeyDown(sender, key, QStringLiteral("1"));
}

void TMainForm::edtUnitKeyDown(QWidget *sender, int &key, Qt::KeyboardModifiers)
{
    countKeyDown(sender, key, QStringLiteral("Unit"));
}

void TMainForm::edtSelectAll(QWidget *sender)
{
    static_cast<QLineEdit *>(sender)->selectAll();
}

void TMainForm::connectKeyFilters()
{
    using KeyFilters::Input;
    using KeyPress = void (TMainForm::*)(QWidget *, QChar &);
    using KeyDown = void (TMainForm::*)(QWidget *, int &, Qt::KeyboardModifiers);
    const auto keyPress = [this](KeyPress handler) {
        return [this, handler](QWidget *sender, QChar &key) { (this->*handler)(sender, key); };
    };
    const auto keyDown = [this](KeyDown handler) {
        return [this, handler](QWidget *sender, int &key, Qt::KeyboardModifiers shift) { (this->*handler)(sender, key, shift); };
    };
    const auto selectAll = [this](QWidget *sender) { edtSelectAll(sender); };

    for (int n = 1; n <= EntryLine::Count; ++n) {
        const EntryLine &line = saisie->line(n);
        for (QLineEdit *description : {line.edtDescripA, line.edtDescripB}) {
            Cp1252Guard::install(description);
            KeyFilters::install(description, Input::Text, {{}, keyPress(&TMainForm::edtLinestKeyPress), {}});
        }
        KeyFilters::install(line.edtQte, Input::Number,
                            {keyDown(&TMainForm::edtQteKeyDown), keyPress(&TMainForm::edtQteKeyPress), selectAll});
        KeyFilters::install(line.edtUnit, Input::Number,
                            {keyDown(&TMainForm::edtUnitKeyDown), keyPress(&TMainForm::edtUnitKeyPress), selectAll});
        KeyFilters::install(line.edtPrixUnit, Input::Number,
                            {keyDown(&TMainForm::edtSommeKeyDown), keyPress(&TMainForm::edtSommeKeyPress), selectAll});

        Events::onChange(line.edtPrixUnit, [this, field = line.edtPrixUnit] { EmpecherEditVide_0(field); });
        Events::onChange(line.edtQte, [this, field = line.edtQte] { EmpecherEditVide_1(field); });
        Events::onChange(line.edtDescripB, [this, field = line.edtDescripB] { GetWidthLineB(field); });
    }

    // The deposit amount shares the prices' change guard (its keys are bound with the deposit
    // panel).
    QLineEdit *deposit = saisie->edtPanelSaisieSommeAcompte;
    Events::onChange(deposit, [this, deposit] { EmpecherEditVide_0(deposit); });

    // The object and reference lines reach the archive too.
    for (QLineEdit *freeLine : {saisie->edtDivers1, saisie->edtDivers2})
        Cp1252Guard::install(freeLine);
}
