#include "core/records/bar_record.h"

#include "core/records/list_index.h"
#include "core/text/cp1252.h"
#include "core/text/one_line_text.h"

namespace {

constexpr char16_t Bar = u'|';

// A control character or the blank: what separates fields.
bool isSeparator(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

QString doubledBars(const QString &field)
{
    QString written = oneLineText(field);
    written.replace(QStringLiteral("|"), QStringLiteral("||"));
    return written;
}

// Whether two different characters are the same letter in another case, as QString compares them
// without regard to case (their simple case foldings are equal); two ASCII characters without a
// table look-up, for a search runs through every row.
bool sameLetterCaseAside(QChar a, QChar b)
{
    if (a.unicode() < 128 && b.unicode() < 128) {
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        return lower(a.unicode()) == lower(b.unicode());
    }
    return a.toCaseFolded() == b.toCaseFolded();
}

// Whether the line (characters, or bytes that `character` reads) without its bars begins with
// `prefix`.
template <typename Line, typename Character>
bool startsWithoutBars(Line line, QStringView prefix, Qt::CaseSensitivity cs, Character character)
{
    qsizetype at = 0;
    for (const QChar wanted : prefix) {
        while (at < line.size() && line[at] == Bar)
            ++at;
        if (at == line.size())
            return false;
        const QChar c = character(line[at++]);
        if (c != wanted && (cs == Qt::CaseSensitive || !sameLetterCaseAside(c, wanted)))
            return false;
    }
    return true;
}

// Reads the quoted field whose opening bar is at `position`, and moves `position` past its
// closing bar. The field ends before the first bar that is not followed at once by a second
// bar; inside it, each "||" stands for one "|". When no closing bar comes, the field is the rest
// of the line, its pairs of bars read as one, less its last character, and `position` moves to
// the end.
QString quotedField(QStringView line, qsizetype &position)
{
    QString text;
    qsizetype from = position + 1;
    for (;;) {
        const qsizetype bar = line.indexOf(Bar, from);
        if (bar < 0)
            break;
        if (bar + 1 < line.size() && line[bar + 1] == Bar) {
            text += line.mid(from, bar + 1 - from);
            from = bar + 2;
            continue;
        }
        text += line.mid(from, bar - from);
        position = bar + 1;
        return text;
    }
    text += line.mid(from);
    text.chop(1);
    position = line.size();
    return text;
}

// Reads the fields of a line one after the other, by the rule of BarRecord::split.
class FieldReader
{
public:
    explicit FieldReader(QStringView line) : m_line(line)
    {
        if (const qsizetype end = m_line.indexOf(QChar(0)); end >= 0)
            m_line = m_line.left(end);
        skipSeparators();
    }

    bool atEnd() const { return m_position >= m_line.size(); }

    // The next field; the separators after it are skipped.
    QString next()
    {
        QString field;
        if (m_line[m_position] == Bar) {
            field = quotedField(m_line, m_position);
        } else {
            const qsizetype start = m_position;
            while (m_position < m_line.size() && !isSeparator(m_line[m_position]))
                ++m_position;
            field = m_line.mid(start, m_position - start).toString();
        }
        skipSeparators();
        return field;
    }

private:
    void skipSeparators()
    {
        while (m_position < m_line.size() && isSeparator(m_line[m_position]))
            ++m_position;
    }

    QStringView m_line;
    qsizetype m_position = 0;
};

} // namespace

namespace BarRecord {

QString FormatBarres(const QStringList &fields)
{
    QString line = QString(Bar);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += QStringLiteral("| |");
        line += doubledBars(fields[i]);
    }
    return line + Bar;
}

// The reading of a delimited text, blank as delimiter and "|" as quote character:
//  1. separators (characters 1 to 32) are skipped;
//  2. while the line has characters left: a "|" opens a quoted field (see quotedField); any
//     other character begins a plain field, which runs up to the next separator or the end of
//     the line; the field is appended and the separators after it are skipped.
// So blanks after the last field give no field, and an empty line gives none at all. A NUL
// character ends the line, as it ends a C string.
QStringList split(QStringView line)
{
    QStringList fields;
    for (FieldReader reader(line); !reader.atEnd();)
        fields.append(reader.next());
    return fields;
}

QString firstField(QStringView line)
{
    FieldReader reader(line);
    checkListIndex(0, reader.atEnd() ? 0 : 1);
    return reader.next();
}

QString pipeless(QString line)
{
    return line.remove(Bar);
}

bool pipelessStartsWith(QStringView line, QStringView prefix, Qt::CaseSensitivity cs)
{
    return startsWithoutBars(line, prefix, cs, [](QChar c) { return c; });
}

bool pipelessStartsWith(QByteArrayView line, QStringView prefix, Qt::CaseSensitivity cs)
{
    return startsWithoutBars(line, prefix, cs, [](char byte) { return Cp1252::character(byte); });
}

const QString &field(const QStringList &fields, int index)
{
    checkListIndex(index, fields.size());
    return fields[index];
}

} // namespace BarRecord
