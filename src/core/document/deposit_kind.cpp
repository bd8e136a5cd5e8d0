/*
 * Holds the six deposit kinds in a table built once, and finds the phrase of a kind from a caption
 * by its longest matching prefix.
 */
#include "core/document/deposit_kind.h"

namespace DepositKinds {

const std::array<DepositKind, 6> &all()
{
    // The table is function-local static, so it is built on first use and the returned reference
    // stays valid.
    static const std::array<DepositKind, 6> kinds{{
        {QStringLiteral("Acompte"), QStringLiteral("Somme de l'acompte"), QStringLiteral("un acompte")},
        {QStringLiteral("Avoir"), QStringLiteral("Somme de l'avoir"), QStringLiteral("un avoir")},
        {QStringLiteral("Acompte et avoir"), QStringLiteral("Somme de l'acompte et de l'avoir"),
         QStringLiteral("un acompte et un avoir")},
        {QStringLiteral("Acomptes et avoir"), QStringLiteral("Somme des acomptes et de l'avoir"),
         QStringLiteral("des acomptes et un avoir")},
        {QStringLiteral("Acompte et avoirs"), QStringLiteral("Somme de l'acompte et des avoirs"),
         QStringLiteral("un acompte et des avoirs")},
        {QStringLiteral("Acomptes et avoirs"), QStringLiteral("Somme des acomptes et avoirs"),
         QStringLiteral("des acomptes et des avoirs")},
    }};
    return kinds;
}

QString phraseOf(const QString &caption)
{
    // The longest match is needed because "Acompte" starts "Acompte et avoir" and "Acompte et
    // avoirs". For a caption starting "Acompte et avoirs", three prefixes match, and the longest
    // gives "un acompte et des avoirs".
    const DepositKind *longest = nullptr;
    for (const DepositKind &kind : all())
        if (caption.startsWith(kind.indication) && (!longest || kind.indication.size() > longest->indication.size()))
            longest = &kind;
    return longest ? longest->phrase : QString();
}

} // namespace DepositKinds
