#pragma once

#include <QByteArrayView>
#include <QString>

// What the journal page shows of the journal: the lines that are not empty fields, and the
// count of its entries.
struct JournalView
{
    QString text;     // the kept lines in file order, each followed by a line break ('\n')
    int entries = 0;  // the kept lines that contain "FACTURE" (exact case)
};

namespace Journal {

// The view of the journal's bytes: every line that contains ". . ." is left out (the empty
// fields, and any user text that holds the marker), then the lines that contain "FACTURE" are
// counted, as the header of each entry does.
JournalView view(QByteArrayView journal);

// "Aucune écriture en ce journal", "Ce journal contient une seule écriture", or
// "Ce journal contient N écritures".
QString countText(int entries);

} // namespace Journal
