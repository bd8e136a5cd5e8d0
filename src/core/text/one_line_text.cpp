#include "core/text/one_line_text.h"

#include "core/text/cp1252.h"

QString oneLineText(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            kept.append(u' ');
        } else if (Cp1252::canEncode(c)) {
            kept.append(c);
        }
    }
    return kept;
}
