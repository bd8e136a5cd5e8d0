// A save left marked by an earlier one (a start that could not read its files, a take-back or a
// mark's removal that failed), settled during the session before the archives change again.

#include "archive/archiving.h"

#include "archive/archive_page.h"
#include "archive/save_repairs.h"
#include "core/records/save_marker.h"

void Archiving::settleEarlierSave()
{
    const SaveMarker::Resolution settled = SaveMarker::resolvePending(m_folder.dataPath(QString()), tellSaveRepair);
    if (settled.outcome == SaveMarker::Outcome::None)
        return;
    // A mark set aside changed no file. Otherwise the archive, just read, holds the record whole
    // or none of it, which the lists, read at the start from a file that could not be read or
    // that held the beginning of the record, may not show.
    if (settled.outcome != SaveMarker::Outcome::SetAside) {
        page(settled.mark.kind)->LoadDelSeparators();
        countNumber(DocumentKinds::counterOwner(settled.mark.kind));
    }
}
