// The letterhead logo: chosen by the user, shown on the En-tête page, kept in Syst/Data/SavLogo.

#include "frame/header_page.h"

#include "entry/service_page.h"
#include "frame/folder_copy.h"
#include "seam/interaction.h"

#include <QFileInfo>
#include <QLabel>

void HeaderPage::btnChangerLogoClick()
{
    if (!QFileInfo::exists(m_folder.DonnePathIni())) {
        Ui::message({QStringLiteral("Tambourelle"),
                     QStringLiteral("Fichier INI absent en INI_Write_Close/ECRITURE : ") + m_folder.DonnePathIni(), Ui::Icon::None,
                     Ui::Button::Ok, Ui::Button::Ok});
        return;
    }
    const QString file = Ui::chooseFile(QStringLiteral("Ouvrir"), QStringLiteral("Bitmaps (*.bmp)"));
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    // A file that is not a readable picture is refused before its name is kept, so that it can
    // never stand in the settings.
    const QPixmap picture(file);
    const QString name = QFileInfo(file).fileName();
    if (picture.isNull()) {
        Ui::error(QStringLiteral("Tambourelle"),
                  QStringLiteral("Le fichier \"%1\" n'est pas une image bitmap valide.").arg(name));
        return;
    }
    // The full path is kept, so that the logo is found again whatever the current folder.
    m_service.sPathLogo->setText(QFileInfo(file).absoluteFilePath());
    showLogo(picture);
    Ui::inform(QStringLiteral("Tambourelle - Dimensions logo BMP"),
               QStringLiteral("Les dimensions de votre logo sont :\r\n\r\nlongueur %1 pixels et\r\nlargeur %2 pixels")
                   .arg(picture.width())
                   .arg(picture.height()));
    if (!CopyFolder(file, m_folder.DonnePathAppli() + QStringLiteral("Syst/Data/SavLogo/") + name))
        Ui::error(QStringLiteral("Tambourelle - Échec copie silencieuse"),
                  QStringLiteral("Échec procédure SavLogo.\r\n\r\nÉchec copie de sauvegarde de votre logo en "
                                 "\"Syst/Data/SavLogo\""));
}
