// Reloading an archived document: a click on an archive list row offers the document on the page
// for saving, then puts the archived document on the entry page as a new document of its kind.

#include "archive/archiving.h"

#include "archive/archive_page.h"
#include "archive/clients_page.h"
#include "controls/cues.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/text_fit.h"
#include "entry/document.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "seam/interaction.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void Archiving::ListBoxVisibleClick(Kind clicked)
{
    if (busy())
        return;
    ArchivePage *list = page(clicked);
    if (list->rbSuppr->isChecked())
        return;
    EntryPage &entry = m_pages.entry;
    entry.lblNomDocu->show();
    TypeArchiveChoisie = DocumentKinds::of(clicked).suffix;
    const QString record = list->listHidden->item(list->listVisible->selectedRow());
    list->edtMem->setText(record);
    m_pages.service.edt_LIGNE_COMMUNE->setText(record);
    // A record that lacks fields is refused here, before the page is touched.
    std::optional<ArchiveRecord::Archived> archived;
    if (!record.isEmpty())
        archived = ArchiveRecord::read(record);

    // The clicked kind is tried first: after a load, the title holds its prefix.
    const QString title = entry.lblNomDocu->text();
    const std::optional<Kind> current =
        title.contains(DocumentKinds::of(clicked).titlePrefix) ? clicked : DocumentKinds::ofTitle(title);
    if (!current)
        return;
    const Running running(m_busy);
    if (offerCurrentDocument(*current))
        load(clicked, archived);
}

bool Archiving::offerCurrentDocument(Kind current)
{
    if (page(current)->rbSuppr->isChecked())
        return false;
    if (!m_document.bRecord) {
        const Ui::Button answer = Ui::message(
            {QStringLiteral("Tambourelle - DOCUMENT EN COURS"), DocumentKinds::of(current).archive.unsavedQuestion,
             Ui::Icon::Warning, Ui::Button::Yes | Ui::Button::No | Ui::Button::Cancel, Ui::Button::Yes});
        if (answer == Ui::Button::Cancel || answer == Ui::Button::None)
            return false;
        if (answer == Ui::Button::Yes) {
            if (current == Kind::Devis) {
                m_document.MontantAcompte = Money();
                // Cancel inside the quote's own question keeps the page.
                const Outcome outcome = ClasserDevis(SaveCommand::Reload);
                if (outcome == Outcome::Cancelled || outcome == Outcome::Refused)
                    return false;
            } else {
                // The validation comes before the deposit is dropped, as on the save command's
                // road: the entry's NET is the page's, deposit deducted.
                if (!readyToArchive(current))
                    return false;
                m_document.MontantAcompte = Money();
                saveInvoice(current, SaveCommand::Reload);
            }
            m_document.bRecord = true;
        }
        return true;
    }
    m_cues.JouerSon(Cue::Son001);
    const Ui::Button answer = Ui::message(
        {QStringLiteral("Tambourelle - Charger le document sélectionné"),
         DocumentKinds::of(current).archive.replaceQuestion,
         Ui::Icon::Question, Ui::Button::Yes | Ui::Button::No, Ui::Button::Yes});
    if (answer == Ui::Button::Yes)
        return true;
    m_pages.entry.ShowNumLines();
    return false;
}

void Archiving::load(Kind clicked, const std::optional<ArchiveRecord::Archived> &archived)
{
    EntryPage &entry = m_pages.entry;
    m_document.MontantAcompte = Money();
    if (archived) {
        // The caption comes first: the description handlers ask for a client without one.
        entry.lblRefClient->show();
        TextFit::setText(entry.lblRefClient, ArchiveRecord::caption(*archived));
        fillPage(archived->page);
        if (clicked == Kind::Facture)
            entry.btnPanelValiderAcompteClick();
        copyOfOriginButton()->show();
    }
    entry.pnlValiderMove->move(66, entry.pnlValiderMove->y());
    for (const DocumentKind &kind : DocumentKinds::all())
        Events::setChecked(m_kinds.radio(kind.kind), kind.kind == clicked);

    m_document.bRecord = true;
    entry.EnabledsGrisesDirect();
    placePanels();
    m_showPage(Page::Saisie);
    QFont font = entry.lblRefClient->font();
    font.setPointSize(11);
    TextFit::setFont(entry.lblRefClient, font);
    m_pages.clients.RefClientLimite100Chars();
    m_cues.JouerSon(Cue::Son011);
    entry.RefreshInject();
    entry.ShowNumLines();
    restoreStartDate();
}
