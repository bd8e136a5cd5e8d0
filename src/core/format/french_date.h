#pragma once

#include <QDateTime>
#include <QString>

// Dates in French whatever the system's locale, with the class library's format letters:
// d, dd (day), ddd, dddd (short and full day name), ddddd (short date "05/03/2024"),
// dddddd (long date "mardi 5 mars 2024"), m, mm (month, or minutes right after an hour),
// mmm, mmmm (short and full month name), yy, yyyy (year), h, hh (hour 00..23), n, nn (minutes),
// s, ss (seconds). Every other character is copied unchanged.
// Used as "d mmmm yyyy", "dddddd", "ddddd", "yyyy-mm-", "_dd-mm-yy" and "dddddd hh:mm".
namespace FrenchDate {

QString format(const QDateTime &when, const QString &pattern);
QString format(const QDate &day, const QString &pattern);

} // namespace FrenchDate

// The date suffix of the dated copies: "_dd-mm-yy" (5 March 2024 gives "_05-03-24").
QString JourMoisAn(const QDate &day);
