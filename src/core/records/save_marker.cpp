#include "core/records/save_marker.h"

#include "core/document/document_number.h"
#include "core/journal/journal_file.h"
#include "core/program_error.h"
#include "core/settings/document_counter.h"
#include "core/text/cp1252.h"
#include "core/text/ini_file.h"
#include "core/text/text_file.h"

#include <QFileInfo>

namespace SaveMarker {

namespace {

const QString Section = QStringLiteral("ENREGISTREMENT");

QString archivePath(const QString &dataFolder, Kind kind)
{
    return dataFolder + DocumentKinds::of(kind).archiveFile;
}

QString journalPath(const QString &dataFolder)
{
    return dataFolder + Journal::FileName;
}

qint64 sizeOf(const QString &path)
{
    const QFileInfo file(path);
    return file.isFile() ? file.size() : 0;
}

bool write(const QString &path, const Mark &mark, QString *error)
{
    IniFile ini;
    ini.writeString(Section, QStringLiteral("Document"), DocumentKinds::of(mark.kind).code);
    ini.writeInteger(Section, QStringLiteral("Num"), mark.number);
    ini.writeString(Section, QStringLiteral("Titre"), mark.title);
    ini.writeString(Section, QStringLiteral("Archive"), QString::number(mark.archiveSize));
    if (mark.journalSize)
        ini.writeString(Section, QStringLiteral("Journal"), QString::number(*mark.journalSize));
    return ini.save(path, error);
}

std::optional<Mark> read(const IniFile &ini)
{
    const std::optional<Kind> kind = DocumentKinds::fromCode(ini.readString(Section, QStringLiteral("Document"), QString()));
    bool numbered = false;
    bool sized = false;
    Mark mark;
    mark.number = ini.readString(Section, QStringLiteral("Num"), QString()).toInt(&numbered);
    mark.title = ini.readString(Section, QStringLiteral("Titre"), QString());
    mark.archiveSize = ini.readString(Section, QStringLiteral("Archive"), QString()).toLongLong(&sized);
    if (!kind || !numbered || !sized)
        return std::nullopt;
    mark.kind = *kind;
    const QString journal = ini.readString(Section, QStringLiteral("Journal"), QString());
    bool journalSized = false;
    if (const qint64 size = journal.toLongLong(&journalSized); journalSized)
        mark.journalSize = size;
    return mark;
}

// A file that the resolution cannot read: it judges nothing by it and changes nothing.
struct Unreadable
{
    QString path;
    QString error;
};

// What the file holds after its first `size` bytes, as an append of lines that begin with `start`
// leaves it. A file that cannot be opened or read raises Unreadable.
TextFile::Appended appendedAfter(const QString &path, qint64 size, const QByteArray &start)
{
    QString error;
    const std::optional<TextFile::Appended> tail = TextFile::appendedAfter(path, size, start, &error);
    if (!tail)
        throw Unreadable{path, error};
    return *tail;
}

// Whether the file holds, anywhere, a whole line that begins with `start`: an archive rewritten
// since the mark (a deletion rewrites it in the order of its lists). Raises Unreadable.
bool holdsLine(const QString &path, const QByteArray &start)
{
    QString error;
    const std::optional<QByteArray> bytes = TextFile::loadBytes(path, &error);
    if (!bytes)
        throw Unreadable{path, error};
    bool found = false;
    TextFile::forEachLine(QByteArrayView(*bytes), [&](QByteArrayView line, QByteArrayView end) {
        found = found || (line.startsWith(start) && !end.isEmpty());
    });
    return found;
}

// The record's first bytes: its number, then its title and " du " before its date.
QByteArray recordStart(const Mark &mark)
{
    return Cp1252::encode(QStringLiteral("|%1| |%2 du ").arg(mark.number).arg(mark.title));
}

// The journal entry's first bytes: the title and " du " before its date.
QByteArray entryStart(const Mark &mark)
{
    return Cp1252::encode(mark.title + QStringLiteral(" du "));
}

// What the files hold of the save that the mark tells of, all read before anything is changed.
// Raises Unreadable.
struct Found
{
    bool archived = false;    // the archive holds the record whole
    bool recordPart = false;  // the archive ends with the first part of the record
    bool entry = false;       // the journal ends with the entry, or its first part
};

Found find(const QString &dataFolder, const Mark &mark)
{
    const QString archive = archivePath(dataFolder, mark.kind);
    const QByteArray start = recordStart(mark);
    using TextFile::Appended;
    const Appended record = appendedAfter(archive, mark.archiveSize, start);
    if (record == Appended::Whole || (record == Appended::Other && holdsLine(archive, start)))
        return {.archived = true};
    Found found{.recordPart = record == Appended::Part};
    if (mark.journalSize) {
        const Appended entry = appendedAfter(journalPath(dataFolder), *mark.journalSize, entryStart(mark));
        found.entry = entry == Appended::Whole || entry == Appended::Part;
    }
    return found;
}

Mark markFor(const QString &dataFolder, Kind kind, int number, const QString &title, bool journaled)
{
    Mark mark{kind, number, title, sizeOf(archivePath(dataFolder, kind)), std::nullopt};
    if (journaled && QFileInfo(journalPath(dataFolder)).isFile())
        mark.journalSize = sizeOf(journalPath(dataFolder));
    return mark;
}

} // namespace

Resolution resolve(const QString &dataFolder, const TellTakenBack &tell)
{
    const QString path = dataFolder + FileName;
    if (!QFileInfo::exists(path))
        return {};
    Resolution resolution;
    QString error;
    // Fails with the mark left as it is.
    const auto failed = [&](const QString &unreadable = QString()) {
        resolution.outcome = Outcome::Failed;
        resolution.error = error;
        resolution.unreadable = unreadable;
        return resolution;
    };
    const std::optional<IniFile> ini = IniFile::load(path, &error);
    if (!ini)
        return failed(path);
    const std::optional<Mark> mark = read(*ini);
    if (!mark)
        return TextFile::remove(path, &error) ? resolution : failed();
    resolution.mark = *mark;

    Found found;
    try {
        found = find(dataFolder, *mark);
    } catch (const Unreadable &file) {
        error = file.error;
        return failed(file.path);
    }
    if (found.archived) {
        // Saved: the number is never given again, even when the save died before keeping it.
        resolution.outcome = Outcome::Completed;
        DocumentCounter::raise(dataFolder + QStringLiteral("Data.ini"), mark->kind, DocumentNumber::next(mark->number),
                               &resolution.error);
    } else {
        const bool cut = (!found.recordPart || TextFile::cutBack(archivePath(dataFolder, mark->kind), mark->archiveSize, &error))
                         && (!found.entry || TextFile::cutBack(journalPath(dataFolder), *mark->journalSize, &error));
        if (!cut)
            return failed();
        resolution.outcome = Outcome::TakenBack;
        // Told before the mark goes: a death meanwhile leaves the mark, and the next resolution
        // takes back nothing more and tells it again.
        if (tell)
            tell(*mark);
    }
    return TextFile::remove(path, &error) ? resolution : failed();
}

void resolvePending(const QString &dataFolder, const TellTakenBack &tell)
{
    if (const Resolution pending = resolve(dataFolder, tell); pending.outcome == Outcome::Failed)
        throw ProgramError(pending.error);
}

void run(const QString &dataFolder, Kind kind, int number, const QString &title, bool journaled,
         const std::function<void()> &steps, const TellTakenBack &tell)
{
    // A save whose take-back failed is still pending: nothing more is written until it is resolved.
    resolvePending(dataFolder, tell);
    const QString path = dataFolder + FileName;
    QString error;
    if (!write(path, markFor(dataFolder, kind, number, title, journaled), &error))
        throw ProgramError(error);
    try {
        steps();
    } catch (const ProgramError &failure) {
        // The failure's own box tells of this take-back.
        const Resolution undone = resolve(dataFolder);
        if (undone.outcome == Outcome::Failed)
            throw ProgramError(failure.message() + QStringLiteral("\r\n\r\n") + undone.error);
        throw;
    }
    if (!TextFile::remove(path, &error))
        throw ProgramError(error);
}

} // namespace SaveMarker
