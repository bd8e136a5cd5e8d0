#pragma once

#include "core/document/document_kind.h"

#include <array>

class QLineEdit;
class QRadioButton;
class TUpDown;

// The controls of the document kinds that stand on the archive pages and that the entry page's
// kind logic reads and sets. The frame fills them from the archive pages.
struct KindControls
{
    std::array<QRadioButton *, 4> radios{};  // rbDevis, rbFacture, rbFactureAc, rbFactureAv
    std::array<QLineEdit *, 4> numbers{};    // edtNumDevis, edtNumFacture, edtNumFactureAc, edtNumFactureAv
    // The counters, by the kind that owns them: UpDownDevis, UpDownFacture (shared by the three
    // invoice kinds); null for the kinds that own none.
    std::array<TUpDown *, 4> counters{};
    // Each kind's lines printed under the amount in words (1 to 3) and at the foot (4 to 8),
    // edt<Kind>Ligne1CenterSousSeL to edt<Kind>Ligne8CenterFooter; [0] unused.
    std::array<std::array<QLineEdit *, 9>, 4> lines{};

    QRadioButton *radio(Kind kind) const { return radios[std::size_t(kind)]; }
    QLineEdit *number(Kind kind) const { return numbers[std::size_t(kind)]; }
    // The counter that numbers the kind.
    TUpDown *counter(Kind kind) const { return counters[std::size_t(DocumentKinds::counterOwner(kind))]; }
};
