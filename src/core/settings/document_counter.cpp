/*
 * Keeps the document counters in the settings file: each function loads it with IniFile, writes
 * one key in the counter owner's section and saves it back.
 */
#include "core/settings/document_counter.h"

#include "core/text/ini_file.h"

#include <QFileInfo>

namespace DocumentCounter {

QString section(Kind kind)
{
    return DocumentKinds::of(DocumentKinds::counterOwner(kind)).section;
}

bool store(const QString &iniPath, Kind kind, int position, QString *error)
{
    std::optional<IniFile> ini = IniFile::load(iniPath, error);
    if (!ini)
        return false;
    ini->writeInteger(section(kind), Key, position);
    return ini->save(iniPath, error);
}

bool raise(const QString &iniPath, Kind kind, int position, QString *error)
{
    if (!QFileInfo::exists(iniPath))
        return true;
    std::optional<IniFile> ini = IniFile::load(iniPath, error);
    if (!ini)
        return false;
    // A counter already at or beyond the position leaves the file unwritten, and a missing key
    // counts as 0.
    if (ini->readInteger(section(kind), Key, 0) >= position)
        return true;
    ini->writeInteger(section(kind), Key, position);
    return ini->save(iniPath, error);
}

} // namespace DocumentCounter
