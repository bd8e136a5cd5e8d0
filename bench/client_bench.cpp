// Client book benchmark: a book of 10 000 clients. Measures the start-up to the first paint of
// the program's main window (the start-up probe, launched as a process on the folder), the
// loading of the book into its two lists, and one search by name prefix, each beside the time
// to read Clients.tbq raw (whole file, decoded, split into lines) measured in the same run.

#include "generate_data.h"
#include "measure.h"

#include "archive/clients_page.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "core/text/text_file.h"
#include "testkit/test_app.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdio>

namespace {

constexpr int Clients = 10000;
constexpr int StartRuns = 5;
constexpr int Runs = 12;

// Milliseconds taken by `step`, the events it posted processed.
template<typename Step>
double milliseconds(Step step)
{
    return double(Measure::timed(step)) / 1e6;
}

template<typename Step>
double medianOf(int runs, Step step)
{
    QList<double> values;
    for (int run = 0; run < runs; ++run)
        values << step();
    return Measure::median(values);
}

void report(const char *what, double program, double raw)
{
    std::printf("%-44s %9.2f ms   raw read of Clients.tbq %7.2f ms   ratio %7.2f\n", what, program, raw, program / raw);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const TestEnvironment environment;
    QApplication application(argc, argv);

    TestApp program;
    const QString book = program.dataPath(QStringLiteral("Clients.tbq"));
    GenerateData::clientBook(book, Clients);
    const auto rawRead = [&book] {
        return milliseconds([&book] {
            if (!TextFile::load(book))
                qFatal("cannot read the client book");
        });
    };
    const double raw = medianOf(Runs, rawRead);

    // The probe holds the single-instance lock while it runs: it goes before the window here.
    Measure::startUp({program.programFolder()}).milliseconds;  // warms the caches
    const double start = medianOf(StartRuns, [&] { return Measure::startUp({program.programFolder()}).milliseconds; });

    if (!program.start())
        qFatal("the main window could not be created");
    ClientsPage *page = program.form()->clients;
    if (page->ListBoxVisibleClients->count() != Clients || page->ListBoxHiddenClients->count() != Clients)
        qFatal("the book is not in its lists");
    const double load = medianOf(Runs, [&] { return milliseconds([&] { program.form()->LoadDelClientsSeparators(); }); });

    // The worst search: the whole last row, found after every other row was looked at.
    program.form()->showPage(2);
    const QString prefix = page->ListBoxVisibleClients->items().last();
    const double search = medianOf(Runs, [&] {
        Events::setText(page->edtRechercheClients, QString());
        return milliseconds([&] { Events::setText(page->edtRechercheClients, prefix); });
    });
    if (page->ListBoxVisibleClients->selectedRow() != Clients - 1)
        qFatal("the search did not find the last row");

    std::printf("Client book of %d clients, median of %d runs (%d for the start-up):\n", Clients, Runs, StartRuns);
    report("launch to first paint", start, raw);
    report("loading the book into its two lists", load, raw);
    report("search finding the last row", search, raw);
    program.destroy();
    return 0;
}
