/*
 * Warns that an interrupted save was taken back and its journal put back, only when the mark
 * records a journal size; a zero size shows nothing.
 */
#include "archive/taken_back.h"

#include "seam/interaction.h"

void tellTakenBack(const SaveMarker::Mark &mark)
{
    if (!mark.journalSize)
        return;
    Ui::warn(QStringLiteral("Tambourelle - Enregistrement interrompu"),
             QStringLiteral("L'enregistrement du document ") + mark.title
                 + QStringLiteral(" a été interrompu.\r\n\r\nLe journal des écritures a été remis dans son état "
                                  "précédent : veuillez enregistrer ce document à nouveau."));
}
