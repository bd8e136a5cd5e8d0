/*
 * Computes the rotation and the text of the settings backups without touching any file: rotate
 * picks the active file, snapshot dates the ini lines, and appendedText makes CR LF text of them.
 */
#include "core/settings/settings_backup.h"

#include "core/format/french_date.h"
#include "core/text/text_file.h"

namespace SettingsBackup {

Rotation rotate(State state)
{
    // For example, counter 59 keeps the state, while 60 switches files and restarts at 0.
    if (state.counter <= LastCounter)
        return {state, false};
    return {{!state.firstActive, 0}, true};
}

QStringList snapshot(const QStringList &iniLines, const QDateTime &when)
{
    const QString rule(59, u'=');
    QStringList lines = iniLines;
    lines << rule
          << QStringLiteral("Paramètres sauvegardés issus du fichier Data.ini le ")
                 + FrenchDate::format(when, QStringLiteral("dddddd hh:mm"))
          << rule << QString() << QString();
    return lines;
}

QString appendedText(const QStringList &snapshot)
{
    return TextFile::joinLines(snapshot) + QStringLiteral("\r\n");
}

} // namespace SettingsBackup
