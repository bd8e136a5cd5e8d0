#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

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

// The name under which setAside would move what stands at `path` now: its name followed by
// ".ecarte-" and the first free number (Enregistrement.tbq.ecarte-1).
QString asideName(const QString &path);

// Moves what stands at `path` aside in its folder, under asideName, never over another file. The
// new path, or nothing with *error when it cannot be moved (it then stays where it is).
std::optional<QString> setAside(const QString &path, QString *error = nullptr);

// The resolution of a mark (a save's or a client addition's) that proves nothing, `damaged` when
// it could not be read as one: every file left as it is, the mark moved aside. It is told
// (`tell`, when given) before it moves, with where it is to go (`moved` false): a death meanwhile
// leaves it in place, for the next resolution to tell again, and a death once it moved leaves it
// told. When it could not be moved after all, or went under another name (a file took that one
// meanwhile), it is told again: the resolution then says why, or where it went (`moved` true).
template<typename Resolution, typename Tell>
Resolution setAsideAndTell(const QString &path, Resolution resolution, bool damaged, const Tell &tell)
{
    resolution.outcome = decltype(resolution.outcome)::SetAside;
    resolution.damaged = damaged;
    resolution.setAsideAs = asideName(path);
    if (tell)
        tell(resolution);
    const std::optional<QString> aside = setAside(path, &resolution.error);
    resolution.moved = aside.has_value();
    if (aside == resolution.setAsideAs)
        return resolution;
    resolution.setAsideAs = aside.value_or(QString());
    if (tell)
        tell(resolution);
    return resolution;
}

// The first step of a mark's resolution: the mark's bytes, for the resolution to judge; or
// nothing, with `resolution` made already: none when there is no mark, a failure naming the mark
// when it cannot be read, the mark set aside when it is no mark.
template<typename Resolution, typename Tell>
std::optional<QByteArray> bytesToJudge(const QString &path, Resolution &resolution, const Tell &tell)
{
    using Outcome = decltype(resolution.outcome);
    Read mark = read(path);
    switch (mark.state) {
    case Read::State::Missing:
        resolution.outcome = Outcome::None;
        return std::nullopt;
    case Read::State::Unreadable:
        resolution.outcome = Outcome::Failed;
        resolution.error = mark.error;
        resolution.unreadable = path;
        return std::nullopt;
    case Read::State::NotAMark:
        resolution = setAsideAndTell(path, resolution, true, tell);
        return std::nullopt;
    case Read::State::Bytes:
        break;
    }
    return std::move(mark.bytes);
}

} // namespace MarkFile
