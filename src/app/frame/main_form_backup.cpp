// The rotating double backup of Data.ini, appended at every start.

#include "frame/main_form.h"

#include "controls/events.h"
#include "controls/up_down.h"
#include "core/settings/settings_backup.h"
#include "core/text/text_file.h"
#include "entry/service_page.h"
#include "seam/interaction.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Shows the writing error with the short file name in the message and the full path after it, so
// the user sees both which backup failed and where to look.
void reportWriteFailure(const QString &fileName, const QString &path, const QString &error)
{
    Ui::error(QStringLiteral("Tambourelle - Échec de sauvegarde"),
              QStringLiteral("La sauvegarde automatique de vos paramètres n'a pas pu être écrite dans le fichier "
                             "\"%1\".\r\n\r\n%2\r\n\r\nVeuillez vérifier en :\r\n")
                      .arg(fileName, error)
                  + path);
}

} // namespace

// Warns and stops at the first of Data.ini, SaveParam1.tbq or SaveParam2.tbq that is missing.
// Otherwise it may switch the active backup file, then appends a dated copy of Data.ini's current
// text to the active one.
void TMainForm::SAVAUTO()
{
    const QString ini = m_folder.DonnePathIni();
    const QString save1 = m_folder.dataPath(QStringLiteral("SaveParam1.tbq"));
    const QString save2 = m_folder.dataPath(QStringLiteral("SaveParam2.tbq"));

    const QString caption = QStringLiteral("Tambourelle - Fichier introuvable");
    const QString check = QStringLiteral("\r\n\r\nVeuillez vérifier en :\r\n");
    if (!QFileInfo::exists(ini)) {
        Ui::warn(caption, QStringLiteral("Le fichier \"Data.ini\" indispensable au programme est absent.") + check + ini);
        return;
    }
    const QString backupMissing = QStringLiteral(
        "Le fichier \"%1\" gérant la double sauvegarde automatique du fichier INI de paramètres est absent.");
    if (!QFileInfo::exists(save1)) {
        Ui::warn(caption, backupMissing.arg(QStringLiteral("SaveParam1.tbq")) + check + save1);
        return;
    }
    if (!QFileInfo::exists(save2)) {
        Ui::warn(caption, backupMissing.arg(QStringLiteral("SaveParam2.tbq")) + check + save2);
        return;
    }

    // The rotation is computed from the active-file radio and the start counter, which the
    // settings read has already set. That is why SAVAUTO must run after readSettings.
    const SettingsBackup::Rotation rotation =
        SettingsBackup::rotate({service->rbSav1->isChecked(), service->UpDownCptSav->position()});
    // The controls change only when the rotation switches files. Otherwise they keep the state
    // read from Data.ini.
    if (rotation.switched) {
        const bool firstActive = rotation.state.firstActive;
        const QString emptied = firstActive ? save1 : save2;
        QString error;
        // The file that becomes active is rewritten with a single empty line before any control
        // changes. If that fails, SAVAUTO stops with the radio and counter untouched and appends
        // nothing.
        if (!TextFile::save(emptied, {QString()}, &error)) {
            reportWriteFailure(QFileInfo(emptied).fileName(), emptied, error);
            return;
        }
        Events::setChecked(firstActive ? service->rbSav1 : service->rbSav2, true);
        Events::setPosition(service->UpDownCptSav, rotation.state.counter);
    }

    QString error;
    // The copy is taken from Data.ini on disk, not from the controls, so it holds the file as it
    // stood at this start.
    const std::optional<QStringList> settings = TextFile::load(ini, &error);
    if (!settings)
        return;  // a Data.ini that cannot be read was reported when the settings were read
    const QStringList snapshot = SettingsBackup::snapshot(*settings, QDateTime::currentDateTime());
    service->MemoSav->setPlainText(snapshot.join(u'\n'));

    // The radio is read again here because the rotation above may have just moved it to the other
    // file.
    const QString active = service->rbSav1->isChecked() ? save1 : save2;
    if (!TextFile::append(active, SettingsBackup::appendedText(snapshot), &error))
        reportWriteFailure(QFileInfo(active).fileName(), active, error);
}
