#include "journal/journal_recording.h"

JournalRecording::JournalRecording(EntryPage &entry, Document &document, const JournalPage &page,
                                   const ProgramFolder &folder, const SoundCues &cues, Archiver archive)
    : m_entry(entry), m_document(document), m_page(page), m_folder(folder), m_cues(cues), m_archive(std::move(archive))
{
}

// The confirmation and the entry are written with the journal's recording.
void JournalRecording::WriteJournalFacture(Kind, SaveCommand) {}

void JournalRecording::WriteJournal(SaveCommand) {}
