#pragma once

#include "core/document/document_kind.h"
#include "core/document/money.h"
#include "core/format/decimal.h"

#include <QString>
#include <array>

// What the program keeps about the document being written beside its controls: the flags, the
// amounts of the last validation and the titles of the next documents. The main window owns the
// one document and hands it to the pages that read or change it.
class Document
{
public:
    // The main window has been painted at least once: validation, the amount in words, the kind
    // switches and the pages' show handlers do nothing before.
    bool FormeAffichee = false;
    bool bRecord = true;                  // the entry page holds nothing unsaved
    std::array<bool, 48> TitrageLigne{};  // 1 to 47: a title was typed on that line

    // The amounts of the last validation, exact; [0] unused.
    std::array<Money, 49> PrixUnitaires{};
    std::array<Decimal, 49> MontantsLignes{};
    Decimal MontantTotalHT;
    Money MontantAcompte;    // the deposit or credit entered in the deposit panel
    Decimal MontantNet;      // MontantTotalHT - MontantAcompte

    // The title of the next document of each kind (TitreDevis, TitreFacture, TitreFactureAc,
    // TitreFactureAv).
    QString &titre(Kind kind) { return m_titres[std::size_t(kind)]; }
    const QString &titre(Kind kind) const { return m_titres[std::size_t(kind)]; }

private:
    std::array<QString, 4> m_titres;
};
