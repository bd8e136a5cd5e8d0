/*
 * Checks the machine figures against short hand-written texts and against stored fixture files of
 * real machines. It covers memory totals and load from meminfo text; processor count, revision and
 * model from cpuinfo text; the mount point holding a path from mountinfo text; and the French
 * texts built from figures. Each check is a Qt data-driven pair: the _data slot lays out columns
 * and rows, and the slot of the same name fetches one row at a time and compares. Fixture files
 * come through machineFile, which stops the whole run when a file is missing or empty.
 */
#include "core/machine/machine_figures.h"
#include "file_bytes.h"

#include <QtTest>

// Lets the optional memory type travel through Qt's meta-type system; the rows below store plain
// 64-bit figures instead, with -1 for no figures.
Q_DECLARE_METATYPE(std::optional<MachineFigures::Memory>)

namespace {

// The thousands separator of the program's figures.
QString g(const char *text)
{
    // Each underscore becomes U+00A0, a no-break space, so a row can be written "1_000" while the
    // program puts that space between groups of three digits.
    return QString::fromUtf8(text).replace(u'_', QChar(0x00A0));
}

// A file of the machines of tests/fixtures/machines, such as "core-i7-1260p/proc/cpuinfo".
QByteArray machineFile(const QString &path)
{
    // The fixtures folder macro must be a string literal, since it is joined at compile time with
    // "/machines/" before the relative path is appended.
    const QByteArray bytes = readAll(QStringLiteral(TAMBOURELLE_FIXTURES "/machines/") + path);
    // An empty read counts as a missing fixture, and qFatal ends the run; otherwise the row would
    // run on empty input, which several rows expect to give no figures.
    if (bytes.isEmpty())
        qFatal("no fixture %s", qPrintable(path));
    return bytes;
}

} // namespace

class TstMachineFigures : public QObject
{
    Q_OBJECT

private slots:
    void memory_data();
    void memory();
    void processors_data();
    void processors();
    void mountPoint_data();
    void mountPoint();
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

    // Bytes are the kB figures times 1024; the load is the share of the total not available:
    // 16303464 - 8151732 leaves 8151732 used, exactly 50 %.
    QTest::newRow("usual") << QByteArray("MemTotal:       16303464 kB\nMemFree:         1039840 kB\n"
                                         "MemAvailable:    8151732 kB\nBuffers:          526100 kB\n")
                           << Q_INT64_C(16303464) * 1024 << Q_INT64_C(8151732) * 1024 << 50;
    // 2097152 kB is 2 GiB; 1572864 kB available leaves 524288 used, a quarter, so 25.
    QTest::newRow("2 GiB, a quarter used") << QByteArray("MemTotal: 2097152 kB\nMemAvailable: 1572864 kB\n")
                                           << Q_INT64_C(2147483648) << Q_INT64_C(1610612736) << 25;
    // Without MemAvailable, MemFree gives the available figure (1000 kB is 1024000 bytes), and
    // MemTotal may come after it; 67107864 used of 67108864 rounds to 100, and the total in bytes
    // needs more than 32 bits.
    QTest::newRow("beyond 4 GiB, no MemAvailable") << QByteArray("MemFree: 1000 kB\nMemTotal: 67108864 kB\n")
                                                   << Q_INT64_C(68719476736) << Q_INT64_C(1024000) << 100;
    // 1 kB used of 3 is 33.3 %, which rounds down to 33.
    QTest::newRow("one third used rounds down") << QByteArray("MemTotal: 3 kB\nMemAvailable: 2 kB\n")
                                                << Q_INT64_C(3072) << Q_INT64_C(2048) << 33;
    // 1 kB used of 8 is exactly 12.5 %, and the half goes up to 13.
    QTest::newRow("a half rounds up") << QByteArray("MemTotal: 8 kB\nMemAvailable: 7 kB\n")  // 12.5 %
                                      << Q_INT64_C(8192) << Q_INT64_C(7168) << 13;
    // Without MemTotal there is no value at all; the 0 load is never compared, since memory()
    // returns before that check.
    QTest::newRow("no total") << QByteArray("MemFree: 1000 kB\n") << Q_INT64_C(-1) << Q_INT64_C(-1) << 0;
    // A MemTotal that is not a number gives no value, even though MemFree is there.
    QTest::newRow("total not a number") << QByteArray("MemTotal: lots kB\nMemFree: 1 kB\n") << Q_INT64_C(-1)
                                        << Q_INT64_C(-1) << 0;
    QTest::newRow("empty") << QByteArray() << Q_INT64_C(-1) << Q_INT64_C(-1) << 0;
    // 5326784 used of 15999332 is 33.3 %, and below 608464 of 8245632 is 7.4 %, both rounding
    // down.
    QTest::newRow("Core i7-1260P") << machineFile("core-i7-1260p/proc/meminfo") << Q_INT64_C(15999332) * 1024
                                   << Q_INT64_C(10672548) * 1024 << 33;
    QTest::newRow("Raspberry Pi 5") << machineFile("raspberry-pi-5/proc/meminfo") << Q_INT64_C(8245632) * 1024
                                    << Q_INT64_C(7637168) * 1024 << 7;
}

void TstMachineFigures::memory()
{
    QFETCH(QByteArray, meminfo);
    QFETCH(qint64, total);
    QFETCH(qint64, available);
    QFETCH(int, load);
    const std::optional<MachineFigures::Memory> memory = MachineFigures::memory(meminfo);
    // A row with a total of -1 checks that parsing fails, and any other row checks that it
    // succeeds.
    QCOMPARE(memory.has_value(), total >= 0);
    if (!memory)
        return;
    QCOMPARE(memory->totalBytes, total);
    QCOMPARE(memory->availableBytes, available);
    // memoryLoad takes the parsed figures, so each row checks the whole path from text to
    // percentage.
    QCOMPARE(MachineFigures::memoryLoad(*memory), load);
}

void TstMachineFigures::processors_data()
{
    QTest::addColumn<QByteArray>("cpuinfo");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("model");

    // The files of real machines: x86 gives its model and stepping (in decimal), ARM the variant
    // and revision of its cores, RISC-V neither.
    QTest::newRow("Core i7-1260P: model 154, stepping 3")
        << machineFile("core-i7-1260p/proc/cpuinfo") << 16 << "9a03" << "12th Gen Intel(R) Core(TM) i7-1260P";
    // The revision is the model and then the stepping, each as two lowercase hex digits: model 33
    // is 21 and stepping 0 is 00, giving 2100.
    QTest::newRow("Ryzen 9 5950X: model 33, stepping 0")
        << machineFile("ryzen-9-5950x/proc/cpuinfo") << 32 << "2100" << "AMD Ryzen 9 5950X 16-Core Processor";
    // Model 106 is 6a and stepping 6 is 06.
    QTest::newRow("Xeon Platinum 8375C, a virtual machine: model 106, stepping 6")
        << machineFile("xeon-platinum-8375c/proc/cpuinfo") << 4 << "6a06" << "Intel(R) Xeon(R) Platinum 8375C CPU @ 2.90GHz";
    // Model 165 is a5 and stepping 2 is 02.
    QTest::newRow("Core i7-10750H: model 165, stepping 2")
        << machineFile("core-i7-10750h/proc/cpuinfo") << 12 << "a502" << "Intel(R) Core(TM) i7-10750H CPU @ 2.60GHz";
    // On ARM the variant 0x4 and revision 1 give 04 and 01; no model name line gives an empty
    // model.
    QTest::newRow("Raspberry Pi 5, ARM: variant 0x4, revision 1")
        << machineFile("raspberry-pi-5/proc/cpuinfo") << 4 << "0401" << "";
    // With neither pair of lines, revision and model are empty, yet all four processors are
    // counted.
    QTest::newRow("VisionFive 2, RISC-V: no model, no stepping line")
        << machineFile("visionfive-2/proc/cpuinfo") << 4 << "" << "";

    // The first processor's figures are the machine's.
    QTest::newRow("x86, two processors") << QByteArray("processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\n"
                                                       "model\t\t: 85\nmodel name\t: Intel(R) Xeon(R) Gold 6148 CPU @ 2.40GHz\n"
                                                       "stepping\t: 4\n\nprocessor\t: 1\nmodel\t\t: 1\n"
                                                       "model name\t: Other\nstepping\t: 1\n")
                                         << 2 << "5504" << "Intel(R) Xeon(R) Gold 6148 CPU @ 2.40GHz";
    // Half a revision is none.
    QTest::newRow("x86 without a stepping line") << QByteArray("processor\t: 0\ncpu family\t: 6\nmodel\t\t: 154\n"
                                                               "model name\t: 12th Gen Intel(R) Core(TM) i7-1260P\n")
                                                 << 1 << "" << "12th Gen Intel(R) Core(TM) i7-1260P";
    // A stepping that is not a number gives no revision, but the model name is still read.
    QTest::newRow("x86 stepping unknown") << QByteArray("processor\t: 0\ncpu family\t: 4\nmodel\t\t: 8\n"
                                                        "model name\t: 486 DX/4\nstepping\t: unknown\n")
                                          << 1 << "" << "486 DX/4";
    // A stepping without a model line gives no revision.
    QTest::newRow("x86 stepping without a model") << QByteArray("processor\t: 0\nstepping\t: 3\n") << 1 << "" << "";
    // A variant without a revision line gives no revision.
    QTest::newRow("ARM without a revision") << QByteArray("processor\t: 0\nCPU variant\t: 0x4\nCPU part\t: 0xd0b\n") << 1 << ""
                                            << "";
    // 256 would need three hex digits, so it gives no revision rather than a longer one.
    QTest::newRow("a model beyond a byte") << QByteArray("processor\t: 0\nmodel\t\t: 256\nstepping\t: 1\n") << 1 << "" << "";
    QTest::newRow("a negative stepping") << QByteArray("processor\t: 0\nmodel\t\t: 154\nstepping\t: -3\n") << 1 << "" << "";
    // 255 is the largest figure kept, and it fills both hex digits: ffff.
    QTest::newRow("the largest figures") << QByteArray("processor\t: 0\nmodel\t\t: 255\nstepping\t: 255\n") << 1 << "ffff" << "";
    // Empty text counts zero processors.
    QTest::newRow("empty") << QByteArray() << 0 << "" << "";
}

void TstMachineFigures::processors()
{
    QFETCH(QByteArray, cpuinfo);
    QFETCH(int, count);
    QFETCH(QString, revision);
    QFETCH(QString, model);
    // The same text goes whole to each of the three calls.
    QCOMPARE(MachineFigures::processorCount(cpuinfo), count);
    QCOMPARE(MachineFigures::processorRevision(cpuinfo), revision);
    QCOMPARE(MachineFigures::processorModel(cpuinfo), model);
}

void TstMachineFigures::mountPoint_data()
{
    QTest::addColumn<QByteArray>("mountinfo");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mountPoint");

    // The fixture is read once and shared by the rows that follow.
    const QByteArray laptop = machineFile("core-i7-1260p/proc/self/mountinfo");
    // A path under no other mount falls back to the root entry.
    QTest::newRow("the root") << laptop << "/home/jean/Tambourelle" << "/";
    QTest::newRow("a mount point") << laptop << "/boot/efi" << "/boot/efi";
    QTest::newRow("a folder below one") << laptop << "/boot/efi/EFI/ubuntu" << "/boot/efi";
    // When several mount points contain the path, the deepest one wins.
    QTest::newRow("below a mount below another") << laptop << "/run/user/1000/gvfs/smb-share" << "/run/user/1000/gvfs";
    QTest::newRow("blanks and accents") << laptop << "/media/jean/Sauvegardes de la comptabilité/Tambourelle"
                                        << "/media/jean/Sauvegardes de la comptabilité";
    // A mount point must match up to a path separator, so a folder whose name only begins like one
    // falls back to the root.
    QTest::newRow("a name that only begins like one") << laptop << "/media/jean/Sauvegardes de la comptabilité 2024/Tambourelle"
                                                      << "/";
    // mountinfo writes a tab as \011 and a backslash as \134, so the mount point is decoded before
    // it is compared.
    QTest::newRow("a tab and a backslash") << QByteArray("29 1 259:2 / / rw - ext4 /dev/sda2 rw\n"
                                                         "40 29 8:1 / /mnt/a\\011b\\134c rw - ext4 /dev/sdb1 rw\n")
                                           << "/mnt/a\tb\\c/d" << "/mnt/a\tb\\c";
    // A backslash followed by only two octal digits is kept as written, in the table and in the
    // result.
    QTest::newRow("a backslash that escapes nothing") << QByteArray("40 29 8:1 / /mnt/a\\04b rw - ext4 /dev/sdb1 rw\n")
                                                      << "/mnt/a\\04b" << "/mnt/a\\04b";
    // With no root entry and no mount containing the path, the result is empty.
    QTest::newRow("no root in the table") << QByteArray("40 29 8:1 / /mnt rw - ext4 /dev/sdb1 rw\n") << "/home/jean" << "";
    // A path without a leading '/' gives an empty result, even though the table has a root.
    QTest::newRow("a relative path") << laptop << "home/jean" << "";
    // A line cut before its mount point field yields no mount point.
    QTest::newRow("a cut line") << QByteArray("29 1 259:2 /\n") << "/home" << "";
    QTest::newRow("empty") << QByteArray() << "/home" << "";
}

void TstMachineFigures::mountPoint()
{
    QFETCH(QByteArray, mountinfo);
    QFETCH(QString, path);
    QFETCH(QString, mountPoint);
    QCOMPARE(MachineFigures::mountPoint(mountinfo, path), mountPoint);
}

void TstMachineFigures::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The texts are built while the rows are laid out, and texts() only compares them; 2147483648
    // bytes over 1024 is 2097152 Ko.
    QTest::newRow("2 GiB of memory") << MachineFigures::physicalMemoryText(Q_INT64_C(2147483648)) << g("2_097_152 Ko");
    QTest::newRow("64 GiB of memory") << MachineFigures::physicalMemoryText(Q_INT64_C(68719476736)) << g("67_108_864 Ko");
    // 100 bytes is less than one Ko, and the expected text holds only the space and the unit.
    QTest::newRow("less than 1 Ko") << MachineFigures::physicalMemoryText(100) << " Ko";
    QTest::newRow("load") << MachineFigures::memoryLoadText(37) << "37 %";
    QTest::newRow("grouped 0") << MachineFigures::grouped(0) << "0";
    QTest::newRow("grouped 999") << MachineFigures::grouped(999) << "999";
    QTest::newRow("grouped 1000") << MachineFigures::grouped(1000) << g("1_000");
    // The minus sign stays before the first group.
    QTest::newRow("grouped -1234567") << MachineFigures::grouped(-1234567) << g("-1_234_567");
    // The largest qint64 is grouped whole, with no overflow.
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

    // Each figure is grouped and right-aligned in a field of 12 characters, and the labels are
    // padded so the colons line up; 750000 used of 1000000 is 75 %.
    QTest::newRow("small disk") << Q_INT64_C(1000000) << Q_INT64_C(250000)
                                << g("Capacité totale :    1_000_000 octets") << g("Espace libre    :      250_000 octets")
                                << "Espace utilisé  : 75 %";
    // A grouped figure longer than 12 characters runs past the field; 376651073004 used of
    // 500107862016 is 75.3 %, shown as 75 %.
    QTest::newRow("beyond 4 GB") << Q_INT64_C(500107862016) << Q_INT64_C(123456789012)
                                 << g("Capacité totale : 500_107_862_016 octets")
                                 << g("Espace libre    : 123_456_789_012 octets") << "Espace utilisé  : 75 %";
    // 1 used of 200 is exactly 0.5 %, and the half goes to the even 0, unlike the memory load,
    // where 12.5 goes up.
    QTest::newRow("a half rounds to even, down") << Q_INT64_C(200) << Q_INT64_C(199)  // 0.5 %
                                                 << "Capacité totale :          200 octets"
                                                 << "Espace libre    :          199 octets" << "Espace utilisé  : 0 %";
    // 3 used of 200 is 1.5 %, and the half goes to the even 2.
    QTest::newRow("a half rounds to even, up") << Q_INT64_C(200) << Q_INT64_C(197)  // 1.5 %
                                               << "Capacité totale :          200 octets"
                                               << "Espace libre    :          197 octets" << "Espace utilisé  : 2 %";
    // Unreadable figures of -1 are printed as they are, and the used share is 0 %.
    QTest::newRow("unreadable disk") << Q_INT64_C(-1) << Q_INT64_C(-1) << "Capacité totale :           -1 octets"
                                     << "Espace libre    :           -1 octets" << "Espace utilisé  : 0 %";
    // A zero total gives 0 % without any division.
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
