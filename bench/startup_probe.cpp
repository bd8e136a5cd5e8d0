// Runs the program's own start on the program folder given as argument, as main.cpp does, and ends
// at the end of its main window's first paint, printing the time since the launch, the peak memory
// and the census of the program's widgets at that moment (see first_paint.h and widget_census.h).

#include "first_paint.h"
#include "widget_census.h"

#include "frame/application_forms.h"
#include "frame/main_form.h"

int main(int argc, char *argv[])
{
    FirstPaintApplication application(argc, argv);
    application.watch([] { return MainForm ? MainForm->windowHandle() : nullptr; },
                      [] { return WidgetCensus::toText(WidgetCensus::take()); });
    // The window is destroyed without being closed: the benchmark's data folder is not written back.
    return runApplication(application.arguments().value(1));
}
