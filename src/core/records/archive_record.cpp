/*
 * Builds and reads the bar-delimited archive record. fields lists the snapshot in record order and
 * line joins the fields through BarRecord. read walks the split fields with one position counter
 * in that same order, so both functions must visit the Page members in the same sequence. caption
 * labels a reloaded document from its heading and its first two client lines.
 */
#include "core/records/archive_record.h"

#include "core/records/bar_record.h"
#include "core/records/client_record.h"

namespace ArchiveRecord {

QString heading(const QString &title, const QString &date)
{
    return title + QStringLiteral(" du ") + date;
}

QStringList fields(const Snapshot &snapshot)
{
    const Page &page = snapshot.page;
    QStringList fields;
    // The reserve matches the count: 2 + 6 + 48 × 5 + 5 + 6 + 8 = 267.
    fields.reserve(FieldCount);
    fields << QString::number(snapshot.number) << heading(snapshot.title, snapshot.date);
    for (const QString &clientLine : page.client)
        fields << clientLine;
    for (const Line &l : page.lines)
        fields << l.descriptionA << l.descriptionB << l.quantity << l.unit << l.unitPrice;
    for (const QString &extra : page.clientExtras)
        fields << extra;
    fields << page.object << page.reference << page.depositAmount << page.depositLabel << page.depositKind
           << page.depositSumCaption;
    for (const QString &centred : snapshot.centredLines)
        fields << centred;
    return fields;
}

QString line(const Snapshot &snapshot)
{
    return BarRecord::FormatBarres(fields(snapshot));
}

Archived read(QStringView line)
{
    const QStringList fields = BarRecord::split(line);
    // Fields are taken in record order from field 2 on, so a short line fails at its first
    // missing position, and the page is given nothing of it.
    int position = 1;
    // Positions count from 0, so starting at 1 skips field 1, the saved number; each call returns
    // the field at the current position and then advances it.
    const auto next = [&]() -> const QString & { return BarRecord::field(fields, position++); };
    Archived archived;
    Page &page = archived.page;
    archived.heading = next();
    for (QString &clientLine : page.client)
        clientLine = next();
    for (Line &l : page.lines) {
        l.descriptionA = next();
        l.descriptionB = next();
        l.quantity = next();
        l.unit = next();
        l.unitPrice = next();
    }
    for (QString &extra : page.clientExtras)
        extra = next();
    page.object = next();
    page.reference = next();
    page.depositAmount = next();
    page.depositLabel = next();
    page.depositKind = next();
    page.depositSumCaption = next();
    return archived;
}

QString caption(const Archived &archived)
{
    // The same separators as the caption of a chosen client.
    return QStringLiteral("ARCHIVE ") + ClientRecord::caption(archived.heading, archived.page.client[0], archived.page.client[1]);
}

} // namespace ArchiveRecord
