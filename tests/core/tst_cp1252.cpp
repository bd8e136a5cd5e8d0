/*
 * Checks Cp1252's decode, encode and canEncode against a table of the code page. Each of the 256
 * bytes is decoded alone and also within one buffer holding all of them, and must encode back to
 * itself, so the two directions form a one-to-one map over every byte. Whole texts must survive
 * both directions. Characters the code page lacks must fail canEncode and encode as one '?' each.
 */
#include "core/text/cp1252.h"

#include <QtTest>

#include <map>

namespace {

// The code page's own list of the bytes 0x80 to 0x9F; every other byte is the character of the
// same value. The five bytes the code page leaves undefined are the C1 controls of their value.
const std::map<int, char16_t> &highHalf()
{
    static const std::map<int, char16_t> table = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E},
        {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030},
        {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
        {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC},
        {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153}, {0x9D, 0x009D},
        {0x9E, 0x017E}, {0x9F, 0x0178},
    };
    return table;
}

// A byte outside the table stands for the character with its own number: 0x41 gives U+0041, and
// 0xE9 gives U+00E9.
char16_t expectedCharacter(int byte)
{
    const auto it = highHalf().find(byte);
    return it != highHalf().end() ? it->second : char16_t(byte);
}

// Holds bytes 0 to 255 in order, so index b of the decoded text must be byte b's character.
QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

} // namespace

class TestCp1252 : public QObject
{
    Q_OBJECT

private slots:
    void everyByte_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("codePoint");
        // Adds one row per byte, tagged with its hex value such as "0x80", so a failure names the
        // byte.
        for (int b = 0; b < 256; ++b)
            QTest::addRow("0x%02X", b) << b << int(expectedCharacter(b));
    }

    void everyByte()
    {
        QFETCH(int, byte);
        QFETCH(int, codePoint);
        // A single byte must decode to exactly one UTF-16 unit; every value in the table is below
        // 0x10000, so none needs a surrogate pair.
        const QByteArray one(1, char(byte));
        const QString decoded = Cp1252::decode(one);
        QCOMPARE(decoded.size(), 1);
        QCOMPARE(int(decoded.at(0).unicode()), codePoint);
        const QChar character{char16_t(codePoint)};
        QVERIFY(Cp1252::canEncode(character));
        QCOMPARE(Cp1252::encode(QString(character)), one);
    }

    void wholeText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("euro amount") << QByteArray("Total : 12,50 \x80") << QStringLiteral("Total : 12,50 €");
        QTest::newRow("ligatures and accents")
            << QByteArray("\x8C" "uvre \x9C" "uf \xE9t\xE9 \xC0") << QStringLiteral("Œuvre œuf été À");
        // Each literal is split wherever a hex digit follows an escape: the escape for 0x93
        // followed by 'a' would read as one escape, not two characters.
        QTest::newRow("quotes and dashes")
            << QByteArray("\x93" "a\x94 \x91" "b\x92 \x96 \x97 \x85") << QStringLiteral("“a” ‘b’ – — …");
        // The explicit size of 3 keeps the NUL and the 'b' after it; the text side joins a
        // QChar(0) for the same reason.
        QTest::newRow("NUL inside") << QByteArray("a\0b", 3) << QString(QStringLiteral("a") + QChar(0) + u'b');
    }

    void wholeText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Cp1252::decode(bytes), text);
        QCOMPARE(Cp1252::encode(text), bytes);
        QVERIFY(Cp1252::canEncode(QStringView(text)));
    }

    void allBytesTogether()
    {
        const QString decoded = Cp1252::decode(allBytes());
        QCOMPARE(decoded.size(), 256);
        for (int b = 0; b < 256; ++b)
            QCOMPARE(int(decoded.at(b).unicode()), int(expectedCharacter(b)));
        // All 256 characters re-encode to the same bytes, with none turned into '?'.
        QCOMPARE(Cp1252::encode(decoded), allBytes());
    }

    void unmappable_data()
    {
        QTest::addColumn<QString>("character");
        // U+0080 and U+009F are C1 controls whose bytes the code page gives to € and Ÿ.
        QTest::newRow("U+0080") << QString(QChar(0x0080));
        QTest::newRow("U+009F") << QString(QChar(0x009F));
        QTest::newRow("U+0100 A macron") << QStringLiteral("Ā");
        QTest::newRow("U+0153 neighbour U+0154") << QStringLiteral("Ŕ");
        QTest::newRow("U+20AD") << QString(QChar(0x20AD));
        QTest::newRow("U+2028") << QString(QChar(0x2028));
        QTest::newRow("U+4E2D") << QStringLiteral("中");
        QTest::newRow("U+FFFD") << QString(QChar(0xFFFD));
        // The emoji is two UTF-16 units; at(0) is the high surrogate alone, and the whole pair
        // must encode as one '?', not two.
        QTest::newRow("U+1F600 one pair, one '?'") << QStringLiteral("😀");
    }

    void unmappable()
    {
        QFETCH(QString, character);
        QVERIFY(!Cp1252::canEncode(character.at(0)));
        // One unmappable character makes the whole text unencodable, even after encodable ones.
        QVERIFY(!Cp1252::canEncode(QStringView(QStringLiteral("ab") + character)));
        // The neighbours keep their bytes; only the unmappable character becomes '?'.
        QCOMPARE(Cp1252::encode(QStringLiteral("a") + character + QStringLiteral("b")), QByteArray("a?b"));
    }
};

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
