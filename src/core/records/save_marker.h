#pragma once

#include "core/document/document_kind.h"

#include <QString>

#include <functional>
#include <optional>

// The mark of a save under way: a small file in Syst/Data, written and flushed to disk before the
// save changes the journal or the archive, and removed once both are written and the document's
// number is kept. A mark found afterwards tells of a save that did not complete, through a failure
// or the program's death; resolving it leaves the document in its archive and in the journal, or
// in neither, and its number never given again once archived.
namespace SaveMarker {

inline const QString FileName = QStringLiteral("Enregistrement.tbq");

struct Mark
{
    Kind kind = Kind::Devis;
    int number = 0;       // the document's number: the first field of its record
    QString title;        // the document's title, which begins its record's second field and its journal entry
    qint64 archiveSize = 0;             // the archive's size before the record
    std::optional<qint64> journalSize;  // the journal's size before the entry; none when the save journals nothing
};

enum class Outcome {
    None,       // no mark
    Completed,  // the archive holds the record: the counter is raised beyond its number, the mark removed
    TakenBack,  // the archive lacks the record: whatever part of the record and of the journal entry
                // reached the files is cut away, then the mark removed
    Failed,     // a cut or the mark's removal failed: the mark stays
};

struct Resolution
{
    Outcome outcome = Outcome::None;
    Mark mark;
    QString error;  // why it failed; for Completed, why the counter could not be raised
};

// Resolves the mark that the data folder (Syst/Data, with its trailing '/') holds, if any. Only
// the bytes that this save appended are cut: a journal or an archive changed by hand since keeps
// what it holds. A mark that cannot be read as one is removed.
Resolution resolve(const QString &dataFolder);

// The writing steps of a save between its mark and the mark's removal. A mark left by an earlier
// save is resolved first, and while it cannot be, nothing is written (ProgramError with the
// reason); then the mark of this save is written, with the sizes of the kind's archive and (when
// `journaled`, an invoice whose entry the steps write) of the journal as they stand. When `steps`
// fail (ProgramError), the mark is resolved before the failure goes on, so that nothing
// half-written stays; when that fails too, both reasons go on together and the mark stays for
// the next save or start to resolve.
void run(const QString &dataFolder, Kind kind, int number, const QString &title, bool journaled,
         const std::function<void()> &steps);

} // namespace SaveMarker
