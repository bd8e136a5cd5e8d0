// A save interrupted by a failure or by the program's death, resolved at the start.

#include "frame/main_form.h"

#include "archive/taken_back.h"

std::optional<SaveMarker::Mark> TMainForm::resolveInterruptedSave()
{
    const SaveMarker::Resolution resolution = SaveMarker::resolve(m_folder.dataPath(QString()), tellTakenBack);
    reportRepairFailure(resolution.unreadable, resolution.error);
    if (resolution.outcome != SaveMarker::Outcome::Failed)
        return std::nullopt;
    return resolution.mark;
}
