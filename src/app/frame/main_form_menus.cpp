// The main menu and the tool bar.

#include "frame/main_form.h"

#include "archive/clients_page.h"
#include "controls/events.h"
#include "controls/gradient_menu_bar.h"
#include "controls/nav_bar.h"
#include "controls/pages.h"
#include "controls/bouton.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "frame/header_page.h"
#include "print/printer_buttons.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// Adds a menu action with an object name and a standard icon from the menu's own style, and
// returns it so the caller can keep it in a member.
QAction *item(QMenu *menu, const QString &name, const QString &caption, QStyle::StandardPixmap picture)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setIcon(menu->style()->standardIcon(picture));
    return action;
}

void separator(QMenu *menu, const QString &name)
{
    menu->addSeparator()->setObjectName(name);
}

// Adds a named menu to the bar. The name only identifies it; its caption is what the user sees.
QMenu *menu(QMenuBar *bar, const QString &name, const QString &caption)
{
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(name);
    return m;
}

} // namespace

// The actions are stored in members that connectCommands wires afterwards, so buildMenu must run
// first. Otherwise those members are still unset when connect is called.
void TMainForm::buildMenu()
{
    MainMenu = new TGradientMenuBar(this);
    setMenuBar(MainMenu);

    QMenu *fichier = menu(MainMenu, QStringLiteral("Fichier1"), QStringLiteral("Fichier"));
    mmEnregistrer = item(fichier, QStringLiteral("mmEnregistrer"), QStringLiteral("Enregistrer"), QStyle::SP_DialogSaveButton);
    separator(fichier, QStringLiteral("N2"));
    mmQuitter = item(fichier, QStringLiteral("mmQuitter"), QStringLiteral("Quitter"), QStyle::SP_DialogCloseButton);

    QMenu *options = menu(MainMenu, QStringLiteral("Options1"), QStringLiteral("Options"));
    Preferences = item(options, QStringLiteral("Preferences"), QStringLiteral("Préférences"), QStyle::SP_FileDialogDetailedView);

    QMenu *maker = menu(MainMenu, QStringLiteral("mirabelune1"), QStringLiteral("Mirabelune "));
    PagewebTambourelle1 = item(maker, QStringLiteral("PagewebTambourelle1"), QStringLiteral("Son site web"), QStyle::SP_DirHomeIcon);
    LivredOr1 = item(maker, QStringLiteral("LivredOr1"), QStringLiteral("Signer son Livre d'Or"), QStyle::SP_FileDialogContentsView);
    separator(maker, QStringLiteral("N4"));
    Contacterlauteurt1 = item(maker, QStringLiteral("Contacterlauteurt1"), QStringLiteral("Contacter l'auteur"), QStyle::SP_MessageBoxQuestion);

    QMenu *aide = menu(MainMenu, QStringLiteral("Aide1"), QStringLiteral("Aide"));
    Documentationgnrale1 = item(aide, QStringLiteral("Documentationgnrale1"), QStringLiteral("Documentation générale"), QStyle::SP_DialogHelpButton);
    separator(aide, QStringLiteral("N3"));
    itemMiseaJour = item(aide, QStringLiteral("itemMiseaJour"), QStringLiteral("Vérification mise à jour"), QStyle::SP_BrowserReload);

    QMenu *about = menu(MainMenu, QStringLiteral("N1"), QStringLiteral("?"));
    APropos = item(about, QStringLiteral("APropos"), QStringLiteral("À propos..."), QStyle::SP_MessageBoxInformation);
    Licence = item(about, QStringLiteral("Licence"), QStringLiteral("Licence"), QStyle::SP_FileIcon);
    Credits = item(about, QStringLiteral("Credits"), QStringLiteral("Crédits"), QStyle::SP_FileIcon);
}

// Builds a fixed tool bar that cannot be moved or floated. Its buttons and dividers are all added
// through addWidget, and their actions are collected for btnToolBarVisibles and btnToolBarHiddens.
void TMainForm::buildToolBar()
{
    StandardToolBar = new QToolBar(this);
    StandardToolBar->setObjectName(QStringLiteral("StandardToolBar"));
    StandardToolBar->setMovable(false);
    StandardToolBar->setFloatable(false);
    StandardToolBar->setFixedHeight(29);
    StandardToolBar->setMaximumWidth(836);
    StandardToolBar->setIconSize(QSize(20, 20));
    StandardToolBar->setContentsMargins(4, 0, 0, 0);
    addToolBar(Qt::TopToolBarArea, StandardToolBar);

    // Each button is an auto-raised 48 by 25 tool button. Its action from addWidget is recorded
    // because a widget inside a QToolBar is shown and hidden through that action, not through the
    // widget itself.
    const auto button = [this](const QString &name, const QString &hint, QStyle::StandardPixmap picture) {
        auto *b = new QToolButton(StandardToolBar);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setIcon(style()->standardIcon(picture));
        b->setAutoRaise(true);
        b->setFixedSize(48, 25);
        m_toolBarItems << StandardToolBar->addWidget(b);
        return b;
    };
    // With line false the frame is a blank spacer of the given width. For example, separ3 leaves
    // 178 pixels of space before the data-save button.
    const auto divider = [this](const QString &name, int width, bool line) {
        auto *d = new QFrame(StandardToolBar);
        d->setObjectName(name);
        d->setFixedSize(width, 25);
        if (line)
            d->setFrameShape(QFrame::VLine);
        d->setFrameShadow(QFrame::Sunken);
        m_toolBarItems << StandardToolBar->addWidget(d);
    };

    btnToolBarNewPage = button(QStringLiteral("btnToolBarNewPage"), QStringLiteral(" Créer un nouveau document "), QStyle::SP_FileIcon);
    btnToolBarEnregistrer = button(QStringLiteral("btnToolBarEnregistrer"), QStringLiteral(" Enregistrer ce document "), QStyle::SP_DialogSaveButton);
    divider(QStringLiteral("separ1"), 8, true);
    btnToolBarChoixPrinterPap = button(QStringLiteral("btnToolBarChoixPrinterPap"), QStringLiteral(" Imprimante papier "), QStyle::SP_ComputerIcon);
    btnToolBarChoixPrinterPDF = button(QStringLiteral("btnToolBarChoixPrinterPDF"), QStringLiteral(" Imprimante PDF "), QStyle::SP_FileDialogDetailedView);
    divider(QStringLiteral("separ2"), 8, true);
    // The blank 178 pixel divider pushes ToolButtonSaveData away from the printer buttons.
    divider(QStringLiteral("separ3"), 178, false);
    ToolButtonSaveData = button(QStringLiteral("ToolButtonSaveData"),
                                QStringLiteral(" Sauvegarde directe et datée du dossier \"Data\" sur votre bureau "),
                                QStyle::SP_DriveHDIcon);
}

// Wires the menu, tool bar, page bars and focus watch. It needs the menus, tool bar and pages
// built first, since it uses their members and searches the window's children.
void TMainForm::connectCommands()
{
    // Connects an action's triggered signal to a member handler, run through Events::run like the
    // page and focus handlers below.
    const auto on = [this](QAction *item, void (TMainForm::*handler)()) {
        connect(item, &QAction::triggered, this, [this, handler] { Events::run([this, handler] { (this->*handler)(); }); });
    };
    on(mmQuitter, &TMainForm::mmQuitterClick);
    on(Preferences, &TMainForm::PreferencesClick);
    on(PagewebTambourelle1, &TMainForm::PagewebTambourelle1Click);
    on(LivredOr1, &TMainForm::LivredOr1Click);
    on(Contacterlauteurt1, &TMainForm::Contacterlauteurt1Click);
    // The documentation menu item shares its handler with the information command,
    // btnToolBarInfoClick.
    on(Documentationgnrale1, &TMainForm::btnToolBarInfoClick);
    on(itemMiseaJour, &TMainForm::itemMiseaJourClick);
    on(APropos, &TMainForm::AProposClick);
    on(Licence, &TMainForm::LicenceClick);
    on(Credits, &TMainForm::CreditsClick);

    Events::onClick(ToolButtonSaveData, [this] { ToolButtonSaveDataClick(); });
    // Ties the two printer tool buttons to the service page labels that hold the paper and PDF
    // printer settings.
    PrinterButtons::connect(btnToolBarChoixPrinterPap, btnToolBarChoixPrinterPDF, service->lblPrinteusePapier,
                            service->lblPrinteusePDF, this);
    // The print target puts its picture on the print button (rbPrintPapierClick, rbPrintPDFClick).
    for (QRadioButton *target : {saisie->rbPrintPapier, saisie->rbPrintPDF})
        Events::onClick(target, [this] {
            // A null picture, when no target is checked or the bitmap does not load, leaves the
            // print button's icon as it was.
            if (const QPixmap picture = printPicture(); !picture.isNull())
                saisie->btnImprimer->setIcon(picture);
        });

    // Only the NavBar children that exist at this point are connected, so every page holding a bar
    // must already be built.
    for (NavBar *bar : findChildren<NavBar *>()) {
        connect(bar, &NavBar::pageChosen, this, [this](Page::Index page) { Events::run([this, page] { showPage(page); }); });
        connect(bar, &NavBar::copyOfOriginChosen, this, [this] { Events::run([this] { saisie->CopieDorigine(); }); });
    }
    // On the Journal page, a click between the bar's buttons shows the En-tête page too.
    connect(findChild<NavBar *>(QStringLiteral("Panel1")), &NavBar::bareClicked, this,
            [this] { Events::run([this] { showPage(Page::EnTete); }); });

    // Qt emits currentChanged only when the index really changes, so showing the page that is
    // already current runs no show handler.
    connect(PageCrtl, &QTabWidget::currentChanged, this, [this](int index) { Events::run([this, index] { TabSheetShow(index); }); });
    // The focus leaving the Clients page for another control of this window; a message box or
    // another application taking the focus leaves nothing.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // For example, going from a field of the Clients page to the tab bar runs the exit. Going
        // between two fields of that page, or to another window, does not.
        if (old && clients->isAncestorOf(old) && now && now->window() == this && !clients->isAncestorOf(now))
            Events::run([this] { TabSheetClientsExit(); });
    });
}

// No menu of the window's bars: it could hide the tool bar, and nothing would bring it back.
QMenu *TMainForm::createPopupMenu()
{
    return nullptr;
}

// close() goes through the window's normal close handling, the same path as the title bar's close
// button.
void TMainForm::mmQuitterClick()
{
    close();
}
