// The document commands (new page, save, the two printer choices, the menu's save) are enabled
// only when there is something to act on.

#include "entry/entry_page.h"

#include "entry/document.h"

#include <QLabel>

void EntryPage::EnabledsRun()
{
    if (!lblRefClient->isHidden() && lblRefClient->text().isEmpty())
        lblRefClient->hide();
    m_frame.enableDocumentCommands(!lblRefClient->isHidden());
}

void EntryPage::EnabledsVisiblesDirect()
{
    m_document.bRecord = false;
    m_frame.enableDocumentCommands(true);
}

void EntryPage::EnabledsGrisesDirect()
{
    m_frame.enableDocumentCommands(false);
}
