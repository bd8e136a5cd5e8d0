#pragma once

#include <QString>

// The client record of the client book: 11 fields, the six address lines of the client, then
// landline, mobile, e-mail, web site and memo.
namespace ClientRecord {

inline constexpr int FieldCount = 11;

// The client book in Syst/Data, and beside it the mark of a client's addition under way.
inline const QString BookFile = QStringLiteral("Clients.tbq");
inline const QString AdditionMark = QStringLiteral("AjoutClient.tbq");

// What joins the parts of the client caption: two no-break spaces, a hyphen, two no-break spaces.
QString separator();

// The client caption of the entry page: the name and the address lines 2 and 3, joined by the
// separator.
QString caption(const QString &name, const QString &line2, const QString &line3);

// The count shown above the client list for that many clients.
QString countText(int clients);

} // namespace ClientRecord
