#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>

namespace Journal {

// How an entry's title frames the end of its block: whether the deposit line shows the deposit
// panel (otherwise ". . ." and four blanks), and what the NET line begins with. The starts of the
// three invoice titles exclude one another.
struct TitleFrame
{
    QString start;
    bool depositLine;
    QString netBefore;
    QByteArray netBeforeBytes;  // in Windows-1252, as the journal holds it
};

// The frame of the title that begins `title`; nothing for a title of no invoice kind.
const TitleFrame *frameOf(QStringView title);

// An entry's header, its first line: the title, " du " and the day the entry is written, as a
// short date ("13/12/2026").
QString header(const QString &title, QDate day);
// What the header of a title begins with: the title and " du ".
QString headerStart(const QString &title);
// The frame of the header that `line` (all its Windows-1252 bytes) reads as, the header being
// written as header() writes it for a title that the program makes: an invoice kind's title
// prefix, the titles' year-month "yyyy-mm-", a number of no more digits than the last one, " du "
// and the short date, and nothing after it. Nothing for any other line, such as a client's line
// that only begins like one.
const TitleFrame *headerFrame(QByteArrayView line);
// The first bytes of a line that tell its frame: a whole header and one byte more (a longer line
// is none), or a NET line's start.
qsizetype frameHeadSize();

// The titles' year-month "yyyy-mm-", as it follows a kind's prefix.
inline constexpr qsizetype YearMonthSize = 8;
// Whether `text` begins with a year-month.
bool beginsWithYearMonth(QByteArrayView text);

} // namespace Journal
