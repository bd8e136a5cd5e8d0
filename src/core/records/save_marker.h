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
    TakenBack,  // the archive lacks the record, and what follows the sizes noted is no more than the
                // beginning of the record and of the journal entry: that is cut away, the take-back
                // told, then the mark removed
    SetAside,   // the mark proves nothing: it does not match the files (left from another time,
                // changed by hand) or cannot be read as a mark. Every file is left as it is, no
                // number is taken from it, and it is moved aside and told (MarkFile::setAsideAndTell)
    Failed,     // a file could not be read, or a cut or the mark's removal failed: the mark stays
};

struct Resolution
{
    Outcome outcome = Outcome::None;
    Mark mark;             // the mark as read (none of a damaged one)
    bool damaged = false;  // SetAside: the mark could not be read as one; else it matched no file
    QString setAsideAs;    // SetAside: where the mark goes; empty when it could not be moved
    bool moved = false;    // SetAside: the mark went to setAsideAs; else it is told before it moves
    // TakenBack: the files told as put back as they were before the save: those that held part of
    // it and were cut; when none did (the save had written nothing yet, or an earlier resolution
    // cut them and died before its mark went), the one that the save writes first, the journal
    // for an invoice whose mark notes its size, else the archive.
    bool archivePutBack = false;
    bool journalPutBack = false;
    QString error;         // why it failed; for Completed, why the counter could not be raised;
                           // for SetAside, why the mark could not be moved
    QString unreadable;    // the file that could not be read, when that is why it failed

    // Whether the mark stays where it is: no save writes anything until it is resolved.
    bool pending() const { return outcome == Outcome::Failed || (outcome == Outcome::SetAside && setAsideAs.isEmpty()); }
};

// Tells the user of a save taken back (before its mark goes), and of a mark set aside (before it
// moves, and again when it could not be moved or went under another name:
// MarkFile::setAsideAndTell).
using Tell = std::function<void(const Resolution &)>;

// Resolves the mark that the data folder (Syst/Data, with its trailing '/') holds, if any. The
// resolution judges by what it read: when the archive or the journal cannot be opened or read
// (a missing one included), nothing is changed and the mark stays. It cuts only the bytes that it
// proves are this save's own: after the archive's size noted, the beginning of the record that
// bears the mark's number and title, and after the journal's, the beginning of the one entry that
// bears its title. Anything else there (another document's record or entry, lines typed by hand,
// a file shorter than the size noted) sets the mark aside, as does a mark that is no mark of the
// program (MarkFile::read) or that does not hold a kind, a number, a title of that kind and sizes
// that a save writes. A take-back is told (`tell`, when given) before the mark is removed, so that
// a death in between leaves the mark and the next resolution, which finds nothing more to take
// back, tells it again.
Resolution resolve(const QString &dataFolder, const Tell &tell = {});

// Resolves a mark left by an earlier save, as every write of a save or rewrite of an archive does
// first: while it stays (Resolution::pending), raises ProgramError with the reason, and nothing is
// written; else the resolution.
Resolution resolvePending(const QString &dataFolder, const Tell &tell = {});

// The writing steps of a save between its mark and the mark's removal. A mark left by an earlier
// save is resolved first (resolvePending, its take-back told by `tell`); then the mark of this
// save is written, with the sizes of the kind's archive and (when `journaled`, an invoice whose
// entry the steps write) of the journal as they stand. When `steps` fail (ProgramError), the mark
// is resolved before the failure goes on, so that nothing half-written stays (the failure tells
// of it); when that fails too, both reasons go on together and the mark stays for the next save
// or start to resolve.
void run(const QString &dataFolder, Kind kind, int number, const QString &title, bool journaled,
         const std::function<void()> &steps, const Tell &tell = {});

} // namespace SaveMarker
