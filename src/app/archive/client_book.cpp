// The client book Clients.tbq on the Clients page: adding the typed client, choosing a client
// for the document, deleting a client, searching the list by name, and the offer to add that
// typing brings up.

#include "archive/clients_page.h"

#include "archive/list_pair.h"
#include "controls/bouton.h"
#include "controls/cp1252_guard.h"
#include "controls/cues.h"
#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/pages.h"
#include "controls/text_fit.h"
#include "core/program_error.h"
#include "core/records/bar_record.h"
#include "core/records/client_record.h"
#include "core/text/cp1252.h"
#include "core/text/marked_append.h"
#include "entry/document.h"
#include "entry/entry_page.h"
#include "entry/key_filters.h"
#include "seam/interaction.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <utility>

namespace {

const QString DeletionHint = QStringLiteral(" DOUBLE-clic sur la ligne de votre choix \r\n afin de la SUPPRIMER entièrement ");
const QString DeletionCaption = QStringLiteral("Tambourelle - Supprimer un client");

Ui::Button ask(const QString &caption, const QString &text)
{
    return Ui::message({caption, text, Ui::Icon::Question, Ui::Button::Yes | Ui::Button::No, Ui::Button::Yes});
}

} // namespace

void ClientsPage::OnChangeClignoClient()
{
    m_cues.JouerSon(Cue::Son009);
    showNewClientOffer();
}

void ClientsPage::edtAdresseClientKeyPress()
{
    OnChangeClignoClient();
}

void ClientsPage::edtAdresseClientChange()
{
    if (m_document.FormeAffichee)
        OnChangeClignoClient();
}

void ClientsPage::edtAdresseClientKeyDown(QLineEdit *edit, int key)
{
    if (key == Qt::Key_Delete && edit->hasSelectedText())
        Ui::inform(QStringLiteral("Tambourelle - Champ vide"),
                   QStringLiteral("Veillez à ne pas surtout pas laisser ce champ d'adresse vide !"));
}

void ClientsPage::btnNewClientClick()
{
    for (int line = 1; line <= 3; ++line) {
        if (edtAdresseClient[line]->text().isEmpty()) {
            Ui::message({QStringLiteral("Tambourelle"), QStringLiteral("Il faut au moins renseigner les trois premiers champs"),
                         Ui::Icon::None, Ui::Button::Ok, Ui::Button::Ok});
            return;
        }
    }
    m_cues.JouerSon(Cue::Son001);
    const Ui::Button answer = ask(QStringLiteral("Tambourelle - Ajout adresse client"),
                                  QStringLiteral("Souhaitez-vous ajouter (ou modifier) \"") + edtAdresseClient[1]->text()
                                      + QStringLiteral("\" à votre carnet d'adresses clients ?"));
    if (answer != Ui::Button::Yes) {
        hideNewClientOffer();
        return;
    }
    QStringList fields;
    for (const QLineEdit *edit : BlocClient)
        fields.append(edit->text());
    edtMemClients->setText(BarRecord::FormatBarres(fields));
    // The success cue and the end of the offer follow only a line that reached the file; what
    // could not be done after it is told beside them.
    QStringList notDone;
    if (const QString markLeft = GetClientsAdd(); !markLeft.isEmpty())
        notDone << markLeft;
    m_cues.JouerSon(Cue::Son011);
    hideNewClientOffer();
    try {
        LoadDelClientsSeparators();
    } catch (const ProgramError &failure) {
        // The book cannot be read again: the lists show the line added all the same.
        lblNbrClients->setText(ClientRecord::countText(m_lists.add(edtMemClients->text())));
        notDone << failure.message();
    }
    m_entry.lblNomDocu->show();
    if (!notDone.isEmpty())
        Ui::warn(QStringLiteral("Tambourelle - Ajout adresse client"),
                 QStringLiteral("Le client \"%1\" a bien été ajouté au carnet d'adresses clients.\r\n\r\n").arg(fields[0])
                     + notDone.join(QStringLiteral(".\r\n\r\n")) + u'.');
}

QString ClientsPage::GetClientsAdd()
{
    settlePendingAddition();
    const MarkedAppend::Appended added =
        MarkedAppend::append(m_folder.dataPath(ClientRecord::AdditionMark), m_folder.dataPath(ClientRecord::BookFile),
                             Cp1252::encode(edtMemClients->text() + QStringLiteral("\r\n")));
    if (!added.written)
        throw ProgramError(added.error);
    return added.error;
}

void ClientsPage::LoadDelClientsSeparators()
{
    // The start's reload takes the lines that the start has just read.
    const int rows = m_bookAtStart ? m_lists.fill(*std::exchange(m_bookAtStart, std::nullopt))
                                         : m_lists.load(m_folder.dataPath(ClientRecord::BookFile));
    lblNbrClients->setText(ClientRecord::countText(rows));
}

void ClientsPage::SynchroCheckedsClients()
{
    LoadDelClientsSeparators();
}

void ClientsPage::rbClientsListerClick()
{
    SynchroCheckedsClients();
}

void ClientsPage::rbClientsSupprClick()
{
    SynchroCheckedsClients();
}

void ClientsPage::InjectionClient()
{
    const QString record = edtMemClients->text();
    if (record.isEmpty())
        return;
    const QStringList fields = BarRecord::split(record);
    for (int i = 0; i < ClientRecord::FieldCount; ++i)
        Events::setText(BlocClient[std::size_t(i)], BarRecord::field(fields, i));
    TextFit::setText(m_entry.lblRefClient, ClientRecord::caption(fields[0], fields[1], fields[2]));
    hideNewClientOffer();
}

void ClientsPage::ListBoxVisibleClientsClick()
{
    if (m_entry.inCopyOfOriginMode()) {
        m_cues.JouerSon(Cue::Son004);
        Ui::inform(QStringLiteral("Tambourelle - Mode Copie d'origine"),
                   QStringLiteral("Mode Copie d'origine : toute modification est refusée"));
        return;
    }
    if (rbClientsSuppr->isChecked())
        return;
    const int row = ListBoxVisibleClients->selectedRow();
    if (row < 0)
        return;
    m_cues.JouerSon(Cue::Son001);
    edtMemClients->setText(ListBoxHiddenClients->item(row));
    const Ui::Button answer =
        ask(QStringLiteral("Tambourelle - Choisir un client"),
            QStringLiteral("Souhaitez-vous utiliser le client choisi en liste afin de l'utiliser sur le document en cours ?\r\n\r\n")
                + ListBoxVisibleClients->item(row));
    if (answer == Ui::Button::Yes) {
        hideNewClientOffer();
        m_entry.lblRefClient->show();
        InjectionClient();
        m_cues.JouerSon(Cue::Son011);
        m_showPage(Page::Saisie);
        m_entry.btnImprimer->hide();
    }
    m_entry.enlargeClientCaption();
}

void ClientsPage::ListBoxVisibleClientsDblClick()
{
    m_cues.JouerSon(Cue::Son001);
    const int row = ListBoxVisibleClients->selectedRow();
    if (row < 0)
        return;
    const Ui::Button answer = ask(
        DeletionCaption,
        QStringLiteral("Souhaitez-vous supprimer le client sélectionné et ses éventuelles données ci-dessous ?\r\n\r\n")
            + ListBoxVisibleClients->item(row));
    if (answer != Ui::Button::Yes)
        return;
    // An addition still marked is settled first, while the book is as that addition left it: once
    // rewritten, the book could be judged by a mark that never saw it. While the mark stays,
    // nothing is deleted. A book that the settling changed is read again, and the client asked
    // about is deleted where it now stands; a client whose line the settling took back is no
    // longer there, and that is told.
    const QString line = ListBoxHiddenClients->item(row);
    if (settlePendingAddition().outcome != MarkedAppend::Outcome::None)
        LoadDelClientsSeparators();
    // Lists that do not hold the book (it could not be read when they were listed) read it again
    // first: while it cannot be read, nothing is deleted.
    const ListPair::Deletion deletion = m_lists.deleteLine(m_folder.dataPath(ClientRecord::BookFile), line, row);
    lblNbrClients->setText(ClientRecord::countText(deletion.rows));
    if (deletion.deleted)
        m_cues.JouerSon(Cue::Son011);
    deletion.tell(DeletionCaption, QStringLiteral("Ce client"));
}

void ClientsPage::ListBoxVisibleClientsMouseMove()
{
    ListBoxVisibleClients->setHint(rbClientsSuppr->isChecked() ? DeletionHint : ListPair::SelectionHint);
}

void ClientsPage::edtRechercheClientsChange()
{
    const QString wanted = edtRechercheClients->text();
    if (wanted.isEmpty())
        return;
    if (const int row = ListBoxVisibleClients->findPrefix(wanted); row >= 0)
        ListBoxVisibleClients->selectRow(row);
}

void ClientsPage::connectClientBook()
{
    for (std::size_t i = 0; i < BlocClient.size(); ++i) {
        QLineEdit *edit = BlocClient[i];
        Cp1252Guard::install(edit);
        KeyFilters::Handlers handlers;
        handlers.keyPress = [this](QChar &) { edtAdresseClientKeyPress(); };
        if (i < 3)
            handlers.keyDown = [this, edit](int &key, Qt::KeyboardModifiers) { edtAdresseClientKeyDown(edit, key); };
        KeyFilters::install(edit, KeyFilters::Input::Text, handlers);
        Events::onChange(edit, [this] { edtAdresseClientChange(); });
    }
    Events::onClick(btnNewClient, [this] { btnNewClientClick(); });
    Events::onChange(edtRechercheClients, [this] { edtRechercheClientsChange(); });

    TListBox *list = ListBoxVisibleClients;
    m_lists.drawRows(rbClientsSuppr);
    connect(list, &QAbstractItemView::clicked, this, [this] { Events::run([this] { ListBoxVisibleClientsClick(); }); });
    EventHook::install(list->viewport(), [this](QObject *, QEvent *event) {
        switch (event->type()) {
        case QEvent::MouseMove:
            Events::run([this] { ListBoxVisibleClientsMouseMove(); });
            return false;
        case QEvent::MouseButtonDblClick:
            // The list is reloaded under the pointer: the view itself sees nothing of it.
            Events::run([this] { ListBoxVisibleClientsDblClick(); });
            return true;
        default:
            return false;
        }
    });
}

void ClientsPage::keepBookAtStart(std::optional<RecordLines> lines)
{
    m_bookAtStart = std::move(lines);
    if (m_bookAtStart)
        ListBoxHiddenClients->setLines(*m_bookAtStart);
}

void ClientsPage::listAtStart()
{
    {
        const QSignalBlocker quietly(rbClientsSuppr);
        rbClientsSuppr->setChecked(true);
    }
    try {
        Events::setChecked(rbClientsLister, true);
    } catch (const ProgramError &) {
    }
    m_bookAtStart.reset();
}
