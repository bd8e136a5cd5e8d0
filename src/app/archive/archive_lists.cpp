// The list of an archive page: loading, count, search, mode and deletion of a saved document.

#include "archive/archive_page.h"

#include "controls/cues.h"
#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "core/program_error.h"
#include "core/records/row_search.h"
#include "seam/interaction.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void ArchivePage::LoadDelSeparators()
{
    lblNbr->setText(kind.countText(m_lists.load(archivePath())));
}

void ArchivePage::listAtStart(const RecordLines &lines)
{
    lblNbr->setText(kind.countText(m_lists.fill(lines)));
}

void ArchivePage::recordAppended(const QString &line)
{
    lblNbr->setText(kind.countText(m_lists.add(line)));
    if (m_lists.holdsFile())
        return;
    try {
        LoadDelSeparators();
    } catch (const ProgramError &) {
        // The record is saved: the lists show it, and a deletion reads the file again first.
    }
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
    listVisible->setHint(rbSuppr->isChecked() ? kind.archive.deletionHint : ListPair::SelectionHint);
}

void ArchivePage::ListBoxVisibleDblClick(const std::function<void()> &settleEarlierSave)
{
    if (rbSelection->isChecked())
        return;
    m_cues.JouerSon(Cue::Son001);
    const int row = listVisible->selectedRow();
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
    settleEarlierSave();
    // The file is rewritten whole from the lines the lists hold, through a safe save; a failed
    // write leaves it and the lists as they were. The lists, read again by the settling or
    // because they did not hold the file, may no longer hold the line chosen: it was the
    // beginning of that save's record, taken back. That is told once the lists show the file, as
    // is a deletion whose writing the disk did not confirm.
    const ListPair::Deletion deletion = m_lists.deleteLine(archivePath(), chosen, row);
    lblNbr->setText(kind.countText(deletion.rows));
    if (deletion.deleted)
        m_cues.JouerSon(Cue::Son011);
    deletion.tell(kind.archive.deletionCaption, QStringLiteral("Ce document"));
}

void ArchivePage::connectList()
{
    m_lists.drawRows(rbSuppr);
    Events::onChange(edtRecherche, [this] { edtRechercheChange(); });
    for (QRadioButton *mode : {rbSelection, rbSuppr})
        Events::onClick(mode, [this] { SynchroCheckeds(); });
    EventHook::install(listVisible->viewport(), [this](QObject *, QEvent *event) {
        if (event->type() == QEvent::MouseMove)
            Events::run([this] { ListBoxVisibleMouseMove(); });
        return false;
    });
}
