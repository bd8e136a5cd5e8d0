#include "core/format/french_date.h"

#include <QLocale>

#include <algorithm>

namespace FrenchDate {

namespace {

const QLocale &french()
{
    static const QLocale locale(QLocale::French, QLocale::France);
    return locale;
}

QString number(int value, qsizetype width)
{
    return QStringLiteral("%1").arg(value, int(width), 10, QLatin1Char('0'));
}

QString expand(QDate day, QTime time, QStringView pattern);

// d, dd, ddd, dddd, ddddd (short date) and dddddd or more (long date).
QString dayField(qsizetype count, QDate day, QTime time)
{
    switch (count) {
    case 1:
    case 2:
        return number(day.day(), count);
    case 3:
        return french().dayName(day.dayOfWeek(), QLocale::ShortFormat);
    case 4:
        return french().dayName(day.dayOfWeek(), QLocale::LongFormat);
    case 5:
        return expand(day, time, u"dd/mm/yyyy");
    default:
        return expand(day, time, u"dddd d mmmm yyyy");
    }
}

// m, mm, mmm and mmmm or more.
QString monthField(qsizetype count, QDate day)
{
    switch (count) {
    case 1:
    case 2:
        return number(day.month(), count);
    case 3:
        return french().monthName(day.month(), QLocale::ShortFormat);
    default:
        return french().monthName(day.month(), QLocale::LongFormat);
    }
}

// The text of a run of `count` format letters, `letter` in upper case; a null text when the
// letter is not a format letter.
QString field(char16_t letter, qsizetype count, QDate day, QTime time)
{
    switch (letter) {
    case u'D':
        return dayField(count, day, time);
    case u'M':
        return monthField(count, day);
    case u'Y':
        return count <= 2 ? number(day.year() % 100, 2) : number(day.year(), 4);
    case u'H':
        return number(time.hour(), std::min<qsizetype>(count, 2));
    case u'N':
        return number(time.minute(), std::min<qsizetype>(count, 2));
    case u'S':
        return number(time.second(), std::min<qsizetype>(count, 2));
    default:
        return {};
    }
}

char16_t upperAsciiLetter(QChar c)
{
    const char16_t code = c.unicode();
    if (code >= u'a' && code <= u'z')
        return char16_t(code - u'a' + u'A');
    if (code >= u'A' && code <= u'Z')
        return code;
    return 0;
}

// Reads the pattern as runs of one repeated character. An 'm' run whose last letter before it
// was an hour stands for the minutes; characters other than letters leave that memory alone.
QString expand(QDate day, QTime time, QStringView pattern)
{
    QString text;
    char16_t lastLetter = 0;
    for (qsizetype at = 0; at < pattern.size();) {
        const QChar c = pattern[at];
        qsizetype count = 1;
        while (at + count < pattern.size() && pattern[at + count] == c)
            ++count;
        char16_t letter = upperAsciiLetter(c);
        if (letter == u'M' && lastLetter == u'H')
            letter = u'N';
        if (letter != 0)
            lastLetter = letter;
        const QString value = field(letter, count, day, time);
        text += value.isNull() ? pattern.sliced(at, count).toString() : value;
        at += count;
    }
    return text;
}

} // namespace

QString format(const QDateTime &when, const QString &pattern)
{
    return expand(when.date(), when.time(), pattern);
}

QString format(const QDate &day, const QString &pattern)
{
    return expand(day, QTime(0, 0), pattern);
}

} // namespace FrenchDate

QString JourMoisAn(const QDate &day)
{
    return FrenchDate::format(day, QStringLiteral("_dd-mm-yy"));
}
