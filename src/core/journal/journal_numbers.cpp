#include "core/journal/journal_numbers.h"

#include "core/document/document_number.h"
#include "core/text/cp1252.h"

#include <QFileInfo>

namespace JournalNumbers {

namespace {

// "yyyy-mm-": the year-month of a title.
constexpr qsizetype YearMonthSize = 8;
// The digits read of a number: more than the last number has, so that a longer one counts as the last.
constexpr qsizetype NumberDigits = 6;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isYearMonth(QByteArrayView text)
{
    if (text.size() < YearMonthSize || text[4] != '-' || text[7] != '-')
        return false;
    return isDigit(text[0]) && isDigit(text[1]) && isDigit(text[2]) && isDigit(text[3]) && isDigit(text[5]) && isDigit(text[6]);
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
        headSize = std::max(headSize, prefixes.last().size() + YearMonthSize + NumberDigits);
    }
    const QByteArray month = Cp1252::encode(yearMonth);
    int highest = 0;
    const bool read = LinesFromEnd::read(
        path, headSize,
        [&](QByteArrayView line) {
            for (const QByteArray &prefix : prefixes) {
                if (!line.startsWith(prefix))
                    continue;
                const QByteArrayView title = line.sliced(prefix.size());
                if (!isYearMonth(title))
                    return true;
                const QByteArrayView entryMonth = title.first(YearMonthSize);
                if (entryMonth == month) {
                    if (const std::optional<int> number = DocumentNumber::read(title.sliced(YearMonthSize)))
                        highest = std::max(highest, *number);
                    return true;
                }
                // An entry of an earlier month: the month's entries are all behind.
                return entryMonth > QByteArrayView(month);
            }
            return true;
        },
        error, blockSize);
    if (!read)
        return std::nullopt;
    return highest;
}

} // namespace JournalNumbers
