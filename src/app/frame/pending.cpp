// Operations that the start and the close call into the pages whose work is not built yet:
// each does nothing so far, and keeps its place in the start and close sequences.

#include "frame/main_form.h"

// The reveal and hide passes of the entry lines.
void TMainForm::AfficherLignesSaisie() {}

// Enables or greys the document commands by whether a client is shown.
void TMainForm::EnabledsRun() {}

// Refreshes the archive list pair of a kind and its count.
void TMainForm::ListerArchive(Kind) {}

// Sets the horizontal scroll extent of a list to its widest line.
void TMainForm::ScrollHorizontalListBox(TListBox *) {}

// Fills the client drop-down of the entry page from the client book.
void TMainForm::ChoixDirectListeClients() {}

// The two modes of the client list; each reloads both client lists.
void TMainForm::rbClientsListerClick() {}
void TMainForm::rbClientsSupprClick() {}

// The close query: asks to save an unsaved document and plays the quit sound; true lets the
// window close.
bool TMainForm::FormCloseQuery()
{
    return true;
}
