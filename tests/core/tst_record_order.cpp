/*
 * Tests the order of record lines: RecordOrder::compare for single pairs, and RecordLines::sort
 * and insertSorted for whole files. Lines compare as text, character by character, with no regard
 * to letter case and with an accented letter sorting beside its plain letter. A shorter prefix
 * comes first, and lines that compare equal keep their file order. The sort rows are reused for
 * insertion: after the rest are sorted, the last line is put in on its own and must land where the
 * full sort puts it.
 */
#include "core/records/record_lines.h"
#include "core/records/record_order.h"

#include <QtTest>

namespace {

// A record line that begins with `start` and ends with `end` after its first 64 characters, past
// the characters that the sort looks at before it decodes whole lines.
QString longLine(const QString &start, const QString &end)
{
    // The fixed middle makes two long lines with the same start differ only in their end.
    return start + QStringLiteral("| |FACTURE N° 2025-03-7 du 14 mars 2025| |12 rue des Lilas| |") + end + u'|';
}

} // namespace

class TstRecordOrder : public QObject
{
    Q_OBJECT

private slots:
    void sorted_data();
    void sorted();
    void compare_data();
    void compare();
    void lineAddedLast_data();
    void lineAddedLast();
};

void TstRecordOrder::sorted_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("letter case does not count") << QStringList{"|b| |x|", "|A| |y|", "|c| |z|"}
                                                << QStringList{"|A| |y|", "|b| |x|", "|c| |z|"};
    QTest::newRow("numbers sort as text") << QStringList{"|2| |DEVIS|", "|10| |DEVIS|", "|1| |DEVIS|"}
                                          << QStringList{"|1| |DEVIS|", "|10| |DEVIS|", "|2| |DEVIS|"};
    // The characters decide, so "10", "11" and "12" start with '1' and come before "2".
    QTest::newRow("1 to 12") << QStringList{"|1|", "|2|", "|3|", "|4|", "|5|", "|6|", "|7|", "|8|", "|9|", "|10|", "|11|", "|12|"}
                             << QStringList{"|1|", "|10|", "|11|", "|12|", "|2|", "|3|", "|4|", "|5|", "|6|", "|7|", "|8|", "|9|"};
    QTest::newRow("accented letters sort with their letter")
        << QStringList{"|Zoé|", "|Eric|", "|Émile|", "|école|", "|Ça va|", "|Cb|"}
        << QStringList{"|Ça va|", "|Cb|", "|école|", "|Émile|", "|Eric|", "|Zoé|"};
    // The Dupont lines differ only in case, so they compare equal and stay in the order the file
    // gives them.
    QTest::newRow("equal lines keep their file order") << QStringList{"|Dupont|", "|DUPONT|", "|dupont|", "|Albert|", "|Dupont|"}
                                                       << QStringList{"|Albert|", "|Dupont|", "|DUPONT|", "|dupont|", "|Dupont|"};
    QTest::newRow("the same lines the other way round") << QStringList{"|dupont|", "|DUPONT|", "|Dupont|"}
                                                        << QStringList{"|dupont|", "|DUPONT|", "|Dupont|"};
    // The empty line is a prefix of every line.
    QTest::newRow("the empty line first") << QStringList{"|a|", "", "|b|"} << QStringList{"", "|a|", "|b|"};
    QTest::newRow("nothing") << QStringList{} << QStringList{};

    // Lines that begin alike over their first characters and differ after them: the whole line
    // decides, as it does for short lines.
    const QString a = longLine(QStringLiteral("|7|"), QStringLiteral("a"));
    const QString b = longLine(QStringLiteral("|7|"), QStringLiteral("b"));
    QTest::newRow("long lines, the end decides") << QStringList{b, a} << QStringList{a, b};
    const QString lowerB = longLine(QStringLiteral("|dupont|"), QStringLiteral("b"));
    const QString upperA = longLine(QStringLiteral("|DUPONT|"), QStringLiteral("a"));
    QTest::newRow("long lines, case early, letter at the end") << QStringList{lowerB, upperA} << QStringList{upperA, lowerB};
    // The accent alone puts "été" after "ete"; a letter that differs anywhere weighs more.
    const QString accentedA = longLine(QStringLiteral("|été|"), QStringLiteral("a"));
    const QString plainB = longLine(QStringLiteral("|ete|"), QStringLiteral("b"));
    const QString plainA = longLine(QStringLiteral("|ete|"), QStringLiteral("a"));
    // The end letter 'a' beats 'b', so the accented line comes first, though its accent alone
    // would put it later.
    QTest::newRow("long lines, accent early, letter at the end") << QStringList{plainB, accentedA} << QStringList{accentedA, plainB};
    // With the same end, only the accent differs, and the plain "ete" comes first.
    QTest::newRow("long lines, accent early, same end") << QStringList{accentedA, plainA} << QStringList{plainA, accentedA};
    const QString shortLine = QStringLiteral("|7| |FACTURE|");
    const QString longer = shortLine + QString(100, u'x');
    QTest::newRow("a line before its longer form") << QStringList{longer, shortLine} << QStringList{shortLine, longer};
    const QString sixtyFour = QString(64, u'b');
    // 64 b form a prefix of 64 b and an a, so they come first. The line of 63 b and an a comes
    // before both, since 'a' sorts before 'b' at the 64th character.
    QTest::newRow("64 and 65 characters") << QStringList{sixtyFour + u'a', sixtyFour, QString(63, u'b') + u'a'}
                                          << QStringList{QString(63, u'b') + u'a', sixtyFour, sixtyFour + u'a'};
    const QString upperLong = longLine(QStringLiteral("|DUPONT|"), QStringLiteral("z"));
    const QString lowerLong = longLine(QStringLiteral("|dupont|"), QStringLiteral("z"));
    // "|7|" comes before "|dupont|". The two Dupont lines differ only in case, so the three of
    // them keep their file order, duplicate included.
    QTest::newRow("equal long lines keep their file order")
        << QStringList{upperLong, b, lowerLong, upperLong} << QStringList{b, upperLong, lowerLong, upperLong};
}

void TstRecordOrder::sorted()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, order);
    RecordLines records = RecordLines::fromTexts(lines);
    records.sort();
    QCOMPARE(records.texts(), order);
}

// The last line of the file put into the others, sorted: where the sort of them all puts it.
void TstRecordOrder::lineAddedLast_data()
{
    sorted_data();
}

void TstRecordOrder::lineAddedLast()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, order);
    // An empty row has no last line to take.
    if (lines.isEmpty())
        QSKIP("no line to add");
    const QString last = lines.takeLast();
    RecordLines records = RecordLines::fromTexts(lines);
    records.sort();
    // The taken line must go after any line it compares equal to, as it came last in the file; in
    // the Dupont row, the last "|Dupont|" ends up after the others.
    records.insertSorted(last);
    QCOMPARE(records.texts(), order);
}

void TstRecordOrder::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    QTest::newRow("case only") << "Dupont" << "DUPONT" << 0;
    QTest::newRow("10 before 2") << "10" << "2" << -1;
    QTest::newRow("accent after its plain letter") << "ete" << "été" << -1;
    QTest::newRow("e acute before f") << "été" << "f" << -1;
    QTest::newRow("shorter prefix first") << "Dupon" << "Dupont" << -1;
}

void TstRecordOrder::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    // Only the sign of compare's result is checked, never its size.
    const auto signOf = [](int n) { return (n > 0) - (n < 0); };
    QCOMPARE(signOf(RecordOrder::compare(a, b)), sign);
    // Swapping the arguments must flip the sign, and an equal pair must give 0 both ways.
    QCOMPARE(signOf(RecordOrder::compare(b, a)), -sign);
}

QTEST_GUILESS_MAIN(TstRecordOrder)
#include "tst_record_order.moc"
