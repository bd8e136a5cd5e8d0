/*
 * Builds the Clients page on one fixed-geometry panel: a column of eleven current-client edits
 * made from the clientFields table, the offer button between two lights, the book's count, list,
 * mode radios and search, the help box, and the hidden raw view with its hidden list. The edits
 * are then reached by field through edtAdresseClient and edtSup, which index the same pointers as
 * BlocClient. The two lists become the page's ListPair, and only then are the handlers connected,
 * because they use the widgets and the list pair made above. The offer's button and lights are
 * always shown or hidden together.
 */
#include "archive/clients_page.h"

#include "controls/colours.h"
#include "controls/events.h"
#include "controls/fonts.h"
#include "controls/help_box.h"
#include "controls/led.h"
#include "controls/list_box.h"
#include "controls/nav_bar.h"
#include "controls/pages.h"
#include "controls/plain_label.h"
#include "controls/typing_limit.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// One row of the table: the edit's object name, its tooltip, its typing limit and its base colour.
struct ClientField
{
    const char16_t *name;
    const char16_t *hint;
    // 38 for every field but the memo line, which takes 200.
    int maxLength;
    QColor background;
};

// The eleven edits of the current client, in the order of the record's fields: the three
// required address lines, the three optional ones, then the extra fields.
const ClientField clientFields[] = {
    {u"edtAdresseClient1", u" Nom / Raison Sociale (Champ Requis)  ", 38, QColor(236, 236, 255)},
    {u"edtAdresseClient2", u" Adressage 2 (Champ requis) ", 38, QColor(236, 236, 255)},
    {u"edtAdresseClient3", u" Adressage 3 (Champ requis) ", 38, QColor(236, 236, 255)},
    {u"edtAdresseClient4", u" Adressage 4 ", 38, QColor(217, 217, 255)},
    {u"edtAdresseClient5", u" Adressage 5 ", 38, QColor(217, 217, 255)},
    {u"edtAdresseClient6", u" Adressage 6 ", 38, QColor(217, 217, 255)},
    {u"edtSup1", u" Téléphone fixe ", 38, QColor(255, 255, 206)},
    {u"edtSup2", u" Téléphone portable ", 38, QColor(255, 255, 206)},
    {u"edtSup3", u" E-mail ", 38, QColor(255, 255, 206)},
    {u"edtSup4", u" Site ", 38, QColor(255, 255, 206)},
    {u"edtSup5", u" Pour mémoire... ", 200, QColor(255, 255, 206)},
};

} // namespace

ClientsPage::ClientsPage(EntryPage &entry, Document &document, const ProgramFolder &folder, const SoundCues &cues,
                         std::function<void(Page::Index)> showPage, QWidget *parent)
    : QWidget(parent), m_entry(entry), m_document(document), m_folder(folder), m_cues(cues), m_showPage(std::move(showPage))
{
    setObjectName(QStringLiteral("TabSheetClients"));
    const QColor silver(192, 192, 192);

    pnlClients = new QFrame(this);
    pnlClients->setObjectName(QStringLiteral("pnlClients"));
    pnlClients->setGeometry(0, 0, 1007, 603);

    // The current client, one column of edits.
    plainLabel(pnlClients, QStringLiteral("lblClientEnCours"), QStringLiteral("Client du document en cours"), QRect(24, 14, 352, 20),
               Fonts::font(QStringLiteral("MS Sans Serif"), 13, true));
    const QFont courier = Fonts::font(QStringLiteral("Courier"), 15);
    // BlocClient has eleven slots and clientFields eleven rows, so slot i always gets row i; the
    // rows stack 26 pixels apart, so the eleventh edit (i = 10) sits at y = 298.
    for (std::size_t i = 0; i < BlocClient.size(); ++i) {
        const ClientField &field = clientFields[i];
        auto *edit = new QLineEdit(pnlClients);
        edit->setObjectName(QString::fromUtf16(field.name));
        edit->setFont(courier);
        edit->setGeometry(24, 38 + int(i) * 26, 352, 22);
        edit->setToolTip(QString::fromUtf16(field.hint));
        TypingLimit::install(edit, field.maxLength);
        Colours::setRole(edit, QPalette::Base, field.background);
        BlocClient[i] = edit;
    }
    // Aliases by position with index 0 left unused: edtAdresseClient[1..6] are BlocClient[0..5],
    // and edtSup[1..5] are BlocClient[6..10], so edtSup[1] is the "Téléphone fixe" edit.
    for (std::size_t line = 1; line <= 6; ++line)
        edtAdresseClient[line] = BlocClient[line - 1];
    for (std::size_t extra = 1; extra <= 5; ++extra)
        edtSup[extra] = BlocClient[5 + extra];

    // The offer to add the typed client, between its two lights.
    led1 = new TLed(QStringLiteral("led1"), QColor(255, 0, 255), QColor(255, 255, 0), pnlClients);
    led1->setGeometry(84, 333, 16, 22);
    btnNewClient = new QPushButton(QStringLiteral("Création nouveau client"), pnlClients);
    btnNewClient->setObjectName(QStringLiteral("btnNewClient"));
    btnNewClient->setGeometry(106, 331, 164, 26);
    led2 = new TLed(QStringLiteral("led2"), QColor(255, 255, 0), QColor(255, 0, 255), pnlClients);
    led2->setGeometry(276, 333, 16, 22);
    // Called only after the button and both lights exist, since it touches all three; the offer
    // starts hidden until typing brings it up.
    hideNewClientOffer();

    // The client book: count, list, mode and search.
    lblNbrClients = plainLabel(pnlClients, QStringLiteral("lblNbrClients"), QStringLiteral("Nombre d'adresses clients"),
                               QRect(400, 14, 420, 20), Fonts::font(QStringLiteral("MS Sans Serif"), 13, true));
    ListBoxVisibleClients = new TListBox(QStringLiteral("ListBoxVisibleClients"), pnlClients);
    ListBoxVisibleClients->setGeometry(400, 38, 420, 264);
    // Without mouse tracking the viewport would get MouseMove only while a button is pressed, and
    // the list's hint could not follow the mode as the pointer moves.
    ListBoxVisibleClients->viewport()->setMouseTracking(true);

    auto *mode = new QGroupBox(pnlClients);
    mode->setObjectName(QStringLiteral("gbModeClients"));
    mode->setGeometry(400, 306, 420, 64);
    rbClientsLister = new QRadioButton(QStringLiteral("Selectionner"), mode);
    rbClientsLister->setObjectName(QStringLiteral("rbClientsLister"));
    rbClientsLister->setGeometry(10, 8, 120, 20);
    // "Selectionner" is the mode a click on the list acts in; in "Supprimer" a single click does
    // nothing.
    rbClientsLister->setChecked(true);
    rbClientsSuppr = new QRadioButton(QStringLiteral("Supprimer"), mode);
    rbClientsSuppr->setObjectName(QStringLiteral("rbClientsSuppr"));
    rbClientsSuppr->setGeometry(140, 8, 120, 20);
    plainLabel(mode, QStringLiteral("lblRechercheClients"), QStringLiteral("Recherche sur les noms"), QRect(10, 36, 140, 20));
    edtRechercheClients = new QLineEdit(mode);
    edtRechercheClients->setObjectName(QStringLiteral("edtRechercheClients"));
    edtRechercheClients->setGeometry(150, 34, 260, 22);

    RichEdDocClients = helpBox(QStringLiteral("RichEdDocClients"), QRect(24, 388, 796, 200), pnlClients);

    // The raw view, shown by the service button of the page, over the help text.
    edtMemClients = new QLineEdit(pnlClients);
    edtMemClients->setObjectName(QStringLiteral("edtMemClients"));
    edtMemClients->setGeometry(10, 398, 815, 21);
    edtMemClients->setReadOnly(true);
    edtMemClients->setFocusPolicy(Qt::NoFocus);
    Colours::setRole(edtMemClients, QPalette::Base, silver);
    edtMemClients->hide();
    // Row i of this list holds the raw record of row i of the visible list; the click,
    // double-click and drop-down handlers read both by the same row.
    ListBoxHiddenClients = new TListBox(QStringLiteral("ListBoxHiddenClients"), pnlClients);
    ListBoxHiddenClients->setGeometry(10, 420, 815, 120);
    ListBoxHiddenClients->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 13));
    // Only read by row, never picked by the user.
    ListBoxHiddenClients->setSelectionMode(QAbstractItemView::NoSelection);
    ListBoxHiddenClients->setFocusPolicy(Qt::NoFocus);
    Colours::setRole(ListBoxHiddenClients, QPalette::Base, silver);
    ListBoxHiddenClients->hide();
    // Assigned before connectClientBook, which draws the rows through the list pair.
    m_lists = ListPair(ListBoxVisibleClients, ListBoxHiddenClients);

    new NavBar(Page::Clients, pnlClients);

    // Either radio reloads both lists from the book.
    Events::onClick(rbClientsLister, [this] { rbClientsListerClick(); });
    Events::onClick(rbClientsSuppr, [this] { rbClientsSupprClick(); });
    connectClientBook();
    connectClientDropDown();
}

void ClientsPage::showNewClientOffer()
{
    btnNewClient->show();
    // The lights blink only while shown; hiding stops them as well.
    for (TLed *led : {led1, led2}) {
        led->show();
        led->setBlinking(true);
    }
}

void ClientsPage::hideNewClientOffer()
{
    btnNewClient->hide();
    for (TLed *led : {led1, led2}) {
        led->hide();
        led->setBlinking(false);
    }
}
