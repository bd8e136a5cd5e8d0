/*
 * Creates the Qt application, then hands runApplication the executable's folder.
 */
#include "frame/application_forms.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    return runApplication(QCoreApplication::applicationDirPath());
}
