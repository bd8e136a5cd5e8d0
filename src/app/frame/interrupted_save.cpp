// A save interrupted by a failure or by the program's death, resolved at the start.

#include "frame/main_form.h"

#include "archive/save_repairs.h"

void TMainForm::resolveInterruptedSave()
{
    const SaveMarker::Resolution resolution = SaveMarker::resolve(m_folder.dataPath(QString()), tellSaveRepair);
    // A mark set aside is told by its own box.
    if (resolution.outcome != SaveMarker::Outcome::SetAside)
        reportRepairFailure(resolution.unreadable, resolution.error);
}
