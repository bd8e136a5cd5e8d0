// The numbers that the archives hold, and where the program's own counting takes a counter past
// them.

#include "core/document/document_number.h"
#include "core/records/archive_numbers.h"

#include <QtTest>

class TstArchiveNumbers : public QObject
{
    Q_OBJECT

private slots:
    void highest_data();
    void highest();
    void pastArchived_data();
    void pastArchived();
};

void TstArchiveNumbers::highest_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("highest");
    // The client is a third field after the title in each record.
    const QString client = QStringLiteral("| |Atelier Bleu|");
    QTest::newRow("none") << QStringList() << 0;
    // highest takes the largest number among the matching titles in any order: 3, 12, 7 gives 12.
    QTest::newRow("in any order") << QStringList{"|3| |FACTURE N° 2026-12-3 du 4 décembre 2026" + client,
                                                 "|12| |FACTURE N° 2026-12-12 du 9 décembre 2026" + client,
                                                 "|7| |FACTURE N° 2026-12-7 du 6 décembre 2026" + client}
                                  << 12;
    // Another month, another kind, or a title elsewhere than in the second field: not this title.
    QTest::newRow("other titles") << QStringList{"|40| |FACTURE N° 2026-11-40 du 30 novembre 2026" + client,
                                                 "|41| |FACTURE D'AVOIR N° 2026-12-41 du 1 décembre 2026" + client,
                                                 "|42| |Atelier| |FACTURE N° 2026-12-42 du 1 décembre 2026",
                                                 "FACTURE N° 2026-12-43 du 1 décembre 2026",
                                                 "|5| |FACTURE N° 2026-12-5 du 1 décembre 2026" + client}
                                  << 5;
    // The title tells the number, whatever the first field says.
    QTest::newRow("title's number") << QStringList{"|2| |FACTURE N° 2026-12-9 du 1 décembre 2026" + client} << 9;
    // A title with the prefix but no digits after it gives 0, as when nothing matches.
    QTest::newRow("no number") << QStringList{"|| |FACTURE N° 2026-12- du 1 décembre 2026" + client} << 0;
    // 99999999999 is past the top, and the result is capped at DocumentNumber::Last.
    QTest::newRow("beyond the last") << QStringList{"|1| |FACTURE N° 2026-12-99999999999 du 1 décembre 2026" + client}
                                     << DocumentNumber::Last;
}

void TstArchiveNumbers::highest()
{
    QFETCH(QStringList, records);
    QFETCH(int, highest);
    // fromTexts builds the lines from plain texts; the prefix holds year and month, so only
    // December 2026 invoices count.
    QCOMPARE(ArchiveNumbers::highest(RecordLines::fromTexts(records), QStringLiteral("FACTURE N° 2026-12-")), highest);
}

void TstArchiveNumbers::pastArchived_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("highestArchived");
    QTest::addColumn<int>("counted");
    QTest::newRow("nothing archived") << 1 << 0 << 1;
    // A number not above the highest archived becomes one past it: 2 with 9 gives 10, and 9 with 9
    // gives 10.
    QTest::newRow("raised past the archives") << 2 << 9 << 10;
    QTest::newRow("onto the highest") << 9 << 9 << 10;
    // A number already above the archives stays: 20 with 9 stays 20.
    QTest::newRow("already beyond") << 20 << 9 << 20;
    // One past Last cannot be given, so a Last in the archives gives Last, and a number already at
    // Last stays there.
    QTest::newRow("the last archived") << 4 << DocumentNumber::Last << DocumentNumber::Last;
    QTest::newRow("the last") << DocumentNumber::Last << 12 << DocumentNumber::Last;
}

void TstArchiveNumbers::pastArchived()
{
    QFETCH(int, number);
    QFETCH(int, highestArchived);
    QFETCH(int, counted);
    QCOMPARE(DocumentNumber::pastArchived(number, highestArchived), counted);
}

QTEST_GUILESS_MAIN(TstArchiveNumbers)
#include "tst_archive_numbers.moc"
