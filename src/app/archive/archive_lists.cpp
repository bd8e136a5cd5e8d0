// The list of an archive page: loading, count, search, mode and deletion of a saved document.

#include "archive/archive_page.h"

#include "archive/list_pair.h"
#include "controls/cues.h"
#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "core/records/row_search.h"
#include "seam/interaction.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void ArchivePage::ListerArchive()
{
    if (listVisible->count() > 0)
        LoadDelSeparators();
}

void ArchivePage::LoadDelSeparators()
{
    lblNbr->setText(kind.countText(ListPair{listVisible, listHidden}.load(archivePath())));
}

void ArchivePage::listAtStart(const RecordLines &lines)
{
    lblNbr->setText(kind.countText(ListPair{listVisible, listHidden}.fill(lines)));
}

void ArchivePage::recordAppended(const QString &line)
{
    // A record holding a line break reads back from the file as several lines.
    if (line.contains(u'\r') || line.contains(u'\n')) {
        LoadDelSeparators();
        return;
    }
    lblNbr->setText(kind.countText(ListPair{listVisible, listHidden}.add(line)));
}

void ArchivePage::edtRechercheChange()
{
    // The hidden list holds the raw lines in the visible list's order; the search skips their bars.
    const qsizetype row = RowSearch(edtRecherche->text()).firstRow(listHidden->lines());
    if (row >= 0)
        listVisible->selectRow(int(row));
}

void ArchivePage::SynchroCheckeds()
{
    if (kind.kind == Kind::Facture)
        LoadDelSeparators();
    listVisible->viewport()->update();
}

void ArchivePage::ListBoxVisibleMouseMove()
{
    listVisible->setHint(rbSuppr->isChecked() ? kind.archive.deletionHint : SelectionHint);
}

void ArchivePage::ListBoxVisibleDblClick(const std::function<bool()> &settleEarlierSave)
{
    if (rbSelection->isChecked())
        return;
    m_cues.JouerSon(Cue::Son001);
    int row = listVisible->selectedRow();
    if (row < 0)
        return;
    const Ui::Button answer =
        Ui::message({kind.archive.deletionCaption, kind.archive.deletionQuestion + QStringLiteral("\r\n\r\n") + listVisible->item(row),
                     Ui::Icon::Question, Ui::Button::Yes | Ui::Button::No, Ui::Button::Yes});
    if (answer != Ui::Button::Yes)
        return;
    // A save still marked is resolved first, while the archive is as that save left it: once
    // rewritten (without its record, above all) it could tell the save as never archived. While
    // the mark cannot be resolved, nothing is deleted.
    const QString chosen = listHidden->lines().text(row);
    if (settleEarlierSave()) {
        // The lists may have been read again from the file: the line chosen is found there, or
        // it was the beginning of that save's record, taken back.
        row = int(listHidden->lines().texts().indexOf(chosen));
        if (row < 0)
            return;
    }
    // The file is rewritten whole from the lines the lists hold, through a safe save; a failed
    // write leaves it and the lists as they were. The lists then show the lines written.
    lblNbr->setText(kind.countText(ListPair{listVisible, listHidden}.deleteRow(archivePath(), row)));
    m_cues.JouerSon(Cue::Son011);
}

void ArchivePage::connectList()
{
    ListPair{listVisible, listHidden}.drawRows(rbSuppr);
    Events::onChange(edtRecherche, [this] { edtRechercheChange(); });
    for (QRadioButton *mode : {rbSelection, rbSuppr})
        Events::onClick(mode, [this] { SynchroCheckeds(); });
    EventHook::install(listVisible->viewport(), [this](QObject *, QEvent *event) {
        if (event->type() == QEvent::MouseMove)
            Events::run([this] { ListBoxVisibleMouseMove(); });
        return false;
    });
}
