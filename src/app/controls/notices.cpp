#include "controls/notices.h"

#include "controls/cues.h"
#include "seam/interaction.h"

void MsgOKExportCsv(const SoundCues &cues)
{
    cues.JouerSon(Cue::Son011);
    Ui::Notice notice;
    notice.text = QStringLiteral("CONFIRMATION DE CRÉATION\r\n\r\nLe fichier classeur CSV nommé :\r\n\r\nJournal.csv\r\n\r\n"
                                 "vient d'être généré avec succès.\r\n\r\nCe fichier est disposé sur votre bureau.");
    notice.caption = QStringLiteral("Tambourelle - Gestion d'exportation");
    notice.size = QSize(300, 200);
    notice.background = QColor(0, 0, 255);
    notice.textColour = QColor(255, 255, 0);
    notice.passes = 401;
    notice.sleepMs = [] { return 10; };
    Ui::notice(notice);
}
