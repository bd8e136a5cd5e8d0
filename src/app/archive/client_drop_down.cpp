// The client drop-down of the entry page: a direct list of the client names under the object and
// reference lines; choosing a name puts that client on the page after a question, without leaving
// the page. Also the rule that shortens the client caption.

#include "archive/clients_page.h"

#include "controls/cues.h"
#include "controls/drop_down.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/speed_bouton.h"
#include "controls/striped_list_delegate.h"
#include "controls/text_fit.h"
#include "controls/valid_edit.h"
#include "core/records/bar_record.h"
#include "core/records/client_record.h"
#include "entry/entry_page.h"
#include "seam/interaction.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

namespace {

QStringListModel *names(const EntryPage &page)
{
    return static_cast<QStringListModel *>(page.ComboListClients->model());
}

// The first line of the entry page counts as written: a title alone, or a description with a
// price.
bool firstLineWritten(const EntryLine &line)
{
    const bool noPrice = line.edtPrixUnit->text() == u"0,00";
    if (line.isTitle() && noPrice)
        return true;
    return !line.edtDescripA->text().isEmpty() && !noPrice;
}

} // namespace

void ClientsPage::btnListClientClick()
{
    RoutineListeClients();
    m_entry.ComboListClients->show();
    m_entry.ComboListClients->showPopup();
    // Qt opens no list without items: closed at once, it hides again.
    if (!m_entry.ComboListClients->view()->isVisible())
        ComboListClientsCloseUp();
}

void ClientsPage::RoutineListeClients()
{
    names(m_entry)->setStringList({});
    names(m_entry)->setStringList(clientNames());
    m_entry.ComboListClients->setCurrentIndex(-1);
}

QStringList ClientsPage::clientNames() const
{
    const RecordLines &lines = ListBoxHiddenClients->lines();
    QStringList names;
    names.reserve(lines.size());
    for (qsizetype row = 0; row < lines.size(); ++row)
        names.append(BarRecord::firstField(lines.text(row)));
    return names;
}

void ClientsPage::ChoixDirectListeClients()
{
    const QString path = m_folder.dataPath(ClientRecord::BookFile);
    if (!QFileInfo::exists(path)) {
        Ui::message({QStringLiteral("Tambourelle"), QStringLiteral("No path! Line: 21 175"), Ui::Icon::None, Ui::Button::Ok});
        return;
    }
    // Called by the start, when the hidden client list holds the book's lines in file order,
    // just read: the file is not read again. An error here is reported and the start goes on.
    Events::run([this] {
        names(m_entry)->setStringList(names(m_entry)->stringList() + clientNames());
    });
}

void ClientsPage::ComboListClientsChange(int index)
{
    if (m_entry.inCopyOfOriginMode()) {
        m_cues.JouerSon(Cue::Son004);
        return;
    }
    m_cues.JouerSon(Cue::Son001);
    const Ui::Button answer = Ui::message(
        {QStringLiteral("Tambourelle - Choisir un client"),
         QStringLiteral("Souhaitez-vous utiliser le client ci-dessous choisi en liste afin de l'utiliser sur le document en cours ?\r\n\r\n")
             + ListBoxVisibleClients->item(index),
         Ui::Icon::Question, Ui::Button::Yes | Ui::Button::No});
    if (answer != Ui::Button::Yes)
        return;
    Events::setText(edtMemClients, ListBoxHiddenClients->item(index));
    m_cues.JouerSon(Cue::Son011);
    m_entry.lblRefClient->show();
    m_entry.enlargeClientCaption();
    InjectionClient();
    if (firstLineWritten(m_entry.line(1))) {
        m_entry.EnabledsVisiblesDirect();
    }
}

void ClientsPage::ComboListClientsCloseUp()
{
    m_entry.ComboListClients->hide();
}

void ClientsPage::RefClientLimite100Chars()
{
    QLabel *caption = m_entry.lblRefClient;
    if (caption->text().size() > 100)
        TextFit::setText(caption, caption->text().first(100) + QStringLiteral("..."));
}

void ClientsPage::connectClientDropDown()
{
    QComboBox *list = m_entry.ComboListClients;
    StripedListDelegate::install(list, StripedListDelegate::ClientColours);
    // Rows of one height: a long client book opens at once.
    static_cast<QListView *>(list->view())->setUniformItemSizes(true);
    connect(m_entry.btnListClient, &QToolButton::clicked, this, [this] { Events::run([this] { btnListClientClick(); }); });
    connect(list, &QComboBox::activated, this, [this](int index) { Events::run([this, index] { ComboListClientsChange(index); }); });
    onCloseUp(list, [this] { ComboListClientsCloseUp(); });
}
