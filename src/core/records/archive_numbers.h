#pragma once

#include "core/records/record_lines.h"

#include <QString>

// The numbers that archived documents bear in their titles. A record's second field begins with
// the document's title: its kind's prefix, the titles' year-month ("yyyy-mm-") and its number.
namespace ArchiveNumbers {

// The highest number that the titles of the records bear right after `titleStart` (a kind's
// prefix and a year-month); 0 when no title begins with it. A number beyond the last that a
// counter takes counts as that last. Reads the records' bytes as they are held, a few bytes each.
int highest(const RecordLines &records, const QString &titleStart);

} // namespace ArchiveNumbers
