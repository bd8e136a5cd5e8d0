/*
 * Builds paths under one absolute program folder. DonnePathAppli adds the trailing slash that
 * every other path joins to, and the data, resource and doc paths append their fixed subfolder.
 * SpecialFolder resolves only number 0, the desktop, and creates it if needed.
 */
#include "controls/program_folder.h"

#include <QDir>
#include <QStandardPaths>

// A relative folder is resolved against the current directory once, here.
ProgramFolder::ProgramFolder(const QString &folder) : m_folder(QDir(folder).absolutePath()) {}

QString ProgramFolder::DonnePathAppli() const
{
    return m_folder.endsWith(u'/') ? m_folder : m_folder + u'/';
}

QString ProgramFolder::DonnePathIni() const
{
    return dataPath(QStringLiteral("Data.ini"));
}

QString ProgramFolder::dataPath(const QString &fileName) const
{
    return DonnePathAppli() + QStringLiteral("Syst/Data/") + fileName;
}

QString ProgramFolder::resourcePath(const QString &fileName) const
{
    return DonnePathAppli() + QStringLiteral("Syst/Ressources/") + fileName;
}

QString ProgramFolder::docPath(const QString &fileName) const
{
    return DonnePathAppli() + QStringLiteral("Doc/") + fileName;
}

QString SpecialFolder(int folder)
{
    // Any number but 0 gives an empty path.
    if (folder != 0)
        return {};
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QDir().mkpath(desktop);
    return desktop;
}
