#pragma once

#include "core/text/one_line_text.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

// The archive record: one saved document, one line of its kind's archive file, 267 bar-delimited
// fields in this order:
//   1        the number the document was saved under
//   2        its title, " du " and its date
//   3-8      the six client address lines
//   9-248    the 48 entry lines, five fields each: description A, description B, quantity, unit,
//            unit price (line N begins at field 9 + 5 (N - 1))
//   249-253  the client's landline, mobile, e-mail, web site and memo
//   254-255  the object and reference lines
//   256-259  the deposit amount, its label, its kind and the caption of its sum
//   260-267  the kind's three lines under the amount in words and its five footer lines
// Every field is its control's text as it stood, blanks included.
namespace ArchiveRecord {

inline constexpr int FieldCount = 267;
inline constexpr int LineCount = 48;
inline constexpr int CentredLineCount = 8;
// The longest record line: each field at its longest, with its bars and the blank after them.
inline constexpr qsizetype LongestLine = FieldCount * (LongestOneLineText + 3);

// One entry line; the defaults are those of an untouched line.
struct Line
{
    QString descriptionA;                    // edtDescripNA
    QString descriptionB;                    // edtDescripNB
    QString quantity = QStringLiteral("1");  // edtQteN
    QString unit = QStringLiteral("Unit");   // edtUnitN
    QString unitPrice = QStringLiteral("0,00");  // edtPrixUnitN
};

// What a reload puts back on the entry page: fields 3 to 259.
struct Page
{
    std::array<QString, 6> client;        // edtAdresseClient1 to edtAdresseClient6
    std::array<Line, LineCount> lines;    // lines 1 to 48
    std::array<QString, 5> clientExtras;  // edtSup1 to edtSup5
    QString object;                       // edtDivers1
    QString reference;                    // edtDivers2
    QString depositAmount = QStringLiteral("0,00");  // edtPanelSaisieSommeAcompte
    QString depositLabel;                 // edtPanelSaisieLibelleAcompte
    QString depositKind;                  // lblIndicAcompte
    QString depositSumCaption;            // lblAcompteSomme
};

// The page as the record takes it at the moment of saving.
struct Snapshot
{
    int number = 1;       // the kind's counter before the save advances it
    QString title;        // lblNomDocu
    QString date;         // lblDate
    Page page;
    std::array<QString, CentredLineCount> centredLines;  // the saved kind's lines 1 to 8
};

// Field 2: the title, " du " and the date ("FACTURE N° 2025-03-7 du 14 mars 2025"); the save's
// notice names the document by the same text.
QString heading(const QString &title, const QString &date);

// The 267 fields of the snapshot, in record order.
QStringList fields(const Snapshot &snapshot);

// The record line as it goes to the file (without its line end).
QString line(const Snapshot &snapshot);

// What a record line gives back to the entry page.
struct Archived
{
    QString heading;  // field 2, shown only in the archive caption
    Page page;
};

// Reads fields 2 to 259 of a record line, split as every record line is. A line that lacks one of
// them raises ProgramError "Indice de liste hors limites (n)", n being the first missing
// position asked for (counted from 0), before anything is returned. Fields beyond 259 are not
// read; a line with more fields (an older record whose fields hold a bar) reads field by
// position all the same.
Archived read(QStringView line);

// The client caption of a reloaded document: "ARCHIVE ", the heading, the client's name and its
// address line 2, joined by the client caption's separator.
QString caption(const Archived &archived);

} // namespace ArchiveRecord
