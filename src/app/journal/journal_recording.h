#pragma once

#include "controls/cues.h"
#include "controls/program_folder.h"
#include "core/document/document_kind.h"
#include "entry/save_command.h"

#include <array>
#include <functional>

class Document;
class EntryPage;
class JournalPage;
class QLineEdit;

// The recording of an invoice, a deposit invoice or a credit note in the accounting journal, as
// the archive's commands hand it over: a confirmation, the journal entry of the page, then the
// archive's writer of the kind.
class JournalRecording
{
public:
    // The save of an invoice kind once confirmed: its journal entry (WriteJournal), then the
    // archive's writer of the kind (ClasserFacture, ClasserFactureAc, ClasserFactureAv), all or
    // nothing.
    using Archiver = std::function<void(Kind, SaveCommand)>;
    // Whether the archive of the kind can take the document, asked after the user said Yes and
    // before the journal entry is written. It shows its own box when it cannot (false): then
    // nothing is written, so the journal never holds an entry that the archive refused.
    using ArchiveCheck = std::function<bool(Kind)>;
    // The client's name and its five address lines (edtAdresseClient1 to edtAdresseClient6),
    // which stand on the Clients page.
    using ClientLines = std::array<const QLineEdit *, 6>;

    JournalRecording(EntryPage &entry, Document &document, const JournalPage &page, const ClientLines &client,
                     const ProgramFolder &folder, const SoundCues &cues, ArchiveCheck check, Archiver archive);

    // WriteJournalFacture, WriteJournalFactureAc, WriteJournalFactureAv: the confirmation of the
    // kind, then on Yes the archive's check and the save (the entry and the archiving). A quote
    // is never journaled: nothing happens.
    void WriteJournalFacture(Kind kind, SaveCommand sender);
    // The journal entry of the page as it stands, without a question: appended through the last
    // filled line, or nothing when no line is filled. A missing journal is reported and the
    // caller goes on; a price that does not convert, or a journal that cannot be written, throws
    // ProgramError and leaves the journal as it was.
    void WriteJournal(SaveCommand sender);

private:
    // The answer No: the document is dropped and the page cleared.
    void dropDocument();
    void hideCopyOfOriginButton();

    EntryPage &m_entry;
    Document &m_document;
    const JournalPage &m_page;
    ClientLines m_client;
    ProgramFolder m_folder;
    const SoundCues &m_cues;
    ArchiveCheck m_check;
    Archiver m_archive;
};
