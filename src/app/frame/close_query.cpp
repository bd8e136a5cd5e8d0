// The close query of the main window.

#include "frame/main_form.h"

#include "archive/archiving.h"

// Offers to save an unsaved document (the archive's save on quit) and plays the quit sound; true
// lets the window close.
bool TMainForm::FormCloseQuery()
{
    return archiving->FormCloseQuery();
}
