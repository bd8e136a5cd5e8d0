// The self-closing notices of the dated desktop copy.

#include "frame/main_form.h"

#include "controls/cues.h"
#include "core/format/french_date.h"
#include "seam/interaction.h"

// Builds the one notice that both desktop-copy confirmations share. The text starts with the
// title, then names the folder "Data" followed by today's date as JourMoisAn formats it, then the
// done text and two advice paragraphs.
void TMainForm::confirmDesktopCopy(const QString &title, const QString &done)
{
    m_cues.JouerSon(Cue::Son011);
    Ui::Notice notice;
    notice.informationIcon = true;
    notice.text = title + QStringLiteral("\r\n\r\nLe dossier nommé \"Data") + JourMoisAn(QDate::currentDate()) + u'"' + done
                  + QStringLiteral("\r\n\r\nPar sécurité, vous pouvez copier ce dossier sur un support amovible.")
                  + QStringLiteral("\r\n\r\nUne sauvegarde régulière peut éviter une perte importante de données.");
    notice.caption = QStringLiteral("Tambourelle - Sauvegarde");
    notice.size = QSize(500, 220);
    notice.background = QColor(0, 0, 128);
    notice.textColour = QColor(255, 255, 0);
    notice.toolWindow = true;
    notice.okButtonTop = 145;
    // The OK click sets TimerCMDialog to 0 through RAZ_TimerCMDialog, and the lambda at sleepMs
    // reads that same field.
    notice.okClicked = [this] { RAZ_TimerCMDialog(); };
    notice.passes = 1001;
    notice.sleepMs = [this] { return int(TimerCMDialog); };
    // Set to 20 just before the notice is shown, so each opening starts from 20 even after an
    // earlier OK click left it at 0.
    TimerCMDialog = 20;
    Ui::notice(notice);
}

void TMainForm::MsgConfirmCopyDATA()
{
    confirmDesktopCopy(QStringLiteral("SAUVEGARDE RÉALISÉE AVEC SUCCÈS"),
                       QStringLiteral(" vient d'être déposé sur votre bureau."));
}

void TMainForm::MsgConfirmEcrasDATA()
{
    confirmDesktopCopy(QStringLiteral("REMPLACEMENT SAUVEGARDE RÉALISÉE AVEC SUCCÈS"),
                       QStringLiteral(" vient d'être mis à jour sur votre bureau."));
}

void TMainForm::RAZ_TimerCMDialog()
{
    // Called only from the notice's OK click.
    TimerCMDialog = 0;
}
