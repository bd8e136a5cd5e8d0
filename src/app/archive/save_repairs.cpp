/*
 * Turns a save mark's resolution into a warning. A SetAside outcome becomes a MarkSetAside box,
 * and a TakenBack outcome becomes a box that names the document and what was put back. Every other
 * outcome shows nothing.
 */
#include "archive/save_repairs.h"

#include "archive/mark_set_aside.h"
#include "seam/interaction.h"

namespace {

// The one caption shared by both kinds of box.
const QString Caption = QStringLiteral("Tambourelle - Enregistrement interrompu");

// What a take-back put back as it was before the save.
QString putBack(const SaveMarker::Resolution &resolution)
{
    // Both flags are tested first, then the archive alone; every other case gives the journal
    // sentence.
    if (resolution.archivePutBack && resolution.journalPutBack)
        return QStringLiteral("Les archives et le journal des écritures ont été remis dans leur état précédent");
    if (resolution.archivePutBack)
        return QStringLiteral("Les archives ont été remises dans leur état précédent");
    return QStringLiteral("Le journal des écritures a été remis dans son état précédent");
}

} // namespace

void tellSaveRepair(const SaveMarker::Resolution &resolution)
{
    if (resolution.outcome == SaveMarker::Outcome::SetAside) {
        // A damaged resolution leaves marked empty, which selects the damaged-mark wording in
        // tellMarkSetAside.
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
    if (resolution.outcome != SaveMarker::Outcome::TakenBack)
        return;
    Ui::warn(Caption, QStringLiteral("L'enregistrement du document ") + resolution.mark.title
                          + QStringLiteral(" a été interrompu.\r\n\r\n") + putBack(resolution)
                          + QStringLiteral(" : veuillez enregistrer ce document à nouveau."));
}
