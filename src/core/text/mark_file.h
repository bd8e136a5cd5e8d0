#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The small files by which the program marks, in Syst/Data, a write under way: the save's mark
// and the client addition's mark. A start that finds one judges the files by it. A mark is read
// only when it can be one; a mark that the start does not act on is moved aside, kept for the
// user to see and never read again.
namespace MarkFile {

// A mark holds a few hundred bytes: anything larger is no mark of the program.
inline constexpr qint64 LargestMark = 64 * 1024;

struct Read
{
    enum class State {
        Missing,     // nothing under the mark's name
        Bytes,       // the mark's bytes
        NotAMark,    // something that is no mark: a folder, a pipe, a device, a link to nothing or
                     // to one of those, a file larger than LargestMark; never opened for reading
        Unreadable,  // a plain file that cannot be opened or read: `error` says why
    };
    State state = State::Missing;
    QByteArray bytes;
    QString error;
};

// Reads the mark at `path`, never waiting on what stands there, nor reading more than a mark's
// size.
Read read(const QString &path);

// Moves what stands at `path` aside in its folder, under its name followed by ".ecarte-" and the
// first free number (Enregistrement.tbq.ecarte-1), never over another file. The new path, or
// nothing with *error when it cannot be moved (it then stays where it is).
std::optional<QString> setAside(const QString &path, QString *error = nullptr);

} // namespace MarkFile
