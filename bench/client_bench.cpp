// Client book benchmark, in the running program (offscreen, on a temporary copy of the data
// folder) with a book of 10 000, then 100 000 clients: the reload of the book into its two lists
// (as a mode switch of the Clients page does) and one search by name prefix, each beside the time
// to read Clients.tbq raw (whole file, decoded, split into lines) in the same process and run.
// The book's share of the start is measured by bench_startup.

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

constexpr int Sizes[] = {10000, 100000};
constexpr int Runs = 9;

void report(const char *what, double program, double raw)
{
    std::printf("  %-40s %9.2f ms   raw read %7.2f ms   ratio %6.2f\n", what, program, raw, program / raw);
}

void measure(int clients)
{
    TestApp program;
    const QString book = program.dataPath(QStringLiteral("Clients.tbq"));
    GenerateData::clientBook(book, clients);
    const double raw = Measure::medianOf(Runs, [&book] {
        return Measure::milliseconds([&book] {
            if (!TextFile::load(book))
                qFatal("cannot read the client book");
        });
    });

    if (!program.start())
        qFatal("the main window could not be created");
    ClientsPage *page = &program.clients();
    if (page->ListBoxVisibleClients->count() != clients || page->ListBoxHiddenClients->count() != clients)
        qFatal("the book is not in its lists");
    const double load = Measure::medianOf(Runs, [&] { return Measure::milliseconds([&] { page->LoadDelClientsSeparators(); }); });

    // The worst search: the whole last row, found after every other row was looked at.
    program.form()->showPage(Page::Clients);
    const QString prefix = page->ListBoxVisibleClients->items().last();
    const double search = Measure::medianOf(Runs, [&] {
        Events::setText(page->edtRechercheClients, QString());
        return Measure::milliseconds([&] { Events::setText(page->edtRechercheClients, prefix); });
    });
    if (page->ListBoxVisibleClients->selectedRow() != clients - 1)
        qFatal("the search did not find the last row");

    std::printf("Client book of %d clients, median of %d runs:\n", clients, Runs);
    report("reload of the book into its two lists", load, raw);
    report("search finding the last row", search, raw);
    program.destroy();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const TestEnvironment environment;
    QApplication application(argc, argv);
    for (int clients : Sizes)
        measure(clients);
    return 0;
}
