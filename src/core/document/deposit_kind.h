#pragma once

#include <QString>
#include <array>

// What an invoice's deposit panel holds: a deposit, a credit, or several of them.
struct DepositKind
{
    QString indication;  // the kind on the totals panel (lblIndicAcompte): "Acompte et avoirs"
    QString sumCaption;  // the caption of the amount (lblAcompteSomme): "Somme de l'acompte et des avoirs"
    QString phrase;      // the kind in a sentence: "un acompte et des avoirs"
};

namespace DepositKinds {

// The six kinds, in the order of the chooser.
const std::array<DepositKind, 6> &all();

// The phrase of the longest indication that the caption begins with; empty when it begins with
// none of them.
QString phraseOf(const QString &caption);

} // namespace DepositKinds
