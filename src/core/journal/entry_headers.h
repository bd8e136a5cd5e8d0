#pragma once

#include "core/text/lines_from_end.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

// The headers of the journal's entries, read from the journal's end. A header is the first line
// of an entry, found by the entry's own shape (EntryShape), never by what a line says: the
// client's lines and the descriptions are written as typed, and may read like any title.
//
// The three empty lines that end every entry part the journal into groups of lines, the journal's
// end standing for those of the last entry (an editor may trim them). A group is most often one
// whole entry, read one way: its first line is its header. Otherwise (an entry cut short by a
// death and left there, with the whole entry that a later save wrote after it; lines written by
// hand; a client line that begins like a description) its whole entry, found by its shape, may
// be headed by more than one line that reads as the journal writes a header (the title, " du "
// and the date: Journal::headerFrame): each of those lines, and every line before the last of
// them, may be a header. A group that holds no whole entry may be headed anywhere.
namespace Journal::EntryHeaders {

enum class Heading {
    Proven,    // the first line of a group that is one whole entry, read one way
    Possible,  // a line of any other group: the header of an entry there, or any other line
};

// Calls onHeader(head, heading, group) for the headers of the journal at `path`, group by group
// from the journal's end (`group` 0 being the last entry, or the lines after it that make none),
// until it returns false: `head` is the line's first bytes (at least `headSize`, as long as the
// entry's shape reads them). Empty lines are never headers. false, with *error, when the file
// cannot be opened or read.
using OnHeader = std::function<bool(QByteArrayView head, Heading heading, int group)>;
bool read(const QString &path, qsizetype headSize, const OnHeader &onHeader, QString *error = nullptr,
          qint64 blockSize = LinesFromEnd::BlockSize);

} // namespace Journal::EntryHeaders
