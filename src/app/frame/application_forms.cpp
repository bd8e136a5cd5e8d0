#include "frame/application_forms.h"

#include "dialogs/about.h"
#include "dialogs/credits.h"
#include "dialogs/infos.h"
#include "dialogs/licence.h"
#include "dialogs/preferences.h"
#include "dialogs/verif_maj.h"
#include "frame/hints.h"
#include "frame/main_form.h"
#include "print/printeuses.h"
#include "print/printeuses_pdf.h"

bool createApplicationForms(const QString &programFolder)
{
    // The hints' style is set before any window is built: set later, it would polish every
    // control of the main window a second time.
    Hints::install();
    new TMainForm(programFolder);  // becomes MainForm
    if (MainForm->terminated()) {
        delete MainForm;
        return false;
    }
    Abou = new TAbou;
    Licence = new TLicence;
    Credits = new TCredits;
    Printeuses = new TPrinteuses;
    Infos = new TInfos;
    PrinteusesPDF = new TPrinteusesPDF;
    Preferences = new TPreferences;
    VerifMAJ = new TVerifMAJ;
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
