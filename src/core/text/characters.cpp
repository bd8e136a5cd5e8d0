/*
 * Filters a text down to the characters found in the set, keeping their order.
 */
#include "core/text/characters.h"

QString FiltrerCaracteres(const QString &text, const QString &set)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (set.contains(c))
            kept.append(c);
    return kept;
}
