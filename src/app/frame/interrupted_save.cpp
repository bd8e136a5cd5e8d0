// A save interrupted by a failure or by the program's death, resolved at the start.

#include "frame/main_form.h"

#include "archive/taken_back.h"
#include "seam/interaction.h"

#include <QFileInfo>

std::optional<SaveMarker::Mark> TMainForm::resolveInterruptedSave()
{
    const SaveMarker::Resolution resolution = SaveMarker::resolve(m_folder.dataPath(QString()), tellTakenBack);
    if (!resolution.unreadable.isEmpty())
        reportUnreadable(QFileInfo(resolution.unreadable).fileName(), resolution.error);
    else if (!resolution.error.isEmpty())
        Ui::error(QStringLiteral("Tambourelle"), resolution.error + u'.');
    if (resolution.outcome != SaveMarker::Outcome::Failed)
        return std::nullopt;
    return resolution.mark;
}
