/*
 * Holds a profile file as a list of lines, each with its raw bytes and its own line end, so
 * bytes() joins back unchanged every line that no write touched. Each read or write first calls
 * find, which decodes every line from Windows-1252 and classifies it afresh. find reports the
 * first section of the given name, its first key of the given name and its last key line. Reads
 * pass the key's raw text through valueOf. Writes rewrite that line in place, insert a line after
 * the section's last key, or append a new section, and no parsed state is kept between calls.
 */
#include "core/text/ini_file.h"

#include "core/format/numbers.h"
#include "core/text/cp1252.h"
#include "core/text/text_file.h"

#include <QStringView>

#include <algorithm>

namespace {

const QByteArray CrLf = QByteArrayLiteral("\r\n");

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Only spaces and tabs: a no-break space (byte 0xA0) belongs to the value.
QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What one line of the file holds.
struct Entry
{
    enum class Kind { Other, Section, Key };
    Kind kind = Kind::Other;
    QString name;   // the section or key name, trimmed, as spelled in the file
    QString value;  // for a key: the text after the first "=", untouched
};

Entry classify(const QByteArray &lineText)
{
    const QString line = Cp1252::decode(lineText);
    const QStringView body = trimBlanks(line);
    if (body.startsWith(u'[')) {
        // The name runs to the last ']' of the line, or to its end when there is none.
        const qsizetype close = body.lastIndexOf(u']');
        // In "[Main] ;x" close is 5 and the name is the four characters from index 1; with no ']'
        // at all (close -1) everything after '[' is the name.
        const QStringView inside = close > 0 ? body.sliced(1, close - 1) : body.sliced(1);
        return {Entry::Kind::Section, trimBlanks(inside).toString(), {}};
    }
    if (body.startsWith(u';'))
        return {};
    // Searched in the untrimmed line so one index cuts both the key and the raw value; a line with
    // no '=' is neither a key nor a section.
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {};
    return {Entry::Kind::Key, trimBlanks(QStringView(line).first(equals)).toString(),
            line.sliced(equals + 1)};
}

QString valueOf(QStringView raw)
{
    QStringView value = trimBlanks(raw);
    // One matching pair only: "'abc'" gives abc, while a lone quote or a mismatched pair such as
    // "abc' stays as written.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return value.first(std::min<qsizetype>(value.size(), IniFile::MaxValueLength)).toString();
}

// One write never splits a line: line ends in what it writes become blanks.
QByteArray oneLine(QString text)
{
    return Cp1252::encode(text.replace(u'\r', u' ').replace(u'\n', u' '));
}

QByteArray keyLine(const QString &key, const QString &value)
{
    return oneLine(key) + '=' + oneLine(value);
}

} // namespace

IniFile::IniFile(const QByteArray &bytes)
{
    TextFile::forEachLine(bytes, [this](const QByteArray &text, const QByteArray &end) {
        m_lines.append({text, end});
    });
}

std::optional<IniFile> IniFile::load(const QString &path, QString *error)
{
    const std::optional<QByteArray> bytes = TextFile::loadBytes(path, error);
    if (!bytes)
        return std::nullopt;
    return IniFile(*bytes);
}

IniFile::Found IniFile::find(const QString &section, const QString &key) const
{
    Found found;
    for (int i = 0; i < m_lines.size(); ++i) {
        const Entry entry = classify(m_lines[i].text);
        if (entry.kind == Entry::Kind::Section) {
            // Any later section header ends the found section, so lastKeyLine never points past
            // it.
            if (found.sectionLine >= 0)
                break;  // only the first section of that name counts
            if (sameName(entry.name, section))
                found.sectionLine = i;
            continue;
        }
        if (found.sectionLine < 0 || entry.kind != Entry::Kind::Key)
            continue;
        found.lastKeyLine = i;
        // Only the first duplicate key is kept, while lastKeyLine still moves on to later keys.
        if (found.keyLine < 0 && sameName(entry.name, key))
            found.keyLine = i;
    }
    return found;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const Found found = find(section, key);
    if (found.keyLine < 0)
        return std::nullopt;
    return valueOf(classify(m_lines[found.keyLine].text).value);
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const std::optional<QString> text = value(section, key);
    if (!text)
        return defaultValue;
    return Numbers::tryToInt(*text).value_or(defaultValue);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    // A stored "2" reads as true; text that is not a number gives the default, passed in as 0 or
    // 1.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const auto endLine = [](Line &line) {
        if (line.end.isEmpty())
            line.end = CrLf;
    };
    const Found found = find(section, key);
    if (found.keyLine >= 0) {
        Line &line = m_lines[found.keyLine];
        // The file's spelling of the key and the line's own end are kept, so only this line's text
        // changes.
        line.text = keyLine(classify(line.text).name, value);
        return;
    }
    if (found.sectionLine >= 0) {
        const int after = found.lastKeyLine >= 0 ? found.lastKeyLine : found.sectionLine;
        // A line without an end would otherwise run straight into the inserted one.
        endLine(m_lines[after]);
        m_lines.insert(after + 1, {keyLine(key, value), CrLf});
        return;
    }
    // Same reason: a last line with no end would join the new header.
    if (!m_lines.isEmpty())
        endLine(m_lines.last());
    m_lines.append({'[' + oneLine(section) + ']', CrLf});
    m_lines.append({keyLine(key, value), CrLf});
}

bool IniFile::holds(const QString &value)
{
    // Round-trips the text through the same encoding and value parsing that a write and a read
    // apply: " a" loses its blank and "'x'" its quotes, so neither is held.
    return Cp1252::canEncode(value) && valueOf(Cp1252::decode(oneLine(value))) == value;
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray IniFile::bytes() const
{
    QByteArray all;
    for (const Line &line : m_lines)
        all += line.text + line.end;
    return all;
}

bool IniFile::save(const QString &path, QString *error) const
{
    return TextFile::saveBytes(path, bytes(), error);
}
