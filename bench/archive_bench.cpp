// Archive benchmark, with four archives of 10 000 documents each (Devis.tbq, Factures.tbq,
// FacturesAc.tbq, FacturesAv.tbq, about 100 MB) and a book of 10 000 clients:
//
// - the data's share of the start (the start with those files less the start with empty ones,
//   launch to the end of the first paint, run by run) beside the lightest read of the same files
//   in a fresh process, and the data's share of the peak memory beside the files' size;
// - in the running program (offscreen, on a temporary copy of the data folder): a search in the
//   invoice list, the save of a 48-line invoice with its journal entry through the tool bar, the
//   reload of the list's last row by a click and the deletion of a row by a double click, each
//   beside the raw read (or read and safe rewrite) of Factures.tbq in the same process and run.
//   These steps are timed busy: the time the program sits waiting for events (the one-second wait
//   of a save) is left out, and the seam records its notices and sounds without waiting.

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

constexpr int Documents = 10000;
constexpr int Clients = 10000;
constexpr int StartRuns = 7;
constexpr int Runs = 7;

const QString ProgramProbe = QStringLiteral(PROGRAM_PROBE);
const QString BareProbe = QStringLiteral(BARE_PROBE);

// The data files of a program folder, the client book first.
QStringList dataFiles(const QString &programFolder)
{
    QStringList paths = {programFolder + QStringLiteral("/Syst/Data/Clients.tbq")};
    for (const DocumentKind &kind : DocumentKinds::all())
        paths << programFolder + QStringLiteral("/Syst/Data/") + kind.archiveFile;
    return paths;
}

// Fills the data folder at `dataFolder` with the book and the four archives.
void generate(const QString &dataFolder)
{
    GenerateData::clientBook(dataFolder + QStringLiteral("/Clients.tbq"), Clients);
    for (const DocumentKind &kind : DocumentKinds::all())
        GenerateData::archive(dataFolder + QLatin1Char('/') + kind.archiveFile, kind.kind, Documents);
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

void measureStart(const QString &root)
{
    const QString runtime = root + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString empty = root + QStringLiteral("/empty");
    const QString full = root + QStringLiteral("/full");
    Measure::copyTree(QStringLiteral(TAMBOURELLE_DATA), empty);
    Measure::copyTree(QStringLiteral(TAMBOURELLE_DATA), full);
    generate(full + QStringLiteral("/Syst/Data"));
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
    std::printf("Start with four archives of %d documents and a book of %d clients (%.1f MiB in all), launch to\n"
                "the end of the first paint, median of %d runs:\n",
                Documents, Clients, filesMiB, StartRuns);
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

void measureProgram()
{
    TestApp app;
    generate(QFileInfo(app.dataPath(QStringLiteral("Clients.tbq"))).path());
    if (!app.start())
        qFatal("the main window could not be created");
    const IdleClock clock;
    ArchivePage &invoices = app.archive(Kind::Facture);
    const QString path = invoices.archivePath();
    TListBox *list = invoices.listVisible;
    if (list->count() != Documents || app.clients().ListBoxVisibleClients->count() != Clients)
        qFatal("the data is not in the lists");
    const auto nothing = [] {};

    const double read = medianOf(clock, nothing, [&] { Measure::rawRead(path); });
    const double readWrite = medianOf(clock, nothing, [&] {
        if (!TextFile::saveBytes(path, Measure::rawRead(path)))
            qFatal("cannot rewrite the archive");
    });

    // The worst search: a heading held by the last row alone, found after every other row.
    app.form()->showPage(Page::Factures);
    const QString heading = ArchiveRecord::read(invoices.listHidden->item(Documents - 1)).heading;
    const double search = medianOf(clock, [&] { Events::setText(invoices.edtRecherche, QString()); },
                                   [&] { Events::setText(invoices.edtRecherche, heading); });
    if (list->selectedRow() != Documents - 1)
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
    if (list->count() != Documents + Runs || !invoices.edtMem->text().contains(QStringLiteral("pièce 48")))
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
                Documents, double(QFileInfo(path).size()) / 1e6, Runs);
    report("search finding the last row", search, "raw read of the file", read, "(goal: under 16 ms)");
    report("save of a 48-line invoice and its entry", save, "raw read of the file", read, "(goal: under 50 ms)");
    report("reload of the last row", reload, "raw read of the file", read);
    report("deletion of a row", deletion, "raw read + rewrite", readWrite);
    app.destroy();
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
    // "start" or "program" runs that part alone; "generate FOLDER" writes the data files into the
    // data folder FOLDER (a program folder's Syst/Data), to try the program on them by hand.
    const QString part = application.arguments().value(1);
    if (part == u"generate") {
        generate(application.arguments().value(2));
        return 0;
    }
    if (part != u"program") {
        QTemporaryDir root;
        measureStart(root.path());
    }
    if (part != u"start")
        measureProgram();
    return 0;
}
