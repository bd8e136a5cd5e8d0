// Journal benchmark. The save: one 48-line entry appended to journals of 1 000, 10 000 and
// 100 000 entries (about 61 lines each), beside a raw append of the same bytes, flushed to disk,
// so that any growth with the journal shows. Then, for journals of 10 000 and 20 000 entries: the
// building of one 48-line entry, the journal view's figures (read, lines kept, entries counted)
// and the CSV export (read, rows built, then also the safe write of Journal.csv), each beside,
// measured in the same run, the raw read of Journal.txt (its bytes, whole, into memory) or that
// raw read followed by the safe rewrite of the same bytes; and the start's count of the numbers
// that the journal's entries of a month bear, which reads the journal from its end: for a month
// that has no entry yet, and for the month of the last entries.

#include "generate_data.h"
#include "measure.h"

#include "core/document/document_kind.h"
#include "core/journal/journal_csv.h"
#include "core/journal/journal_entry.h"
#include "core/journal/journal_file.h"
#include "core/journal/journal_numbers.h"
#include "core/journal/journal_view.h"
#include "core/text/text_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int Runs = 15;
constexpr int BuildRuns = 1000;  // entries built in one timed run

void report(const char *what, double program, const char *baselineName, double baseline)
{
    std::printf("  %-36s %9.3f ms   %-24s %8.3f ms   ratio %7.3g\n", what, program, baselineName, baseline, program / baseline);
}

// A document of 48 filled lines with their descriptions.
EcritureJournal fullInvoice()
{
    EcritureJournal entry;
    entry.title = QStringLiteral("FACTURE N° 2026-12-48");
    entry.day = QDate(2026, 12, 13);
    entry.client = {QStringLiteral("Atelier Bleu"), QStringLiteral("12 rue des Lilas"), QStringLiteral("69003 Lyon"), {}, {}, {}};
    for (int k = 1; k <= Journal::LineCount; ++k)
        entry.lines.append({QStringLiteral("Article %1").arg(k), QStringLiteral("détail du poste %1").arg(k), QStringLiteral("2"),
                            QStringLiteral("%1,50").arg(k), QStringLiteral("%1,00").arg(2 * k + 1)});
    entry.totalHT = 2400;
    entry.net = 2400;
    entry.depositKind = QStringLiteral("Acompte");
    entry.depositAmount = QStringLiteral("0,00");
    return entry;
}

// The year-month ("yyyy-mm-") in the title of the journal's last entry.
QString lastMonth(const QByteArray &journal)
{
    const qsizetype header = journal.lastIndexOf("\r\nFACTURE") + 2;
    const qsizetype number = journal.indexOf("\xB0 ", header) + 2;
    return QString::fromLatin1(journal.mid(number, 8));
}

// The save of an invoice as the journal meets it: its 48-line entry appended to a journal of
// `entries` entries, beside the raw append of the same bytes. Each run adds one entry of each: the
// journal grows by 314 lines a run, a trifle beside its size.
void measureSave(const QString &folder, int entries)
{
    const QString journal = folder + QStringLiteral("/Journal.txt");
    GenerateData::journal(journal, entries);
    const QStringList block = Journal::EcrireJournalLignes(fullInvoice(), Journal::LineCount);
    const QByteArray bytes = Journal::entryBytes(block);
    const auto [save, baseline] = Measure::pairedMedians(Runs, [&] {
        if (!Journal::appendEntry(journal, block))
            qFatal("the journal is missing");
    }, [&] { Measure::rawAppend(journal, bytes); });
    std::printf("Save into a journal of %6d entries, %.1f MB, median of %d runs:\n", entries,
                double(QFile(journal).size()) / 1e6, Runs);
    report("save: one 48-line entry appended", save, "raw append + flush", baseline);
}

void measure(const QString &folder, int entries)
{
    const QString journal = folder + QStringLiteral("/Journal.txt");
    const QString csvPath = folder + QStringLiteral("/Journal.csv");
    GenerateData::journal(journal, entries);
    const QByteArray bytes = Measure::rawRead(journal);
    const JournalView figures = Journal::view(bytes);
    qsizetype lines = 0;
    TextFile::forEachLine(QByteArrayView(bytes), [&lines](QByteArrayView, QByteArrayView) { ++lines; });
    if (figures.entries != entries)
        qFatal("the view counts %d entries of %d", figures.entries, entries);

    const double read = Measure::medianOf(Runs, [&] { return Measure::milliseconds([&] { Measure::rawRead(journal); }); });
    const EcritureJournal invoice = fullInvoice();
    const double build = Measure::medianOf(Runs, [&] {
        return Measure::milliseconds([&] {
            for (int run = 0; run < BuildRuns; ++run)
                Journal::EcrireJournalLignes(invoice, Journal::LineCount);
        });
    }) / BuildRuns;
    // Each step is timed beside its baseline, run by run. The baselines: the raw read, and the same
    // bytes read and rewritten as they are, through the same safe rewrite.
    const auto rereadAndRewrite = [&] {
        if (!TextFile::saveBytes(journal, Measure::rawRead(journal)))
            qFatal("cannot rewrite the journal");
    };
    const auto reread = [&] { Measure::rawRead(journal); };
    const auto [view, viewBaseline] = Measure::pairedMedians(Runs, [&] { Journal::view(Measure::rawRead(journal)); }, reread);
    const auto [csv, csvBaseline] = Measure::pairedMedians(Runs, [&] { Journal::csv(Measure::rawRead(journal), ';'); }, reread);
    const auto [csvWritten, csvWrittenBaseline] = Measure::pairedMedians(Runs, [&] {
        if (!TextFile::saveBytes(csvPath, Journal::csv(Measure::rawRead(journal), ';')))
            qFatal("cannot write Journal.csv");
    }, rereadAndRewrite);
    // The start's count: a month whose entries would follow the last ones, then the last entries' month.
    QStringList prefixes;
    for (const DocumentKind &kind : DocumentKinds::all())
        if (kind.journaled)
            prefixes << kind.titlePrefix;
    const auto countFor = [&](const QString &month) {
        return [&journal, &prefixes, month] {
            if (!JournalNumbers::highest(journal, prefixes, month))
                qFatal("cannot read the journal");
        };
    };
    const auto [newMonth, newMonthBaseline] = Measure::pairedMedians(Runs, countFor(QStringLiteral("2099-12-")), reread);
    const auto [lastEntries, lastEntriesBaseline] = Measure::pairedMedians(Runs, countFor(lastMonth(bytes)), reread);

    std::printf("Journal of %d entries, %lld lines, %.1f MB (Journal.csv %.1f MB), median of %d runs:\n", entries,
                qlonglong(lines), double(bytes.size()) / 1e6, double(QFile(csvPath).size()) / 1e6, Runs);
    report("build one 48-line entry (157 lines)", build, "raw read of Journal.txt", read);
    report("view: read, lines kept, count", view, "raw read of Journal.txt", viewBaseline);
    report("CSV export: read, rows built", csv, "raw read of Journal.txt", csvBaseline);
    report("CSV export written to Journal.csv", csvWritten, "raw read + rewrite", csvWrittenBaseline);
    report("start: numbers of a month not begun", newMonth, "raw read of Journal.txt", newMonthBaseline);
    report("start: numbers of the last month", lastEntries, "raw read of Journal.txt", lastEntriesBaseline);
    std::printf("  peak memory of the process so far: %ld KiB\n", Measure::peakKiB());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // Every large buffer is fresh memory, as on the first read of the journal in a session: the
    // baselines and the measured steps pay alike for it, whatever the allocator kept from the run
    // before (otherwise a raw read reuses the warm pages of the one before and the others do not).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("no temporary folder");

    for (const int entries : {1000, 10000, 100000})
        measureSave(folder.path(), entries);
    measure(folder.path(), 10000);
    measure(folder.path(), 20000);
    return 0;
}
