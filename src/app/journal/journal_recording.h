#pragma once

#include "controls/cues.h"
#include "controls/program_folder.h"
#include "core/document/document_kind.h"
#include "entry/save_command.h"

#include <functional>

class Document;
class EntryPage;
class JournalPage;

// The recording of an invoice, a deposit invoice or a credit note in the accounting journal, as
// the archive's commands hand it over: a confirmation, the journal entry of the page, then the
// archive's writer of the kind.
class JournalRecording
{
public:
    // The archive's writer of an invoice kind (ClasserFacture, ClasserFactureAc, ClasserFactureAv).
    using Archiver = std::function<void(Kind, SaveCommand)>;

    JournalRecording(EntryPage &entry, Document &document, const JournalPage &page, const ProgramFolder &folder,
                     const SoundCues &cues, Archiver archive);

    // WriteJournalFacture, WriteJournalFactureAc, WriteJournalFactureAv: the confirmation of the
    // kind, the entry and the archiving.
    void WriteJournalFacture(Kind kind, SaveCommand sender);
    // The journal entry of the page as it stands, without a question.
    void WriteJournal(SaveCommand sender);

private:
    EntryPage &m_entry;
    Document &m_document;
    const JournalPage &m_page;
    ProgramFolder m_folder;
    const SoundCues &m_cues;
    Archiver m_archive;
};
