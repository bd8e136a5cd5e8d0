// The temporary files of interrupted rewrites in Syst/Data, removed at the start.

#include "frame/main_form.h"

#include "core/document/document_kind.h"
#include "core/journal/journal_file.h"
#include "core/records/client_record.h"
#include "core/records/save_marker.h"
#include "core/text/rewrite_leftovers.h"

void TMainForm::removeRewriteLeftovers()
{
    // Every file that the program keeps in Syst/Data; its folder of logo copies, SavLogo, is left
    // alone.
    QStringList files = {QStringLiteral("Data.ini"),    QStringLiteral("SaveParam1.tbq"), QStringLiteral("SaveParam2.tbq"),
                         ClientRecord::BookFile,        ClientRecord::AdditionMark,       Journal::FileName,
                         QStringLiteral("Feuille.txt"), SaveMarker::FileName};
    for (const DocumentKind &kind : DocumentKinds::all())
        files << kind.archiveFile;
    RewriteLeftovers::remove(m_folder.dataPath(QString()), files);
}
