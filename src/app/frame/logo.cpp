// The letterhead logo: chosen by the user, shown on the En-tête page, kept in Syst/Data/SavLogo.

#include "frame/header_page.h"

#include "core/text/cp1252.h"
#include "core/text/ini_file.h"
#include "entry/service_page.h"
#include "frame/folder_copy.h"
#include "seam/interaction.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {

// The name of a logo's copy in Syst/Data/SavLogo: its own name, unless Data.ini could not hold
// it at the end of a path (a character outside Windows-1252, a line end, a blank ending the
// name). Then those characters, and every "%", are written as "%" and the hexadecimal digits of
// their UTF-8 bytes, so that two different names never share a copy.
QString keptName(const QString &name)
{
    qsizetype end = name.size();
    while (end > 0 && (name[end - 1] == u' ' || name[end - 1] == u'\t'))
        --end;
    QString kept;
    bool unheld = false;
    for (qsizetype i = 0; i < name.size();) {
        const bool pair = name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        const QString character = name.sliced(i, pair ? 2 : 1);
        const bool held = i < end && character != u"\r" && character != u"\n" && Cp1252::canEncode(character);
        unheld = unheld || !held;
        kept += held && character != u"%" ? character : QString::fromLatin1(character.toUtf8().toPercentEncoding());
        i += character.size();
    }
    return unheld ? kept : name;
}

const QString CopyFailedCaption = QStringLiteral("Tambourelle - Échec copie silencieuse");
const QString CopyFailed = QStringLiteral("Échec procédure SavLogo.\r\n\r\nÉchec copie de sauvegarde de votre logo en "
                                          "\"Syst/Data/SavLogo\"");
const QString NotChanged = QStringLiteral("Votre logo n'a pas été changé : le chemin de \"%1\" contient des "
                                          "caractères que le fichier \"Data.ini\" ne peut pas enregistrer");
const QString ProgramFolderNotHeld = QStringLiteral(
    "Votre logo n'a pas été changé : le chemin du dossier du programme contient des caractères que le fichier "
    "\"Data.ini\" ne peut pas enregistrer. La copie de sauvegarde de votre logo, rangée dans ce dossier, ne peut donc "
    "pas remplacer le chemin de \"%1\", qui en contient aussi.\r\n\r\nVeuillez installer le programme dans un "
    "dossier dont le chemin n'en contient pas, ou choisir un logo rangé dans un tel dossier. Dossier du programme :\r\n");

} // namespace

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

    // The full path is kept, so that the logo is found again whatever the current folder. A path
    // that Data.ini cannot hold is never kept: the logo is then kept through its copy, made
    // before the logo is taken; a copy whose path Data.ini cannot hold either is refused.
    const QString chosen = QFileInfo(file).absoluteFilePath();
    const QString copy = m_folder.DonnePathAppli() + QStringLiteral("Syst/Data/SavLogo/") + keptName(name);
    const QString kept = IniFile::holds(chosen) ? chosen : copy;
    if (!IniFile::holds(kept)) {
        // The copy lies under the program's folder: when that folder's own path is what Data.ini
        // cannot hold, no logo outside a folder it can hold is ever kept, and the user is told so.
        const QString programFolder = m_folder.DonnePathAppli();
        Ui::error(QStringLiteral("Tambourelle - Logo non retenu"),
                  IniFile::holds(programFolder)
                      ? NotChanged.arg(name)
                            + QStringLiteral(", de même que celui de sa copie de sauvegarde.\r\n\r\nVeuillez vérifier en :\r\n")
                            + QFileInfo(copy).path()
                      : ProgramFolderNotHeld.arg(name) + QDir::cleanPath(programFolder));
        return;
    }
    const bool onlyThroughCopy = kept != chosen;
    if (onlyThroughCopy && !CopyFile(file, copy)) {
        Ui::error(CopyFailedCaption,
                  CopyFailed + QStringLiteral("\r\n\r\n") + NotChanged.arg(name)
                      + QStringLiteral(", et seule sa copie de sauvegarde pouvait le garder."));
        return;
    }

    m_service.sPathLogo->setText(kept);
    showLogo(picture);
    Ui::inform(QStringLiteral("Tambourelle - Dimensions logo BMP"),
               QStringLiteral("Les dimensions de votre logo sont :\r\n\r\nlongueur %1 pixels et\r\nlargeur %2 pixels")
                   .arg(picture.width())
                   .arg(picture.height()));
    if (!onlyThroughCopy && !CopyFile(file, copy))
        Ui::error(CopyFailedCaption, CopyFailed);
}
