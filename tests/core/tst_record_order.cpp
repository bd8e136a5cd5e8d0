#include "core/records/record_order.h"

#include <QtTest>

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
    QTest::newRow("1 to 12") << QStringList{"|1|", "|2|", "|3|", "|4|", "|5|", "|6|", "|7|", "|8|", "|9|", "|10|", "|11|", "|12|"}
                             << QStringList{"|1|", "|10|", "|11|", "|12|", "|2|", "|3|", "|4|", "|5|", "|6|", "|7|", "|8|", "|9|"};
    QTest::newRow("accented letters sort with their letter")
        << QStringList{"|Zoé|", "|Eric|", "|Émile|", "|école|", "|Ça va|", "|Cb|"}
        << QStringList{"|Ça va|", "|Cb|", "|école|", "|Émile|", "|Eric|", "|Zoé|"};
    QTest::newRow("equal lines keep their file order") << QStringList{"|Dupont|", "|DUPONT|", "|dupont|", "|Albert|", "|Dupont|"}
                                                       << QStringList{"|Albert|", "|Dupont|", "|DUPONT|", "|dupont|", "|Dupont|"};
    QTest::newRow("the same lines the other way round") << QStringList{"|dupont|", "|DUPONT|", "|Dupont|"}
                                                        << QStringList{"|dupont|", "|DUPONT|", "|Dupont|"};
    QTest::newRow("the empty line first") << QStringList{"|a|", "", "|b|"} << QStringList{"", "|a|", "|b|"};
    QTest::newRow("nothing") << QStringList{} << QStringList{};
}

void TstRecordOrder::sorted()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, order);
    RecordOrder::sort(lines);
    QCOMPARE(lines, order);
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
    if (lines.isEmpty())
        QSKIP("no line to add");
    const QString last = lines.takeLast();
    RecordOrder::sort(lines);
    lines.insert(RecordOrder::upperBound(lines, last), last);
    QCOMPARE(lines, order);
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
    const auto signOf = [](int n) { return (n > 0) - (n < 0); };
    QCOMPARE(signOf(RecordOrder::compare(a, b)), sign);
    QCOMPARE(signOf(RecordOrder::compare(b, a)), -sign);
}

QTEST_GUILESS_MAIN(TstRecordOrder)
#include "tst_record_order.moc"
