/*
 * Builds the navigation bar of one page from a fixed table of slots. Every bar holds the seven
 * page slots, and extraSlots adds the letter, copy and header-settings slots that some pages
 * carry. Each slot becomes a TRbButton placed at its row and marked current when its page is the
 * bar's own. Each button is wired to emit pageChosen with its page, or copyOfOriginChosen for the
 * slot without a page. A left-button release on the frame itself emits bareClicked.
 */
#include "controls/nav_bar.h"

#include "controls/fonts.h"
#include "controls/pages.h"
#include "controls/rb_button.h"

#include <QMouseEvent>

namespace {

// Page indices start at 0, so -1 never matches a page and never reaches pageChosen.
constexpr int NoPage = -1;
using namespace Page;

struct Slot
{
    int top;
    int height;
    const char16_t *caption;
    const char16_t *name;   // named after its click handler
    int page;               // the page it shows, NoPage for the copy of origin
    const char16_t *hint;
    const char16_t *font;
};

// The slots of a bar, top to bottom.
constexpr Slot barSlots[] = {
    {0, 37, u"Page de saisie", u"btnPageSaisie", Saisie, u" Titre du document en cours visible en haut ", u"MS Sans Serif"},
    {56, 37, u"Devis", u"btnPageDevis", Devis, u" Devis classés et archivés ", u"MS Sans Serif"},
    {96, 37, u"Factures", u"btnPageFacture", Factures, u" Factures classées et archivées ", u"MS Sans Serif"},
    {136, 37, u"Factures d'acomptes", u"btnPageFactureAc", FacturesAc, u" Factures d'acomptes classées et archivées ", u"Arial"},
    {176, 37, u"Factures d'avoirs", u"btnPageFactureAv", FacturesAv, u" Factures d'avoirs classées et archivées ", u"Arial"},
    {232, 37, u"Carnet clients", u"btnPageClients", Clients, u" Gestion des fiches clients ", u"MS Sans Serif"},
    {272, 37, u"Journal des écritures", u"btnPageJournal", Journal, u"Consulter et exporter vos écritures en fichier CSV  ", u"Arial"},
    {328, 37, u"Feuille en-tête", u"btnPageFeuille", Feuille, u"Permettre de réaliser une lettre avec votre logo et coordonnées ", u"MS Sans Serif"},
    {384, 21, u"Copie d'origine", u"btnSaisieCopieDorigine", NoPage, u"Permettre d'imprimer une copie du document original ", u"Arial"},
    {408, 21, u"Paramétrage en-tête", u"btnPageEnTete", EnTete, u" Saisir les coordonnées et logo de votre entreprise ", u"Arial"},
};
// The indices 7, 8 and 9 must follow the order of barSlots; moving an entry in the table breaks
// extraSlots and the checks in the constructor.
constexpr int PageSlots = 7;  // "Page de saisie" to "Journal des écritures", on every bar
constexpr int FeuilleSlot = 7, CopySlot = 8, EnTeteSlot = 9;

// Feuille, Service and any other page share the default name.
QString barName(int page)
{
    switch (page) {
    case EnTete: return QStringLiteral("Panel7");
    case Saisie: return QStringLiteral("pnlNav");
    case Clients: return QStringLiteral("Panel2");
    case Devis: return QStringLiteral("Panel6");
    case Factures: return QStringLiteral("Panel5");
    case FacturesAc: return QStringLiteral("Panel4");
    case FacturesAv: return QStringLiteral("Panel3");
    case Journal: return QStringLiteral("Panel1");
    default: return QStringLiteral("Panel8");
    }
}

// The slots a page's bar holds beyond the seven page slots.
QList<int> extraSlots(int page)
{
    // For example, the entry page's bar holds 7 + 3 = 10 buttons, two of which start hidden.
    switch (page) {
    case EnTete: return {EnTeteSlot};
    case Saisie: return {FeuilleSlot, CopySlot, EnTeteSlot};
    case Feuille: return {FeuilleSlot};
    default: return {};
    }
}

} // namespace

NavBar::NavBar(Page::Index page, QWidget *parent) : QFrame(parent)
{
    setObjectName(barName(page));
    resize(140, 441);
    // The entry page's bar sits three pixels further up and left than the others.
    if (page == Saisie)
        move(829, 88);
    else
        move(832, 91);

    QList<int> held;
    for (int i = 0; i < PageSlots; ++i)
        held << i;
    held << extraSlots(page);
    // Hints on the bars of the entry page and the letter page, and on the header settings slot.
    const bool hints = page == Saisie || page == Feuille;
    for (const int i : held) {
        const Slot &slot = barSlots[i];
        auto *button = new TRbButton(QString::fromUtf16(slot.name), QString::fromUtf16(slot.caption), this);
        button->setGeometry(0, slot.top, 137, slot.height);
        // The 21-pixel slots (copy and header settings) take a 12-pixel font, the 37-pixel ones
        // 13.
        button->setFont(Fonts::font(QString::fromUtf16(slot.font), slot.height == 21 ? 12 : 13));
        // The header-settings slot shows its hint on every bar that holds it, the EnTete bar
        // included.
        if (hints || i == EnTeteSlot)
            button->setToolTip(QString::fromUtf16(slot.hint));
        // The copy slot's NoPage never equals a page, so it is never marked current.
        button->setCurrent(slot.page == page);
        // On the entry page these two buttons exist but start hidden; button() still finds them by
        // name.
        if (page == Saisie && (i == FeuilleSlot || i == CopySlot))
            button->hide();
        // The page is copied into the lambda, so the handler does not keep the loop's reference.
        const int target = slot.page;
        if (target == NoPage)
            connect(button, &TRbButton::clicked, this, &NavBar::copyOfOriginChosen);
        else
            connect(button, &TRbButton::clicked, this, [this, target] { emit pageChosen(Page::Index(target)); });
    }
}

TRbButton *NavBar::button(const QString &name) const
{
    // Looks up a button by its slot name; returns null when this bar does not hold that slot, e.g.
    // "btnPageEnTete" on the Devis bar.
    return findChild<TRbButton *>(name, Qt::FindDirectChildrenOnly);
}

void NavBar::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    // The frame keeps the mouse after a press, so a release dragged outside still arrives here;
    // the rect test drops it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit bareClicked();
}
