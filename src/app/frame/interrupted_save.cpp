// A save interrupted by a failure or by the program's death, resolved at the start.

#include "frame/main_form.h"

#include "core/records/save_marker.h"
#include "seam/interaction.h"

void TMainForm::resolveInterruptedSave()
{
    const SaveMarker::Resolution resolution = SaveMarker::resolve(m_folder.dataPath(QString()));
    if (!resolution.error.isEmpty())
        Ui::error(QStringLiteral("Tambourelle"), resolution.error + u'.');
    // An invoice whose journal entry was taken back, or never written: the user saves it again.
    if (resolution.outcome == SaveMarker::Outcome::TakenBack && resolution.mark.journalSize)
        Ui::warn(QStringLiteral("Tambourelle - Enregistrement interrompu"),
                 QStringLiteral("L'enregistrement du document ") + resolution.mark.title
                     + QStringLiteral(" a été interrompu.\r\n\r\nLe journal des écritures a été remis dans son état "
                                      "précédent : veuillez enregistrer ce document à nouveau."));
}
