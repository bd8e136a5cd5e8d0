#include "archive/save_repairs.h"

#include "archive/mark_set_aside.h"
#include "seam/interaction.h"

namespace {

const QString Caption = QStringLiteral("Tambourelle - Enregistrement interrompu");

} // namespace

void tellSaveRepair(const SaveMarker::Resolution &resolution)
{
    if (resolution.outcome == SaveMarker::Outcome::SetAside) {
        tellMarkSetAside({.caption = Caption,
                          .fileName = SaveMarker::FileName,
                          .marks = QStringLiteral("un enregistrement inachevé"),
                          .marked = resolution.damaged ? QString()
                                                       : QStringLiteral("l'enregistrement inachevé du document ") + resolution.mark.title,
                          .files = QStringLiteral("au contenu des archives et du journal des écritures"),
                          .refused = QStringLiteral("les enregistrements et les suppressions d'archives"),
                          .setAsideAs = resolution.setAsideAs,
                          .moved = resolution.moved,
                          .error = resolution.error});
        return;
    }
    if (resolution.outcome != SaveMarker::Outcome::TakenBack || !resolution.mark.journalSize)
        return;
    Ui::warn(Caption, QStringLiteral("L'enregistrement du document ") + resolution.mark.title
                          + QStringLiteral(" a été interrompu.\r\n\r\nLe journal des écritures a été remis dans son état "
                                           "précédent : veuillez enregistrer ce document à nouveau."));
}
