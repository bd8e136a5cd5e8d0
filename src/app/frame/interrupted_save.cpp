// A save interrupted by a failure or by the program's death, resolved at the start.

#include "frame/main_form.h"

#include "archive/save_repairs.h"

std::optional<SaveMarker::Mark> TMainForm::resolveInterruptedSave()
{
    const SaveMarker::Resolution resolution = SaveMarker::resolve(m_folder.dataPath(QString()), tellSaveRepair);
    // A mark set aside is told by its own box.
    if (resolution.outcome != SaveMarker::Outcome::SetAside)
        reportRepairFailure(resolution.unreadable, resolution.error);
    // Only a mark that the files could not judge tells of a number that may be taken; one set
    // aside tells of none.
    if (resolution.outcome != SaveMarker::Outcome::Failed)
        return std::nullopt;
    return resolution.mark;
}
