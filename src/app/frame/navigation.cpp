// Moving between the pages: the page buttons, and what each page does when it is shown.

#include "frame/main_form.h"

#include "archive/archive_page.h"
#include "archive/clients_page.h"
#include "controls/bouton.h"
#include "controls/colours.h"
#include "controls/events.h"
#include "controls/pages.h"
#include "controls/up_down.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "frame/header_page.h"
#include "journal/journal_page.h"
#include "print/letter_page.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

// The tab's currentChanged signal, connected in connectCommands, then runs TabSheetShow for the
// new index.
void TMainForm::showPage(Page::Index index)
{
    PageCrtl->setCurrentIndex(index);
}

// Maps a tab index to its show handler.
void TMainForm::TabSheetShow(int index)
{
    switch (index) {
    case Page::EnTete: TabSheetEnTeteShow(); break;
    case Page::Saisie: TabSheetPageSaisieShow(); break;
    case Page::Clients: TabSheetClientsShow(); break;
    case Page::Devis: case Page::Factures: case Page::FacturesAc: case Page::FacturesAv:
        // This relies on the four archive pages being consecutive in Page, in Kind order. For
        // example, Page::Factures minus Page::Devis gives Kind 1.
        TabSheetArchiveShow(Kind(index - Page::Devis));
        break;
    case Page::Journal: TabSheetJournalShow(); break;
    case Page::Feuille: TabSheetFeuilleShow(); break;
    case Page::Service: break;  // no show handler
    }
}

// Goes through the actions recorded by buildToolBar, because toolbar widgets follow their action's
// visibility.
void TMainForm::btnToolBarVisibles()
{
    for (QAction *item : m_toolBarItems)
        item->setVisible(true);
}

void TMainForm::btnToolBarHiddens()
{
    for (QAction *item : m_toolBarItems)
        item->setVisible(false);
}

void TMainForm::TabSheetEnTeteShow()
{
    saisie->EnabledsGrisesDirect();
    btnToolBarVisibles();
    if (m_document.FormeAffichee)
        loadHelp(enTete->RichEdDocEnTete, QStringLiteral("DocEnTete.rtf"));
}

// Does nothing before the form is shown or while copy-of-origin mode is on, and leaves the tool
// bar as it was.
void TMainForm::TabSheetPageSaisieShow()
{
    if (!m_document.FormeAffichee || saisie->inCopyOfOriginMode())
        return;
    btnToolBarVisibles();
    // With a document being recorded, the new-page button stays disabled. Otherwise the entry
    // controls are enabled.
    if (m_document.bRecord)
        setCommandEnabled(btnToolBarNewPage, false);
    else
        saisie->EnabledsVisiblesDirect();

    // The kind of the first checked radio: its colours and a title rebuilt from its counter.
    for (const DocumentKind &kind : DocumentKinds::all()) {
        // Only the first checked kind counts. Its title is rebuilt only when the current title
        // still holds that kind's prefix.
        if (!m_kinds.radio(kind.kind)->isChecked())
            continue;
        if (saisie->lblNomDocu->text().contains(kind.titlePrefix)) {
            saisie->GetColors(kind.kind);
            m_document.titre(kind.kind) = kind.title(service->lblDateAnMois->text(), m_kinds.counter(kind.kind)->position());
            saisie->lblNomDocu->setText(m_document.titre(kind.kind));
            Colours::setRole(saisie->lblRefClient, QPalette::WindowText,
                             Colours::fromText(service->lblColorFont[std::size_t(kind.kind)]->text()));
        }
        break;
    }

    saisie->btnValiderClick();
    saisie->btnImprimer->hide();
    saisie->PanelNavyLines();
    saisie->lblNbrPagesPrint->hide();
    // Fifteen single steps up bring the scroll box back toward its top after the validation.
    for (int step = 0; step < 15; ++step)
        saisie->ScrollBox->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

void TMainForm::TabSheetClientsShow()
{
    if (!m_document.FormeAffichee)
        return;
    btnToolBarVisibles();
    saisie->EnabledsGrisesDirect();
    // Calling the exit on show hides a new-client offer that may be left from the last visit.
    TabSheetClientsExit();
    Events::setChecked(clients->rbClientsLister, true);
    loadHelp(clients->RichEdDocClients, QStringLiteral("DocClients.rtf"));
}

void TMainForm::TabSheetClientsExit()
{
    clients->hideNewClientOffer();
}

void TMainForm::TabSheetArchiveShow(Kind kind)
{
    btnToolBarVisibles();
    saisie->EnabledsGrisesDirect();
    ArchivePage *page = archive(kind);
    Events::setChecked(page->rbSelection, true);
    // The archive panel takes its kind's page colour, converted from the service label's text.
    Colours::setRole(page->pnl, QPalette::Window, Colours::fromText(service->lblColorPage[std::size_t(kind)]->text()));
}

void TMainForm::TabSheetJournalShow()
{
    btnToolBarVisibles();
    saisie->EnabledsGrisesDirect();
    if (m_document.FormeAffichee)
        loadHelp(journal->RichEdDocJournal, QStringLiteral("DocJournal.rtf"));
}

void TMainForm::TabSheetFeuilleShow()
{
    // The sheet page is the only one that hides the tool bar. Every other show handler makes it
    // visible again.
    btnToolBarHiddens();
    feuille->TabSheetFeuilleShow(printPicture());
}
