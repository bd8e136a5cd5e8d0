/*
 * Reads the update check's version file through IniFile and turns its values into an outcome and
 * into the texts the update dialogs show. availableVersion() feeds outcome(), and infoLines()
 * feeds newsLines().
 */
#include "core/update/version_file.h"

#include "core/format/numbers.h"
#include "core/text/ini_file.h"

namespace Update {

std::optional<int> availableVersion(const IniFile &file)
{
    return Numbers::tryToInt(file.readString(QStringLiteral("version"), QStringLiteral("dispo"), {}));
}

Outcome outcome(std::optional<int> serverVersion, int programVersion)
{
    // A file number of 9011 against program 9010 gives NewVersion; 9010 against 9010 gives
    // UpToDate.
    if (!serverVersion)
        return Outcome::Failed;
    return *serverVersion > programVersion ? Outcome::NewVersion : Outcome::UpToDate;
}

QStringList infoLines(const IniFile &file)
{
    QStringList lines;
    for (int i = 1; i <= 8; ++i)
        lines.append(file.readString(QStringLiteral("info"), QStringLiteral("line%1").arg(i), {}));
    return lines;
}

QStringList newsLines(const QStringList &info)
{
    // Index 0 of info, line1 (the version name), is skipped; value() gives an empty string for any
    // entry that a short list lacks.
    QStringList lines{QString()};
    for (int i = 1; i < 8; ++i)
        lines.append(info.value(i));
    lines << QString() << QString()
          << QStringLiteral("L'auteur vous souhaite un agréable et utile usage de Tambourelle,")
          << QStringLiteral("Zébulor") << QString() << QStringLiteral("Mirabelune");
    return lines;
}

QString upToDateText(const QString &versionText)
{
    return QStringLiteral("\r\nCette version ") + versionText + QStringLiteral(" de Tambourelle est à jour");
}

QString versionsText(int programVersion, int serverVersion)
{
    return QStringLiteral("Progr%1 - Serv%2").arg(programVersion).arg(serverVersion);
}

} // namespace Update
