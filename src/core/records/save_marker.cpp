#include "core/records/save_marker.h"

#include "core/document/document_number.h"
#include "core/journal/entry_headers.h"
#include "core/journal/entry_shape.h"
#include "core/journal/journal_file.h"
#include "core/journal/title_frame.h"
#include "core/program_error.h"
#include "core/records/archive_record.h"
#include "core/settings/document_counter.h"
#include "core/text/cp1252.h"
#include "core/text/file_tail.h"
#include "core/text/ini_file.h"
#include "core/text/mark_file.h"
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

// The mark that a save writes, or nothing when the text holds anything else: a kind, a number in
// the counters' range, a title of that kind, the archive's size and, for an invoice alone, the
// journal's, none of them negative.
std::optional<Mark> markIn(const IniFile &ini)
{
    const auto value = [&ini](const QString &key) { return ini.readString(Section, key, QString()); };
    const std::optional<Kind> kind = DocumentKinds::fromCode(value(QStringLiteral("Document")));
    if (!kind)
        return std::nullopt;
    bool numbered = false;
    bool sized = false;
    Mark mark{*kind, value(QStringLiteral("Num")).toInt(&numbered), value(QStringLiteral("Titre")),
              value(QStringLiteral("Archive")).toLongLong(&sized), std::nullopt};
    if (const QString journal = value(QStringLiteral("Journal")); !journal.isEmpty()) {
        bool journalSized = false;
        mark.journalSize = journal.toLongLong(&journalSized);
        // A quote is never journaled.
        if (!journalSized || *kind == Kind::Devis)
            return std::nullopt;
    }
    if (!numbered || mark.number < DocumentNumber::First || mark.number > DocumentNumber::Last || !sized
        || mark.archiveSize < 0 || mark.journalSize.value_or(0) < 0
        || !mark.title.startsWith(DocumentKinds::of(*kind).titlePrefix))
        return std::nullopt;
    return mark;
}

// A file that the resolution cannot read: it judges nothing by it and changes nothing.
struct Unreadable
{
    QString path;
    QString error;
};

// What the file holds after its first `size` bytes, judged against the shape of the save's own
// append. A file that cannot be opened or read raises Unreadable.
FileTail::Found after(const QString &path, qint64 size, FileTail::Shape &&shape)
{
    QString error;
    const std::optional<FileTail::Found> tail = FileTail::after(path, size, shape, &error);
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
    return Cp1252::encode(Journal::headerStart(mark.title));
}

// Whether the journal's end holds a line of the entry that bears the mark's title: the last entry
// or, an entry cut short there, the lines after the last whole one, have a header that begins
// with the title (or, cut, the beginning of one). No journal holds none. Raises Unreadable.
bool journalEndHolds(const QString &path, const Mark &mark)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QByteArray start = entryStart(mark);
    bool holds = false;
    QString error;
    using Journal::EntryHeaders::Heading;
    const auto onHeader = [&](QByteArrayView head, Heading heading, int group) {
        holds = group == 0 && FileTail::begins(head, start, heading == Heading::Proven);
        return group == 0 && !holds;
    };
    if (!Journal::EntryHeaders::read(path, start.size(), onHeader, &error))
        throw Unreadable{path, error};
    return holds;
}

// What the files hold of the save that the mark tells of, all read before anything is changed.
// Raises Unreadable.
struct Held
{
    enum class Verdict {
        Archived,     // the archive holds the record whole
        NotArchived,  // the archive ends, at most, with the first part of the record
        Unproven,     // the files hold what this save did not write: the mark proves nothing
    };
    Verdict verdict = Verdict::NotArchived;
    bool recordPart = false;  // the archive ends with the first part of the record
    bool entry = false;       // the journal ends with the entry, or its first part
};

Held find(const QString &dataFolder, const Mark &mark)
{
    using enum FileTail::Found;
    // A mark that tells nothing of the journal was written while there was none: it proves
    // nothing once the journal holds the entry that the save writes.
    if (DocumentKinds::of(mark.kind).journaled && !mark.journalSize && journalEndHolds(journalPath(dataFolder), mark))
        return {.verdict = Held::Verdict::Unproven};
    const QString archive = archivePath(dataFolder, mark.kind);
    const QByteArray start = recordStart(mark);
    const FileTail::Found record = after(archive, mark.archiveSize, FileTail::OneLine(start, ArchiveRecord::LongestLine));
    // An archive rewritten since the mark (a deletion sorts it) may hold the record elsewhere.
    if (record == Whole || (record == Other && holdsLine(archive, start)))
        return {.verdict = Held::Verdict::Archived};
    if (record == Other)
        return {.verdict = Held::Verdict::Unproven};
    Held held{.recordPart = record == Part};
    if (mark.journalSize) {
        const FileTail::Found entry = after(journalPath(dataFolder), *mark.journalSize, Journal::EntryShape(entryStart(mark)));
        if (entry == Other)
            return {.verdict = Held::Verdict::Unproven};
        held.entry = entry != Nothing;
    }
    return held;
}

// The files that a take-back tells as put back (Resolution::archivePutBack, journalPutBack).
void notePutBack(Resolution &resolution, const Held &held, const Mark &mark)
{
    const bool cut = held.recordPart || held.entry;
    resolution.archivePutBack = held.recordPart || (!cut && !mark.journalSize);
    resolution.journalPutBack = held.entry || (!cut && mark.journalSize);
}

Mark markFor(const QString &dataFolder, Kind kind, int number, const QString &title, bool journaled)
{
    Mark mark{kind, number, title, sizeOf(archivePath(dataFolder, kind)), std::nullopt};
    if (journaled && QFileInfo(journalPath(dataFolder)).isFile())
        mark.journalSize = sizeOf(journalPath(dataFolder));
    return mark;
}

} // namespace

Resolution resolve(const QString &dataFolder, const Tell &tell)
{
    const QString path = dataFolder + FileName;
    Resolution resolution;
    QString error;
    // Fails with the mark left as it is.
    const auto failed = [&](const QString &unreadable = QString()) {
        resolution.outcome = Outcome::Failed;
        resolution.error = error;
        resolution.unreadable = unreadable;
        return resolution;
    };
    const std::optional<QByteArray> bytes = MarkFile::bytesToJudge(path, resolution, tell);
    if (!bytes)
        return resolution;
    const std::optional<Mark> mark = markIn(IniFile(*bytes));
    if (!mark)
        return MarkFile::setAsideAndTell(path, resolution, true, tell);
    resolution.mark = *mark;

    Held held;
    try {
        held = find(dataFolder, *mark);
    } catch (const Unreadable &file) {
        error = file.error;
        return failed(file.path);
    }
    switch (held.verdict) {
    case Held::Verdict::Unproven:
        return MarkFile::setAsideAndTell(path, resolution, false, tell);
    case Held::Verdict::Archived:
        // Saved: the number is never given again, even when the save died before keeping it.
        resolution.outcome = Outcome::Completed;
        DocumentCounter::raise(dataFolder + QStringLiteral("Data.ini"), mark->kind, DocumentNumber::next(mark->number),
                               &resolution.error);
        break;
    case Held::Verdict::NotArchived:
        if ((held.recordPart && !TextFile::cutBack(archivePath(dataFolder, mark->kind), mark->archiveSize, &error))
            || (held.entry && !TextFile::cutBack(journalPath(dataFolder), *mark->journalSize, &error)))
            return failed();
        resolution.outcome = Outcome::TakenBack;
        notePutBack(resolution, held, *mark);
        // Told before the mark goes: a death meanwhile leaves the mark, and the next resolution
        // takes back nothing more and tells it again.
        if (tell)
            tell(resolution);
        break;
    }
    return TextFile::remove(path, &error) ? resolution : failed();
}

Resolution resolvePending(const QString &dataFolder, const Tell &tell)
{
    Resolution resolution = resolve(dataFolder, tell);
    if (resolution.pending())
        throw ProgramError(resolution.error);
    return resolution;
}

void run(const QString &dataFolder, Kind kind, int number, const QString &title, bool journaled,
         const std::function<void()> &steps, const Tell &tell)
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
        if (undone.pending())
            throw ProgramError(failure.message() + QStringLiteral("\r\n\r\n") + undone.error);
        throw;
    }
    if (!TextFile::remove(path, &error))
        throw ProgramError(error);
}

} // namespace SaveMarker
