#pragma once

#include <QString>

// The program folder, which holds Syst/Data, Syst/Ressources and Doc, and the paths inside it.
class ProgramFolder
{
public:
    explicit ProgramFolder(const QString &folder);

    QString DonnePathAppli() const;                      // the program folder, with a trailing '/'
    QString DonnePathIni() const;                        // Syst/Data/Data.ini
    QString dataPath(const QString &fileName) const;     // Syst/Data/<fileName>
    QString resourcePath(const QString &fileName) const; // Syst/Ressources/<fileName>
    QString docPath(const QString &fileName) const;      // Doc/<fileName>

private:
    QString m_folder;  // absolute
};

// The folder of a special folder number; 0, the only one used, is the user's desktop (created
// when missing).
QString SpecialFolder(int folder);
