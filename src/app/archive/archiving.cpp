// Saving the document of the entry page into the archive of its kind: the save and new-page
// commands, the quote's question and the archiving steps that every kind shares.

#include "archive/archiving.h"

#include "archive/archive_page.h"
#include "archive/clients_page.h"
#include "archive/save_repairs.h"
#include "controls/cues.h"
#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/nav_bar.h"
#include "controls/notices.h"
#include "controls/up_down.h"
#include "core/program_error.h"
#include "core/records/archive_file.h"
#include "core/records/save_marker.h"
#include "entry/document.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "journal/journal_recording.h"
#include "seam/interaction.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

Archiving::Archiving(Pages pages, Document &document, const KindControls &kinds, const SoundCues &cues, const ProgramFolder &folder,
                     std::function<void(Page::Index)> showPage, CounterKeeper keepCounter)
    : m_pages(pages), m_document(document), m_kinds(kinds), m_cues(cues), m_folder(folder), m_showPage(std::move(showPage)),
      m_keepCounter(std::move(keepCounter))
{
    for (const DocumentKind &kind : DocumentKinds::all()) {
        TListBox *list = page(kind.kind)->listVisible;
        const Kind k = kind.kind;
        // A row chosen with the keyboard counts as a click.
        QObject::connect(list, &QAbstractItemView::clicked, list, [this, k] { Events::run([this, k] { ListBoxVisibleClick(k); }); });
        QObject::connect(list, &TListBox::rowMovedByKey, list, [this, k] { Events::run([this, k] { ListBoxVisibleClick(k); }); });
        EventHook::install(list->viewport(), [this, k](QObject *, QEvent *event) {
            if (event->type() != QEvent::MouseButtonDblClick)
                return false;
            // The list is reloaded under the pointer: the view itself sees nothing of it.
            Events::run([this, k] { ListBoxVisibleDblClick(k); });
            return true;
        });
    }
}

void Archiving::keepStartDate()
{
    m_startDate = m_pages.service.lblDate->text();
}

std::optional<Kind> Archiving::checkedKind() const
{
    for (const DocumentKind &kind : DocumentKinds::all())
        if (m_kinds.radio(kind.kind)->isChecked())
            return kind.kind;
    return std::nullopt;
}

bool Archiving::onlyChecked(Kind kind) const
{
    for (const DocumentKind &other : DocumentKinds::all())
        if (m_kinds.radio(other.kind)->isChecked() != (other.kind == kind))
            return false;
    return true;
}

// --- The commands --------------------------------------------------------------------------------

void Archiving::Classer()
{
    if (busy())
        return;
    const Running running(m_busy);
    EntryPage &entry = m_pages.entry;
    if (entry.line(1).edtDescripA->text().isEmpty() && entry.line(1).isEmpty()) {
        Ui::inform(QStringLiteral("Tambourelle - Document quasiment vide"),
                   QStringLiteral("Ce document ne peut être enregistré, car sa première ligne est incomplètement saisie."));
        return;
    }
    if (const std::optional<Kind> kind = checkedKind()) {
        if (entry.lblNomDocu->text().contains(DocumentKinds::of(*kind).titlePrefix))
            save(*kind, SaveCommand::Save);
    } else {
        Ui::message({QStringLiteral("Tambourelle"), QStringLiteral("Error Procedure \"Classer\" "), Ui::Icon::None,
                     Ui::Button::Ok, Ui::Button::Ok});
    }
    entry.lblNbrPagesPrint->hide();
    placePanels();
    restoreStartDate();
}

void Archiving::NewPage()
{
    if (busy())
        return;
    const Running running(m_busy);
    EntryPage &entry = m_pages.entry;
    entry.lblNbrPagesPrint->hide();
    for (const DocumentKind &kind : DocumentKinds::all())
        if (m_kinds.radio(kind.kind)->isChecked() && entry.lblNomDocu->text().contains(kind.titlePrefix))
            save(kind.kind, SaveCommand::NewPage);
    // Whatever was answered, Cancel included.
    resetDeposit();
    placePanels();
    restoreStartDate();
}

void Archiving::save(Kind kind, SaveCommand sender)
{
    if (kind == Kind::Devis) {
        ClasserDevis(sender);
    } else if (m_journal) {
        // The journal's question names the number that the save takes.
        if (!m_document.bRecord)
            numberTheSave(kind);
        m_journal->WriteJournalFacture(kind, sender);
    }
}

void Archiving::numberTheSave(Kind kind)
{
    settleEarlierSave();
    recount(kind);
    titleFromCounter(kind);
}

void Archiving::writeSave(Kind kind, SaveCommand sender, const std::function<void()> &archive)
{
    // Its own mark stays on the disk until the save's waits and notice are over.
    const Running running(m_busy);
    numberTheSave(kind);
    const bool journaled = DocumentKinds::of(kind).journaled && m_journal;
    SaveMarker::run(m_folder.dataPath(QString()), kind, m_kinds.counter(kind)->position(), m_pages.entry.lblNomDocu->text(),
                    journaled, [&] {
                        if (journaled)
                            m_journal->WriteJournal(sender);
                        archive();
                    },
                    tellSaveRepair);
}

void Archiving::saveInvoice(Kind kind, SaveCommand sender)
{
    // The journal takes an invoice only with its record: a page whose kind is not the one checked,
    // or that holds nothing unsaved, is not archived, so no entry is written for it (it would name
    // a number that the next saved invoice gets).
    if (!onlyChecked(kind) || m_document.bRecord) {
        ClasserFacture(kind, sender);
        return;
    }
    writeSave(kind, sender, [&] { ClasserFacture(kind, sender); });
}

bool Archiving::readyToArchive(Kind kind)
{
    const QString path = page(kind)->archivePath();
    const QString name = DocumentKinds::of(kind).archiveFile;
    const ArchiveFile::Status status = ArchiveFile::check(path);
    switch (status.access) {
    case ArchiveFile::Access::Writable:
        break;
    case ArchiveFile::Access::Missing:
        Ui::warn(QStringLiteral("Tambourelle - Fichier introuvable"),
                 QStringLiteral("Le fichier \"%1\" est absent.\r\n\r\nVeuillez vérifier en :\r\n").arg(name) + path);
        return false;
    case ArchiveFile::Access::ReadOnly:
        Ui::error(QStringLiteral("Tambourelle - Fichier protégé"),
                  QStringLiteral("Le fichier \"%1\" ne peut pas être modifié.\r\n\r\n%2\r\n\r\nVeuillez vérifier en :\r\n")
                          .arg(name, status.reason)
                      + path);
        return false;
    }
    // The record and the journal entry carry totals that match their lines.
    m_pages.entry.btnValiderClick();
    return true;
}

// --- The writers ---------------------------------------------------------------------------------

Archiving::Outcome Archiving::ClasserDevis(SaveCommand sender)
{
    if (!onlyChecked(Kind::Devis))
        return Outcome::Refused;
    const Running running(m_busy);
    if (m_document.bRecord) {
        closingSteps();
        return Outcome::Archived;
    }
    if (!readyToArchive(Kind::Devis))
        return Outcome::Refused;
    // The question names the number that the save takes.
    numberTheSave(Kind::Devis);
    m_cues.JouerSon(Cue::Son001);
    const QString before = sender == SaveCommand::NewPage ? QStringLiteral("Avant d'ouvrir une nouvelle page :\r\n\r\n") : QString();
    const Ui::Button answer = Ui::message(
        {QStringLiteral("Tambourelle - Classement devis"),
         before + QStringLiteral("Souhaitez-vous classer ce ") + m_pages.entry.lblNomDocu->text()
             + QStringLiteral(" ?\r\n\r\nPlus tard, ce document pourra vous servir de modèle.\r\n\r\n"
                              "(Enregistrement en fichier \"Syst/Data/Devis.tbq\")"),
         Ui::Icon::Question, Ui::Button::Yes | Ui::Button::No | Ui::Button::Cancel, Ui::Button::Yes});
    switch (answer) {
    case Ui::Button::Yes:
        writeSave(Kind::Devis, sender, [this] { archiveDocument(Kind::Devis); });
        m_document.bRecord = true;
        closingSteps();
        return Outcome::Archived;
    case Ui::Button::No:
        clearPage();
        closingSteps();
        return Outcome::Cleared;
    default:
        return Outcome::Cancelled;
    }
}

void Archiving::ClasserFacture(Kind kind, SaveCommand)
{
    if (!onlyChecked(kind))
        return;
    const Running running(m_busy);
    if (!m_document.bRecord) {
        archiveDocument(kind);
        m_document.bRecord = true;
    }
    closingSteps();
}

Archiving::Appended Archiving::appendRecord(Kind kind)
{
    const ArchiveRecord::Snapshot page = snapshot(kind);
    const QString line = ArchiveRecord::line(page);
    ArchivePage *archive = this->page(kind);
    archive->edtMem->setText(line);
    QString error;
    if (!ArchiveFile::append(archive->archivePath(), line, &error))
        throw ProgramError(error);
    return {ArchiveRecord::heading(page.title, page.date), line};
}

void Archiving::archiveDocument(Kind kind)
{
    EntryPage &entry = m_pages.entry;
    // Nothing changes before the record is in the file: a failed write burns no number.
    const Appended record = appendRecord(kind);
    const QString numberFailure = advanceNumber(kind);
    page(kind)->recordAppended(record.line);
    if (kind == Kind::Devis)
        entry.EnabledsGrisesDirect();
    else
        entry.EnabledsRun();
    entry.navette().RAZSaisie();
    Navette::Attendre(1000);
    m_cues.JouerSon(Cue::Son011);
    entry.lblRefClient->clear();
    entry.lblRefClient->hide();
    if (kind == Kind::Devis)
        entry.lblSomme->clear();
    copyOfOriginButton()->hide();
    savedNotice(kind, record.heading, numberFailure, 500, 301);
}

void Archiving::savedNotice(Kind kind, const QString &heading, const QString &numberFailure, int width, int passes) const
{
    successNotice(m_cues, {.text = DocumentKinds::of(kind).savedNotice(heading),
                           .caption = QStringLiteral("Tambourelle"),
                           .size = QSize(width, 110),
                           .background = QColor(Qt::yellow),
                           .textColour = QColor(0, 0, 128),
                           .passes = passes});
    // The document is in its archive (and its journal): only its counter could not be kept, and
    // the next start counts its number as taken all the same.
    if (!numberFailure.isEmpty())
        Ui::warn(QStringLiteral("Tambourelle"), QStringLiteral("Le document %1 est bien enregistré.\r\n\r\n"
                                                               "Mais le fichier des paramètres n'a pas pu être écrit :\r\n%2.")
                                                    .arg(heading, numberFailure));
}

void Archiving::clearPage()
{
    EntryPage &entry = m_pages.entry;
    entry.navette().RAZSaisie();
    entry.lblRefClient->clear();
    entry.lblRefClient->hide();
    resetDeposit();
    entry.lblSomme->clear();
    m_document.bRecord = true;
    copyOfOriginButton()->hide();
}

void Archiving::closingSteps()
{
    m_pages.entry.lblNbrPagesPrint->hide();
    m_pages.entry.EnabledsGrisesDirect();
    m_document.MontantAcompte = Money();
}

void Archiving::resetDeposit()
{
    m_document.MontantAcompte = Money();
    // A deposit that changes runs its guard, which hides the print button until the next
    // validation: the totals on the panel still hold the old deposit.
    Events::setText(m_pages.entry.edtPanelSaisieSommeAcompte, QStringLiteral("0,00"));
    Events::setText(m_pages.entry.edtPanelSaisieLibelleAcompte, QString());
}

void Archiving::placePanels()
{
    EntryPage &entry = m_pages.entry;
    const int scroll = entry.ScrollBox->verticalScrollBar()->value();
    entry.pnlValiderMove->move(entry.pnlValiderMove->x(), 250 + scroll);
    entry.pnlNav->move(entry.pnlNav->x(), 250 - 162 + scroll);
}

QWidget *Archiving::copyOfOriginButton() const
{
    return m_pages.entry.pnlNav->findChild<QWidget *>(QStringLiteral("btnSaisieCopieDorigine"));
}

void Archiving::restoreStartDate()
{
    if (!m_startDate.isEmpty() && !m_pages.entry.inCopyOfOriginMode())
        m_pages.service.lblDate->setText(m_startDate);
}

void Archiving::ListBoxVisibleDblClick(Kind kind)
{
    if (!busy())
        page(kind)->ListBoxVisibleDblClick([this] { settleEarlierSave(); });
}
