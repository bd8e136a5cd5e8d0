#pragma once

#include "core/format/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace Journal {

// Entry lines of a document, and so item slots of every entry.
inline constexpr int LineCount = 48;
// The client's lines of every entry: the name and five address lines.
inline constexpr int ClientLines = 6;

} // namespace Journal

// One entry line of the page, as the journal reads it.
struct JournalLine
{
    QString descriptionA;  // edtDescripNA; "$" at its start makes a title line
    QString descriptionB;  // edtDescripNB
    QString quantity;      // edtQteN, copied as typed
    QString unitPrice;     // edtPrixUnitN, as the validation rewrote it at the cent
    QString amount;        // edtSommeN, the line amount the last validation left, copied as it stands
};

// What a journal entry (the block of lines EcritureJournal) is written from: the page as it
// stands when the entry is written, the totals of the last validation and the day of writing.
struct EcritureJournal
{
    QString title;                  // lblNomDocu
    QDate day;                      // the day the entry is written (not the document's date)
    // edtAdresseClient1 (the name) to edtAdresseClient6
    std::array<QString, Journal::ClientLines> client;
    QList<JournalLine> lines;       // the entry lines from line 1, at least up to the last filled one
    bool descriptions = true;       // cbLinesDescriptif, checked at design
    Decimal totalHT;                // MontantTotalHT
    Decimal net;                    // MontantNet
    QString depositKind;            // lblIndicAcompte
    QString depositAmount;          // edtPanelSaisieSommeAcompte, copied as typed
    QString depositLabel;           // edtPanelSaisieLibelleAcompte
};

namespace Journal {

// The lines of every entry, its description lines aside: the header, the client's lines, the item
// slots, TOTAL HT, the deposit, NET and three empty lines.
inline constexpr int EntryLines = 1 + ClientLines + LineCount + 3 + 3;

// The last filled line (counted from 1): the highest line whose description A begins with "$"
// or whose unit price text is anything but exactly "0,00" ("0", "0,0" and "" count as filled).
// Nothing when no line qualifies: no entry is written.
std::optional<int> lastFilledLine(const QList<JournalLine> &lines);

// The lines of the entry of a document whose last filled line is `lastLine` (1 to 48): header,
// client name, five address lines, the item slots 1 to lastLine (each after its description
// lines while the option is on), 48 - lastLine slots ". . .", TOTAL HT, deposit, NET and three
// empty lines. Only lines 1 to lastLine are read. Their unit prices are all converted before
// anything is built, also where the slot shows ". . .": a refused one throws the conversion's
// ProgramError and no line is given. A lastLine outside 1..48 or past the lines given throws
// ProgramError "Indice de liste hors limites (index)".
QStringList EcrireJournalLignes(const EcritureJournal &entry, int lastLine);

} // namespace Journal
