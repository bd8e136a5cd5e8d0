// The close query of the main window.

#include "frame/main_form.h"

// Asks to save an unsaved document (the archive's save on quit) and plays the quit sound; true
// lets the window close. Not built yet: it lets the window close, and keeps its place in the
// close sequence.
bool TMainForm::FormCloseQuery()
{
    return true;
}
