// The document numbers that the program counts itself: the advance after a save and the raise at
// the start. The archives decide which numbers are taken: the counting never makes a title that
// an archive holds under the titles' year-month.

#include "archive/archiving.h"

#include "archive/archive_page.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/up_down.h"
#include "core/document/document_number.h"
#include "core/records/archive_numbers.h"
#include "entry/document.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"

#include <QLabel>

int Archiving::highestArchived(Kind kind) const
{
    const QString yearMonth = m_pages.service.lblDateAnMois->text();
    int highest = 0;
    for (const DocumentKind &sharing : DocumentKinds::all())
        if (DocumentKinds::shareCounter(sharing.kind, kind))
            highest = std::max(highest, ArchiveNumbers::highest(page(sharing.kind)->listHidden->lines(),
                                                                sharing.titlePrefix + yearMonth));
    return highest;
}

QString Archiving::advanceNumber(Kind kind)
{
    TUpDown *counter = m_kinds.counter(kind);
    Events::setPosition(counter, DocumentNumber::pastArchived(DocumentNumber::next(counter->position()), highestArchived(kind)));
    m_document.titre(kind) = DocumentKinds::of(kind).title(m_pages.service.lblDateAnMois->text(), counter->position());
    m_pages.entry.lblNomDocu->setText(m_document.titre(kind));
    // Kept at once, not only at the close: a number given to an archived document is never given
    // again, even when the program dies before its close.
    return m_keepCounter(kind);
}

void Archiving::raiseCountersAtStart(const std::optional<SaveMarker::Mark> &pending)
{
    const QString yearMonth = m_pages.service.lblDateAnMois->text();
    for (const DocumentKind &owner : DocumentKinds::all()) {
        if (!owner.ownsCounter())
            continue;
        TUpDown *counter = m_kinds.counter(owner.kind);
        int highest = highestArchived(owner.kind);
        if (pending && DocumentKinds::shareCounter(pending->kind, owner.kind))
            highest = std::max(highest, pending->number);
        const int raised = DocumentNumber::pastArchived(counter->position(), highest);
        if (raised == counter->position())
            continue;
        Events::setPosition(counter, raised);
        for (const DocumentKind &sharing : DocumentKinds::all()) {
            if (!DocumentKinds::shareCounter(sharing.kind, owner.kind))
                continue;
            QString &title = m_document.titre(sharing.kind);
            const bool shown = m_pages.entry.lblNomDocu->text() == title;
            title = sharing.title(yearMonth, raised);
            if (shown)
                m_pages.entry.lblNomDocu->setText(title);
        }
    }
}
