#pragma once

#include "entry/entry_line.h"

#include <QColor>
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

class EntryPage;

// Ways the tests set up the entry page of the running program.

// The entry page, for the helpers that have no TestApp at hand.
EntryPage &entryPage();

// Entry line n (1 to 48).
EntryLine &line(int n);

// The page as a saved document leaves it: nothing modified, the document commands greyed.
void markSaved();
// The save command of the tool bar and of the menu are both enabled.
bool saveEnabled();

// The background colour of a field.
QColor background(const QLineEdit *field);

// A client on the page, as the client book puts it there.
void putClient();
// The copy-of-origin mode, as a reprint of an archived document puts it on the page.
void putCopyOfOrigin();

// Lines 1 to k hold a price in its validated form, and the line engine has revealed the line
// after them.
void fillLines(int k);

// Clicks `entry` in the open list of the drop-down `list`, as the mouse does, and waits for the
// list to close.
void clickOpenListEntry(QComboBox *list, const QString &entry);

// Types the characters one by one into the field, press and release, as the keyboard sends them
// (Backspace for 8, Return for 13, Delete for 127, the key of the same code for the others).
void typeKeys(QWidget *field, const QString &characters);

// Selects the whole text of the edit and types the text over it.
void typeOver(QLineEdit *edit, const QString &text);
