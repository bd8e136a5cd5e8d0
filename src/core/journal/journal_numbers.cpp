#include "core/journal/journal_numbers.h"

#include "core/document/document_number.h"
#include "core/journal/entry_headers.h"
#include "core/journal/title_frame.h"
#include "core/text/cp1252.h"

#include <QFileInfo>

namespace JournalNumbers {

namespace {

// The digits read of a number: more than the last number has, so that a longer one counts as the last.
constexpr qsizetype NumberDigits = 6;

// What a header tells of its title: its year-month, and the number after it, if any.
struct Title
{
    QByteArrayView yearMonth;
    std::optional<int> number;
};

// The title that begins the line after one of the prefixes; nothing when no prefix begins it, or
// when no year-month follows it.
std::optional<Title> titleIn(QByteArrayView line, const QList<QByteArray> &prefixes)
{
    for (const QByteArray &prefix : prefixes) {
        if (!line.startsWith(prefix))
            continue;
        const QByteArrayView title = line.sliced(prefix.size());
        if (!Journal::beginsWithYearMonth(title))
            return std::nullopt;
        return Title{title.first(Journal::YearMonthSize), DocumentNumber::read(title.sliced(Journal::YearMonthSize))};
    }
    return std::nullopt;
}

} // namespace

std::optional<int> highest(const QString &path, const QStringList &titlePrefixes, const QString &yearMonth, QString *error,
                           qint64 blockSize)
{
    if (!QFileInfo(path).isFile())
        return 0;
    QList<QByteArray> prefixes;
    qsizetype headSize = 0;
    for (const QString &prefix : titlePrefixes) {
        prefixes.append(Cp1252::encode(prefix));
        headSize = std::max(headSize, prefixes.last().size() + Journal::YearMonthSize + NumberDigits);
    }
    const QByteArray month = Cp1252::encode(yearMonth);
    int highest = 0;
    using Journal::EntryHeaders::Heading;
    const auto onHeader = [&](QByteArrayView head, Heading heading, int) {
        const std::optional<Title> title = titleIn(head, prefixes);
        if (!title)
            return true;
        if (title->yearMonth == month) {
            if (title->number)
                highest = std::max(highest, *title->number);
            return true;
        }
        // A whole entry of an earlier month, read one way: the month's entries are all behind.
        return heading == Heading::Possible || title->yearMonth > QByteArrayView(month);
    };
    if (!Journal::EntryHeaders::read(path, headSize, onHeader, error, blockSize))
        return std::nullopt;
    return highest;
}

} // namespace JournalNumbers
