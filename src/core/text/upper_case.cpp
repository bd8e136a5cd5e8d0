/*
 * Upper-cases a copy one UTF-16 unit at a time: codes 'a' to 'z' and 224 to 246 drop by 32, all
 * others stay.
 */
#include "core/text/upper_case.h"

QString EnMajuscules(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        const char16_t code = c.unicode();
        if ((code >= u'a' && code <= u'z') || (code >= 224 && code <= 246))
            c = QChar(char16_t(code - 32));
    }
    return upper;
}
