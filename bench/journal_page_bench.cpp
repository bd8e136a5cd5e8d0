// Journal page benchmark, in the running program (offscreen, on a temporary copy of the data
// folder) with journals of 1 000, 10 000 and 100 000 entries (about 61 lines each), so that growth
// shows: the view loaded and drawn (and the growth of the process's memory while it loads, beside
// that of the raw read), the entry of a 48-line invoice recorded from the page (its snapshot, its
// block, its append flushed to disk) beside a raw append of as many bytes flushed to disk, and
// the CSV export written to the desktop beside the raw read of Journal.txt (its bytes, whole) or
// that raw read followed by the safe rewrite of the same bytes; each measure and its baseline run
// in turn, in the same process.

#include "generate_data.h"
#include "measure.h"

#include "controls/valid_edit.h"
#include "core/text/text_file.h"
#include "entry/entry_page.h"
#include "journal/journal_page.h"
#include "journal/journal_recording.h"
#include "journal/journal_text_view.h"
#include "testkit/entry_page_setup.h"
#include "testkit/test_app.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int Sizes[] = {1000, 10000, 100000};
constexpr int Runs = 7;

void report(const char *what, double program, const char *baselineName, double baseline)
{
    std::printf("  %-40s %9.2f ms   %-24s %8.2f ms   ratio %6.2f\n", what, program, baselineName, baseline, program / baseline);
}

double mib(long kib)
{
    return double(kib) / 1024.0;
}

// An invoice of 48 filled lines with both descriptions, on the page.
void putInvoice(TestApp &app)
{
    app.entry().lblNomDocu->setText(QStringLiteral("FACTURE N° 2026-12-48"));
    for (int k = 1; k <= 48; ++k) {
        EntryLine &entry = line(k);
        entry.edtDescripA->setText(QStringLiteral("Article %1").arg(k));
        entry.edtDescripB->setText(QStringLiteral("détail du poste %1").arg(k));
        entry.edtQte->setText(QStringLiteral("2"));
        entry.edtPrixUnit->setText(QStringLiteral("%1,50").arg(k));
        entry.edtSomme->setText(QStringLiteral("%1,00").arg(2 * k + 1));
    }
}

void measure(int entries)
{
    TestApp app;
    const QString journal = app.dataPath(QStringLiteral("Journal.txt"));
    GenerateData::journal(journal, entries);
    // What the generator held goes back to the system, so that the memory figures below start
    // from the program alone.
    malloc_trim(0);
    if (!app.start())
        qFatal("the main window could not be created");
    JournalPage &page = *app.form()->journal;
    app.form()->showPage(Page::Journal);
    const qint64 journalSize = QFile(journal).size();

    // Each step is timed beside its baselines, run by run.
    const auto reread = [&] { Measure::rawRead(journal); };
    const auto rereadAndRewrite = [&] {
        if (!TextFile::saveBytes(journal, Measure::rawRead(journal)))
            qFatal("cannot rewrite the journal");
    };
    // The user waits until the view is drawn.
    const auto showView = [&] {
        page.DirectPreview();
        page.Editor->repaint();
    };
    const auto [view, viewBaseline] = Measure::pairedMedians(Runs, showView, reread);
    if (!page.lblCountEcr->text().contains(QString::number(entries)))
        qFatal("the view counts %s", qPrintable(page.lblCountEcr->text()));
    // A view loaded over an empty one, as the first load of a session.
    page.Editor->clear();
    malloc_trim(0);
    const Measure::Growth viewMemory = Measure::memoryGrowth(showView);
    const Measure::Growth readMemory = Measure::memoryGrowth(reread);

    // Each run adds one entry of 157 lines, a trifle beside the journal's size; the baseline
    // appends as many bytes to a file of its own in the same folder.
    putInvoice(app);
    const auto recordEntry = [&] { app.form()->journalRecording->WriteJournal(SaveCommand::Save); };
    recordEntry();
    const qint64 entrySize = QFile(journal).size() - journalSize;
    if (entrySize <= 0)
        qFatal("no entry was written");
    const QString scratch = journal + QStringLiteral(".append");
    if (!TextFile::saveBytes(scratch, QByteArray()))
        qFatal("cannot create %s", qPrintable(scratch));
    const QByteArray entryBytes(entrySize, 'x');
    const auto [record, recordBaseline] =
        Measure::pairedMedians(Runs, recordEntry, [&] { Measure::rawAppend(scratch, entryBytes); });
    QFile::remove(scratch);
    // Journal.csv is there after the first run: each export is answered Yes to its replacement.
    const auto csvStep = [&] {
        app.seam().answers = {Ui::Button::Yes};
        page.ExporterCsv(';');
    };
    const auto [csv, csvBaseline] = Measure::pairedMedians(Runs, csvStep, reread);
    const auto [csvAgain, csvWriteBaseline] = Measure::pairedMedians(Runs, csvStep, rereadAndRewrite);
    const QString csvPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QStringLiteral("/Journal.csv");
    if (!app.seam().messages.isEmpty() && app.seam().messages.last().caption == QStringLiteral("Tambourelle"))
        qFatal("the export failed: %s", qPrintable(app.seam().messages.last().text));

    std::printf("Journal page with %d entries (%.1f MB, Journal.csv %.1f MB), median of %d runs:\n", entries,
                double(journalSize) / 1e6, double(QFile(csvPath).size()) / 1e6, Runs);
    report("view loaded and drawn", view, "raw read of Journal.txt", viewBaseline);
    std::printf("  %-40s %9.1f MiB  (%.1f MiB held after)   raw read's peak %8.1f MiB   ratio %6.2f\n",
                "memory growth while the view loads", mib(viewMemory.peakKiB), mib(viewMemory.heldKiB),
                mib(readMemory.peakKiB), double(viewMemory.peakKiB) / double(readMemory.peakKiB));
    report("record a 48-line invoice from the page", record, "raw append, flushed", recordBaseline);
    report("CSV export written to the desktop", csv, "raw read of Journal.txt", csvBaseline);
    report("CSV export written to the desktop", csvAgain, "raw read + rewrite", csvWriteBaseline);
    std::printf("  peak memory of the process so far: %ld KiB\n", Measure::peakKiB());
    app.destroy();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const TestEnvironment environment;
    // Every large buffer is fresh memory, as on the first read of the journal in a session, for
    // the baselines and the measured steps alike.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QApplication application(argc, argv);
    for (const int entries : Sizes)
        measure(entries);
    return 0;
}
