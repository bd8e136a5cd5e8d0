#include "core/document/document_kind.h"

QString DocumentKind::title(const QString &yearMonth, int number) const
{
    return titlePrefix + yearMonth + QString::number(number);
}

namespace DocumentKinds {

const std::array<DocumentKind, 4> &all()
{
    static const std::array<DocumentKind, 4> kinds{{
        {Kind::Devis, QStringLiteral("Devis"), QStringLiteral("Devis"), QStringLiteral("DEVIS N° "),
         QStringLiteral("DEVIS"), QStringLiteral("Devis"), QStringLiteral("Devis.tbq"), true, false, QString()},
        {Kind::Facture, QStringLiteral("Factu"), QStringLiteral("Facture"), QStringLiteral("FACTURE N° "),
         QStringLiteral("FACTURE"), QStringLiteral("Facture"), QStringLiteral("Factures.tbq"), true, true,
         QStringLiteral("NET  À  PAYER")},
        {Kind::FactureAc, QStringLiteral("FactAc"), QStringLiteral("Facture d'acompte"),
         QStringLiteral("FACTURE D'ACOMPTE N° "), QStringLiteral("FACTURE ACOMPTE"), QStringLiteral("FactureAc"),
         QStringLiteral("FacturesAc.tbq"), false, false, QString()},
        {Kind::FactureAv, QStringLiteral("FactAv"), QStringLiteral("Facture d'avoir"),
         QStringLiteral("FACTURE D'AVOIR N° "), QStringLiteral("FACTURE AVOIR"), QStringLiteral("FactureAv"),
         QStringLiteral("FacturesAv.tbq"), false, false, QStringLiteral("NET  À  DÉDUIRE")},
    }};
    return kinds;
}

const DocumentKind &of(Kind kind)
{
    return all()[std::size_t(kind)];
}

std::optional<Kind> fromCode(const QString &code)
{
    for (const DocumentKind &k : all())
        if (k.code == code)
            return k.kind;
    return std::nullopt;
}

} // namespace DocumentKinds
