// The archive's commands in the tool bar and the menu, and the hidden service views.

#include "frame/main_form.h"

#include "archive/archiving.h"
#include "archive/service_views.h"
#include "controls/events.h"
#include "journal/journal_page.h"

#include <QAction>
#include <QToolButton>

void TMainForm::connectArchive()
{
    Events::onClick(btnToolBarEnregistrer, [this] { archiving->Classer(); });
    Events::onClick(btnToolBarNewPage, [this] { archiving->NewPage(); });
    connect(mmEnregistrer, &QAction::triggered, this, [this] { Events::run([this] { archiving->Classer(); }); });

    serviceViews = std::make_unique<ServiceViews>(*clients, archives, journal, PageCrtl, Page::Service, m_cues);
}
