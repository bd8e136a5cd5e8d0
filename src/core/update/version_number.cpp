/*
 * Splits a caption's version text at dots and packs major, minor and patch into one integer. The
 * separator helpers all rest on position(), so a missing or empty separator yields an empty text.
 * NumeroVersion() combines them with part() and zero padding before reading the digits.
 */
#include "core/update/version_number.h"

#include "core/format/numbers.h"

namespace Update {
namespace {

// The position of the first separator, or -1; an empty separator is never found.
qsizetype position(const QString &separator, const QString &text)
{
    return separator.isEmpty() ? -1 : text.indexOf(separator);
}

// Blanks and control characters (every character up to the space) off both ends.
QString stripped(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    // An all-blank text ends with begin equal to end and yields an empty string.
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

// A version part as a 16-character text holds it: cut, stripped, cut again.
QString part(const QString &text)
{
    return stripped(text.left(16)).left(16);
}

} // namespace

QString AvantSeparateur(const QString &separator, const QString &text)
{
    const qsizetype at = position(separator, text);
    return at < 0 ? QString() : text.left(at);
}

QString ApresSeparateur(const QString &separator, const QString &text)
{
    const qsizetype at = position(separator, text);
    return at < 0 ? QString() : text.mid(at + separator.size());
}

QString ChampSepare(const QString &separator, const QString &text, int n)
{
    // The appended separator closes the last field: for "0.9", field 1 is found in "0.9." and
    // comes out as "9".
    QString rest = text + separator;
    for (int i = 0; i < n; ++i)
        rest = ApresSeparateur(separator, rest);
    return AvantSeparateur(separator, rest);
}

QString ResteApresSeparateurs(const QString &separator, const QString &text, int n)
{
    QString rest = text;
    for (int i = 0; i < n; ++i)
        rest = ApresSeparateur(separator, rest);
    return rest;
}

QString TexteVersion(const QString &caption)
{
    const QString name = QStringLiteral("Tambourelle v");
    QString text = caption;
    const qsizetype at = text.indexOf(name);
    if (at >= 0)
        text.remove(at, name.size());
    return text;
}

int NumeroVersion(const QString &versionText)
{
    const QString dot = QStringLiteral(".");
    QString major = part(AvantSeparateur(dot, versionText));
    QString minor = part(ChampSepare(dot, versionText, 1));
    QString patch = part(ResteApresSeparateurs(dot, versionText, 2));
    // Trace of " 0.9.10": major " 0" becomes "0" then "00", minor "9" becomes "009", patch "10"
    // becomes "010", and "00009010" reads as 9010.
    if (major.size() == 1)
        major.prepend(u'0');
    for (QString *p : {&minor, &patch}) {
        if (p->size() == 1)
            p->prepend(QStringLiteral("00"));
        if (p->size() == 2)
            p->prepend(u'0');
    }
    return Numbers::toInt((major + minor + patch).left(16));
}

} // namespace Update
