#pragma once

class TListBox;

// The line engine of the entry page and its small services: which lines, numbers and page
// markers are on the page, the clearing of the page, the responsive wait.
namespace Navette {

// Reveals the line after each filled line and hides the lines after each empty one.
void AfficherLignesSaisie();
// Reduces each shown title line to its first description.
void MasquerLignesTitre();
// Hides every line after the first empty line from 2 to 47 that holds no "$".
void CouperLignesVides();
// Clears the whole entry page: lines, object and reference lines, totals, deposit.
void RAZSaisie();
// Returns once the milliseconds have passed, handling the program's events meanwhile.
void Attendre(int milliseconds);
// Sets the list's horizontal scroll range to the width of its widest line.
void ScrollHorizontalListBox(TListBox *list);

} // namespace Navette
