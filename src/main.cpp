#include "frame/application_forms.h"
#include "frame/main_form.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    if (!createApplicationForms(QCoreApplication::applicationDirPath()))
        return 0;
    MainForm->show();
    const int result = application.exec();
    destroyApplicationForms();
    return result;
}
