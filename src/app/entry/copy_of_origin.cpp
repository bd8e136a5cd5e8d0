// The copy-of-origin mode of the entry page: an archived document shown as it was printed, which
// the page's edits refuse to change.

#include "entry/entry_page.h"

#include "controls/cues.h"
#include "controls/nav_bar.h"
#include "controls/notices.h"
#include "controls/text_fit.h"
#include "core/records/origin_copy.h"
#include "entry/document.h"
#include "entry/service_page.h"
#include "seam/interaction.h"

#include <QLabel>

namespace {

// Shows the notice that ends the switch into copy-of-origin mode, with its fixed text, caption,
// size and colours.
void MsgOKCopieDorigine(const SoundCues &cues)
{
    successNotice(cues, {.text = QStringLiteral("Ce document est prêt à être imprimé."),
                         .caption = QStringLiteral("Tambourelle"),
                         .size = QSize(250, 80),
                         .background = QColor(255, 148, 40),
                         .textColour = QColor(0, 0, 128),
                         .passes = 501});
}

} // namespace

// The mode is read from the client caption alone. Once CopieDorigine has written the mode caption,
// every check of this kind sees the mode. Any later caption that starts otherwise ends it.
bool EntryPage::inCopyOfOriginMode() const
{
    return lblRefClient->text().startsWith(QStringLiteral("[MODE COPIE D'ORIGINE"));
}

void EntryPage::CopieDorigine()
{
    const QString caption = lblRefClient->text();
    // Only a caption that starts with "ARCHIVE" lets the page switch. Any other caption, including
    // the empty one of a fresh page, gets an information box and nothing changes.
    if (!caption.startsWith(QStringLiteral("ARCHIVE"))) {
        Ui::inform(QStringLiteral("Tambourelle - Copie d'origine"), QStringLiteral("Aucun document n'est encore ouvert"));
        return;
    }
    // Title and date are both taken from the archive caption now, because the caption is replaced
    // by the mode caption further down.
    const QString title = OriginCopy::title(caption);
    const QString date = OriginCopy::date(caption);
    m_cues.JouerSon(Cue::Son001);
    const Ui::Button answer = Ui::message({QStringLiteral("Tambourelle - Copie d'origine"), OriginCopy::question(title, date),
                                           Ui::Icon::Question, Ui::Button::Ok | Ui::Button::Cancel, Ui::Button::Ok});
    if (answer != Ui::Button::Ok)
        return;
    m_cues.JouerSon(Cue::Son011);
    pnlNav->findChild<QWidget *>(QStringLiteral("btnSaisieCopieDorigine"))->hide();
    // The kind comes from the document title shown before it is replaced. If no kind matches, the
    // method stops here, after the cue has played and the button has been hidden.
    const std::optional<Kind> kind = DocumentKinds::ofTitle(lblNomDocu->text());
    if (!kind)
        return;
    // The archived title becomes the stored title of that kind as well as the shown one.
    m_document.titre(*kind) = title;
    lblNomDocu->setText(title);
    m_service.lblDate->setText(date);
    TextFit::setText(lblRefClient, OriginCopy::modeCaption());
    MsgOKCopieDorigine(m_cues);
}
