#pragma once

#include "core/document/document_kind.h"
#include "core/format/decimal.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Plain copies of what the prints read on the main window, taken when the print starts.
namespace Print {

// The print target that the totals panel's radios choose: rbPrintPapier or rbPrintPDF.
enum class Target { Paper, Pdf };

// What every print takes from the frame.
struct Setup
{
    Target target = Target::Pdf;
    QString printerIndex;   // the target's stored index: lblPrinteusePapier or lblPrinteusePDF
    QString logoPath;       // sPathLogo; empty: no logo
    int screenResolution = 96;  // the main window's pixels per inch
    QString desktopFolder;  // where the built-in PDF entry proposes to write
};

// The company and client lines that every letterhead carries.
struct Letterhead
{
    std::array<QString, 14> company;  // edtEntreprise1 to edtEntreprise14
    std::array<QString, 6> client;    // edtAdresseClient1 to edtAdresseClient6
    QString date;                     // lblDate
};

// One entry line.
struct EntryLine
{
    QString descriptionA;      // edtDescripNA
    QString descriptionB;      // edtDescripNB
    QString quantity;          // edtQteN
    QString unit;              // edtUnitN
    QString unitPriceText;     // edtPrixUnitN: "0,00" for a line without price
    Decimal unitPrice;         // PrixUnitaires[N]
    Decimal amount;            // MontantsLignes[N]
    QString unitPriceMeasure;  // edtPrixUnitNMesur
    QString amountMeasure;     // edtSommeNMesur
};

struct DocumentSnapshot
{
    std::optional<Kind> kind;    // the checked kind radio; none checked prints no title
    QString jobTitle;            // lblNomDocu
    QString title;               // the checked kind's title: TitreDevis, TitreFacture...
    Letterhead head;
    QString freeLine1;           // edtDivers1
    QString freeLine2;           // edtDivers2
    std::array<EntryLine, 48> lines;
    Decimal totalHT;             // MontantTotalHT
    Decimal deposit;             // MontantAcompte
    Decimal net;                 // MontantNet
    QString totalHTMeasure;      // edtTotalHTMesur
    QString netMeasure;          // edtNetAPayerMesur
    QString depositKind;         // lblIndicAcompte
    QString depositLabel;        // edtPanelSaisieLibelleAcompte
    QString amountInWords;       // lblSommeEnLettres
    QString amountInWordsMeasure;  // edtSommeEnLettres
    std::array<QString, 3> centredLines;  // edt<Kind>Ligne1CenterSousSeL to Ligne3 of the checked kind
    std::array<QString, 5> footerLines;   // edt<Kind>Ligne4CenterFooter to Ligne8 of the checked kind
};

struct LetterSnapshot
{
    QString place;               // edtLieu
    Letterhead head;
    QStringList lines;           // mmFeuille's lines as the memo shows them (wrapped at its width)
};

} // namespace Print
