// The document numbers that the program counts itself: the advance after a save, and the raise at
// the start, after an earlier save settled during the session, and once a file that could not be
// counted can be read again. The archives and the journal decide which numbers are taken: the
// counting never makes a title that an archive holds under the titles' year-month, nor one that
// the journal holds, whose entries stay when their documents are deleted from their archives.

#include "archive/archiving.h"

#include "archive/archive_page.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/up_down.h"
#include "core/document/document_number.h"
#include "core/journal/journal_file.h"
#include "core/journal/journal_numbers.h"
#include "core/program_error.h"
#include "core/records/archive_numbers.h"
#include "entry/document.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"

#include <QFileInfo>
#include <QLabel>

int Archiving::highestTaken(Kind kind, QString *journalError)
{
    const QString yearMonth = m_pages.service.lblDateAnMois->text();
    int highest = 0;
    QStringList journaled;
    for (const DocumentKind &sharing : DocumentKinds::all()) {
        if (!DocumentKinds::shareCounter(sharing.kind, kind))
            continue;
        highest = std::max(highest, ArchiveNumbers::highest(page(sharing.kind)->listHidden->lines(),
                                                            sharing.titlePrefix + yearMonth));
        if (sharing.journaled)
            journaled << sharing.titlePrefix;
    }
    if (journaled.isEmpty())
        return highest;
    // A journal that is missing or cannot be read gives no number: the archives and the counter
    // decide, until a save finds it there again (recount).
    const QString path = m_folder.dataPath(Journal::FileName);
    const std::optional<int> journal = JournalNumbers::highest(path, journaled, yearMonth, journalError);
    m_journalUncounted[std::size_t(DocumentKinds::counterOwner(kind))] = !journal || !QFileInfo(path).isFile();
    return std::max(highest, journal.value_or(0));
}

void Archiving::recount(Kind kind)
{
    const Kind owner = DocumentKinds::counterOwner(kind);
    bool read = m_journalUncounted[std::size_t(owner)] && QFileInfo(m_folder.dataPath(Journal::FileName)).isFile();
    for (const DocumentKind &sharing : DocumentKinds::all()) {
        ArchivePage *archive = page(sharing.kind);
        if (!DocumentKinds::shareCounter(sharing.kind, owner) || archive->holdsFile())
            continue;
        try {
            archive->LoadDelSeparators();
            read = true;
        } catch (const ProgramError &) {
            // Still unreadable: the counter stands as it is.
        }
    }
    if (read)
        countNumber(owner);
}

void Archiving::numberThePage()
{
    // A save numbers its page itself, before its question (numberTheSave).
    if (busy())
        return;
    try {
        settleEarlierSave();
    } catch (const ProgramError &) {
        // The mark stays, or the archive it settled cannot be listed: the save says why.
    }
    for (const DocumentKind &owner : DocumentKinds::all()) {
        if (owner.ownsCounter()) {
            recount(owner.kind);
            titleFromCounter(owner.kind);
        }
    }
}

QString Archiving::advanceNumber(Kind kind)
{
    TUpDown *counter = m_kinds.counter(kind);
    Events::setPosition(counter, DocumentNumber::pastArchived(DocumentNumber::next(counter->position()), highestTaken(kind)));
    // Where the save left it, as Data.ini is about to hold it: no earlier counting stands.
    m_counted[std::size_t(DocumentKinds::counterOwner(kind))] = {};
    titleFromCounter(kind);
    // Kept at once, not only at the close: a number given to an archived document is never given
    // again, even when the program dies before its close.
    return m_keepCounter(kind);
}

QString Archiving::raiseCountersAtStart()
{
    QString journalError;
    for (const DocumentKind &owner : DocumentKinds::all())
        if (owner.ownsCounter())
            countNumber(owner.kind, &journalError);
    return journalError;
}

void Archiving::countNumber(Kind owner, QString *journalError)
{
    TUpDown *counter = m_kinds.counter(owner);
    Counted &counted = m_counted[std::size_t(owner)];
    const int given = counter->position() == counted.to ? counted.from : counter->position();
    counted = {given, DocumentNumber::pastArchived(given, highestTaken(owner, journalError))};
    Events::setPosition(counter, counted.to);
    titleFromCounter(owner);
}

void Archiving::titleFromCounter(Kind owner)
{
    const QString yearMonth = m_pages.service.lblDateAnMois->text();
    const int number = m_kinds.counter(owner)->position();
    QLabel *shown = m_pages.entry.lblNomDocu;
    const std::optional<Kind> shownKind = DocumentKinds::ofTitle(shown->text());
    const bool copyOfOrigin = m_pages.entry.inCopyOfOriginMode();
    for (const DocumentKind &sharing : DocumentKinds::all()) {
        if (!DocumentKinds::shareCounter(sharing.kind, owner) || (copyOfOrigin && shownKind == sharing.kind))
            continue;
        QString &title = m_document.titre(sharing.kind);
        title = sharing.title(yearMonth, number);
        if (shownKind == sharing.kind)
            shown->setText(title);
    }
}
