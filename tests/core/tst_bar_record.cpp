/*
 * Checks BarRecord, the bar-quoted field format of the record files. FormatBarres writes each
 * field between bars, joined by a blank, doubling inner bars and turning line breaks and tabs into
 * blanks; split reads a line back, with rules for lines whose bars were not doubled, for unclosed
 * fields and for fields with no bars. pipeless gives the line as the lists show it, and
 * pipelessStartsWith answers a prefix test on that form without building it. field and firstField
 * reach one field and throw a ProgramError naming the index when it is missing.
 */
#include "core/program_error.h"
#include "core/records/bar_record.h"
#include "core/text/cp1252.h"
#include "core/text/text_file.h"

#include <QtTest>

class TstBarRecord : public QObject
{
    Q_OBJECT

private slots:
    void written_data();
    void written();
    void read_data();
    void read();
    void writtenFieldsReadBack_data();
    void writtenFieldsReadBack();
    void bytesOfTheUpperHalfAreFieldText_data();
    void bytesOfTheUpperHalfAreFieldText();
    void pipeless_data();
    void pipeless();
    void firstField_data();
    void firstField();
    void pipelessStartsWith_data();
    void pipelessStartsWith();
    void fieldBeyondTheLineIsAListError_data();
    void fieldBeyondTheLineIsAListError();
    void oldClientBookWithAStrayBar();
};

void TstBarRecord::written_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    QTest::newRow("three fields") << QStringList{"a", "b", "c"} << "|a| |b| |c|";
    QTest::newRow("empty middle field") << QStringList{"Dupont SA", "", "12 rue X"} << "|Dupont SA| || |12 rue X|";
    QTest::newRow("blanks around a field stay") << QStringList{" Dupont ", "  "} << "| Dupont | |  |";
    QTest::newRow("quotes are plain text") << QStringList{"\"Le Clos\"", "l'atelier"} << "|\"Le Clos\"| |l'atelier|";
    QTest::newRow("bar inside is doubled") << QStringList{"A|B", "next"} << "|A||B| |next|";
    QTest::newRow("bar at the start") << QStringList{"|B", "next"} << "|||B| |next|";
    QTest::newRow("bar at the end") << QStringList{"A|", "next"} << "|A||| |next|";
    QTest::newRow("field of bars only") << QStringList{"||", "x"} << "|||||| |x|";
    // CR LF as a pair gives one blank, not two.
    QTest::newRow("CR LF becomes one blank") << QStringList{"12 rue X\r\n75001 Paris"} << "|12 rue X 75001 Paris|";
    QTest::newRow("lone LF and CR become blanks") << QStringList{"a\nb\rc"} << "|a b c|";
    QTest::newRow("one empty field") << QStringList{""} << "||";
    // A NUL would end the line when it is read back, losing every later field.
    QTest::newRow("NUL never written") << QStringList{QStringLiteral("Nul") + QChar(0) + QStringLiteral("Apres"), "b"}
                                       << "|NulApres| |b|";
    QTest::newRow("tab becomes a blank") << QStringList{"a\tb"} << "|a b|";
    // Eleven fields, as each line of the client book fixture reads.
    QTest::newRow("eleven fields, eight empty")
        << QStringList{"Dupont", "1 rue Haute", "21000 Dijon", "", "", "", "", "", "", "", ""}
        << "|Dupont| |1 rue Haute| |21000 Dijon| || || || || || || || ||";
}

void TstBarRecord::written()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    QCOMPARE(BarRecord::FormatBarres(fields), line);
}

void TstBarRecord::read_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("three fields") << "|a| |b| |c|" << QStringList{"a", "b", "c"};
    QTest::newRow("empty middle field") << "|Dupont SA| || |12 rue X|" << QStringList{"Dupont SA", "", "12 rue X"};
    QTest::newRow("leading and trailing blanks inside") << "| a| |b |" << QStringList{" a", "b "};
    // Blanks and tabs outside the bars are skipped, while a tab inside a field stays.
    QTest::newRow("trailing blanks of the line") << "|a| |b|   " << QStringList{"a", "b"};
    QTest::newRow("leading blanks and tabs of the line") << " \t |a|" << QStringList{"a"};
    QTest::newRow("tab between fields") << "|a|\t|b|" << QStringList{"a", "b"};
    QTest::newRow("several blanks between fields") << "|a|    |b|" << QStringList{"a", "b"};
    QTest::newRow("control character inside a field") << "|a\tb| |c|" << QStringList{"a\tb", "c"};
    QTest::newRow("empty line") << "" << QStringList{};
    QTest::newRow("blank line") << "   " << QStringList{};
    QTest::newRow("empty last field") << "|a| ||" << QStringList{"a", ""};
    QTest::newRow("doubled bar inside") << "|A||B| |next|" << QStringList{"A|B", "next"};
    QTest::newRow("doubled bar at the start") << "|||B| |next|" << QStringList{"|B", "next"};
    QTest::newRow("doubled bar at the end") << "|A||| |next|" << QStringList{"A|", "next"};
    // Records written before the bars were doubled: a single bar splits the field.
    QTest::newRow("single bar inside splits") << "|A|B| |next|" << QStringList{"A", "B|", "next"};
    QTest::newRow("single bar at the start") << "||B| |next|" << QStringList{"", "B|", "next"};
    // The pair after A reads as one bar, so the field runs on through the blank to the bar before
    // "next": "A| "; "next|" then reads with no bars.
    QTest::newRow("single bar at the end") << "|A|| |next|" << QStringList{"A| ", "next|"};
    QTest::newRow("fields without bars") << "abc  def" << QStringList{"abc", "def"};
    // A field not opened by a bar runs to the next blank, bars and all.
    QTest::newRow("plain field then quoted") << "ab|c| |d|" << QStringList{"ab|c|", "d"};
    QTest::newRow("quoted field glued to the next") << "|a|b" << QStringList{"a", "b"};
    // No closing bar: the rest of the line, its pairs read as one bar, less its last character.
    QTest::newRow("unclosed field") << "|a| |abc" << QStringList{"a", "ab"};
    // "a||b" reads as "a|b", less its last character: "a|".
    QTest::newRow("unclosed with a pair inside") << "|a||b" << QStringList{"a|"};
    QTest::newRow("unclosed ending with a pair") << "|ab||" << QStringList{"ab"};
    // A single bar is one empty field.
    QTest::newRow("lone bar") << "|" << QStringList{""};
    QTest::newRow("lone bar after a field") << "|a| |" << QStringList{"a", ""};
    // Nothing after the NUL is read.
    QTest::newRow("NUL ends the line") << QString::fromUtf16(u"|a| |b|\u0000 |c|") << QStringList{"a", "b"};
    // split sets no limit on the count of fields.
    QTest::newRow("more fields than a client has") << "|1| |2| |3| |4| |5| |6| |7| |8| |9| |10| |11| |12|"
                                                   << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
}

void TstBarRecord::read()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(BarRecord::split(line), fields);
}

void TstBarRecord::writtenFieldsReadBack_data()
{
    QTest::addColumn<QStringList>("fields");
    // Any field text written by FormatBarres must come back exactly as it was, whatever bars and
    // blanks it holds.
    QTest::newRow("bars anywhere") << QStringList{"|", "a|b", "|x|", "||", "end|", "", " | "};
    QTest::newRow("blanks") << QStringList{" ", "  ", "  a  b  ", ""};
    QTest::newRow("quotes and accents") << QStringList{"\"Œuvre\" l'été", "5 €", "ÿ"};
    QTest::newRow("all empty") << QStringList{"", "", ""};
}

void TstBarRecord::writtenFieldsReadBack()
{
    QFETCH(QStringList, fields);
    const QString line = BarRecord::FormatBarres(fields);
    // Through the file's encoding too.
    QCOMPARE(BarRecord::split(Cp1252::decode(Cp1252::encode(line))), fields);
}

void TstBarRecord::bytesOfTheUpperHalfAreFieldText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("euro and OE") << QByteArray("|\x80| |\x8C\x9C|") << QStringList{"€", "Œœ"};
    // 0xA0 decodes to U+00A0, which is no blank here, so it opens a field with no bars that runs
    // to the end of the line.
    QTest::newRow("no-break space is no separator") << QByteArray("|a| \xA0|b|") << QStringList{"a", "\u00A0|b|"};
    QTest::newRow("no-break space inside") << QByteArray("|1\xA0" "000|") << QStringList{"1\u00A0" "000"};
    // Bytes that Windows-1252 leaves undefined decode to the code point of the same value.
    QTest::newRow("undefined bytes keep their value") << QByteArray("|\x81\x8D| |\x9D|") << QStringList{"\u0081\u008D", "\u009D"};
    QTest::newRow("unquoted field runs over the upper half") << QByteArray("\xE9t\xE9 \xFF") << QStringList{"été", "ÿ"};
}

void TstBarRecord::bytesOfTheUpperHalfAreFieldText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QCOMPARE(BarRecord::split(Cp1252::decode(bytes)), fields);
}

void TstBarRecord::pipeless_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("three fields") << "|a| |b| |c|" << "a b c";
    // Each row here equals its line with every bar deleted, which is why an empty field leaves two
    // blanks.
    QTest::newRow("empty middle field leaves two blanks") << "|a| || |c|" << "a  c";
    QTest::newRow("blanks inside stay") << "| Dupont | |x|" << " Dupont  x";
    QTest::newRow("no bar") << "plain" << "plain";
    QTest::newRow("empty") << "" << "";
}

void TstBarRecord::pipeless()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QCOMPARE(BarRecord::pipeless(line), shown);
}

// The first field alone is the first of the fields that split() reads, on every line of its table.
void TstBarRecord::firstField_data()
{
    // Rows of the table with no field, the empty and the blank line, expect the error instead.
    read_data();
}

void TstBarRecord::firstField()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    // A line with no field has no first one, so the error names index 0.
    if (fields.isEmpty()) {
        try {
            BarRecord::firstField(line);
            QFAIL("a line without a field gave a first field");
        } catch (const ProgramError &error) {
            QCOMPARE(error.message(), QStringLiteral("Indice de liste hors limites (0)"));
        }
        return;
    }
    QCOMPARE(BarRecord::firstField(line), fields.first());
}

void TstBarRecord::pipelessStartsWith_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("begins");
    QTest::newRow("first field") << "|Dupont| |x|" << "Dup" << false << true;
    QTest::newRow("other case") << "|Dupont| |x|" << "dUPONT" << false << true;
    QTest::newRow("other case, case counting") << "|Dupont| |x|" << "dupont" << true << false;
    QTest::newRow("across the bars of two fields") << "|Dupont| |x|" << "Dupont x" << false << true;
    QTest::newRow("across an empty field") << "|a| || |c|" << "a  c" << false << true;
    QTest::newRow("one blank too few across an empty field") << "|a| || |c|" << "a c" << false << false;
    // Letters compare by Unicode case folding, as QString::startsWith does: ẞ with ß, the Kelvin
    // sign with k, the long s with s.
    QTest::newRow("accented capital") << "|éloïse| |x|" << "ÉLOÏ" << false << true;
    QTest::newRow("plain letter for an accented one") << "|éloïse|" << "elo" << false << false;
    QTest::newRow("sharp s and its capital") << "|Straße|" << "STRAẞ" << false << true;
    QTest::newRow("oe ligature") << "|Œuvre|" << "œu" << false << true;
    QTest::newRow("Kelvin sign for a k") << "|Kilo|" << "\u212Ailo" << false << true;
    QTest::newRow("long s for an s") << "|Sud|" << "\u017Fud" << false << true;
    QTest::newRow("ASCII letters and signs") << "|a-Z@[|" << "A-z@[" << false << true;
    // @ and ` differ by 0x20, like an ASCII capital and its small letter, but they are not a case
    // pair.
    QTest::newRow("a sign is no letter of another case") << "|@|" << "`" << false << false;
    QTest::newRow("longer than the line") << "|Dupont|" << "Dupont S" << false << false;
    // An empty prefix counts as a start, as it does for QString::startsWith.
    QTest::newRow("empty prefix") << "|Dupont|" << "" << false << true;
    QTest::newRow("empty line") << "" << "a" << false << false;
    QTest::newRow("bars only") << "||||" << "a" << false << false;
    // The prefix is compared with the form that has no bars, so a bar in it never matches.
    QTest::newRow("a bar in the prefix never matches") << "|a||b|" << "a|" << false << false;
    QTest::newRow("found only inside") << "|Dupont|" << "pont" << false << false;
}

// Without making the pipe-less form, the same answer as that form's startsWith.
void TstBarRecord::pipelessStartsWith()
{
    QFETCH(QString, line);
    QFETCH(QString, prefix);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, begins);
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QCOMPARE(BarRecord::pipelessStartsWith(line, prefix, cs), begins);
    // The same case through pipeless, so both ways of answering must agree.
    QCOMPARE(BarRecord::pipeless(line).startsWith(prefix, cs), begins);
}

void TstBarRecord::fieldBeyondTheLineIsAListError_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");
    QTest::newRow("fourth of three") << "|a| |b| |c|" << 3 << "Indice de liste hors limites (3)";
    QTest::newRow("eleventh of ten") << "|1| |2| |3| |4| |5| |6| |7| |8| |9| |10|" << 10 << "Indice de liste hors limites (10)";
    QTest::newRow("first of an empty line") << "" << 0 << "Indice de liste hors limites (0)";
}

void TstBarRecord::fieldBeyondTheLineIsAListError()
{
    QFETCH(QString, line);
    QFETCH(int, index);
    QFETCH(QString, message);
    const QStringList fields = BarRecord::split(line);
    // split gives exactly index fields, so index is one past the last.
    QCOMPARE(fields.size(), index);
    if (index > 0)
        QCOMPARE(BarRecord::field(fields, index - 1), fields.last());
    try {
        // One past the end throws, and the message holds the index asked for.
        BarRecord::field(fields, index);
        QFAIL("no error");
    } catch (const ProgramError &e) {
        QCOMPARE(e.message(), message);
    }
}

void TstBarRecord::oldClientBookWithAStrayBar()
{
    // A client book written by hand and by the program before the bars were doubled.
    const std::optional<QStringList> lines = TextFile::load(QStringLiteral(TAMBOURELLE_FIXTURES "/core/old_client_book.tbq"));
    QVERIFY(lines);
    QCOMPARE(lines->size(), 3);
    QCOMPARE(BarRecord::split(lines->at(0)),
             QStringList({"Café Dupont", "12 rue de l'Œuvre", "75001 Paris", "", "", "", "01 02 03 04 05", "", "", "", "Prix € HT"}));
    // "Martin|Fils": the stray bar splits the name, and every later field moves one place on.
    const QStringList shifted = BarRecord::split(lines->at(1));
    // 12 fields instead of 11: one more from the split name.
    QCOMPARE(shifted.size(), 12);
    QCOMPARE(shifted.mid(0, 4), QStringList({"Martin", "Fils|", "3 place Verte", "44000 Nantes"}));
    // The memo, meant for index 10, is now at 11, and index 10 holds the empty field before it.
    QCOMPARE(shifted[10], QString());
    QCOMPARE(shifted[11], QStringLiteral("fermé le lundi"));
    // Blanks kept inside the bars; a last bar without its closing one reads as an empty field.
    QCOMPARE(BarRecord::split(lines->at(2)),
             QStringList({"  Blanc  ", "\u00A0Villa", "  ", "", "", "", "", "", "", "", ""}));
}

QTEST_GUILESS_MAIN(TstBarRecord)
#include "tst_bar_record.moc"
