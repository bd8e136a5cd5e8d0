// The dated copy of the data folder on the user's desktop.

#include "frame/main_form.h"

#include "controls/cues.h"
#include "core/format/french_date.h"
#include "entry/navette.h"
#include "frame/folder_copy.h"
#include "seam/interaction.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The hourglass while the copy runs.
struct BusyCursor
{
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void TMainForm::ToolButtonSaveDataClick()
{
    const QString desktop = SpecialFolder(0);
    const QString suffix = JourMoisAn(QDate::currentDate());
    const QString target = desktop + QStringLiteral("/Data") + suffix;
    const bool replacing = QFileInfo::exists(target);
    if (replacing) {
        m_cues.JouerSon(Cue::Son001);
        const Ui::Button answer = Ui::message(
            {QStringLiteral("Tambourelle - Sauvegarde présente"),
             QStringLiteral("Un dossier sauvegardé ce jour même, nommé :\r\nData") + suffix
                 + QStringLiteral("\r\n\r\nest présent sur votre Bureau.\r\n\r\nDésirez-vous le remplacer ?"),
             Ui::Icon::Question, Ui::Button::Yes | Ui::Button::No, Ui::Button::No});
        if (answer != Ui::Button::Yes)
            return;
    }

    bool renamed = false;
    {
        const BusyCursor busy;
        // The copy lands in a private folder of the desktop and is checked there; only then does
        // it take the dated name. The user's own folders are never written into, and the day's
        // earlier copy stays until the new one is complete.
        QTemporaryDir staging(desktop + QStringLiteral("/.Data") + suffix + QStringLiteral("-XXXXXX"));
        if (!staging.isValid() || !CopyFolder(m_folder.DonnePathAppli() + QStringLiteral("Syst/Data"), staging.path())) {
            if (replacing)
                Ui::error(QStringLiteral("Tambourelle - Échec copie de sauvegarde"),
                          QStringLiteral("Échec à cette procédure de sauvegarde.\r\n\r\n"
                                         "Le dossier nommé \"Data\", n'a pas été copié."));
            else
                Ui::error(QStringLiteral("Tambourelle - Échec à la sauvegarde"),
                          QStringLiteral("Échec à cette procédure de sauvegarde.\r\n\r\nLe dossier \"Data\" n'a pas été copié."));
            return;
        }
        const QString copy = staging.path() + QStringLiteral("/Data");
        if (replacing) {
            Navette::Attendre(2000);
            const QString earlier = staging.path() + QStringLiteral("/earlier");
            renamed = QDir().rename(target, earlier);
            if (renamed && !QDir().rename(copy, target)) {
                // Should the earlier copy not go back to its name either, it stays where it is
                // rather than go with the private folder.
                if (!QDir().rename(earlier, target))
                    staging.setAutoRemove(false);
                renamed = false;
            }
        } else {
            renamed = QDir().rename(copy, target);
        }
    }
    if (!renamed) {
        Ui::error(QStringLiteral("Tambourelle - Échec renommage"),
                  QStringLiteral("Échec à cette procédure de renommage.\r\n\r\nLe dossier nommé \"Data\", n'a pas été renommé."));
        return;
    }
    if (replacing)
        MsgConfirmEcrasDATA();
    else
        MsgConfirmCopyDATA();
}
