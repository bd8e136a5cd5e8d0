/*
 * Takes the archived title and date back out of an archive caption, both cut at its first "du",
 * and builds the French texts of the read-only mode and of the offer to recover the copy.
 */
#include "core/records/origin_copy.h"

#include "core/records/client_record.h"

namespace {

const QString Du = QStringLiteral("du");

} // namespace

namespace OriginCopy {

QString modeCaption()
{
    return QStringLiteral("[MODE COPIE D'ORIGINE, SUR CE MODE LE DOCUMENT NE PEUT ÊTRE MODIFIÉ. CE DOCUMENT EST PRÊT À "
                          "ÊTRE IMPRIMÉ]");
}

QString title(const QString &archiveCaption)
{
    QString text = archiveCaption;
    text.remove(QStringLiteral("ARCHIVE "));
    const qsizetype du = text.indexOf(Du);
    // The first "du" anywhere counts, even inside a word; "Devis 7 du x" gives "Devis 7", and a
    // "du" at position 0 gives an empty title.
    return du < 1 ? QString() : text.left(du - 1);
}

QString date(const QString &archiveCaption)
{
    const qsizetype du = archiveCaption.indexOf(Du);
    if (du < 0)
        return QString();
    // Starts past "du" and the character after it, taking at most 30 characters.
    const QString text = archiveCaption.mid(du + Du.size() + 1, 30);
    const qsizetype end = text.indexOf(ClientRecord::separator());
    return end < 0 ? text : text.left(end);
}

QString question(const QString &title, const QString &date)
{
    return QStringLiteral("Souhaitez-vous récupérer cette copie d'origine :\r\n\r\n") + title + QStringLiteral(".\r\n")
        + QStringLiteral("Document daté du ") + date + QStringLiteral(".\r\n\r\n")
        + QStringLiteral("Si vous acceptez, vous pourrez imprimer directement ce document.");
}

} // namespace OriginCopy
