// The document commands of the tool bar and the menu (new page, save, the two printer choices,
// the menu's save), which the entry page enables and greys.

#include "frame/main_form.h"


#include <QAction>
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
