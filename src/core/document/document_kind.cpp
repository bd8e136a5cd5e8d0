/*
 * Keeps one table of the four document kinds, indexed by the Kind enum. It holds each kind's
 * codes, captions, archive texts and counter owner, and is built once in all(). The lookups scan
 * that table: of() indexes it, fromCode() matches a code, and ofTitle() finds a title prefix. The
 * member functions format texts from a kind's fields. Counter sharing is derived only from each
 * entry's counterOwner.
 */
#include "core/document/document_kind.h"

namespace {

// The questions of a reload, completed by the document on the page: "du devis", "de la facture"...
QString unsavedQuestion(const QString &question)
{
    // The line breaks are CR LF pairs.
    return QStringLiteral("Avant de charger ce document sélectionné :\r\n\r\nDésirez-vous ") + question;
}

QString invoiceUnsavedQuestion(const QString &document)
{
    return unsavedQuestion(QStringLiteral("enregistrer et archiver ") + document
                           + QStringLiteral(" en cours de saisie dans le Journal des Écritures ?"));
}

QString replaceQuestion(const QString &document)
{
    return QStringLiteral("Souhaitez-vous choisir le document sélectionné afin de l'utiliser à la place ") + document
        + QStringLiteral(" en cours de saisie ?");
}

} // namespace

// The number is written without padding: number 7 ends the title with "7".
QString DocumentKind::title(const QString &yearMonth, int number) const
{
    return titlePrefix + yearMonth + QString::number(number);
}

QString DocumentKind::countText(int rows) const
{
    // 0 and 1 have whole sentences of their own; 12 gives "12" followed by countMany, "12 factures
    // classées".
    if (rows == 0)
        return archive.countNone;
    if (rows == 1)
        return archive.countOne;
    return QString::number(rows) + archive.countMany;
}

QString DocumentKind::savedNotice(const QString &heading) const
{
    return archive.savedNotice.arg(heading);
}

bool DocumentKind::ownsCounter() const
{
    // This is true for Devis and Facture, and false for deposit invoices and credit notes, whose
    // owner is Facture.
    return DocumentKinds::counterOwner(kind) == kind;
}

namespace DocumentKinds {

const std::array<DocumentKind, 4> &all()
{
    // These locals are built on every call, but only the first call's values reach the static
    // table.
    const QString invoiceDeletionHint =
        QStringLiteral(" DOUBLE-clic sur la ligne de votre choix \r\n afin de la SUPPRIMER entièrement ");
    const QString invoiceSavedNotice = QStringLiteral("Cette %1 est enregistrée.\r\n\r\nCe document est consultable en "
                                                      "Journal des Écritures, mais aussi classé en archives.");
    // Entries must stay in the Kind enum's order, because of() indexes by the enum value. Each
    // entry's fields follow DocumentKind's declaration order, and the last brace group follows
    // ArchiveTexts. Credit notes alone have a quit notice 200 pixels wide for 501 passes.
    static const std::array<DocumentKind, 4> kinds{{
        {Kind::Devis, QStringLiteral("Devis"), QStringLiteral("Devis"), QStringLiteral("DEVIS N° "),
         QStringLiteral("DEVIS"), QStringLiteral("Devis"), QStringLiteral("Devis.tbq"), Kind::Devis, false, false, QString(),
         {QStringLiteral(" devis classés"), QStringLiteral("Un seul devis classé"), QStringLiteral("Aucun devis n'est classé"),
          QStringLiteral("Tambourelle - Supprimer un devis archivé"),
          QStringLiteral("Souhaitez-vous supprimer ce devis archivé avec ses données visibles ci-dessous ?"),
          QStringLiteral(" DOUBLE-clic sur la ligne de votre choix \r\n afin de le SUPPRIMER entièrement "),
          QStringLiteral("Ce %1 est enregistré.\r\n\r\nCe document est classé en archives."), 500, 201,
          unsavedQuestion(QStringLiteral("archiver le devis en cours de saisie ?")),
          replaceQuestion(QStringLiteral("du devis"))}},
        {Kind::Facture, QStringLiteral("Factu"), QStringLiteral("Facture"), QStringLiteral("FACTURE N° "),
         QStringLiteral("FACTURE"), QStringLiteral("Facture"), QStringLiteral("Factures.tbq"), Kind::Facture, true, true,
         QStringLiteral("NET  À  PAYER"),
         {QStringLiteral(" factures classées"), QStringLiteral("Une seule facture classée"),
          QStringLiteral("Aucune facture n'est classée"), QStringLiteral("Tambourelle - Supprimer une facture archivée"),
          QStringLiteral("Souhaitez-vous supprimer cette facture archivée avec ses données visibles ci-dessous ?"),
          invoiceDeletionHint, invoiceSavedNotice, 500, 201, invoiceUnsavedQuestion(QStringLiteral("la facture")),
          replaceQuestion(QStringLiteral("de la facture"))}},
        {Kind::FactureAc, QStringLiteral("FactAc"), QStringLiteral("Facture d'acompte"),
         QStringLiteral("FACTURE D'ACOMPTE N° "), QStringLiteral("FACTURE ACOMPTE"), QStringLiteral("FactureAc"),
         QStringLiteral("FacturesAc.tbq"), Kind::Facture, true, false, QString(),
         {QStringLiteral(" factures d'acomptes classées"), QStringLiteral("Une seule facture d'acompte classée"),
          QStringLiteral("Aucune facture d'acompte n'est classée"),
          QStringLiteral("Tambourelle - Supprimer une facture d'acompte archivée"),
          QStringLiteral("Souhaitez-vous supprimer cette facture d'acompte archivée avec ses données visibles ci-dessous ?"),
          invoiceDeletionHint, invoiceSavedNotice, 500, 201, invoiceUnsavedQuestion(QStringLiteral("la facture d'acompte")),
          replaceQuestion(QStringLiteral("de la facture d'acompte"))}},
        {Kind::FactureAv, QStringLiteral("FactAv"), QStringLiteral("Facture d'avoir"),
         QStringLiteral("FACTURE D'AVOIR N° "), QStringLiteral("FACTURE AVOIR"), QStringLiteral("FactureAv"),
         QStringLiteral("FacturesAv.tbq"), Kind::Facture, true, false, QStringLiteral("NET  À  DÉDUIRE"),
         {QStringLiteral(" factures d'avoirs classées"), QStringLiteral("Une seule facture d'avoir classée"),
          QStringLiteral("Aucune facture d'avoir n'est classée"),
          QStringLiteral("Tambourelle - Supprimer une facture d'avoir archivée"),
          QStringLiteral("Souhaitez-vous supprimer cette facture d'avoir archivée avec ses données visibles ci-dessous ?"),
          invoiceDeletionHint, invoiceSavedNotice, 200, 501, invoiceUnsavedQuestion(QStringLiteral("la facture d'avoir")),
          replaceQuestion(QStringLiteral("de la facture d'avoir"))}},
    }};
    return kinds;
}

const DocumentKind &of(Kind kind)
{
    // An out-of-range Kind would index past the four entries.
    return all()[std::size_t(kind)];
}

std::optional<Kind> fromCode(const QString &code)
{
    // The code comparison is exact and case-sensitive; an unknown code gives nothing.
    for (const DocumentKind &k : all())
        if (k.code == code)
            return k.kind;
    return std::nullopt;
}

Kind counterOwner(Kind kind)
{
    return of(kind).counterOwner;
}

bool shareCounter(Kind a, Kind b)
{
    // shareCounter(FactureAc, FactureAv) is true, as both are owned by Facture;
    // shareCounter(Devis, Facture) is false.
    return counterOwner(a) == counterOwner(b);
}

std::optional<Kind> ofTitle(const QString &title)
{
    // A deposit invoice title "FACTURE D'ACOMPTE N° ..." does not contain "FACTURE N° ", so the
    // scan goes on to FactureAc. The table order decides only when a title holds two prefixes.
    for (const DocumentKind &k : all())
        if (title.contains(k.titlePrefix))
            return k.kind;
    return std::nullopt;
}

} // namespace DocumentKinds
