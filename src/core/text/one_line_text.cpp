#include "core/text/one_line_text.h"

#include "core/text/cp1252.h"

namespace {

// A control character other than a line break or a tab: U+0000 to U+001F and U+007F. (The five
// C1 characters that have a byte in Windows-1252 stay, so that a field read from a file is
// written back whole.)
bool isControlCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\r' && u != u'\n' && u != u'\t') || u == 0x7F;
}

} // namespace

QString oneLineText(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n' || c == u'\t') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            kept.append(u' ');
        } else if (!isControlCharacter(c) && Cp1252::canEncode(c)) {
            kept.append(c);
        }
    }
    return kept;
}
