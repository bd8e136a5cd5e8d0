#pragma once

#include "entry/entry_line.h"

#include <QString>

class QComboBox;

// Ways the tests set up the entry page of the running MainForm.

// Entry line n (1 to 48).
EntryLine &line(int n);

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
