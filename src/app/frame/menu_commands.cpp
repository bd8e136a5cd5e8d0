// The commands of the main menu: the dialogs, the help viewer and the maker's web pages.

#include "frame/main_form.h"

#include "controls/cues.h"
#include "dialogs/about.h"
#include "dialogs/credits.h"
#include "dialogs/dialog_services.h"
#include "dialogs/infos.h"
#include "dialogs/licence.h"
#include "dialogs/preferences.h"
#include "dialogs/verif_maj.h"
#include "entry/service_page.h"
#include "seam/interaction.h"

#include <QFileInfo>

namespace {

// A fresh dialog owned by the main window, shown modally and released when it closes.
template<typename Dialog, typename... Arguments>
void showModal(QWidget *owner, const Arguments &...arguments)
{
    Dialog dialog(arguments..., owner);
    dialog.exec();
}

} // namespace

DialogServices TMainForm::dialogServices() const
{
    DialogServices services;
    services.programFolder = m_folder.DonnePathAppli();
    services.siteAddress = AdresseSiteEditeur;
    services.mailAddress = AdresseMailAuteur;
    services.probeAddress = AdresseTestInternet;
    services.programCaption = windowTitle();
    services.playCue = [this](int cue) { m_cues.JouerSon(Cue(cue)); };
    services.colourPage = service->lblColorPage;
    services.colourFont = service->lblColorFont;
    return services;
}

void TMainForm::AProposClick() { showModal<TAbou>(this, dialogServices()); }
void TMainForm::LicenceClick() { showModal<TLicence>(this); }
void TMainForm::CreditsClick() { showModal<TCredits>(this); }
void TMainForm::PreferencesClick() { showModal<TPreferences>(this, dialogServices()); }
void TMainForm::itemMiseaJourClick() { showModal<TVerifMAJ>(this, dialogServices()); }

void TMainForm::btnToolBarInfoClick()
{
    const QString page = QStringLiteral("DocGenerale.rtf");
    if (!QFileInfo(m_folder.DonnePathAppli() + QStringLiteral("Doc/") + page).isFile()) {
        reportMissingHelp(page);
        return;
    }
    if (!Infos)
        Infos = new TInfos(m_folder.DonnePathAppli());  // owned by the application; closing it only hides it
    // Already open behind the main window, it comes to the front.
    Infos->show();
    Infos->raise();
    Infos->activateWindow();
}

void TMainForm::openMakerPage(const QString &path)
{
    QString site = AdresseSiteEditeur;
    while (site.endsWith(u'/'))
        site.chop(1);
    Desktop::open(QUrl(site + path));
}

void TMainForm::PagewebTambourelle1Click() { openMakerPage(QStringLiteral("/")); }
void TMainForm::LivredOr1Click() { openMakerPage(QStringLiteral("/l_o_a7/message.php")); }
void TMainForm::Contacterlauteurt1Click() { openMakerPage(QStringLiteral("/contact.php")); }
