// The client book Clients.tbq on the Clients page: adding the typed client, choosing a client
// for the document, deleting a client, searching the list by name, and the offer to add that
// typing brings up.

#include "frame/main_form.h"

#include "archive/clients_page.h"
#include "archive/list_pair.h"
#include "controls/bouton.h"
#include "controls/cp1252_guard.h"
#include "controls/cues.h"
#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/pages.h"
#include "core/program_error.h"
#include "core/records/bar_record.h"
#include "core/records/client_record.h"
#include "core/records/record_file.h"
#include "core/text/text_file.h"
#include "entry/entry_page.h"
#include "entry/key_filters.h"
#include "entry/origin_mode.h"
#include "seam/interaction.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace {

const QString ClientBook = QStringLiteral("Clients.tbq");
const QString DeletionHint = QStringLiteral(" DOUBLE-clic sur la ligne de votre choix \r\n afin de la SUPPRIMER entièrement ");

Ui::Button ask(const QString &caption, const QString &text)
{
    return Ui::message({caption, text, Ui::Icon::Question, Ui::Button::Yes | Ui::Button::No, Ui::Button::Yes});
}

ListPair clientPair(const ClientsPage *page)
{
    return {page->ListBoxVisibleClients, page->ListBoxHiddenClients};
}

} // namespace

void TMainForm::OnChangeClignoClient()
{
    m_cues.JouerSon(Cue::Son009);
    clients->showNewClientOffer();
}

void TMainForm::edtAdresseClientKeyPress()
{
    OnChangeClignoClient();
}

void TMainForm::edtAdresseClientChange()
{
    if (m_document.FormeAffichee)
        OnChangeClignoClient();
}

void TMainForm::edtAdresseClientKeyDown(QWidget *sender, int key)
{
    if (key == Qt::Key_Delete && static_cast<QLineEdit *>(sender)->hasSelectedText())
        Ui::inform(QStringLiteral("Tambourelle - Champ vide"),
                   QStringLiteral("Veillez à ne pas surtout pas laisser ce champ d'adresse vide !"));
}

void TMainForm::btnNewClientClick()
{
    for (int line = 1; line <= 3; ++line) {
        if (clients->edtAdresseClient[line]->text().isEmpty()) {
            Ui::message({QStringLiteral("Tambourelle"), QStringLiteral("Il faut au moins renseigner les trois premiers champs"),
                         Ui::Icon::None, Ui::Button::Ok, Ui::Button::Ok});
            return;
        }
    }
    m_cues.JouerSon(Cue::Son001);
    const Ui::Button answer = ask(QStringLiteral("Tambourelle - Ajout adresse client"),
                                  QStringLiteral("Souhaitez-vous ajouter (ou modifier) \"") + clients->edtAdresseClient[1]->text()
                                      + QStringLiteral("\" à votre carnet d'adresses clients ?"));
    if (answer != Ui::Button::Yes) {
        clients->hideNewClientOffer();
        return;
    }
    QStringList fields;
    for (const QLineEdit *edit : clients->BlocClient)
        fields.append(edit->text());
    clients->edtMemClients->setText(BarRecord::FormatBarres(fields));
    // The success cue and the end of the offer follow only a line that reached the file.
    GetClientsAdd();
    m_cues.JouerSon(Cue::Son011);
    clients->hideNewClientOffer();
    LoadDelClientsSeparators();
    saisie->lblNomDocu->show();
}

void TMainForm::GetClientsAdd()
{
    QString error;
    if (!TextFile::append(m_folder.dataPath(ClientBook), clients->edtMemClients->text() + QStringLiteral("\r\n"), &error))
        throw ProgramError(error);
}

void TMainForm::LoadDelClientsSeparators()
{
    // The start's reload takes the lines that the start has just read.
    const int rows = m_clientBookAtStart ? clientPair(clients).fill(*std::exchange(m_clientBookAtStart, std::nullopt))
                                         : clientPair(clients).load(m_folder.dataPath(ClientBook));
    clients->lblNbrClients->setText(ClientRecord::countText(rows));
}

void TMainForm::SynchroCheckedsClients()
{
    LoadDelClientsSeparators();
}

void TMainForm::rbClientsListerClick()
{
    SynchroCheckedsClients();
}

void TMainForm::rbClientsSupprClick()
{
    SynchroCheckedsClients();
}

void TMainForm::InjectionClient()
{
    const QString record = clients->edtMemClients->text();
    if (record.isEmpty())
        return;
    const QStringList fields = BarRecord::split(record);
    for (int i = 0; i < ClientRecord::FieldCount; ++i)
        Events::setText(clients->BlocClient[std::size_t(i)], BarRecord::field(fields, i));
    saisie->lblRefClient->setText(ClientRecord::caption(fields[0], fields[1], fields[2]));
    clients->hideNewClientOffer();
}

void TMainForm::ListBoxVisibleClientsClick()
{
    if (inCopyOfOriginMode()) {
        m_cues.JouerSon(Cue::Son004);
        Ui::inform(QStringLiteral("Tambourelle - Mode Copie d'origine"),
                   QStringLiteral("Mode Copie d'origine : toute modification est refusée"));
        return;
    }
    if (clients->rbClientsSuppr->isChecked())
        return;
    const int row = clients->ListBoxVisibleClients->selectedRow();
    if (row < 0)
        return;
    m_cues.JouerSon(Cue::Son001);
    clients->edtMemClients->setText(clients->ListBoxHiddenClients->item(row));
    const Ui::Button answer =
        ask(QStringLiteral("Tambourelle - Choisir un client"),
            QStringLiteral("Souhaitez-vous utiliser le client choisi en liste afin de l'utiliser sur le document en cours ?\r\n\r\n")
                + clients->ListBoxVisibleClients->item(row));
    if (answer == Ui::Button::Yes) {
        clients->hideNewClientOffer();
        saisie->lblRefClient->show();
        InjectionClient();
        m_cues.JouerSon(Cue::Son011);
        showPage(Page::Saisie);
        saisie->btnImprimer->hide();
    }
    saisie->enlargeClientCaption();
}

void TMainForm::ListBoxVisibleClientsDblClick()
{
    m_cues.JouerSon(Cue::Son001);
    const int row = clients->ListBoxVisibleClients->selectedRow();
    if (row < 0)
        return;
    const Ui::Button answer = ask(
        QStringLiteral("Tambourelle - Supprimer un client"),
        QStringLiteral("Souhaitez-vous supprimer le client sélectionné et ses éventuelles données ci-dessous ?\r\n\r\n")
            + clients->ListBoxVisibleClients->item(row));
    if (answer != Ui::Button::Yes)
        return;
    RecordFile::deleteRow(m_folder.dataPath(ClientBook), row);
    LoadDelClientsSeparators();
    m_cues.JouerSon(Cue::Son011);
}

void TMainForm::ListBoxVisibleClientsMouseMove()
{
    clients->ListBoxVisibleClients->setHint(clients->rbClientsSuppr->isChecked() ? DeletionHint : SelectionHint);
}

void TMainForm::edtRechercheClientsChange()
{
    const QString wanted = clients->edtRechercheClients->text();
    if (wanted.isEmpty())
        return;
    if (const int row = clients->ListBoxVisibleClients->findPrefix(wanted); row >= 0)
        clients->ListBoxVisibleClients->selectRow(row);
}

void TMainForm::connectClientBook()
{
    for (std::size_t i = 0; i < clients->BlocClient.size(); ++i) {
        QLineEdit *edit = clients->BlocClient[i];
        Cp1252Guard::install(edit);
        KeyFilters::Handlers handlers;
        handlers.keyPress = [this](QWidget *, QChar &) { edtAdresseClientKeyPress(); };
        if (i < 3)
            handlers.keyDown = [this](QWidget *sender, int &key, Qt::KeyboardModifiers) { edtAdresseClientKeyDown(sender, key); };
        KeyFilters::install(edit, KeyFilters::Input::Text, handlers);
        Events::onChange(edit, [this] { edtAdresseClientChange(); });
    }
    Events::onClick(clients->btnNewClient, [this] { btnNewClientClick(); });
    Events::onChange(clients->edtRechercheClients, [this] { edtRechercheClientsChange(); });

    TListBox *list = clients->ListBoxVisibleClients;
    clientPair(clients).drawRows(clients->rbClientsSuppr);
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
