/*
 * Builds the table that ties each text setting of the settings file to the objectName of the edit
 * that shows it; texts hands out that one table for every read and write.
 */
#include "core/settings/settings_keys.h"

#include "core/document/document_kind.h"

namespace SettingsKeys {
namespace {

QList<TextSetting> build()
{
    QList<TextSetting> table;
    for (const DocumentKind &kind : DocumentKinds::all()) {
        for (int i = 1; i <= 3; ++i)
            table.append({kind.section, QStringLiteral("SSL_Ligne%1").arg(i),
                          QStringLiteral("edt%1Ligne%2CenterSousSeL").arg(kind.suffix).arg(i)});
        for (int i = 4; i <= 8; ++i)
            table.append({kind.section, QStringLiteral("PDP_Ligne%1").arg(i),
                          QStringLiteral("edt%1Ligne%2CenterFooter").arg(kind.suffix).arg(i)});
    }
    const QString company = QStringLiteral("ENTREPRISE");
    for (int i = 1; i <= 14; ++i)
        table.append({company, QStringLiteral("Entreprise%1").arg(i), QStringLiteral("edtEntreprise%1").arg(i)});
    table.append({company, QStringLiteral("Lieu"), QStringLiteral("edtLieu")});
    const QString client = QStringLiteral("CLIENT ADRESSE");
    for (int i = 1; i <= 6; ++i)
        table.append({client, QStringLiteral("Adresse%1").arg(i), QStringLiteral("edtAdresseClient%1").arg(i)});
    for (int i = 1; i <= 5; ++i)
        table.append({client, QStringLiteral("Sup%1").arg(i), QStringLiteral("edtSup%1").arg(i)});
    return table;
}

} // namespace

const QList<TextSetting> &texts()
{
    // A function-local static is built on the first call, once and thread-safely in C++11, and
    // lives until exit.
    static const QList<TextSetting> table = build();
    return table;
}

} // namespace SettingsKeys
