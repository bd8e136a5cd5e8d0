// Start-up benchmark: the time from the launch of a process to the end of its main window's first
// paint, and the process's peak memory, for the program and for a bare window with as many widgets
// of each kind in a binary linked with Qt Widgets alone; then the client book's own share of the
// program's start (the start with a book of 10 000 or 100 000 clients less the start with an empty
// book, run by run) beside the lightest read of the same Clients.tbq in a fresh process.

#include "generate_data.h"
#include "measure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Runs = 15;
constexpr int Sizes[] = {10000, 100000};

const QString ProgramProbe = QStringLiteral(PROGRAM_PROBE);
const QString BareProbe = QStringLiteral(BARE_PROBE);

struct Series
{
    QList<double> milliseconds;
    QList<long> peakKiB;

    void add(const Measure::StartUp &run)
    {
        milliseconds << run.milliseconds;
        peakKiB << run.peakKiB;
    }
    double time() const { return Measure::median(milliseconds); }
    double memory() const { return Measure::median(peakKiB) / 1024.0; }
};

// A copy of the shipped data folder, its client book replaced by one of `clients` clients.
QString programFolder(const QString &root, int clients)
{
    const QString folder = root + QStringLiteral("/program-%1").arg(clients);
    Measure::copyTree(QStringLiteral(TAMBOURELLE_DATA), folder);
    if (clients > 0)
        GenerateData::clientBook(folder + QStringLiteral("/Syst/Data/Clients.tbq"), clients);
    return folder;
}

QString clientsText(int clients)
{
    return QStringLiteral("%1 %2 clients").arg(clients / 1000, 3).arg(clients % 1000, 3, 10, QChar(u'0'));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir root;
    const QString runtime = root.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString empty = programFolder(root.path(), 0);
    QStringList books;
    for (int clients : Sizes)
        books << programFolder(root.path(), clients);
    const auto book = [&books](int size) { return books[size] + QStringLiteral("/Syst/Data/Clients.tbq"); };

    // The program's widgets, which the bare window copies; the first run of each kind warms the caches.
    const QString census = Measure::startUp(ProgramProbe, {empty}, runtime).details;
    const QString bareCensus = Measure::startUp(BareProbe, {census}, runtime).details;
    for (qsizetype size = 0; size < books.size(); ++size) {
        Measure::startUp(ProgramProbe, {books[size]}, runtime);
        Measure::startUp(BareProbe, {QStringLiteral("--read"), book(size)}, runtime);
    }

    // Taking turns, so that a change of the machine's load weighs on all alike.
    Series bare, program;
    QList<Series> withBook(books.size()), reads(books.size());
    QList<QList<double>> shares(books.size());
    for (int run = 0; run < Runs; ++run) {
        bare.add(Measure::startUp(BareProbe, {census}, runtime));
        const Measure::StartUp withoutBook = Measure::startUp(ProgramProbe, {empty}, runtime);
        program.add(withoutBook);
        for (qsizetype size = 0; size < books.size(); ++size) {
            const Measure::StartUp start = Measure::startUp(ProgramProbe, {books[size]}, runtime);
            withBook[size].add(start);
            shares[size] << start.milliseconds - withoutBook.milliseconds;
            reads[size].add(Measure::startUp(BareProbe, {QStringLiteral("--read"), book(size)}, runtime));
        }
    }

    std::printf("Start-up, launch to the end of the first paint, median of %d runs:\n", Runs);
    std::printf("  program's widgets (kind:all:shown) %s\n", qPrintable(census));
    std::printf("  bare window's widgets              %s\n", qPrintable(bareCensus));
    std::printf("  %-38s %9s %11s %17s\n", "", "time", "peak memory", "ratio to bare");
    std::printf("  %-38s %6.1f ms %7.1f MiB\n", "bare window, Qt Widgets alone", bare.time(), bare.memory());
    std::printf("  %-38s %6.1f ms %7.1f MiB %8.2f %8.2f  (goal: time 1.5)\n", "program, empty client book", program.time(),
                program.memory(), program.time() / bare.time(), program.memory() / bare.memory());
    for (qsizetype size = 0; size < books.size(); ++size)
        std::printf("  %-38s %6.1f ms %7.1f MiB %8.2f %8.2f\n", qPrintable(QStringLiteral("program, ") + clientsText(Sizes[size])),
                    withBook[size].time(), withBook[size].memory(), withBook[size].time() / bare.time(),
                    withBook[size].memory() / bare.memory());
    std::printf("Client book's share of the start (with the book less without, run by run) beside a raw read\n"
                "of Clients.tbq in a fresh process (Qt alone: read whole, split into lines, decoded):\n");
    std::printf("  %-38s %9s %9s %17s\n", "", "share", "raw read", "ratio (goal 3)");
    for (qsizetype size = 0; size < books.size(); ++size) {
        const double share = Measure::median(shares[size]);
        std::printf("  %-38s %6.1f ms %6.1f ms %8.2f\n", qPrintable(clientsText(Sizes[size])), share, reads[size].time(),
                    share / reads[size].time());
    }
    return 0;
}
