/*
 * Creates the hidden service buttons and wires each one. A list button toggles a raw list and its
 * record edit, and the service button brings back the tab bar with only the SERVICE header.
 * Showing asks for the view's code through codeAccepted, which compares the answer with codes at
 * the view's index and plays a cue on refusal. Hiding needs no code. keys and defaults follow the
 * View enum, so one index names the same view in codes, in the Data.ini keys and in the defaults.
 */
#include "archive/service_views.h"

#include "archive/archive_page.h"
#include "archive/clients_page.h"
#include "controls/cues.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "seam/interaction.h"

#include <QFrame>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Every hidden button gets the same small geometry in its parent, with auto-raise.
QToolButton *hiddenButton(const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setGeometry(985, 580, 17, 18);
    return button;
}

} // namespace

const std::array<QString, ServiceViews::Count> &ServiceViews::keys()
{
    // The order must match View, since codes, keys and defaults are all indexed by it.
    static const std::array<QString, Count> names = {QStringLiteral("CodeClients"),   QStringLiteral("CodeDevis"),
                                                     QStringLiteral("CodeFactures"),  QStringLiteral("CodeFacturesAc"),
                                                     QStringLiteral("CodeFacturesAv"), QStringLiteral("CodeService")};
    return names;
}

const std::array<QString, ServiceViews::Count> &ServiceViews::defaults()
{
    static const std::array<QString, Count> values = {QStringLiteral("MorvanoC"),   QStringLiteral("MorvanoD"),
                                                      QStringLiteral("MorvanoF"),   QStringLiteral("MorvanoFAc"),
                                                      QStringLiteral("MorvanoFAv"), QStringLiteral("MorvanoS")};
    return values;
}

ServiceViews::ServiceViews(ClientsPage &clients, const std::array<ArchivePage *, 4> &archives, QWidget *journalPage,
                           QTabWidget *pages, int servicePage, const SoundCues &cues)
    : m_pages(pages), m_servicePage(servicePage), m_cues(cues)
{
    btnHiddenClients = hiddenButton(QStringLiteral("btnHiddenClients"), clients.pnlClients);
    Events::onClick(btnHiddenClients, [this, &clients] {
        btnHiddenListClick(Clients, clients.ListBoxHiddenClients, clients.edtMemClients);
    });
    for (ArchivePage *archive : archives) {
        // Archive kind 0 maps to Devis, 1 to Factures, and so on up to FacturesAv.
        const View view = View(Devis + int(archive->kind.kind));
        // The archive pages bring their own buttons; only the click is wired here.
        Events::onClick(archive->btnHidden, [this, view, archive] {
            btnHiddenListClick(view, archive->listHidden, archive->edtMem);
        });
    }
    btnHiddenService = hiddenButton(QStringLiteral("btnHiddenService"), journalPage);
    Events::onClick(btnHiddenService, [this] { btnHiddenServiceClick(); });
}

bool ServiceViews::codeAccepted(View view) const
{
    // QString equality, so the whole text must match, letter case included.
    if (Ui::askText(QStringLiteral("CTRL")) == codes[std::size_t(view)])
        return true;
    m_cues.JouerSon(Cue::Son004);
    return false;
}

void ServiceViews::btnHiddenListClick(View view, QWidget *list, QWidget *recordEdit)
{
    // A list already shown is hidden at once, without asking for the code.
    if (!list->isHidden()) {
        list->hide();
        recordEdit->hide();
        return;
    }
    if (!codeAccepted(view))
        return;
    list->show();
    list->raise();
    recordEdit->show();
    recordEdit->raise();
}

void ServiceViews::btnHiddenServiceClick()
{
    if (!codeAccepted(Service))
        return;
    // The tab bar comes back with the one SERVICE header; the other pages keep theirs hidden, and
    // the page shown stays in front until the user clicks that header. The headers are hidden on
    // the bar itself: the page control's own setTabVisible would hide the page in front too.
    QTabBar *bar = m_pages->tabBar();
    // The current page is remembered, since hiding tab headers can move the current index.
    const int shown = bar->currentIndex();
    {
        // Signals are blocked so that hiding headers and restoring the index emit no page change.
        const QSignalBlocker quietly(bar);
        for (int index = 0; index < m_pages->count(); ++index)
            bar->setTabVisible(index, index == m_servicePage);
        bar->setCurrentIndex(shown);
    }
    bar->show();
}
