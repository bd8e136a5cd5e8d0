#include "frame/application_forms.h"
#include "frame/main_form.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    // Qt's own dialogs and buttons in French.
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qtFrench);

    if (!createApplicationForms(QCoreApplication::applicationDirPath()))
        return 0;
    MainForm->show();
    const int result = application.exec();
    destroyApplicationForms();
    return result;
}
