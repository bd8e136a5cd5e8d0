// The CSV export of the journal to the desktop, and the choice of its separator.

#include "journal/journal_page.h"

#include "controls/notices.h"
#include "core/journal/journal_csv.h"
#include "core/journal/journal_file.h"
#include "core/program_error.h"
#include "core/text/ini_file.h"
#include "core/text/text_file.h"
#include "seam/interaction.h"

#include <QFileInfo>
#include <QRadioButton>

void JournalPage::ExportCsvClick()
{
    const QString path = Journal::GetPathJournal(m_folder.DonnePathAppli());
    if (Journal::TailleFichier(path) == 0) {
        Ui::warn(QStringLiteral("Tambourelle - Journal vide"), QStringLiteral("Aucune donnée n'est présente en journal des Écritures."));
        return;
    }
    for (const auto &[button, separator] : {std::pair{rbPVir, ';'}, std::pair{rbTabu, '\t'}, std::pair{rbVirg, ','}})
        if (button->isChecked())
            ExporterCsv(separator);
}

void JournalPage::ExporterCsv(char separator)
{
    const QString target = SpecialFolder(0) + QStringLiteral("/Journal.csv");
    if (QFileInfo::exists(target)) {
        const QString question =
            QStringLiteral("Un fichier CSV portant le même nom que celui allant être généré,est déjà présent sur votre "
                           "Bureau : Journal.csv\r\n\r\nVous pouvez cliquer sur \"NON\" afin d'annuler cette opération."
                           "\r\n\r\nDÉSIREZ-VOUS REMPLACER CE FICHIER CSV ?");
        if (Ui::message({QStringLiteral("Fichier déjà présent sur votre Bureau..."), question, Ui::Icon::Warning,
                         Ui::Button::Yes | Ui::Button::No, Ui::Button::No})
            != Ui::Button::Yes)
            return;
    }
    const QString path = Journal::GetPathJournal(m_folder.DonnePathAppli());
    if (path.isEmpty())
        return;

    QByteArray rows;
    {
        QString error;
        const std::optional<QByteArray> journal = TextFile::loadBytes(path, &error);
        if (!journal)
            throw ProgramError(error);
        // A journal cut short inside its last entry stops here: nothing is written.
        rows = Journal::csv(*journal, separator);
    }
    // An older Journal.csv is replaced whole or stays as it was.
    if (QFileInfo(target).isFile())
        Journal::checkWritable(target);
    QString error;
    if (!TextFile::saveBytes(target, rows, &error))
        throw ProgramError(error);
    MsgOKExportCsv(m_cues);
}

void JournalPage::rbSeparatorClick(int choice)
{
    const QString path = m_folder.DonnePathIni();
    const QString section = QStringLiteral("DOCUMENT");
    const QString key = QStringLiteral("ChoixCSV");
    QString error;
    // A missing Data.ini is created with this one key.
    const bool exists = QFileInfo::exists(path);
    std::optional<IniFile> ini = exists ? IniFile::load(path, &error) : std::optional<IniFile>(IniFile());
    if (!ini)
        throw ProgramError(error);
    // The file already holds this choice (as it does when the start checks the button it names):
    // there is nothing to write.
    if (ini->readInteger(section, key, -1) == choice)
        return;
    if (exists)
        Journal::checkWritable(path);
    ini->writeInteger(section, key, choice);
    if (!ini->save(path, &error))
        throw ProgramError(error);
}
