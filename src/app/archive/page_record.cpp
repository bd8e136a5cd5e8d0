// The entry page as an archive record takes it, and the archived page put back on it.

#include "archive/archiving.h"

#include "archive/archive_page.h"
#include "archive/clients_page.h"
#include "controls/events.h"
#include "controls/text_fit.h"
#include "controls/valid_edit.h"
#include "controls/up_down.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"

#include <QLabel>
#include <QLineEdit>

// Takes the counter position, the shown title, the date, the client and extra fields, every entry
// line and the deposit fields, then the archive page's centred lines.
ArchiveRecord::Snapshot Archiving::snapshot(Kind kind) const
{
    const EntryPage &entry = m_pages.entry;
    const ClientsPage &clients = m_pages.clients;
    ArchiveRecord::Snapshot snapshot;
    snapshot.number = m_kinds.counter(kind)->position();
    snapshot.title = entry.lblNomDocu->text();
    snapshot.date = m_pages.service.lblDate->text();
    ArchiveRecord::Page &page = snapshot.page;
    // The client widgets are indexed from 1, so record slot i reads widget i + 1.
    for (std::size_t i = 0; i < page.client.size(); ++i)
        page.client[i] = clients.edtAdresseClient[i + 1]->text();
    for (int n = 1; n <= ArchiveRecord::LineCount; ++n) {
        const EntryLine &from = entry.line(n);
        ArchiveRecord::Line &to = page.lines[std::size_t(n - 1)];
        to = {from.edtDescripA->text(), from.edtDescripB->text(), from.edtQte->text(), from.edtUnit->text(),
              from.edtPrixUnit->text()};
    }
    for (std::size_t i = 0; i < page.clientExtras.size(); ++i)
        page.clientExtras[i] = clients.edtSup[i + 1]->text();
    page.object = entry.edtDivers1->text();
    page.reference = entry.edtDivers2->text();
    page.depositAmount = entry.edtPanelSaisieSommeAcompte->text();
    page.depositLabel = entry.edtPanelSaisieLibelleAcompte->text();
    page.depositKind = entry.lblIndicAcompte->text();
    page.depositSumCaption = entry.lblAcompteSomme->text();
    // this-> is needed because the local reference named page hides the member function.
    const ArchivePage *archive = this->page(kind);
    // The archive's line widgets are read from index 1, so index 0 is never taken.
    for (int i = 1; i <= ArchiveRecord::CentredLineCount; ++i)
        snapshot.centredLines[std::size_t(i - 1)] = archive->lines[std::size_t(i)]->text();
    return snapshot;
}

// Every field through its setter, in record order, so that the change handlers of the entry
// fields run as they do for typing.
void Archiving::fillPage(const ArchiveRecord::Page &page)
{
    // Puts back only the page part of a snapshot. The number, title, date and centred lines are
    // left as they are.
    EntryPage &entry = m_pages.entry;
    ClientsPage &clients = m_pages.clients;
    for (std::size_t i = 0; i < page.client.size(); ++i)
        Events::setText(clients.edtAdresseClient[i + 1], page.client[i]);
    for (int n = 1; n <= ArchiveRecord::LineCount; ++n) {
        const EntryLine &to = entry.line(n);
        const ArchiveRecord::Line &from = page.lines[std::size_t(n - 1)];
        Events::setText(to.edtDescripA, from.descriptionA);
        Events::setText(to.edtDescripB, from.descriptionB);
        Events::setText(to.edtQte, from.quantity);
        Events::setText(to.edtUnit, from.unit);
        Events::setText(to.edtPrixUnit, from.unitPrice);
    }
    for (std::size_t i = 0; i < page.clientExtras.size(); ++i)
        Events::setText(clients.edtSup[i + 1], page.clientExtras[i]);
    Events::setText(entry.edtDivers1, page.object);
    Events::setText(entry.edtDivers2, page.reference);
    Events::setText(entry.edtPanelSaisieSommeAcompte, page.depositAmount);
    Events::setText(entry.edtPanelSaisieLibelleAcompte, page.depositLabel);
    // The two deposit labels are set last, through TextFit rather than Events::setText.
    TextFit::setText(entry.lblIndicAcompte, page.depositKind);
    TextFit::setText(entry.lblAcompteSomme, page.depositSumCaption);
}
