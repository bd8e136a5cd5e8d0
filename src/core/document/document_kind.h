#pragma once

#include <QString>
#include <array>
#include <optional>

// The four kinds of document and everything that tells them apart.
enum class Kind { Devis, Facture, FactureAc, FactureAv };

struct DocumentKind
{
    Kind kind;
    QString code;          // kept in lblCheckedDocu and Data.ini: "Devis", "Factu", "FactAc", "FactAv"
    QString name;          // shown in lblDocEnCours: "Devis", "Facture"...
    QString titlePrefix;   // "DEVIS N° ", "FACTURE N° "...
    QString section;       // section of Data.ini: "DEVIS", "FACTURE", "FACTURE ACOMPTE", "FACTURE AVOIR"
    QString suffix;        // ends the names of the kind's controls: rbDevis, lblColorPageFactureAc...
    QString archiveFile;   // archive in Syst/Data
    bool ownsCounter;      // quotes have their number; the three invoice kinds share one
    bool depositLine;      // the deposit line of the totals is shown
    QString netCaption;    // the NET line's caption, empty when the line is hidden

    // The title of the next document: prefix + year-month ("yyyy-mm-") + number.
    QString title(const QString &yearMonth, int number) const;
};

namespace DocumentKinds {

const std::array<DocumentKind, 4> &all();
const DocumentKind &of(Kind kind);
std::optional<Kind> fromCode(const QString &code);

} // namespace DocumentKinds
