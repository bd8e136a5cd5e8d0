#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// An append of one line that a failure, the program's death or a power cut leaves whole or undone,
// never in part. Before the line goes to the end of the file, a mark (a small file beside it) is
// written and flushed to disk with the file's size at that moment and the line to come; it is
// removed once the line is written and flushed. A mark found afterwards is resolved from what the
// file holds after that size.
namespace MarkedAppend {

enum class Outcome {
    None,       // no mark
    Kept,       // the file holds the whole line, and nothing after it: the mark is removed
    TakenBack,  // the file holds, after the size, only the beginning of the line, or nothing of it:
                // that part is cut away, the mark removed
    SetAside,   // the mark proves nothing: after the size the file holds what this append did not
                // write (a whole line of another, the file shorter than the size, changed since),
                // or the mark is no mark of one line ended by CR LF. The file is left as it is and
                // the mark moved aside and told (MarkFile::setAsideAndTell)
    Failed,     // the mark or the file could not be read, or the cut or the mark's removal failed:
                // the file is left as it is and the mark stays, for a later resolution
};

struct Resolution
{
    Outcome outcome = Outcome::None;
    QByteArray line;       // the line that the mark tells of, with its end (none of a damaged mark)
    bool damaged = false;  // SetAside: the mark could not be read as one; else it matched the file not
    QString setAsideAs;    // SetAside: where the mark goes; empty when it could not be moved
    bool moved = false;    // SetAside: the mark went to setAsideAs; else it is told before it moves
    QString error;         // why it failed; for SetAside, why the mark could not be moved
    QString unreadable;    // the mark or the file that could not be read, when that is why it failed

    // Whether the mark stays where it is: no append writes anything until it is resolved.
    bool pending() const { return outcome == Outcome::Failed || (outcome == Outcome::SetAside && setAsideAs.isEmpty()); }
};

// Tells the user of an append taken back (before its mark goes), and of a mark set aside (before it
// moves, and again when it could not be moved or went under another name:
// MarkFile::setAsideAndTell).
using Tell = std::function<void(const Resolution &)>;

// Resolves the mark at `markPath` of an append to the file at `path`. Only the bytes that the
// marked append put after the size it noted go, and only when they are no more than the beginning
// of its line: a last line that lacked its end before the append keeps its text, and a whole line
// ended by CR LF is never cut. A take-back is told (`tell`, when given) before the mark is
// removed, so that a death in between leaves the mark, and the next resolution tells it again.
Resolution resolve(const QString &markPath, const QString &path, const Tell &tell = {});

struct Appended
{
    bool written = false;  // the line is whole in the file, flushed to disk
    QString error;         // why it is not; when it is, why its mark could not be removed (the
                           // mark stays, and the next resolution finds the line kept)
};

// Appends `line` (ended by CR LF) to the end of the existing file at `path` as
// TextFile::appendBytes does, under the mark at `markPath`. A mark left by an earlier append is
// resolved first, and while it stays, nothing is written. When the line is not written, whatever
// part of it reached the file is cut away, or, when that fails too, the mark stays and both
// reasons are told.
Appended append(const QString &markPath, const QString &path, const QByteArray &line);

} // namespace MarkedAppend
