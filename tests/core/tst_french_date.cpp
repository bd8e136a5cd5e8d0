/*
 * Tests that FrenchDate::format turns a date or date-time and a pattern into French text, and that
 * JourMoisAn builds a day-month-year file suffix from a date. Each data function fills a table of
 * rows, and the matching slot reads them with QFETCH and compares the result with the expected
 * text. The patterns use runs of the letters d, m, y, h, n and s, where an m run right after an
 * hour field means minutes. The locale test sets an English default locale, and cleanup puts the
 * system locale back after every slot.
 */
#include "core/format/french_date.h"

#include <QtTest>

class TstFrenchDate : public QObject
{
    Q_OBJECT

private slots:
    void formatDateTime_data();
    void formatDateTime();
    void formatDate_data();
    void formatDate();
    void frenchWhateverTheLocale();
    void jourMoisAn_data();
    void jourMoisAn();
    void cleanup();
};

// Each row pairs a date with the suffix JourMoisAn must give: the day and month on two digits,
// then the year's last two digits, e.g. 5 March 2024 gives _05-03-24.
void TstFrenchDate::jourMoisAn_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("5 March 2024") << QDate(2024, 3, 5) << "_05-03-24";
    QTest::newRow("1 January 2025") << QDate(2025, 1, 1) << "_01-01-25";
    QTest::newRow("31 December 2009") << QDate(2009, 12, 31) << "_31-12-09";
}

void TstFrenchDate::jourMoisAn()
{
    QFETCH(QDate, day);
    QFETCH(QString, suffix);
    QCOMPARE(JourMoisAn(day), suffix);
}

// Rows cover the named formats (ddddd is the short numeric date, dddddd the long date with weekday
// and month names), upper-case letters, runs longer than any field, and the rule that m or mm
// directly after an hour field, with only separators between them, means minutes rather than the
// month.
void TstFrenchDate::formatDateTime_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");

    // 14:07:09 gives hour, minute and second distinct digits, so each row shows which field was
    // printed.
    const QDateTime tuesday(QDate(2024, 3, 5), QTime(14, 7, 9));
    const QDateTime newYear(QDate(2025, 1, 1), QTime(9, 5, 0));

    QTest::newRow("document date") << tuesday << "d mmmm yyyy" << "5 mars 2024";
    QTest::newRow("long date") << tuesday << "dddddd" << "mardi 5 mars 2024";
    QTest::newRow("short date") << tuesday << "ddddd" << "05/03/2024";
    QTest::newRow("title middle") << tuesday << "yyyy-mm-" << "2024-03-";
    QTest::newRow("file suffix") << tuesday << "_dd-mm-yy" << "_05-03-24";
    QTest::newRow("long date and time") << tuesday << "dddddd hh:mm" << "mardi 5 mars 2024 14:07";
    QTest::newRow("file suffix, new year") << newYear << "_dd-mm-yy" << "_01-01-25";
    QTest::newRow("long date, new year") << newYear << "dddddd" << "mercredi 1 janvier 2025";
    QTest::newRow("upper case letters") << tuesday << "DD/MM/YYYY" << "05/03/2024";
    QTest::newRow("day names") << tuesday << "ddd dddd" << "mar. mardi";
    QTest::newRow("month names") << QDateTime(QDate(2024, 2, 29), QTime()) << "mmm mmmm" << "févr. février";
    // A single letter prints without padding, so 09:05:00 on new year's day shows as 9:5:0, while
    // y still gives the two-digit year 25.
    QTest::newRow("one-letter fields") << newYear << "d/m/y h:n:s" << "1/1/25 9:5:0";
    QTest::newRow("two-letter fields") << newYear << "dd/mm/yy hh:nn:ss" << "01/01/25 09:05:00";
    // Three y fall back to the four-digit year, and the next row shows that longer runs (seven d,
    // five y, three h, n or s) print as the longest field of their letter.
    QTest::newRow("three y are four") << tuesday << "yyy" << "2024";
    QTest::newRow("longer runs") << tuesday << "ddddddd yyyyy hhh nnn sss" << "mardi 5 mars 2024 2024 14 07 09";
    QTest::newRow("minutes right after hour") << tuesday << "hhmm" << "1407";
    QTest::newRow("minutes after hour and signs") << tuesday << "hh:mm:ss" << "14:07:09";
    QTest::newRow("one-letter minutes after hour") << newYear << "h:m" << "9:5";
    // A letter between the hour and mm breaks the minute rule, so mm is the month here.
    QTest::newRow("month after a letter past the hour") << tuesday << "hh x mm" << "14 x 03";
    QTest::newRow("month before the hour") << tuesday << "mm hh" << "03 14";
    QTest::newRow("month after minutes") << tuesday << "hh:nn mm" << "14:07 03";
    // Characters that are not field letters, accented ones and punctuation included, pass through
    // unchanged.
    QTest::newRow("other characters kept") << tuesday << "Le d, à hh:nn !" << "Le 5, à 14:07 !";
}

void TstFrenchDate::formatDateTime()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(FrenchDate::format(when, pattern), text);
}

void TstFrenchDate::formatDate_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");

    // The QDate overload of format; with no time of day, hour, minute and second fields print as
    // midnight, as the last row shows.
    QTest::newRow("leap day") << QDate(2024, 2, 29) << "dddddd" << "jeudi 29 février 2024";
    QTest::newRow("august") << QDate(2023, 8, 15) << "dddddd" << "mardi 15 août 2023";
    QTest::newRow("december") << QDate(2022, 12, 25) << "dddddd" << "dimanche 25 décembre 2022";
    QTest::newRow("year on two digits") << QDate(2005, 9, 9) << "dd-mm-yy" << "09-09-05";
    QTest::newRow("midnight") << QDate(2024, 3, 5) << "dddddd hh:mm:ss" << "mardi 5 mars 2024 00:00:00";
}

void TstFrenchDate::formatDate()
{
    QFETCH(QDate, day);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(FrenchDate::format(day, pattern), text);
}

void TstFrenchDate::frenchWhateverTheLocale()
{
    // An English default locale, as an English system gives the program.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    // With an English default locale, the weekday and month names must still come out in French
    // for both the QDateTime and the QDate overloads.
    const QDateTime when(QDate(2024, 8, 6), QTime(8, 30));
    QCOMPARE(FrenchDate::format(when, QStringLiteral("dddddd hh:mm")), QStringLiteral("mardi 6 août 2024 08:30"));
    QCOMPARE(FrenchDate::format(when.date(), QStringLiteral("ddd mmm")), QStringLiteral("mar. août"));
}

void TstFrenchDate::cleanup()
{
    // Runs after every slot, so the English default set by frenchWhateverTheLocale cannot change
    // the names expected by slots that run later.
    QLocale::setDefault(QLocale::system());
}

QTEST_GUILESS_MAIN(TstFrenchDate)
#include "tst_french_date.moc"
