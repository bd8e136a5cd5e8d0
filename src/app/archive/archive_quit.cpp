// Saving on quit: the close query and the quit writers, which archive the document without a
// further question and keep the page, since the program is ending.

#include "archive/archiving.h"

#include "archive/archive_page.h"
#include "controls/cues.h"
#include "controls/events.h"
#include "entry/document.h"
#include "entry/entry_page.h"
#include "entry/navette.h"
#include "seam/interaction.h"

#include <QLabel>

bool Archiving::FormCloseQuery()
{
    // A close asked during a save never archives the page that the save is emptying.
    if (busy())
        return false;
    if (m_document.bRecord) {
        Sound::playToEnd(QuitSound);
        Navette::Attendre(800);
        return true;
    }
    const Ui::Button answer = Ui::message({QStringLiteral("AVANT  DE  QUITTER"),
                                           QStringLiteral("Souhaitez-vous enregistrer le document en cours ?"),
                                           Ui::Icon::Warning, Ui::Button::Yes | Ui::Button::No | Ui::Button::Cancel,
                                           Ui::Button::Yes});
    switch (answer) {
    case Ui::Button::Yes: {
        // A failed save keeps the window open with the document.
        bool saved = false;
        Events::run([this, &saved] { saved = ClasserQUIT(); });
        return saved;
    }
    case Ui::Button::No:
        Sound::playToEnd(QuitSound);
        return true;
    default:
        return false;
    }
}

// True when the window may close: the document was archived, or there was nothing to archive.
bool Archiving::ClasserQUIT()
{
    const Running running(m_busy);
    m_pages.entry.lblNbrPagesPrint->hide();
    const std::optional<Kind> kind = checkedKind();
    if (!kind) {
        Ui::message({QStringLiteral("Tambourelle"), QStringLiteral("Error Procedure \"ClasserQUIT\" "), Ui::Icon::None,
                     Ui::Button::Ok, Ui::Button::Ok});
        return true;
    }
    if (!m_pages.entry.lblNomDocu->text().contains(DocumentKinds::of(*kind).titlePrefix))
        return true;
    if (!readyToArchive(*kind))
        return false;
    writeSave(*kind, SaveCommand::Quit, [this, kind] { archiveOnQuit(*kind); });
    return true;
}

void Archiving::archiveOnQuit(Kind kind)
{
    m_cues.JouerSon(Cue::Son011);
    const QString heading = appendRecord(kind).heading;
    const QString numberFailure = advanceNumber(kind);
    m_document.bRecord = true;
    m_pages.entry.lblNbrPagesPrint->hide();
    const ArchiveTexts &texts = DocumentKinds::of(kind).archive;
    savedNotice(kind, heading, numberFailure, texts.quitNoticeWidth, texts.quitNoticePasses);
    Sound::playToEnd(QuitSound);
}
