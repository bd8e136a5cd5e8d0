// The help pages of the Doc folder, shown on the En-tête, Clients and Journal pages.

#include "frame/main_form.h"

#include "controls/rtf_document.h"
#include "seam/interaction.h"

#include <QFile>
#include <QTextEdit>

void TMainForm::reportMissingHelp(const QString &fileName)
{
    Ui::warn(QStringLiteral("Tambourelle - Fichier introuvable"),
             QStringLiteral("Le fichier nommé \"%1\" en dossier \"Doc\" est introuvable.\r\n\r\n"
                            "Veuillez vérifier en dossier \"Doc\".")
                 .arg(fileName));
}

void TMainForm::loadHelp(QTextEdit *box, const QString &fileName)
{
    // DonnePathAppli is joined directly to "Doc/", with no separator added.
    QFile file(m_folder.DonnePathAppli() + QStringLiteral("Doc/") + fileName);
    // Any open failure, not only a missing file, gets the missing-file box.
    if (!file.open(QIODevice::ReadOnly)) {
        reportMissingHelp(fileName);
        return;
    }
    // A box that already has text keeps it and its cursor. The file is still opened first, so a
    // missing file is reported on every call.
    if (box->document()->isEmpty()) {
        Rtf::loadPage(file.readAll(), box->document());
        box->moveCursor(QTextCursor::Start);
    }
}
