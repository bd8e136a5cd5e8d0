#pragma once

#include <QStringList>
#include <optional>

class IniFile;

// The version file of the maker's web site, an INI text: [version] dispo, the newest version's
// number (built like the program's own), and [info] line1 to line8, the newest version's name
// and seven news lines.
namespace Update {

// A longer answer is no version file: the check fails.
constexpr qint64 MaxVersionFileSize = 1024 * 1024;

// `dispo` as a 32-bit integer (decimal, or hexadecimal after "$" or "0x"); nothing when it is
// missing or is not such an integer.
std::optional<int> availableVersion(const IniFile &file);

enum class Outcome { NewVersion, UpToDate, Failed };

// A newer version when the file's number is greater than the program's, up to date when it is
// equal or smaller, failed when the file has no number.
Outcome outcome(std::optional<int> serverVersion, int programVersion);

// line1 to line8 of [info], a missing one empty.
QStringList infoLines(const IniFile &file);

// The lines of the new-version dialog's news box: an empty line, line2 to line8, two empty
// lines, the author's wish, the author, an empty line, the maker.
QStringList newsLines(const QStringList &info);

// The up-to-date notice: a line break, then "Cette version " + the version text + " de
// Tambourelle est à jour".
QString upToDateText(const QString &versionText);

// "Progr9010 - Serv9011".
QString versionsText(int programVersion, int serverVersion);

} // namespace Update
