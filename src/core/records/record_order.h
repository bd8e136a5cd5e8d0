#pragma once

#include <QString>
#include <QStringList>

// The one order of the record lists: a French collation without regard to letter case, digits
// compared one by one ("10" before "2"), so that the order does not depend on the machine.
namespace RecordOrder {

// Negative, zero or positive as a sorts before, with or after b.
int compare(const QString &a, const QString &b);

// Sorts ascending; lines that compare equal ("Dupont" and "DUPONT") keep their order.
void sort(QStringList &lines);

// In lines sorted so, the place of a line that comes after them in the file: after the lines
// that compare equal to it, as sort() would put it.
qsizetype upperBound(const QStringList &lines, const QString &line);

} // namespace RecordOrder
