/*
 * Plays the success cue first, then shows the notice with its wait per pass fixed at 10 ms.
 * MsgOKExportCsv fills one such notice for the journal's CSV export.
 */
#include "controls/notices.h"

#include "controls/cues.h"

void successNotice(const SoundCues &cues, Ui::Notice notice)
{
    cues.JouerSon(Cue::Son011);
    // This overrides any sleepMs the caller set.
    notice.sleepMs = [] { return 10; };
    Ui::notice(notice);
}

void MsgOKExportCsv(const SoundCues &cues)
{
    successNotice(cues, {.text = QStringLiteral("CONFIRMATION DE CRÉATION\r\n\r\nLe fichier classeur CSV nommé :\r\n\r\n"
                                                "Journal.csv\r\n\r\nvient d'être généré avec succès.\r\n\r\nCe fichier "
                                                "est disposé sur votre bureau."),
                         .caption = QStringLiteral("Tambourelle - Gestion d'exportation"),
                         .size = QSize(300, 200),
                         .background = QColor(0, 0, 255),
                         .textColour = QColor(255, 255, 0),
                         .passes = 401});
}
