#pragma once

#include "controls/pages.h"
#include "controls/program_folder.h"
#include "core/document/document_kind.h"
#include "core/records/archive_record.h"
#include "entry/kind_controls.h"
#include "entry/save_command.h"

#include <array>
#include <functional>
#include <optional>

class ArchivePage;
class ClientsPage;
class Document;
class EntryPage;
class JournalRecording;
class QWidget;
class ServicePage;
class SoundCues;

// The archive of saved documents, over the four kinds: saving the document of the entry page
// (the save and new-page commands, the quote's question, the writers of the invoice kinds that the
// journal calls back), saving on quit with the close query, and reloading an archived document
// from a list click. Each operation exists once and takes the kind.
//
// Nothing is claimed that did not happen: the archive file is checked and the page validated
// before anything changes, and the number advances only once the record reached the file. A save
// is all or nothing across files: its journal entry and its record are written between the marks
// of SaveMarker, and its number is kept in Data.ini before it is announced. While a save runs
// (its waits and notices included), the commands that save, clear, reload, delete or close are
// ignored.
class Archiving
{
public:
    struct Pages
    {
        EntryPage &entry;
        ClientsPage &clients;
        std::array<ArchivePage *, 4> archives;
        ServicePage &service;
    };

    // Keeps the counter of the kind in the settings file, as it stands after a save: an empty
    // text, or why it could not.
    using CounterKeeper = std::function<QString(Kind)>;

    Archiving(Pages pages, Document &document, const KindControls &kinds, const SoundCues &cues, const ProgramFolder &folder,
              std::function<void(Page::Index)> showPage, CounterKeeper keepCounter);

    // The journal's recording of the invoice kinds, built after the archive.
    void setJournal(JournalRecording *journal) { m_journal = journal; }
    // The document date as the start set it, which the end of a copy of origin puts back.
    void keepStartDate();

    // --- Saving ---
    // Classer: the save command of the tool bar and of the menu.
    void Classer();
    // NewPage: the new-page command, which offers to save the document before the page is emptied.
    void NewPage();
    // How the quote's question was answered.
    enum class Outcome { Archived, Cleared, Cancelled, Refused };
    // ClasserDevis: asks, then archives the current quote.
    Outcome ClasserDevis(SaveCommand sender);
    // ClasserFacture, ClasserFactureAc, ClasserFactureAv: archive the current invoice of that kind
    // without a question, once its journal entry is written.
    void ClasserFacture(Kind kind, SaveCommand sender);
    // The save of an invoice kind once confirmed: its journal entry, then ClasserFacture, all or
    // nothing.
    void saveInvoice(Kind kind, SaveCommand sender);
    // Before a document of that kind is journaled or archived: its archive file can take the
    // record (else its box, and false) and the page is validated (a refused conversion raises
    // ProgramError).
    bool readyToArchive(Kind kind);
    // A save is running: its commands are ignored.
    bool busy() const { return m_busy > 0; }

    // --- Numbers ---
    // The start, once the mark of an interrupted save is resolved and the archives are listed:
    // each counter raised past the highest number that its archives and the journal hold under
    // the titles' year-month (highestTaken), whatever Data.ini held. A mark that stays gives no
    // number: no save writes while it stays. The next titles follow. An empty text, or why the
    // journal could not be read.
    QString raiseCountersAtStart();
    // Before the page's number is shown, printed or asked about (a validation, a print, a save's
    // question): a save left marked by an earlier one is settled where it now can be, and the
    // files that the counters could not count are counted, so that the page's title bears the
    // number that its save will take. A mark that still stays is left to the save, which tells
    // why. Nothing while a save runs: it numbers its page itself (numberTheSave).
    void numberThePage();

    // --- Quit ---
    // FormCloseQuery: offers to save an unsaved document, plays the quit sound; true lets the
    // window close.
    bool FormCloseQuery();

    // --- Reload ---
    // The kind of the archive list last clicked ("Devis", "Facture", "FactureAc", "FactureAv").
    QString TypeArchiveChoisie;
    // ListBoxVisibleDevisClick ...: a click on a list row reloads that document, in "Sélectionner"
    // mode.
    void ListBoxVisibleClick(Kind clicked);
    // ListBoxVisibleDevisDblClick ...: deletes the row, in "Supprimer" mode.
    void ListBoxVisibleDblClick(Kind kind);

private:
    // One counted step of a running save.
    class Running
    {
    public:
        explicit Running(int &count) : m_count(count) { ++m_count; }
        ~Running() { --m_count; }
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;

    private:
        int &m_count;
    };

    ArchivePage *page(Kind kind) const { return m_pages.archives[std::size_t(kind)]; }
    // The kind of the first checked kind radio, in table order.
    std::optional<Kind> checkedKind() const;
    // The kind's radio is checked and no other.
    bool onlyChecked(Kind kind) const;
    // The save of one kind: the quote's question, or the journal's confirmation of an invoice.
    void save(Kind kind, SaveCommand sender);
    // The page of a save of that kind numbered before its question and again before it writes:
    // an earlier save settled (settleEarlierSave; while its mark stays, ProgramError and no
    // question), the files not counted yet counted (recount), and the page's title made from the
    // counter, whatever Data.ini held and whatever the counter was set to by hand since.
    void numberTheSave(Kind kind);
    // The writing steps of a save of that kind between the marks of the save (SaveMarker::run),
    // under the number and title of numberTheSave: the journal entry first for an invoice kind,
    // then `archive`, the kind's writer. A failure leaves the journal and the archive as they were.
    void writeSave(Kind kind, SaveCommand sender, const std::function<void()> &archive);

    // The page as the record takes it, for that kind's record.
    ArchiveRecord::Snapshot snapshot(Kind kind) const;
    // A record that reached its file: its heading and its line.
    struct Appended
    {
        QString heading;
        QString line;
    };
    // Builds the record into the kind's record edit and appends it to its file; a failed write
    // raises ProgramError and changes nothing else.
    Appended appendRecord(Kind kind);
    // A save left marked by an earlier one, settled before a save takes its number or a deletion
    // rewrites an archive: its take-back, or its mark set aside, told (tellSaveRepair); while its
    // mark stays, ProgramError with the reason. Once that save is kept or taken back, its kind's
    // lists are read again from the archive and its counter counted from the files (countNumber),
    // the page re-titled, as at the start: its number is never given again, nor skipped when it
    // was taken back.
    void settleEarlierSave();
    // The counter that the kind owns set where a start would set it on the files as they now
    // stand: past the numbers taken (highestTaken), from the number that Data.ini, a save or the
    // user gave it, never from one that an earlier counting raised it to, so that a number taken
    // back is given again; the titles of the kinds that share it follow (titleFromCounter).
    void countNumber(Kind owner, QString *journalError = nullptr);
    // The titles of the kinds that share the owner's counter made from it, the page's among them:
    // the title that a save writes is the one of the number it takes. A copy of origin keeps the
    // archived title on the page for its reprint.
    void titleFromCounter(Kind owner);
    // The kind's counter advanced past the saved number and the numbers taken (highestTaken), the
    // next title shown, then the counter kept in the settings file: an empty text, or why it
    // could not be kept (the counter stays advanced).
    QString advanceNumber(Kind kind);
    // The files that the kind's counter could not count, read again where they now can be: the
    // archives of the kinds that share it whose lists do not hold them, and the journal when it
    // was missing or could not be read at its last reading and is there again. When one was read,
    // the counter is counted from the files (countNumber), as a start that could read them would
    // have set it, before a save takes its number. A file that still cannot be read counts for
    // nothing.
    void recount(Kind kind);
    // The highest number taken under the titles' year-month by the kinds that share the kind's
    // counter: in their archives, as their lists hold them, and, for the journaled kinds, in the
    // journal, which keeps the entries of the documents deleted since; 0 when none. A journal
    // that cannot be read counts for nothing and *journalError says why; a missing one counts for
    // nothing. Either is read again by the counter's next save once it is there (recount).
    int highestTaken(Kind kind, QString *journalError = nullptr);
    // The archiving steps of a save: record, number, lists, page cleared, wait and notice.
    void archiveDocument(Kind kind);
    // The quit writers: record, number and notice, the page kept.
    void archiveOnQuit(Kind kind);
    bool ClasserQUIT();
    // The notice of the saved document; then, when its number could not be kept in the settings
    // file (`numberFailure`, why), a box that says so and that the document is saved.
    void savedNotice(Kind kind, const QString &heading, const QString &numberFailure, int width, int passes) const;
    // The quote's No: the page emptied without archiving.
    void clearPage();
    void closingSteps();
    void resetDeposit();
    // The totals panel at its highest place with the navigation bar above it.
    void placePanels();
    QWidget *copyOfOriginButton() const;
    // Outside the copy of origin, the document date is the start's.
    void restoreStartDate();

    // The reload: the question of the current kind, then the archived page.
    bool offerCurrentDocument(Kind current);
    void load(Kind clicked, const std::optional<ArchiveRecord::Archived> &archived);
    void fillPage(const ArchiveRecord::Page &page);

    Pages m_pages;
    Document &m_document;
    const KindControls &m_kinds;
    const SoundCues &m_cues;
    ProgramFolder m_folder;
    std::function<void(Page::Index)> m_showPage;
    CounterKeeper m_keepCounter;
    JournalRecording *m_journal = nullptr;
    QString m_startDate;
    int m_busy = 0;
    // By counter owner: the journal was missing or could not be read at its last reading for
    // that counter.
    std::array<bool, 4> m_journalUncounted{};
    // By counter owner: the last counting from the files took the counter from `from` to `to`
    // (0: not counted yet). While the counter still stands at `to`, a start would count it from
    // `from`, the number that Data.ini, a save or the user gave it.
    struct Counted
    {
        int from = 0;
        int to = 0;
    };
    std::array<Counted, 4> m_counted{};
};
