#pragma once

#include "core/text/lines_from_end.h"

#include <QString>
#include <QStringList>

#include <optional>

// The numbers that the journal's entries bear in their headers: the title (its kind's prefix, the
// titles' year-month "yyyy-mm-" and its number), " du " and the day it was written. The journal
// keeps the entry of every journaled invoice, deleted from its archive or not. Only an entry's
// header tells a number (Journal::EntryHeaders): a client's line or a description that reads like
// a title tells none, of the month or of another.
namespace JournalNumbers {

// The highest number that the headers bear right after one of `titlePrefixes` (the kinds that
// share a counter) and `yearMonth`; 0 when none does, and when there is no journal (no plain file
// at `path`). The journal is written in time order, so the month's entries are at its end: it is
// read from its end, in blocks, and only back to the header of a whole entry, read one way, of an
// earlier month under one of those prefixes, or to its start. Where the lines can be read more
// than one way (an entry cut short and left there, a stray line, a client line that begins like a
// description), every line that may be a header and reads like one of the month counts, and none
// stops the reading, so that no number that they may bear is given again. A number beyond the
// last that a counter takes counts as that last. Nothing, with *error, when the file cannot be
// opened or read.
std::optional<int> highest(const QString &path, const QStringList &titlePrefixes, const QString &yearMonth,
                           QString *error = nullptr, qint64 blockSize = LinesFromEnd::BlockSize);

} // namespace JournalNumbers
