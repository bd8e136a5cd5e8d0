/*
 * Maps Windows font names to Linux families by a fixed table and builds fonts with pixel sizes.
 */
#include "controls/fonts.h"

#include <QHash>

namespace Fonts {

QString family(const QString &windowsName)
{
    static const QHash<QString, QString> families{
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("lucida console"), QStringLiteral("DejaVu Sans Mono")},
    };
    // The lookup is lower-cased, so "Arial" and "ARIAL" both give "Liberation Sans"; a name not in
    // the table, such as "Times New Roman", comes back unchanged.
    return families.value(windowsName.toLower(), windowsName);
}

QFont font(const QString &windowsName, int pixelSize, bool bold)
{
    QFont f(family(windowsName));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

} // namespace Fonts
