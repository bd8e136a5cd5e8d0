#pragma once

class Document;
class EntryPage;
struct EntryLine;
class QLabel;
class TListBox;

// The line engine of the entry page: which lines, numbers and page markers are on the page, and
// the clearing of the page. Also its small services, which need no page: the responsive wait and
// the horizontal range of a list.
class Navette
{
public:
    Navette(EntryPage &page, Document &document) : m_page(page), m_document(document) {}

    // Reveals the line after each filled line and hides the lines after each empty one.
    void AfficherLignesSaisie();
    // Reduces each shown title line to its first description.
    void MasquerLignesTitre();
    // Hides every line after the first empty line from 2 to 47 that holds no "$".
    void CouperLignesVides();
    // Clears the whole entry page: lines, object and reference lines, totals, deposit.
    void RAZSaisie();

    // Returns once the milliseconds have passed, handling the program's events meanwhile.
    static void Attendre(int milliseconds);
    // Sets the list's horizontal scroll range to the width of its widest line.
    static void ScrollHorizontalListBox(TListBox *list);

private:
    EntryLine &line(int number);
    void setMarkersForRevealed(int m);

    EntryPage &m_page;
    Document &m_document;
};
