// The copy-of-origin mode of the entry page: an archived document shown as it was printed, which
// the page's edits refuse to change.

#include "entry/entry_page.h"

#include <QLabel>

bool EntryPage::inCopyOfOriginMode() const
{
    return lblRefClient->text().startsWith(QStringLiteral("[MODE COPIE D'ORIGINE"));
}

// Not built yet (it comes with the reload of archived documents): it does nothing so far, and
// keeps its place behind its button.
void EntryPage::CopieDorigine() {}
