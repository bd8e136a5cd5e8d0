// Archive benchmark, for data folders of N = 1 000 and 10 000 (and, with TAMBOURELLE_BENCH_SIZES,
// any other sizes, e.g. "1000 10000 100000"): four archives of N documents each (Devis.tbq,
// Factures.tbq, FacturesAc.tbq, FacturesAv.tbq, about 2.5 kB a document), a book of N clients and
// a journal of N entries (about 10 MB in all for N = 1 000, 100 MB for 10 000, 1 GB for 100 000):
//
// - the start with those files beside the start with empty ones (launch to the end of the first
//   paint, run by run), the data's share of the start beside the lightest read of the files that
//   the start reads, in a fresh process, and the data's share of the peak memory beside the size
//   of those files;
// - in the running program (offscreen, on a temporary copy of the data folder): a search in the
//   invoice list, the save of a 48-line invoice with its journal entry through the tool bar, the
//   reload of the list's last row by a click and the deletion of a row by a double click, each
//   beside the raw read (or read and safe rewrite) of Factures.tbq in the same process and run.
//   These steps are timed busy: the time the program sits waiting for events (the one-second wait
//   of a save) is left out, and the seam records its notices and sounds without waiting.
//
// A summary of every size ends the run. The sizes of 100 000 take about 1 GB of files under the
// temporary folder and some minutes.

#include "generate_data.h"
#include "measure.h"

#include "archive/archive_page.h"
#include "archive/clients_page.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/valid_edit.h"
#include "core/records/archive_record.h"
#include "core/text/text_file.h"
#include "entry/document.h"
#include "entry/entry_page.h"
#include "entry/navette.h"
#include "frame/main_form.h"
#include "testkit/entry_page_setup.h"
#include "testkit/test_app.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdio>

namespace {

constexpr int StartRuns = 7;
constexpr int Runs = 7;

// The sizes measured: TAMBOURELLE_BENCH_SIZES, numbers separated by blanks, or 1 000 and 10 000.
QList<int> sizes()
{
    QList<int> sizes;
    for (const QString &size : qEnvironmentVariable("TAMBOURELLE_BENCH_SIZES", QStringLiteral("1000 10000")).split(u' ', Qt::SkipEmptyParts))
        sizes << size.toInt();
    return sizes;
}

// The figures of one size, for the summary.
struct Summary
{
    int size = 0;
    double filesMiB = 0;       // the files that the start reads
    double allFilesMiB = 0;    // the same and the journal
    double startEmpty = 0;     // ms
    double startFull = 0;      // ms
    double peakEmpty = 0;      // MiB
    double peakFull = 0;       // MiB
    double peakShare = 0;      // MiB
    double deletion = 0;       // ms
    double readWrite = 0;      // ms
};

const QString ProgramProbe = QStringLiteral(PROGRAM_PROBE);
const QString BareProbe = QStringLiteral(BARE_PROBE);

// The data files that the start reads, the client book first.
QStringList dataFiles(const QString &programFolder)
{
    QStringList paths = {programFolder + QStringLiteral("/Syst/Data/Clients.tbq")};
    for (const DocumentKind &kind : DocumentKinds::all())
        paths << programFolder + QStringLiteral("/Syst/Data/") + kind.archiveFile;
    return paths;
}

// Fills the data folder at `dataFolder` with the book, the four archives and the journal.
void generate(const QString &dataFolder, int size)
{
    GenerateData::clientBook(dataFolder + QStringLiteral("/Clients.tbq"), size);
    for (const DocumentKind &kind : DocumentKinds::all())
        GenerateData::archive(dataFolder + QLatin1Char('/') + kind.archiveFile, kind.kind, size);
    GenerateData::journal(dataFolder + QStringLiteral("/Journal.txt"), size);
}

qint64 sizeOf(const QStringList &paths)
{
    qint64 bytes = 0;
    for (const QString &path : paths)
        bytes += QFileInfo(path).size();
    return bytes;
}

double mib(double kib) { return kib / 1024.0; }

// --- The start --------------------------------------------------------------------------------------

void measureStart(const QString &root, Summary &summary)
{
    const int size = summary.size;
    const QString runtime = root + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString empty = root + QStringLiteral("/empty");
    const QString full = root + QStringLiteral("/full");
    Measure::copyTree(QStringLiteral(TAMBOURELLE_DATA), empty);
    Measure::copyTree(QStringLiteral(TAMBOURELLE_DATA), full);
    generate(full + QStringLiteral("/Syst/Data"), size);
    const QStringList files = dataFiles(full);
    const QStringList readFiles = QStringList{QStringLiteral("--read")} + files;

    // The first run of each kind warms the caches.
    Measure::startUp(ProgramProbe, {empty}, runtime);
    Measure::startUp(ProgramProbe, {full}, runtime);
    Measure::startUp(BareProbe, readFiles, runtime);

    // Taking turns, so that a change of the machine's load weighs on all alike.
    QList<double> withoutData, withData, shares, reads;
    QList<long> peakWithout, peakWith, peakShares, readPeaks, idlePeaks;
    for (int run = 0; run < StartRuns; ++run) {
        const Measure::StartUp without = Measure::startUp(ProgramProbe, {empty}, runtime);
        const Measure::StartUp with = Measure::startUp(ProgramProbe, {full}, runtime);
        const Measure::StartUp read = Measure::startUp(BareProbe, readFiles, runtime);
        const Measure::StartUp idle = Measure::startUp(BareProbe, {QStringLiteral("--read")}, runtime);
        withoutData << without.milliseconds;
        withData << with.milliseconds;
        shares << with.milliseconds - without.milliseconds;
        reads << read.milliseconds;
        peakWithout << without.peakKiB;
        peakWith << with.peakKiB;
        peakShares << with.peakKiB - without.peakKiB;
        readPeaks << read.peakKiB - idle.peakKiB;
        idlePeaks << idle.peakKiB;
    }

    const double filesMiB = double(sizeOf(files)) / (1024.0 * 1024.0);
    const double allFilesMiB = double(sizeOf(QStringList(files) << full + QStringLiteral("/Syst/Data/Journal.txt"))) / (1024.0 * 1024.0);
    std::printf("Start with four archives of %d documents and a book of %d clients (%.1f MiB, which the start\n"
                "reads) and a journal of %d entries (%.1f MiB in all), launch to the end of the first paint,\n"
                "median of %d runs:\n",
                size, size, filesMiB, size, allFilesMiB, StartRuns);
    std::printf("  %-44s %9.1f ms %9.1f MiB peak\n", "program, empty files", Measure::median(withoutData),
                mib(Measure::median(peakWithout)));
    std::printf("  %-44s %9.1f ms %9.1f MiB peak\n", "program, with the data", Measure::median(withData),
                mib(Measure::median(peakWith)));
    const double share = Measure::median(shares);
    const double read = Measure::median(reads);
    std::printf("  %-44s %9.1f ms   raw read %7.1f ms   ratio %5.2f  (goal: at most 3)\n",
                "data's share of the start (with less without)", share, read, share / read);
    const double peakShare = mib(Measure::median(peakShares));
    std::printf("  %-44s %9.1f MiB  files %9.1f MiB   ratio %5.2f  (goal: under 2)\n",
                "data's share of the peak memory", peakShare, filesMiB, peakShare / filesMiB);
    std::printf("  %-44s %9.1f MiB  files %9.1f MiB   ratio %5.2f\n", "the raw read's own share of its peak memory",
                mib(Measure::median(readPeaks)), filesMiB, mib(Measure::median(readPeaks)) / filesMiB);
    std::fflush(stdout);
    summary.filesMiB = filesMiB;
    summary.allFilesMiB = allFilesMiB;
    summary.startEmpty = Measure::median(withoutData);
    summary.startFull = Measure::median(withData);
    summary.peakEmpty = mib(Measure::median(peakWithout));
    summary.peakFull = mib(Measure::median(peakWith));
    summary.peakShare = peakShare;
}

// --- The running program ----------------------------------------------------------------------------

// The time the event dispatcher of this thread spends blocked, waiting for an event.
class IdleClock
{
public:
    IdleClock()
    {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [this] {
            m_blocked = true;
            m_since.start();
        });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, [this] {
            if (m_blocked)
                m_idle += m_since.nsecsElapsed();
            m_blocked = false;
        });
    }
    qint64 idle() const { return m_idle; }

private:
    QElapsedTimer m_since;
    bool m_blocked = false;
    qint64 m_idle = 0;
};

// Milliseconds of work in `step`, the events it posted processed, the time spent blocked waiting
// for events left out.
template<typename Step>
double busyMilliseconds(const IdleClock &clock, Step step)
{
    const qint64 idleBefore = clock.idle();
    const qint64 elapsed = Measure::timed(step);
    return double(elapsed - (clock.idle() - idleBefore)) / 1e6;
}

// The median over the runs of `step`, each run prepared by `prepare` (not timed).
template<typename Prepare, typename Step>
double medianOf(const IdleClock &clock, Prepare prepare, Step step)
{
    QList<double> values;
    for (int run = 0; run < Runs; ++run) {
        prepare();
        values << busyMilliseconds(clock, step);
    }
    return Measure::median(values);
}

void report(const char *what, double program, const char *baselineName, double baseline, const char *goal = "")
{
    std::printf("  %-40s %8.2f ms   %-22s %8.2f ms   ratio %6.2f  %s\n", what, program, baselineName, baseline,
                program / baseline, goal);
}

// An invoice of 48 filled lines with both descriptions and a client, on the page, not saved.
void writeInvoice(TestApp &app)
{
    const QStringList client = {"Atelier Bleu", "12 rue des Lilas", "69001 Lyon", "Bâtiment C", "", ""};
    for (int i = 1; i <= 6; ++i)
        app.clients().edtAdresseClient[std::size_t(i)]->setText(client[i - 1]);
    putClient();
    for (int n = 1; n <= 48; ++n) {
        EntryLine &entry = line(n);
        Events::setText(entry.edtDescripA, QStringLiteral("Pose de parquet flottant, pièce %1").arg(n));
        Events::setText(entry.edtDescripB, QStringLiteral("Matériaux compris, garantie deux ans"));
        Events::setText(entry.edtQte, QStringLiteral("2"));
        Events::setText(entry.edtPrixUnit, QStringLiteral("%1,50").arg(n));
    }
    app.document().bRecord = false;
    if (!saveEnabled())
        qFatal("the invoice cannot be saved");
}

void clickRow(TListBox *list, int row, bool twice)
{
    list->selectRow(row);
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

void measureProgram(Summary &summary)
{
    const int size = summary.size;
    TestApp app;
    generate(QFileInfo(app.dataPath(QStringLiteral("Clients.tbq"))).path(), size);
    if (!app.start())
        qFatal("the main window could not be created");
    const IdleClock clock;
    ArchivePage &invoices = app.archive(Kind::Facture);
    const QString path = invoices.archivePath();
    TListBox *list = invoices.listVisible;
    if (list->count() != size || app.clients().ListBoxVisibleClients->count() != size)
        qFatal("the data is not in the lists");
    const auto nothing = [] {};

    const double read = medianOf(clock, nothing, [&] { Measure::rawRead(path); });
    const double readWrite = medianOf(clock, nothing, [&] {
        if (!TextFile::saveBytes(path, Measure::rawRead(path)))
            qFatal("cannot rewrite the archive");
    });

    // The worst search: a heading held by the last row alone, found after every other row.
    app.form()->showPage(Page::Factures);
    const QString heading = ArchiveRecord::read(invoices.listHidden->item(size - 1)).heading;
    const double search = medianOf(clock, [&] { Events::setText(invoices.edtRecherche, QString()); },
                                   [&] { Events::setText(invoices.edtRecherche, heading); });
    if (list->selectedRow() != size - 1)
        qFatal("the search did not find the last row");

    // Each run saves one more invoice: its journal confirmation answered Yes.
    const double save = medianOf(
        clock,
        [&] {
            app.form()->showPage(Page::Saisie);
            writeInvoice(app);
            app.seam().answers = {Ui::Button::Yes};
        },
        [&] { app.form()->btnToolBarEnregistrer->click(); });
    if (list->count() != size + Runs || !invoices.edtMem->text().contains(QStringLiteral("pièce 48")))
        qFatal("the invoices were not saved: %d rows, %s", list->count(),
               qPrintable(app.seam().messages.isEmpty() ? QString() : app.seam().messages.last().text));
    if (app.seam().notices.size() != Runs)
        qFatal("the saves gave %lld notices", qlonglong(app.seam().notices.size()));

    // The last row reloaded by a click, its question answered Yes.
    const int last = list->count() - 1;
    const double reload = medianOf(
        clock,
        [&] {
            app.form()->showPage(Page::Factures);
            app.entry().lblRefClient->clear();
            app.seam().answers = {Ui::Button::Yes};
        },
        [&] { clickRow(list, last, false); });
    if (!app.entry().lblRefClient->text().startsWith(QStringLiteral("ARCHIVE ")))
        qFatal("the row was not reloaded: %s", qPrintable(app.entry().lblRefClient->text()));

    // A row of the middle deleted by a double click in "Supprimer" mode, its question answered Yes.
    app.form()->showPage(Page::Factures);
    invoices.rbSuppr->click();
    const int before = list->count();
    const double deletion = medianOf(
        clock, [&] { app.seam().answers = {Ui::Button::Yes}; }, [&] { clickRow(list, before / 2, true); });
    if (list->count() != before - Runs)
        qFatal("the rows were not deleted: %d rows", list->count());

    std::printf("Running program, the invoice list of %d documents (Factures.tbq %.1f MB), median of %d runs,\n"
                "time spent waiting for events left out:\n",
                size, double(QFileInfo(path).size()) / 1e6, Runs);
    report("search finding the last row", search, "raw read of the file", read, "(goal: under 16 ms)");
    report("save of a 48-line invoice and its entry", save, "raw read of the file", read, "(goal: under 50 ms)");
    report("reload of the last row", reload, "raw read of the file", read);
    report("deletion of a row", deletion, "raw read + rewrite", readWrite, "(goal: at most 2)");
    std::fflush(stdout);
    app.destroy();
    summary.deletion = deletion;
    summary.readWrite = readWrite;
}

void printSummary(const QList<Summary> &summaries)
{
    std::printf("Summary, per size N (four archives of N documents, N clients, a journal of N entries):\n");
    std::printf("  %8s %10s %10s %11s %11s %10s %10s %10s %11s %11s %7s\n", "N", "files", "with jnl", "start", "empty start",
                "ratio", "peak", "data peak", "/ files", "deletion", "/ r+w");
    for (const Summary &s : summaries)
        std::printf("  %8d %6.1f MiB %6.1f MiB %8.0f ms %8.0f ms %10.2f %6.0f MiB %6.0f MiB %11.2f %8.1f ms %7.2f\n", s.size,
                    s.filesMiB, s.allFilesMiB, s.startFull, s.startEmpty, s.startFull / s.startEmpty, s.peakFull, s.peakShare,
                    s.peakShare / s.filesMiB, s.deletion, s.deletion / s.readWrite);
    std::printf("  (ratio: start with the data / start with empty files, goal at most 2; / files: the data's share of\n"
                "  the peak memory / the files that the start reads, goal at most 1.3; / r+w: the deletion / a raw\n"
                "  read and safe rewrite of Factures.tbq, goal at most 2)\n");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The plain event dispatcher, whose signals frame each wait for events exactly.
    qputenv("QT_NO_GLIB", "1");
    const TestEnvironment environment;
    QApplication application(argc, argv);
    // The probes start as the program does.
    qunsetenv("QT_NO_GLIB");
    // "start" or "program" runs that part alone; "generate FOLDER N" writes the data files of size
    // N into the data folder FOLDER (a program folder's Syst/Data), to try the program on them by hand.
    const QString part = application.arguments().value(1);
    if (part == u"generate") {
        generate(application.arguments().value(2), application.arguments().value(3).toInt());
        return 0;
    }
    QList<Summary> summaries;
    for (const int size : sizes()) {
        Summary summary;
        summary.size = size;
        if (part != u"program") {
            QTemporaryDir root;
            measureStart(root.path(), summary);
        }
        if (part != u"start")
            measureProgram(summary);
        summaries << summary;
    }
    printSummary(summaries);
    return 0;
}
