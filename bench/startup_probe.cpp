// Shows the program's main window on the program folder given as argument and ends at the end of
// its first paint, printing the time since the launch, the peak memory and the census of the
// program's widgets at that moment (see first_paint.h and widget_census.h).

#include "first_paint.h"
#include "widget_census.h"

#include "frame/application_forms.h"
#include "frame/main_form.h"

int main(int argc, char *argv[])
{
    FirstPaintApplication application(argc, argv);
    if (!createApplicationForms(application.arguments().value(1)))
        return 1;
    MainForm->winId();
    application.watch(MainForm->windowHandle(), [] { return WidgetCensus::toText(WidgetCensus::take()); });
    MainForm->show();
    const int result = application.exec();
    // Ends without closing the window: the benchmark's data folder is not written back.
    destroyApplicationForms();
    return result;
}
