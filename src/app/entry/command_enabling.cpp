// The document commands (new page, save, the two printer choices, the menu's save) are enabled
// only when there is something to act on.

#include "frame/main_form.h"

#include "entry/entry_page.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

void TMainForm::setCommandEnabled(QToolButton *command, bool enabled)
{
    // Through the tool bar's item: its button follows it when the tool bar is shown again.
    for (QAction *item : m_toolBarItems)
        if (StandardToolBar->widgetForAction(item) == command)
            item->setEnabled(enabled);
}

void TMainForm::setDocumentCommandsEnabled(bool enabled)
{
    for (QToolButton *command : {btnToolBarNewPage, btnToolBarEnregistrer, btnToolBarChoixPrinterPap, btnToolBarChoixPrinterPDF})
        setCommandEnabled(command, enabled);
    mmEnregistrer->setEnabled(enabled);
}

void TMainForm::EnabledsRun()
{
    if (!saisie->lblRefClient->isHidden() && saisie->lblRefClient->text().isEmpty())
        saisie->lblRefClient->hide();
    setDocumentCommandsEnabled(!saisie->lblRefClient->isHidden());
}

void TMainForm::EnabledsVisiblesDirect()
{
    m_document.bRecord = false;
    setDocumentCommandsEnabled(true);
}

void TMainForm::EnabledsGrisesDirect()
{
    setDocumentCommandsEnabled(false);
}
