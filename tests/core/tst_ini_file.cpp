/*
 * Tests IniFile, which parses settings bytes into sections and keys, reads values back as text,
 * integers or booleans, and rewrites single lines in place while keeping the bytes of the other
 * lines. Most slots build an IniFile from literal bytes, call one read or write method, and
 * compare either the result or the whole buffer returned by bytes(). The fixture slots load a
 * settings file from the fixtures folder and check reads, single-line edits and a save-and-reload
 * round trip. holds() is checked against a real write-then-read round trip. The last slots expect
 * load and save failures to give no value or false, together with an error message.
 */
#include "core/text/ini_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

namespace {

// The bytes of a literal, embedded NUL bytes included.
template <qsizetype N>
QByteArray bytes(const char (&literal)[N])
{
    // N counts the terminating NUL, so N - 1 keeps exactly the written bytes; building from a
    // plain const char pointer would stop at the first embedded NUL.
    return QByteArray(literal, N - 1);
}

QString fixture(const QString &name)
{
    // The fixtures macro must expand to a string literal, because it is pasted next to "/core/"
    // inside QStringLiteral.
    return QStringLiteral(TAMBOURELLE_FIXTURES "/core/") + name;
}

QByteArray fixtureBytes(const QString &name)
{
    QFile file(fixture(name));
    // An unreadable fixture gives an empty array instead of failing here, so callers fail later at
    // their byte comparisons.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString repeated(char c, int count)
{
    return QString(count, QLatin1Char(c));
}

QString c1Controls()
{
    // The five bytes that Windows-1252 leaves undefined, read as the code points of the same
    // numbers; the NUL-key fixture row expects them as its value.
    const QChar controls[] = {QChar(0x81), QChar(0x8D), QChar(0x8F), QChar(0x90), QChar(0x9D)};
    return QString(controls, std::size(controls));
}

} // namespace

// Each private slot is a Qt Test function; a slot whose name ends in _data fills the rows that the
// slot of the same base name fetches.
class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    // Every row reads one key with "default" as the fallback, so a missing key and an empty value
    // can be told apart.
    void readString_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");  // "default" when the key is missing
        const QString missing = QStringLiteral("default");

        QTest::newRow("plain key") << bytes("[A]\r\nk=v\r\n") << "A" << "k" << "v";
        QTest::newRow("missing key") << bytes("[A]\r\nk=v\r\n") << "A" << "x" << missing;
        QTest::newRow("missing section") << bytes("[A]\r\nk=v\r\n") << "B" << "k" << missing;
        // A section runs only until the next header, so [A] here has no keys.
        QTest::newRow("key of the next section is not ours") << bytes("[A]\r\n[B]\r\nk=v\r\n") << "A" << "k" << missing;
        // Sections.
        QTest::newRow("section name trimmed") << bytes(" \t[ \tPrefs \t] \r\nk=v") << "Prefs" << "k" << "v";
        // The section name is taken up to the last ], so an inner ] stays in the name, and text
        // after the last ] is dropped, as the next row shows.
        QTest::newRow("section name up to the last ]") << bytes("[a]b]\r\nk=v") << "a]b" << "k" << "v";
        QTest::newRow("text after the last ] ignored") << bytes("[A] ; note\r\nk=v") << "A" << "k" << "v";
        // Space and tab are trimmed, but the no-break byte 0xA0 is not, so this line neither
        // starts with [ nor opens section B; it is a key line, and k stays in A.
        QTest::newRow("no-break space before [ is no blank") << bytes("[A]\r\n\xA0[B]=x\r\nk=v") << "A" << "k" << "v";
        // No-break spaces inside the brackets stay part of the name, so the next row cannot find
        // the section as plain B.
        QTest::newRow("no-break spaces kept in the section name")
            << bytes("[\xA0" "B\xA0]\r\nk=v") << QStringLiteral("\u00A0B\u00A0") << "k" << "v";
        QTest::newRow("no-break spaces make another section") << bytes("[\xA0" "B\xA0]\r\nk=v") << "B" << "k" << missing;
        // A header is recognised only when [ is the first non-blank character of the line.
        QTest::newRow("[ not first is no section") << bytes("[A]\r\nx[B]\r\nk=v") << "A" << "k" << "v";
        // Keys.
        QTest::newRow("key name trimmed") << bytes("[A]\r\n \tk \t= v") << "A" << "k" << "v";
        // Inner blanks stay in the key name; only its two ends are trimmed.
        QTest::newRow("key name with inner blank") << bytes("[A]\r\nMarge gauche=15") << "A" << "marge gauche" << "15";
        // Keys above the first header belong to no section, not even one with an empty name.
        QTest::newRow("key before any section belongs to none") << bytes("k=top\r\n[A]\r\n") << "A" << "k" << missing;
        QTest::newRow("key before any section, empty section name") << bytes("k=top\r\n[A]\r\n") << "" << "k" << missing;
        // A ; starts a comment only as the first non-blank character of a line, whether or not the
        // line is indented.
        QTest::newRow("comment line is no key") << bytes("[A]\r\n;k=c\r\n") << "A" << ";k" << missing;
        QTest::newRow("indented comment is no key") << bytes("[A]\r\n \t;k=c\r\n") << "A" << ";k" << missing;
        QTest::newRow("; after the key name is no comment") << bytes("[A]\r\nk;=c\r\n") << "A" << "k;" << "c";
        QTest::newRow("line without = is no key") << bytes("[A]\r\nk\r\n") << "A" << "k" << missing;
        // A line without = is skipped and does not hide a later key of the same name.
        QTest::newRow("line without = before the key") << bytes("[A]\r\nk\r\nk=v") << "A" << "k" << "v";
        QTest::newRow("empty value is not missing") << bytes("[A]\r\nk=\r\n") << "A" << "k" << "";
        // Case.
        QTest::newRow("names without regard to case") << bytes("[Prefs]\r\nVolume=3") << "pREFS" << "VOLUME" << "3";
        QTest::newRow("accented names without regard to case")
            << bytes("[R\xE9glages]\r\nCL\xC9=v") << QStringLiteral("RÉGLAGES") << QStringLiteral("clé") << "v";
        QTest::newRow("OE ligature without regard to case")
            << bytes("[\x8C" "uvre]\r\nk=v") << QStringLiteral("œUVRE") << "k" << "v";
        // Values.
        QTest::newRow("value after the first =") << bytes("[A]\r\nk=a=b") << "A" << "k" << "a=b";
        // Value trimming uses the same blanks: inner runs stay, and 0xA0 at either end is kept, as
        // the next row shows.
        QTest::newRow("blanks trimmed at both ends") << bytes("[A]\r\nk= \t v  w \t ") << "A" << "k" << "v  w";
        QTest::newRow("no-break space is no blank")
            << bytes("[A]\r\nk=\xA0v\xA0") << "A" << "k" << QStringLiteral("\u00A0v\u00A0");
        // One matching pair of quotes is removed after trimming, so blanks inside the quotes
        // survive, doubled quotes lose only the outer pair, and a lone, one-sided or mismatched
        // quote stays.
        QTest::newRow("double quotes removed") << bytes("[A]\r\nk=\"v\"") << "A" << "k" << "v";
        QTest::newRow("single quotes removed") << bytes("[A]\r\nk='v'") << "A" << "k" << "v";
        QTest::newRow("quotes removed after trimming") << bytes("[A]\r\nk= \" v \" ") << "A" << "k" << " v ";
        QTest::newRow("one pair only") << bytes("[A]\r\nk=''v''") << "A" << "k" << "'v'";
        QTest::newRow("two quotes give empty") << bytes("[A]\r\nk=\"\"") << "A" << "k" << "";
        QTest::newRow("lone quote kept") << bytes("[A]\r\nk=\"") << "A" << "k" << "\"";
        QTest::newRow("different quotes kept") << bytes("[A]\r\nk=\"v'") << "A" << "k" << "\"v'";
        QTest::newRow("quote on one side kept") << bytes("[A]\r\nk=\"v") << "A" << "k" << "\"v";
        // Value bytes decode as Windows-1252, and an undefined byte such as 0x81 maps to the code
        // point of the same number.
        QTest::newRow("Windows-1252 value") << bytes("[A]\r\nk=\x80 \x8C\x81") << "A" << "k"
                                            << QString(QStringLiteral("€ Œ") + QChar(0x81));
        // Duplicates.
        QTest::newRow("first duplicated section read")
            << bytes("[A]\r\nk=1\r\n[B]\r\n[a]\r\nk=2\r\n") << "A" << "k" << "1";
        // When a section appears again under another case, only its first occurrence is searched,
        // so keys of the later copy cannot be found.
        QTest::newRow("key only in a later duplicated section is missing")
            << bytes("[A]\r\nk=1\r\n[a]\r\nj=2\r\n") << "A" << "j" << missing;
        // Of two keys that are equal without regard to case, the first one wins.
        QTest::newRow("first duplicated key read") << bytes("[A]\r\nk=1\r\nK=2\r\n") << "A" << "k" << "1";
        // Line ends and odd bytes.
        QTest::newRow("LF ends") << bytes("[A]\nx=1\nk=v\n") << "A" << "k" << "v";
        QTest::newRow("lone CR ends") << bytes("[A]\rx=1\rk=v\r") << "A" << "k" << "v";
        QTest::newRow("no final line end") << bytes("[A]\r\nk=v") << "A" << "k" << "v";
        QTest::newRow("empty file") << QByteArray() << "A" << "k" << missing;
        QTest::newRow("lone CR file") << bytes("\r") << "A" << "k" << missing;
        // An embedded NUL is an ordinary character: it stays in the value and does not end the
        // line or the file.
        QTest::newRow("NUL byte in the value")
            << bytes("[A]\r\nk=a\0b\r\n") << "A" << "k" << QString(QStringLiteral("a") + QChar(0) + u'b');
        QTest::newRow("NUL byte on another line") << bytes("[A]\r\n\0\r\nk=v") << "A" << "k" << "v";
        // Section and key names decode with the same table before they are compared.
        QTest::newRow("bytes 0x80-0xFF in names")
            << bytes("[\xFF\x9F]\r\n\xE0\x81=v") << QStringLiteral("ÿŸ") << QString(QStringLiteral("à") + QChar(0x81)) << "v";
        // A "[" line opens a section even without "]": its name runs to the end of the line.
        QTest::newRow("lone [ line ends the section") << bytes("[A]\r\n[\r\nk=v") << "A" << "k" << missing;
        QTest::newRow("lone [ line is a section without name") << bytes("[A]\r\n[\r\nk=v") << "" << "k" << "v";
        // Without ], the rest of the line, trimmed at both ends, is the name, so "[ B c " names
        // section "B c".
        QTest::newRow("[ without ] names to the end") << bytes("[ B c \r\nk=v") << "B c" << "k" << "v";
    }

    void readString()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // Each row builds a fresh IniFile from its bytes, so rows never share state.
        QCOMPARE(IniFile(file).readString(section, key, QStringLiteral("default")), value);
    }

    // Values longer than MaxValueLength are cut to that length on reading, after trimming and
    // quote removal.
    void valueLength_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("2047 kept") << repeated('x', 2047) << repeated('x', 2047);
        // 2048 characters lose only the last one.
        QTest::newRow("2048 cut") << repeated('x', 2048) << repeated('x', 2047);
        QTest::newRow("5000 cut") << repeated('y', 5000) << repeated('y', 2047);
        // The quoted value is 2049 characters in the file, but removing the quotes leaves 2047, so
        // nothing is cut.
        QTest::newRow("quotes removed before the cut")
            << QString(u'"' + repeated('x', 2047) + u'"') << repeated('x', 2047);
        // 10 + 2041 + 10 = 2061 characters in the file, but trimming leaves 2041, below the limit,
        // so the final z survives.
        QTest::newRow("blanks trimmed before the cut")
            << QString(repeated(' ', 10) + repeated('x', 2040) + u'z' + repeated(' ', 10))
            << QString(repeated('x', 2040) + u'z');
    }

    void valueLength()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        // toLatin1 is enough because these values are plain ASCII; each value is wrapped in a
        // one-key section.
        const IniFile ini("[A]\r\nk=" + written.toLatin1() + "\r\n");
        QCOMPARE(ini.readString(QStringLiteral("A"), QStringLiteral("k"), QString()), read);
        // Checks the limit itself, so a change to it shows up here and not only as unexpected cut
        // lengths.
        QCOMPARE(IniFile::MaxValueLength, 2047);
    }

    // Integers accept surrounding blanks, a sign, quotes, and hex after $, 0x or 0X; text that is
    // out of int range, has trailing characters or is empty gives the default.
    void readInteger_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("defaultValue");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << bytes("[A]\r\nk=42") << -1 << 42;
        QTest::newRow("negative with blanks") << bytes("[A]\r\nk= -7 ") << -1 << -7;
        QTest::newRow("plus sign") << bytes("[A]\r\nk=+5") << -1 << 5;
        QTest::newRow("hex after $") << bytes("[A]\r\nk=$1F") << -1 << 31;
        QTest::newRow("hex after 0x") << bytes("[A]\r\nk=0x1f") << -1 << 31;
        QTest::newRow("hex after 0X") << bytes("[A]\r\nk=0X10") << -1 << 16;
        QTest::newRow("quoted number") << bytes("[A]\r\nk=\"12\"") << -1 << 12;
        // INT_MIN parses even though its magnitude is one more than INT_MAX, which the next row
        // shows is out of range.
        QTest::newRow("smallest") << bytes("[A]\r\nk=-2147483648") << -1 << INT_MIN;
        QTest::newRow("too large gives default") << bytes("[A]\r\nk=2147483648") << -1 << -1;
        QTest::newRow("word gives default") << bytes("[A]\r\nk=abc") << 9 << 9;
        QTest::newRow("trailing letters give default") << bytes("[A]\r\nk=12abc") << 9 << 9;
        QTest::newRow("decimal comma gives default") << bytes("[A]\r\nk=1,5") << 9 << 9;
        QTest::newRow("empty gives default") << bytes("[A]\r\nk=") << 9 << 9;
        QTest::newRow("missing gives default") << bytes("[A]\r\n") << 9 << 9;
    }

    void readInteger()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, defaultValue);
        QFETCH(int, value);
        // The lower-case section and upper-case key show that the integer reader uses the same
        // case-insensitive lookup.
        QCOMPARE(IniFile(file).readInteger(QStringLiteral("a"), QStringLiteral("K"), defaultValue), value);
    }

    // A boolean is read as an integer: any non-zero value is true, zero (written $0 too) is false,
    // and words such as true are not understood, so they give the default.
    void readBool_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("value");
        QTest::newRow("1") << bytes("[A]\r\nk=1") << false << true;
        QTest::newRow("0") << bytes("[A]\r\nk=0") << true << false;
        QTest::newRow("2 is true") << bytes("[A]\r\nk=2") << false << true;
        QTest::newRow("-1 is true") << bytes("[A]\r\nk=-1") << false << true;
        QTest::newRow("$0 is false") << bytes("[A]\r\nk=$0") << true << false;
        QTest::newRow("text gives default true") << bytes("[A]\r\nk=oui") << true << true;
        QTest::newRow("text gives default false") << bytes("[A]\r\nk=true") << false << false;
        QTest::newRow("missing gives default true") << bytes("[A]\r\n") << true << true;
        QTest::newRow("missing gives default false") << bytes("[A]\r\n") << false << false;
    }

    void readBool()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, defaultValue);
        QFETCH(bool, value);
        QCOMPARE(IniFile(file).readBool(QStringLiteral("A"), QStringLiteral("k"), defaultValue), value);
    }

    // Each row gives the bytes before one write and the exact bytes expected after it, so any
    // change to an unrelated line fails the comparison.
    void writeString_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        // An existing key: only its line changes, its spelling and its own line end kept.
        QTest::newRow("key line rewritten as Key=value")
            << bytes("[A]\r\n  KeY = \"old\" \n;c\r\n") << "a" << "key" << "new" << bytes("[A]\r\nKeY=new\n;c\r\n");
        // A rewritten line loses its indentation, the blanks around = and its quotes, but keeps
        // the key's stored spelling and its own line end, or its lack of one.
        QTest::newRow("last key line keeps lacking its end")
            << bytes("[A]\r\nk=old") << "A" << "k" << "new" << bytes("[A]\r\nk=new");
        QTest::newRow("lone CR end kept") << bytes("[A]\rk=old\r") << "A" << "k" << "new" << bytes("[A]\rk=new\r");
        // Only the first of two equal keys changes, the same one the reader finds.
        QTest::newRow("first duplicated key written")
            << bytes("[A]\r\nk=1\r\nk=2\r\n") << "A" << "k" << "3" << bytes("[A]\r\nk=3\r\nk=2\r\n");
        // NUL bytes, undefined bytes, blank lines and indentation in other lines survive
        // unchanged.
        QTest::newRow("other lines byte for byte")
            << bytes("; \x81\0\r\n\r\n[Z]\r\n  z = 1 \r\n[A]\r\n\tk=1\r\nodd\x9D\r\n")
            << "A" << "k" << "2"
            << bytes("; \x81\0\r\n\r\n[Z]\r\n  z = 1 \r\n[A]\r\nk=2\r\nodd\x9D\r\n");
        // A missing key.
        QTest::newRow("missing key after the last key line")
            << bytes("[A]\r\nk=1\r\n; c\r\n\r\n[B]\r\n") << "A" << "j" << "2"
            << bytes("[A]\r\nk=1\r\nj=2\r\n; c\r\n\r\n[B]\r\n");
        // A new key goes right after the section's last key line, or right after its header when
        // it has none, ahead of comments and lines without =.
        QTest::newRow("missing key after the header of a section without key")
            << bytes("[A]\r\n;k=1\r\nnot a key\r\n[B]\r\n") << "A" << "k" << "2"
            << bytes("[A]\r\nk=2\r\n;k=1\r\nnot a key\r\n[B]\r\n");
        // An unterminated line before the insertion point gets CR LF, and the inserted line ends
        // with CR LF in every row, even among LF-ended lines.
        QTest::newRow("header without end gets CR LF") << bytes("[A]") << "A" << "j" << "2" << bytes("[A]\r\nj=2\r\n");
        QTest::newRow("last key line without end gets CR LF")
            << bytes("[A]\r\nk=1") << "A" << "j" << "2" << bytes("[A]\r\nk=1\r\nj=2\r\n");
        QTest::newRow("neighbours keep their LF ends")
            << bytes("[A]\nk=1\n[B]\n") << "A" << "j" << "2" << bytes("[A]\nk=1\nj=2\r\n[B]\n");
        // A new key keeps the caller's spelling, while the existing header keeps its own.
        QTest::newRow("new key spelled as given")
            << bytes("[Prefs]\r\n") << "PREFS" << "Volume" << "5" << bytes("[Prefs]\r\nVolume=5\r\n");
        // Keys above the first header are never matched, so k is added to [A] as a new key.
        QTest::newRow("key before any section not used")
            << bytes("k=1\r\n[A]\r\n") << "A" << "k" << "2" << bytes("k=1\r\n[A]\r\nk=2\r\n");
        // A key missing from the first copy of a duplicated section is added there, even though
        // the later copy has it.
        QTest::newRow("key of a later duplicated section goes in the first")
            << bytes("[A]\r\nk=1\r\n[a]\r\nj=1\r\n") << "A" << "j" << "2" << bytes("[A]\r\nk=1\r\nj=2\r\n[a]\r\nj=1\r\n");
        // A missing section.
        QTest::newRow("missing section appended")
            << bytes("[A]\r\nk=1\r\n") << "B" << "j" << "2" << bytes("[A]\r\nk=1\r\n[B]\r\nj=2\r\n");
        // A missing section is appended as a header line and a key line at the end of the file,
        // after CR LF is added to an unterminated last line.
        QTest::newRow("missing section after a last line without end")
            << bytes("[A]\r\nk=1") << "B" << "j" << "2" << bytes("[A]\r\nk=1\r\n[B]\r\nj=2\r\n");
        QTest::newRow("missing section after a final LF")
            << bytes("[A]\nk=1\n") << "B" << "j" << "2" << bytes("[A]\nk=1\n[B]\r\nj=2\r\n");
        // An empty file becomes just the header and the key line.
        QTest::newRow("missing section in an empty file") << QByteArray() << "B" << "j" << "2" << bytes("[B]\r\nj=2\r\n");
        // A lone CR already ends a line, so nothing is added before the new header.
        QTest::newRow("missing section after a lone CR") << bytes("\r") << "B" << "j" << "2" << bytes("\r[B]\r\nj=2\r\n");
        // Keys above any header do not make up the section, so [B] is still appended.
        QTest::newRow("keys before any section do not make it") << bytes("j=1") << "B" << "j" << "2"
                                                                 << bytes("j=1\r\n[B]\r\nj=2\r\n");
        // Values.
        QTest::newRow("CR and LF in the value become blanks")
            << bytes("[A]\r\nk=1\r\n") << "A" << "k" << "a\r\nb\nc\rd" << bytes("[A]\r\nk=a  b c d\r\n");
        // Each CR and each LF becomes one blank, so a CR LF pair gives two blanks, both in the
        // value row above and in the section name here.
        QTest::newRow("CR and LF in new names become blanks")
            << QByteArray() << "S\r\n" << "k\ry" << "v" << bytes("[S  ]\r\nk y=v\r\n");
        // Names and values are encoded to Windows-1252 on writing, and the section that does not
        // exist yet is appended after [A].
        QTest::newRow("value in Windows-1252")
            << bytes("[A]\r\n") << QStringLiteral("Réglages") << QStringLiteral("Clé") << QStringLiteral("12 € Œ")
            << bytes("[A]\r\n[R\xE9glages]\r\nCl\xE9=12 \x80 \x8C\r\n");
        // A character with no Windows-1252 byte is written as ?, so it cannot be read back as it
        // was.
        QTest::newRow("unmappable character becomes ?")
            << bytes("[A]\r\nk=1\r\n") << "A" << "k" << QStringLiteral("a中b") << bytes("[A]\r\nk=a?b\r\n");
    }

    void writeString()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        IniFile ini(before);
        ini.writeString(section, key, value);
        // bytes() returns the whole buffer, so the comparison covers every line, not only the one
        // written.
        QCOMPARE(ini.bytes(), after);
    }

    // What the settings may keep of a text the system gives (a path): only what reads back as
    // it was written.
    void holds_data()
    {
        // Per the rows, a value is held when it fits in MaxValueLength, encodes to Windows-1252,
        // has no line end, no space or tab at either end, and is not wrapped in one matching pair
        // of quotes.
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("held");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("plain path") << "/home/marie/logo.bmp" << true;
        QTest::newRow("Windows-1252 letters and signs") << QStringLiteral("/home/Société € Œ/logo.bmp") << true;
        // An undefined byte maps to the same code point in both directions, so this control
        // character survives the round trip.
        QTest::newRow("C1 control of the table") << QStringLiteral("/a\u0081b") << true;
        QTest::newRow("one quote only") << "'/a/logo.bmp" << true;
        QTest::newRow("longest value") << repeated('a', IniFile::MaxValueLength) << true;
        QTest::newRow("Polish letters") << QStringLiteral("/home/Łódź/logo.bmp") << false;
        QTest::newRow("Cyrillic letters") << QStringLiteral("/home/Логотип/logo.bmp") << false;
        QTest::newRow("emoji") << QStringLiteral("/home/\U0001F3A8/logo.bmp") << false;
        QTest::newRow("blank at the end") << "/home/logo " << false;
        QTest::newRow("tab at the start") << "\t/home/logo" << false;
        QTest::newRow("line end") << "/home/a\nb/logo.bmp" << false;
        QTest::newRow("enclosing quotes") << "\"/home/logo.bmp\"" << false;
        QTest::newRow("one character too long") << repeated('a', IniFile::MaxValueLength + 1) << false;
    }

    // holds must agree with a real round trip: the value reads back equal exactly when holds says
    // it is held.
    void holds()
    {
        QFETCH(QString, value);
        QFETCH(bool, held);
        QCOMPARE(IniFile::holds(value), held);
        // A default-constructed IniFile starts empty, so the write appends the section, as in the
        // empty-file write row.
        IniFile ini;
        ini.writeString(QStringLiteral("A"), QStringLiteral("k"), value);
        // The written bytes are parsed again in a new object, so the result comes from parsing and
        // not from the writer's own state.
        QCOMPARE(IniFile(ini.bytes()).readString(QStringLiteral("A"), QStringLiteral("k"), QString()) == value, held);
    }

    // Integers are written in plain decimal, both int limits included.
    void writeNumbers_data()
    {
        QTest::addColumn<int>("integer");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("zero") << 0 << QByteArray("k=0");
        QTest::newRow("negative") << -42 << QByteArray("k=-42");
        QTest::newRow("largest") << INT_MAX << QByteArray("k=2147483647");
        QTest::newRow("smallest") << INT_MIN << QByteArray("k=-2147483648");
    }

    void writeNumbers()
    {
        QFETCH(int, integer);
        QFETCH(QByteArray, line);
        IniFile ini;
        ini.writeInteger(QStringLiteral("A"), QStringLiteral("k"), integer);
        QCOMPARE(ini.bytes(), "[A]\r\n" + line + "\r\n");
        // Reads back from the same object, so the line just written must be found right away.
        QCOMPARE(ini.readInteger(QStringLiteral("A"), QStringLiteral("k"), 7), integer);
    }

    void writeBool_data()
    {
        QTest::addColumn<bool>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("true") << true << bytes("[A]\r\nk=1\r\n");
        QTest::newRow("false") << false << bytes("[A]\r\nk=0\r\n");
    }

    void writeBool()
    {
        QFETCH(bool, value);
        QFETCH(QByteArray, after);
        // The old value is a word that readBool cannot parse, and the default is the opposite of
        // the written value, so only the new line can make the read return value.
        IniFile ini(bytes("[A]\r\nk=oui\r\n"));
        ini.writeBool(QStringLiteral("A"), QStringLiteral("k"), value);
        QCOMPARE(ini.bytes(), after);
        QCOMPARE(ini.readBool(QStringLiteral("A"), QStringLiteral("k"), !value), value);
    }

    // Rows look up keys in the fixture settings file, using several spellings of the section name,
    // with "default" for keys the reader must not find.
    void fixtureRead_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("quoted value") << QStringLiteral("Général") << QStringLiteral("Société")
                                      << QStringLiteral("Ateliers Dupré & Fils");
        QTest::newRow("indented key") << QStringLiteral("GÉNÉRAL") << QStringLiteral("tauxtva") << "20";
        QTest::newRow("LF-ended line") << QStringLiteral("général") << QStringLiteral("Devise") << QStringLiteral("€");
        // The key exists only in a later copy of the section, so it is missing.
        QTest::newRow("key only in the duplicated section")
            << QStringLiteral("Général") << QStringLiteral("CouleurFond") << QStringLiteral("default");
        // A key name with an embedded NUL is matched as a whole, and its value holds the five
        // undefined bytes.
        QTest::newRow("NUL in the key name") << QStringLiteral("Inconnue")
                                             << QString(QStringLiteral("Clé") + QChar(0) + QStringLiteral("Bizarre"))
                                             << c1Controls();
        QTest::newRow("tab before the value") << QStringLiteral("Impression") << QStringLiteral("Marge gauche") << "15";
        QTest::newRow("line without =") << QStringLiteral("Général") << QStringLiteral("Logo") << QStringLiteral("default");
    }

    void fixtureRead()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QString error;
        // On failure, load returns an empty optional and fills error, which QVERIFY2 then prints.
        const std::optional<IniFile> ini = IniFile::load(fixture(QStringLiteral("settings.ini")), &error);
        QVERIFY2(ini.has_value(), qPrintable(error));
        QCOMPARE(ini->readString(section, key, QStringLiteral("default")), value);
    }

    void fixtureNumbers()
    {
        const std::optional<IniFile> ini = IniFile::load(fixture(QStringLiteral("settings.ini")));
        QVERIFY(ini.has_value());
        // 10 and true differ from the defaults passed in, so a failed lookup would show up as a
        // mismatch.
        QCOMPARE(ini->readInteger(QStringLiteral("Impression"), QStringLiteral("Copies"), 1), 10);
        QCOMPARE(ini->readBool(QStringLiteral("Impression"), QStringLiteral("ApercuAvant"), false), true);
    }

    // Each write changes only the bytes "before" into "after" in the real file.
    void fixtureWrite_data()
    {
        // Each before string must occur exactly once in the fixture, so that replacing it yields
        // the whole expected file.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("indented key") << QStringLiteral("général") << QStringLiteral("TAUXTVA") << "5,5"
                                      << bytes("  TauxTVA=20\r\n") << bytes("TauxTVA=5,5\r\n");
        // The new value is encoded as one byte, and the line keeps its LF end.
        QTest::newRow("LF-ended key") << QStringLiteral("Général") << QStringLiteral("devise") << QStringLiteral("£")
                                      << bytes("Devise=\x80\n") << bytes("Devise=\xA3\n");
        // The new key lands right after the Devise line, the last key line in the first copy of
        // the section.
        QTest::newRow("key of the duplicated section added to the first")
            << QStringLiteral("Général") << QStringLiteral("CouleurFond") << "0"
            << bytes("Devise=\x80\n") << bytes("Devise=\x80\nCouleurFond=0\r\n");
        QTest::newRow("key after the last key of its section")
            << QStringLiteral("Impression") << QStringLiteral("Orientation") << "1"
            << bytes("ApercuAvant=1\r\n") << bytes("ApercuAvant=1\r\nOrientation=1\r\n");
        QTest::newRow("NUL-named key") << QStringLiteral("Inconnue") << QString(QStringLiteral("clé") + QChar(0) + QStringLiteral("bizarre"))
                                       << "x" << bytes("Cl\xE9\0Bizarre=\x81\x8D\x8F\x90\x9D\r\n") << bytes("Cl\xE9\0Bizarre=x\r\n");
        // The fixture's last line has no line end, so CR LF is added before the appended section.
        QTest::newRow("new section at the end") << QStringLiteral("Nouvelle") << QStringLiteral("Clé") << "1"
                                                << bytes("CouleurFond=0x00FF00")
                                                << bytes("CouleurFond=0x00FF00\r\n[Nouvelle]\r\nCl\xE9=1\r\n");
    }

    void fixtureWrite()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QByteArray expected = fixtureBytes(QStringLiteral("settings.ini"));
        // Guards the replacement: a before string found zero times or several times would make the
        // expected bytes wrong.
        QCOMPARE(expected.count(before), 1);
        expected.replace(before, after);

        std::optional<IniFile> ini = IniFile::load(fixture(QStringLiteral("settings.ini")));
        QVERIFY(ini.has_value());
        ini->writeString(section, key, value);
        QCOMPARE(ini->bytes(), expected);
    }

    // Loading must keep the file byte for byte; a saved copy must then reload to the same bytes
    // and the new value.
    void saveAndReload()
    {
        // QTemporaryDir removes the folder and what it holds when the slot returns.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("tambourelle.ini"));
        std::optional<IniFile> ini = IniFile::load(fixture(QStringLiteral("settings.ini")));
        QVERIFY(ini.has_value());
        QCOMPARE(ini->bytes(), fixtureBytes(QStringLiteral("settings.ini")));

        ini->writeInteger(QStringLiteral("Impression"), QStringLiteral("Copies"), 3);
        QString error;
        QVERIFY2(ini->save(path, &error), qPrintable(error));
        const std::optional<IniFile> reloaded = IniFile::load(path, &error);
        QVERIFY2(reloaded.has_value(), qPrintable(error));
        QCOMPARE(reloaded->bytes(), ini->bytes());
        QCOMPARE(reloaded->readInteger(QStringLiteral("Impression"), QStringLiteral("Copies"), 1), 3);
    }

    void loadMissingFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("absent.ini"));
        QString error;
        // A missing file gives no value and an error that names the path.
        QVERIFY(!IniFile::load(path, &error).has_value());
        QVERIFY2(error.contains(path), qPrintable(error));
    }

    void loadFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString error;
        // Loading a folder as a file also fails, and here only a non-empty error is required.
        QVERIFY(!IniFile::load(dir.path(), &error).has_value());
        QVERIFY(!error.isEmpty());
    }

    void saveIntoMissingFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("absent/tambourelle.ini"));
        QString error;
        // Saving into a folder that does not exist fails, names the path in the error and leaves
        // no file behind.
        QVERIFY(!IniFile(bytes("[A]\r\n")).save(path, &error));
        QVERIFY2(error.contains(path), qPrintable(error));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"
