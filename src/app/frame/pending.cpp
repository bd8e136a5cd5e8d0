// Operations of pages whose work is not built yet, called by the frame (start, close, page
// navigation): each does nothing so far, and keeps its place in the sequences that call it.

#include "frame/main_form.h"

// Refreshes the archive list pair of a kind and its count.
void TMainForm::ListerArchive(Kind) {}

// Restores the archived document's own title and date for a reprint (copy of origin).
void TMainForm::CopieDorigine() {}

// The close query: asks to save an unsaved document and plays the quit sound; true lets the
// window close.
bool TMainForm::FormCloseQuery()
{
    return true;
}
