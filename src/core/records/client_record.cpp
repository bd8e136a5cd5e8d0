/*
 * Builds the client caption, three parts joined by one separator, and the French count text of the
 * client list.
 */
#include "core/records/client_record.h"

namespace ClientRecord {

QString separator()
{
    return QStringLiteral("\u00A0\u00A0-\u00A0\u00A0");
}

QString caption(const QString &name, const QString &line2, const QString &line3)
{
    return name + separator() + line2 + separator() + line3;
}

QString countText(int clients)
{
    if (clients == 0)
        return QStringLiteral("Aucun client n'est mémorisé");
    if (clients == 1)
        return QStringLiteral("Un seul client mémorisé");
    // Any other count leads with its number: 2 gives "2 clients mémorisés".
    return QString::number(clients) + QStringLiteral(" clients mémorisés");
}

} // namespace ClientRecord
