#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// Bar-delimited records: one record per line of its file, each field enclosed in "|" and the
// fields separated by one blank (the fields a, b, c give |a| |b| |c|).
namespace BarRecord {

// The written form of the fields. A "|" inside a field is doubled, which the reader takes back
// as one "|"; a line break inside a field becomes a blank. Nothing else is changed: blanks
// around a field stay.
QString FormatBarres(const QStringList &fields);

// The fields of a line, read as delimited text with the blank as delimiter and "|" as quote
// character (see the .cpp for the exact rule). Lines written before the bars were doubled keep
// being read as they always were: a single "|" inside a field splits it.
QStringList split(QStringView line);

// Field 0 of the line, read as split() reads it, without reading the fields after it; a line
// without any field raises ProgramError "Indice de liste hors limites (0)", as asking split()'s
// result for its field 0 does.
QString firstField(QStringView line);

// The line as the lists show it: every "|" removed, nothing else changed.
QString pipeless(QString line);

// Whether the line's pipe-less form begins with `prefix`, compared as QString::startsWith
// compares, without making that form.
bool pipelessStartsWith(QStringView line, QStringView prefix, Qt::CaseSensitivity cs);
// The same for a line of Windows-1252 bytes.
bool pipelessStartsWith(QByteArrayView line, QStringView prefix, Qt::CaseSensitivity cs);

// Field `index` (counted from 0) of a split line; a field the line does not have raises
// ProgramError "Indice de liste hors limites (index)".
const QString &field(const QStringList &fields, int index);

} // namespace BarRecord
