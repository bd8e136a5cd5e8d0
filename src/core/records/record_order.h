#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// The one order of the record lists: a French collation without regard to letter case, digits
// compared one by one ("10" before "2"), so that the order does not depend on the machine.
namespace RecordOrder {

// Negative, zero or positive as a sorts before, with or after b.
int compare(const QString &a, const QString &b);

// Sorts lines of Windows-1252 bytes ascending by their text; lines that compare equal ("Dupont"
// and "DUPONT") keep their order.
void sort(QList<QByteArrayView> &lines);

// In lines sorted so, the place of a line that comes after them in the file: after the lines
// that compare equal to it, as sort() would put it.
qsizetype upperBound(const QList<QByteArrayView> &lines, QByteArrayView line);

} // namespace RecordOrder
