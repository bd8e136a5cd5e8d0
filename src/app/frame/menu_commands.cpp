// The commands of the main menu: the dialogs, the help viewer and the maker's web pages.

#include "frame/main_form.h"

#include "dialogs/about.h"
#include "dialogs/credits.h"
#include "dialogs/infos.h"
#include "dialogs/licence.h"
#include "dialogs/preferences.h"
#include "dialogs/verif_maj.h"
#include "seam/interaction.h"

#include <QFileInfo>

namespace {

// A fresh dialog owned by the main window, shown modally and released when it closes.
template<typename Dialog>
void showModal(QWidget *owner)
{
    Dialog dialog(owner);
    dialog.exec();
}

} // namespace

void TMainForm::AProposClick() { showModal<TAbou>(this); }
void TMainForm::LicenceClick() { showModal<TLicence>(this); }
void TMainForm::CreditsClick() { showModal<TCredits>(this); }
void TMainForm::PreferencesClick() { showModal<TPreferences>(this); }
void TMainForm::itemMiseaJourClick() { showModal<TVerifMAJ>(this); }

void TMainForm::btnToolBarInfoClick()
{
    const QString page = QStringLiteral("DocGenerale.rtf");
    if (!QFileInfo(DonnePathAppli() + QStringLiteral("Doc/") + page).isFile()) {
        reportMissingHelp(page);
        return;
    }
    if (!Infos)
        Infos = new TInfos;  // owned by the application; closing it only hides it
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
