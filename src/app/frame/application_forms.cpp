#include "frame/application_forms.h"

#include "controls/focus_selects.h"
#include "controls/text_fit.h"
#include "dialogs/about.h"
#include "dialogs/credits.h"
#include "dialogs/dialog_services.h"
#include "dialogs/infos.h"
#include "dialogs/licence.h"
#include "dialogs/preferences.h"
#include "dialogs/verif_maj.h"
#include "frame/hints.h"
#include "entry/service_page.h"
#include "frame/main_form.h"
#include "print/printeuses.h"
#include "print/printeuses_pdf.h"
#include "seam/interaction.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <csignal>

namespace {

// Qt's own dialogs, buttons and edit menus in French.
void installQtFrench()
{
    static QTranslator *french = nullptr;
    if (french)
        return;
    french = new QTranslator(qApp);
    if (french->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(french);
}

} // namespace

bool createApplicationForms(const QString &programFolder)
{
    // A write past a file-size limit fails like a write on a full disk, reported and taken back,
    // instead of ending the program in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    installQtFrench();
    // The hints' style is set before any window is built: set later, it would polish every
    // control of the main window a second time.
    Hints::install();
    FocusSelects::install();
    TextFit::install();
    new TMainForm(programFolder);  // becomes MainForm
    if (MainForm->terminated()) {
        delete MainForm;
        return false;
    }
    const DialogServices services = MainForm->dialogServices();
    Abou = new TAbou(services);
    Licence = new TLicence;
    Credits = new TCredits;
    Printeuses = new TPrinteuses(MainForm->service->lblPrinteusePapier);
    Infos = new TInfos(services.programFolder);
    PrinteusesPDF = new TPrinteusesPDF(MainForm->service->lblPrinteusePDF);
    Preferences = new TPreferences(services);
    VerifMAJ = new TVerifMAJ(services);
    return true;
}

void destroyApplicationForms()
{
    delete VerifMAJ;
    VerifMAJ = nullptr;
    delete Preferences;
    Preferences = nullptr;
    delete PrinteusesPDF;
    PrinteusesPDF = nullptr;
    delete Infos;  // empties Infos itself
    delete Printeuses;
    Printeuses = nullptr;
    delete Credits;
    Credits = nullptr;
    delete Licence;
    Licence = nullptr;
    delete Abou;
    Abou = nullptr;
    delete MainForm;
}

int runApplication(const QString &programFolder)
{
    Ui::install(Ui::makeDesktopInteraction());
    // The sounds are released while the application still stands: its audio back-end is gone
    // once it is destroyed.
    const auto releaseSeam = qScopeGuard([] { Ui::install(nullptr); });
    if (!createApplicationForms(programFolder))
        return 0;
    MainForm->show();
    const int result = QCoreApplication::exec();
    destroyApplicationForms();
    return result;
}
