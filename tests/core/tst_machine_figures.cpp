#include "core/machine/machine_figures.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::optional<MachineFigures::Memory>)

namespace {

// The thousands separator of the program's figures.
QString g(const char *text)
{
    return QString::fromUtf8(text).replace(u'_', QChar(0x00A0));
}

} // namespace

class TstMachineFigures : public QObject
{
    Q_OBJECT

private slots:
    void memory_data();
    void memory();
    void processorModel_data();
    void processorModel();
    void texts_data();
    void texts();
    void diskLines_data();
    void diskLines();
};

void TstMachineFigures::memory_data()
{
    QTest::addColumn<QByteArray>("meminfo");
    QTest::addColumn<qint64>("total");      // -1: no figures
    QTest::addColumn<qint64>("available");
    QTest::addColumn<int>("load");

    QTest::newRow("usual") << QByteArray("MemTotal:       16303464 kB\nMemFree:         1039840 kB\n"
                                         "MemAvailable:    8151732 kB\nBuffers:          526100 kB\n")
                           << Q_INT64_C(16303464) * 1024 << Q_INT64_C(8151732) * 1024 << 50;
    QTest::newRow("2 GiB, a quarter used") << QByteArray("MemTotal: 2097152 kB\nMemAvailable: 1572864 kB\n")
                                           << Q_INT64_C(2147483648) << Q_INT64_C(1610612736) << 25;
    QTest::newRow("beyond 4 GiB, no MemAvailable") << QByteArray("MemFree: 1000 kB\nMemTotal: 67108864 kB\n")
                                                   << Q_INT64_C(68719476736) << Q_INT64_C(1024000) << 100;
    QTest::newRow("one third used rounds down") << QByteArray("MemTotal: 3 kB\nMemAvailable: 2 kB\n")
                                                << Q_INT64_C(3072) << Q_INT64_C(2048) << 33;
    QTest::newRow("a half rounds up") << QByteArray("MemTotal: 8 kB\nMemAvailable: 7 kB\n")  // 12.5 %
                                      << Q_INT64_C(8192) << Q_INT64_C(7168) << 13;
    QTest::newRow("no total") << QByteArray("MemFree: 1000 kB\n") << Q_INT64_C(-1) << Q_INT64_C(-1) << 0;
    QTest::newRow("total not a number") << QByteArray("MemTotal: lots kB\nMemFree: 1 kB\n") << Q_INT64_C(-1)
                                        << Q_INT64_C(-1) << 0;
    QTest::newRow("empty") << QByteArray() << Q_INT64_C(-1) << Q_INT64_C(-1) << 0;
}

void TstMachineFigures::memory()
{
    QFETCH(QByteArray, meminfo);
    QFETCH(qint64, total);
    QFETCH(qint64, available);
    QFETCH(int, load);
    const std::optional<MachineFigures::Memory> memory = MachineFigures::memory(meminfo);
    QCOMPARE(memory.has_value(), total >= 0);
    if (!memory)
        return;
    QCOMPARE(memory->totalBytes, total);
    QCOMPARE(memory->availableBytes, available);
    QCOMPARE(MachineFigures::memoryLoad(*memory), load);
}

void TstMachineFigures::processorModel_data()
{
    QTest::addColumn<QByteArray>("cpuinfo");
    QTest::addColumn<QString>("model");

    QTest::newRow("x86") << QByteArray("processor\t: 0\nvendor_id\t: GenuineIntel\nmodel\t\t: 85\n"
                                       "model name\t: Intel(R) Xeon(R) Gold 6148 CPU @ 2.40GHz\n\n"
                                       "processor\t: 1\nmodel name\t: Other\n")
                         << "Intel(R) Xeon(R) Gold 6148 CPU @ 2.40GHz";
    QTest::newRow("without model name") << QByteArray("processor\t: 0\nBogoMIPS\t: 48.00\nCPU part\t: 0xd08\n") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TstMachineFigures::processorModel()
{
    QFETCH(QByteArray, cpuinfo);
    QFETCH(QString, model);
    QCOMPARE(MachineFigures::processorModel(cpuinfo), model);
}

void TstMachineFigures::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("2 GiB of memory") << MachineFigures::physicalMemoryText(Q_INT64_C(2147483648)) << g("2_097_152 Ko");
    QTest::newRow("64 GiB of memory") << MachineFigures::physicalMemoryText(Q_INT64_C(68719476736)) << g("67_108_864 Ko");
    QTest::newRow("less than 1 Ko") << MachineFigures::physicalMemoryText(100) << " Ko";
    QTest::newRow("load") << MachineFigures::memoryLoadText(37) << "37 %";
    QTest::newRow("grouped 0") << MachineFigures::grouped(0) << "0";
    QTest::newRow("grouped 999") << MachineFigures::grouped(999) << "999";
    QTest::newRow("grouped 1000") << MachineFigures::grouped(1000) << g("1_000");
    QTest::newRow("grouped -1234567") << MachineFigures::grouped(-1234567) << g("-1_234_567");
    QTest::newRow("grouped largest") << MachineFigures::grouped(std::numeric_limits<qint64>::max())
                                     << g("9_223_372_036_854_775_807");
}

void TstMachineFigures::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TstMachineFigures::diskLines_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("free");
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("freeLine");
    QTest::addColumn<QString>("used");

    QTest::newRow("small disk") << Q_INT64_C(1000000) << Q_INT64_C(250000)
                                << g("Capacité totale :    1_000_000 octets") << g("Espace libre    :      250_000 octets")
                                << "Espace utilisé  : 75 %";
    QTest::newRow("beyond 4 GB") << Q_INT64_C(500107862016) << Q_INT64_C(123456789012)
                                 << g("Capacité totale : 500_107_862_016 octets")
                                 << g("Espace libre    : 123_456_789_012 octets") << "Espace utilisé  : 75 %";
    QTest::newRow("a half rounds to even, down") << Q_INT64_C(200) << Q_INT64_C(199)  // 0.5 %
                                                 << "Capacité totale :          200 octets"
                                                 << "Espace libre    :          199 octets" << "Espace utilisé  : 0 %";
    QTest::newRow("a half rounds to even, up") << Q_INT64_C(200) << Q_INT64_C(197)  // 1.5 %
                                               << "Capacité totale :          200 octets"
                                               << "Espace libre    :          197 octets" << "Espace utilisé  : 2 %";
    QTest::newRow("unreadable disk") << Q_INT64_C(-1) << Q_INT64_C(-1) << "Capacité totale :           -1 octets"
                                     << "Espace libre    :           -1 octets" << "Espace utilisé  : 0 %";
    QTest::newRow("empty disk") << Q_INT64_C(0) << Q_INT64_C(0) << "Capacité totale :            0 octets"
                                << "Espace libre    :            0 octets" << "Espace utilisé  : 0 %";
}

void TstMachineFigures::diskLines()
{
    QFETCH(qint64, total);
    QFETCH(qint64, free);
    QFETCH(QString, capacity);
    QFETCH(QString, freeLine);
    QFETCH(QString, used);
    QCOMPARE(MachineFigures::capacityText(total), capacity);
    QCOMPARE(MachineFigures::freeSpaceText(free), freeLine);
    QCOMPARE(MachineFigures::usedShareText(total, free), used);
}

QTEST_GUILESS_MAIN(TstMachineFigures)
#include "tst_machine_figures.moc"
