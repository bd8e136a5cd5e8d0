#pragma once

#include <QByteArray>
#include <QString>

// An append that a failure, the program's death or a power cut leaves whole or undone, never in
// part. Before the bytes go to the end of the file, a mark (a small file beside it) is written and
// flushed to disk with the file's size at that moment and the bytes to come; it is removed once
// they are written and flushed. A mark found afterwards is resolved from what the file holds
// after that size.
namespace MarkedAppend {

enum class Outcome {
    None,       // no mark
    Kept,       // the file holds the whole append, or what follows the size is not this append's
                // (the file was changed since): the file stays as it is, the mark is removed
    TakenBack,  // the file holds only the beginning of the append, or nothing of it: that part is
                // cut away, the mark removed
    Failed,     // the mark or the file could not be read, or the cut or the mark's removal failed:
                // the file is left as it is and the mark stays, for a later resolution
};

struct Resolution
{
    Outcome outcome = Outcome::None;
    QString error;       // why it failed
    QString unreadable;  // the mark or the file that could not be read, when that is why it failed
};

// Resolves the mark at `markPath` of an append to the file at `path`. Only the bytes that the
// marked append put after the size it noted go: a last line that lacked its end before the append
// keeps its text. A mark that cannot be read as one is removed.
Resolution resolve(const QString &markPath, const QString &path);

// Appends `bytes` (lines with their ends) to the end of the existing file at `path` as
// TextFile::appendBytes does, under the mark at `markPath`. A mark left by an earlier append is
// resolved first, and while it cannot be, nothing is written. false with *error when the bytes
// are not in the file: whatever part of them reached it is cut away, or, when that fails too, the
// mark stays and both reasons are told.
bool append(const QString &markPath, const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace MarkedAppend
