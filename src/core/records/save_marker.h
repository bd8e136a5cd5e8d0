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
                // reached the files is cut away, the take-back told, then the mark removed
    Failed,     // a file could not be read, or a cut or the mark's removal failed: the mark stays
};

struct Resolution
{
    Outcome outcome = Outcome::None;
    Mark mark;
    QString error;       // why it failed; for Completed, why the counter could not be raised
    QString unreadable;  // the file that could not be read, when that is why it failed
};

// Tells the user of a save taken back.
using TellTakenBack = std::function<void(const Mark &)>;

// Resolves the mark that the data folder (Syst/Data, with its trailing '/') holds, if any. The
// resolution judges by what it read: when the mark, the archive or the journal cannot be opened or
// read (a missing one included), nothing is changed and the mark stays. Only the bytes that this
// save appended are cut: a journal or an archive changed by hand since keeps what it holds. A
// take-back is told (`tell`, when given) before the mark is removed, so that a death in between
// leaves the mark and the next resolution, which finds nothing more to take back, tells it again.
// A mark that cannot be read as one is removed.
Resolution resolve(const QString &dataFolder, const TellTakenBack &tell = {});

// Resolves a mark left by an earlier save, as every write of a save or rewrite of an archive does
// first: while it cannot be resolved, raises ProgramError with the reason, and nothing is written.
void resolvePending(const QString &dataFolder, const TellTakenBack &tell = {});

// The writing steps of a save between its mark and the mark's removal. A mark left by an earlier
// save is resolved first (resolvePending, its take-back told by `tell`); then the mark of this
// save is written, with the sizes of the kind's archive and (when `journaled`, an invoice whose
// entry the steps write) of the journal as they stand. When `steps` fail (ProgramError), the mark
// is resolved before the failure goes on, so that nothing half-written stays (the failure tells
// of it); when that fails too, both reasons go on together and the mark stays for the next save
// or start to resolve.
void run(const QString &dataFolder, Kind kind, int number, const QString &title, bool journaled,
         const std::function<void()> &steps, const TellTakenBack &tell = {});

} // namespace SaveMarker
