// The RTF reader: snippets of every construct, files written by LibreOffice Writer, the help
// pages shipped in the data folder, and damaged input.

#include "controls/rtf_document.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Each value names one character or paragraph attribute that valueAt reads at a position.
enum class Property {
    Block, Bold, Italic, Underline, Strike, PointSize, Family, Foreground, Background,
    Href, VerticalAlignment, Alignment, LeftMargin, RightMargin, TextIndent, TopMargin, BottomMargin,
    FirstTab,
};

// The property of the first character of the first place where `at` appears in the document.
struct Check
{
    // Searched in the raw text, so it can hold a line separator or a no-break space.
    QString at;
    Property property;
    // Compared with the read value as a variant: sizes and margins as doubles, alignments as ints,
    // colours and links as strings.
    QVariant expected;
};
using Checks = QList<Check>;

// Reads the format of the character at the given position.
QTextCharFormat formatAt(QTextDocument &document, int position)
{
    QTextCursor cursor(&document);
    // A cursor gives the format of the character before it, hence the added one.
    cursor.setPosition(position + 1);  // the format of the character before the cursor
    return cursor.charFormat();
}

// An unset colour gives an empty name, so an automatic colour differs from an explicit black.
QString colourName(const QTextCharFormat &format, QTextFormat::Property property)
{
    return format.hasProperty(property) ? format.brushProperty(property).color().name() : QString();
}

// Character attributes come from the character's format, paragraph attributes from the format of
// the block holding it.
QVariant valueAt(QTextDocument &document, int position, Property property)
{
    const QTextCharFormat format = formatAt(document, position);
    const QTextBlock block = document.findBlock(position);
    switch (property) {
    // The index of the paragraph, counted from 0, shows where a paragraph or line break split the
    // text.
    case Property::Block: return block.blockNumber();
    case Property::Bold: return format.fontWeight() == QFont::Bold;
    case Property::Italic: return format.fontItalic();
    case Property::Underline: return format.fontUnderline();
    case Property::Strike: return format.fontStrikeOut();
    case Property::PointSize: return format.fontPointSize();
    // The first family set, or an empty string when the format sets none.
    case Property::Family: return format.fontFamilies().toStringList().value(0);
    case Property::Foreground: return colourName(format, QTextFormat::ForegroundBrush);
    case Property::Background: return colourName(format, QTextFormat::BackgroundBrush);
    case Property::Href: return format.isAnchor() ? format.anchorHref() : QString();
    case Property::VerticalAlignment: return int(format.verticalAlignment());
    case Property::Alignment: return int(block.blockFormat().alignment());
    case Property::LeftMargin: return block.blockFormat().leftMargin();
    case Property::RightMargin: return block.blockFormat().rightMargin();
    case Property::TextIndent: return block.blockFormat().textIndent();
    case Property::TopMargin: return block.blockFormat().topMargin();
    case Property::BottomMargin: return block.blockFormat().bottomMargin();
    case Property::FirstTab: {
        const QList<QTextOption::Tab> tabs = block.blockFormat().tabPositions();
        // -1 stands for "no tab stop", so a paragraph without a hanging indent can be checked.
        return tabs.isEmpty() ? -1.0 : tabs.first().position;
    }
    }
    // Reached only for a value outside the enumeration.
    return {};
}

// Raw text keeps the line separator and no-break space that plain text turns into a line end and a
// space, so checks can look for them.
void verifyChecks(QTextDocument &document, const Checks &checks)
{
    // Document positions are those of the raw text, where a paragraph end is one character.
    const QString raw = document.toRawText();
    for (const Check &check : checks) {
        // Only the first place is checked: in the superscript row "2" finds the first digit, and
        // "2O" is used to reach the second.
        const int position = int(raw.indexOf(check.at));
        QVERIFY2(position >= 0, qPrintable(QStringLiteral("\"%1\" not found").arg(check.at)));
        const QVariant actual = valueAt(document, position, check.property);
        QVERIFY2(actual == check.expected,
                 qPrintable(QStringLiteral("at \"%1\", property %2: %3, expected %4")
                                .arg(check.at)
                                .arg(int(check.property))
                                .arg(actual.toString(), check.expected.toString())));
    }
}

// Turns a UTF-8 literal into a string, so expected text with accents compares as written.
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// The bytes of a literal that holds NUL bytes.
template<std::size_t N>
QByteArray bytes(const char (&literal)[N])
{
    // N - 1 drops only the final terminator and keeps embedded NUL bytes that a plain char pointer
    // would stop at.
    return QByteArray(literal, N - 1);
}

// An unreadable file stops the run instead of feeding empty input into a row.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Sorted by name, so the rows come in the same order on every run.
QFileInfoList helpPageFiles()
{
    return QDir(QStringLiteral(TAMBOURELLE_DATA "/Doc"))
        .entryInfoList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
}

} // namespace

// Lets a list of checks be a data column.
Q_DECLARE_METATYPE(Checks)

class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void snippets_data();
    void snippets();
    void libreOffice_data();
    void libreOffice();
    void helpPages_data();
    void helpPages();
    void damagedInput_data();
    void damagedInput();
    void notRtf_data();
    void notRtf();
};

void TestRtfReader::snippets_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<Checks>("checks");

    using P = Property;
    // 26 digits are more than a 64-bit integer holds, so the number must be limited while it is
    // read.
    const QByteArray nines(26, '9');
    // With no format set, text is 12 points, neither bold nor italic, without a link or a
    // foreground colour.
    QTest::newRow("plain text, default format")
        << QByteArray("{\\rtf1\\ansi Bonjour}") << s("Bonjour")
        << Checks{{"B", P::Bold, false}, {"B", P::Italic, false}, {"B", P::PointSize, 12.0},
                  {"B", P::Href, QString()}, {"B", P::Foreground, QString()}};
    // A paragraph mark just before the closing brace adds no empty line.
    QTest::newRow("paragraphs, the last end adds no line")
        << QByteArray("{\\rtf1 Un\\par Deux\\par\r\n}") << s("Un\nDeux")
        << Checks{{"Un", P::Block, 0}, {"Deux", P::Block, 1}};
    QTest::newRow("empty paragraph kept")
        << QByteArray("{\\rtf1 Un\\par\\par Deux}") << s("Un\n\nDeux")
        << Checks{{"Deux", P::Block, 2}};
    // A backslash followed by a line end counts as a paragraph mark.
    QTest::newRow("backslash before a line end ends the paragraph")
        << QByteArray("{\\rtf1 Un\\\r\nDeux}") << s("Un\nDeux") << Checks{{"Deux", P::Block, 1}};
    QTest::newRow("line ends in the source are not text")
        << QByteArray("{\\rtf1 Un\r\nDeux\rTrois\nQuatre}") << s("UnDeuxTroisQuatre") << Checks{};
    // \line gives a line separator inside the same block, which plain text shows as a line end.
    QTest::newRow("line break stays inside the paragraph")
        << QByteArray("{\\rtf1 Un\\line Deux}") << s("Un\nDeux")
        << Checks{{s("\u2028"), P::Block, 0}, {"Deux", P::Block, 0}};
    QTest::newRow("tab") << QByteArray("{\\rtf1 a\\tab b}") << s("a\tb") << Checks{};
    QTest::newRow("alignment")
        << QByteArray("{\\rtf1\\pard\\qc Centre\\par\\pard\\qr Droite\\par\\pard\\qj Justifie\\par"
                      "\\pard\\qc\\ql Gauche\\par}")
        << s("Centre\nDroite\nJustifie\nGauche")
        << Checks{{"Centre", P::Alignment, int(Qt::AlignHCenter)},
                  {"Droite", P::Alignment, int(Qt::AlignRight)},
                  {"Justifie", P::Alignment, int(Qt::AlignJustify)},
                  {"Gauche", P::Alignment, int(Qt::AlignLeft)}};
    // \pard brings back left alignment even when set in the same group.
    QTest::newRow("pard resets the alignment")
        << QByteArray("{\\rtf1\\qr Droite\\par\\pard Gauche}") << s("Droite\nGauche")
        << Checks{{"Droite", P::Alignment, int(Qt::AlignRight)},
                  {"Gauche", P::Alignment, int(Qt::AlignLeft)}};
    QTest::newRow("bold")
        << QByteArray("{\\rtf1 a\\b b\\b0 c\\b1 d}") << s("abcd")
        << Checks{{"a", P::Bold, false}, {"b", P::Bold, true}, {"c", P::Bold, false},
                  {"d", P::Bold, true}};
    QTest::newRow("italic")
        << QByteArray("{\\rtf1 \\i a\\i0 b}") << s("ab")
        << Checks{{"a", P::Italic, true}, {"b", P::Italic, false}};
    QTest::newRow("underline and its ends")
        << QByteArray("{\\rtf1 \\ul a\\ulnone b\\ul c\\ul0 d\\uldb e\\ulnone\\ul\\ulc0 f}")
        << s("abcdef")
        << Checks{{"a", P::Underline, true}, {"b", P::Underline, false}, {"c", P::Underline, true},
                  {"d", P::Underline, false}, {"e", P::Underline, true}, {"f", P::Underline, true}};
    QTest::newRow("strike")
        << QByteArray("{\\rtf1 \\strike a\\strike0 b}") << s("ab")
        << Checks{{"a", P::Strike, true}, {"b", P::Strike, false}};
    QTest::newRow("group keeps its format to itself")
        << QByteArray("{\\rtf1 a{\\b\\i b}c}") << s("abc")
        << Checks{{"a", P::Bold, false}, {"b", P::Bold, true}, {"b", P::Italic, true},
                  {"c", P::Bold, false}, {"c", P::Italic, false}};
    // Sizes are in half points: \fs32 gives 16 and \fs17 gives 8.5; \fs with no number gives the
    // default 12.
    QTest::newRow("font size in half points")
        << QByteArray("{\\rtf1 \\fs32 a\\fs17 b\\fs c}") << s("abc")
        << Checks{{"a", P::PointSize, 16.0}, {"b", P::PointSize, 8.5}, {"c", P::PointSize, 12.0}};
    QTest::newRow("plain resets the character format")
        << QByteArray("{\\rtf1 \\b\\i\\ul\\strike\\fs40 a\\plain b}") << s("ab")
        << Checks{{"a", P::Bold, true}, {"a", P::PointSize, 20.0}, {"b", P::Bold, false},
                  {"b", P::Italic, false}, {"b", P::Underline, false}, {"b", P::Strike, false},
                  {"b", P::PointSize, 12.0}};
    QTest::newRow("superscript and subscript")
        << QByteArray("{\\rtf1 m{\\super 2}H{\\sub 2}O\\super x\\nosupersub y}") << s("m2H2Oxy")
        << Checks{{"m", P::VerticalAlignment, int(QTextCharFormat::AlignNormal)},
                  {"2", P::VerticalAlignment, int(QTextCharFormat::AlignSuperScript)},
                  {"2O", P::VerticalAlignment, int(QTextCharFormat::AlignSubScript)},
                  {"x", P::VerticalAlignment, int(QTextCharFormat::AlignSuperScript)},
                  {"y", P::VerticalAlignment, int(QTextCharFormat::AlignNormal)}};
    // The default font comes from \deff0; Arial, Courier New and MS Sans Serif are mapped;
    // Liberation Serif stays; \plain brings back font 0, and a number outside the table, \f9, sets
    // no family.
    QTest::newRow("font table, Windows names mapped")
        << QByteArray("{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}"
                      "{\\f2\\froman Liberation Serif{\\*\\falt Times New Roman};}"
                      "{\\f3 MS Sans Serif;}}a\\f1 b\\f2 c\\f3 d\\plain e\\f9 f}")
        << s("abcdef")
        << Checks{{"a", P::Family, s("Liberation Sans")}, {"b", P::Family, s("Liberation Mono")},
                  {"c", P::Family, s("Liberation Serif")}, {"d", P::Family, s("Liberation Sans")},
                  {"e", P::Family, s("Liberation Sans")}, {"f", P::Family, QString()}};
    // Entries without their own groups are read up to each semicolon.
    QTest::newRow("font table without groups")
        << QByteArray("{\\rtf1{\\fonttbl\\f0\\fswiss Tahoma;\\f1\\fmodern Lucida Console;}"
                      "\\f0 a\\f1 b}")
        << s("ab")
        << Checks{{"a", P::Family, s("DejaVu Sans")}, {"b", P::Family, s("DejaVu Sans Mono")}};
    // The empty first entry is the automatic colour; \highlight and \cb set the background; \cf7
    // points outside the table and sets no colour.
    QTest::newRow("colour table")
        << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
                      "a\\cf1 b\\cf2 c\\cf0 d\\highlight1 e\\cb2 f\\cb0 g\\cf7 h}")
        << s("abcdefgh")
        << Checks{{"a", P::Foreground, QString()}, {"b", P::Foreground, s("#ff0000")},
                  {"c", P::Foreground, s("#000080")}, {"d", P::Foreground, QString()},
                  {"d", P::Background, QString()}, {"e", P::Background, s("#ff0000")},
                  {"f", P::Background, s("#000080")}, {"g", P::Background, QString()},
                  {"h", P::Foreground, QString()}};
    // Index 0 stays automatic even though the table gives red there, while \cf1 still reads the
    // table's second entry.
    QTest::newRow("colour 0 is automatic even when the table gives it")
        << QByteArray("{\\rtf1{\\colortbl\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
                      "\\cf0 a\\cf1 b}")
        << s("ab") << Checks{{"a", P::Foreground, QString()}, {"b", P::Foreground, s("#008000")}};
    QTest::newRow("Windows-1252 escapes")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'80 \\'9c\\'8C \\'ab\\'bb \\'85}")
        << s("café € œŒ «» …") << Checks{};
    // Bytes above 127 without an escape are also read as Windows-1252.
    QTest::newRow("raw Windows-1252 bytes")
        << QByteArray("{\\rtf1 caf\xe9 \x80}") << s("café €") << Checks{};
    QTest::newRow("unicode with one fallback character")
        << QByteArray("{\\rtf1 \\u233?t\\u8364\\'80 \\u339 ?x}") << s("ét€ œx") << Checks{};
    // A negative value is taken plus 65536, so -3 gives 65533; -10179 and -8704 give 55357 and
    // 56832, a surrogate pair read as one character.
    QTest::newRow("negative unicode values")
        << QByteArray("{\\rtf1 \\u-3?\\u-10179?\\u-8704?}") << s("\xef\xbf\xbd\xf0\x9f\x98\x80")
        << Checks{};
    QTest::newRow("uc sets the fallback length for its group")
        << QByteArray("{\\rtf1 {\\uc2 \\u233\\'e9\\'e9a}\\u233 bc{\\uc0 \\u224 d}}") << s("éaécàd")
        << Checks{};
    QTest::newRow("fallback ends at a group")
        << QByteArray("{\\rtf1\\uc3 \\u233 a{b}c}") << s("ébc") << Checks{};
    QTest::newRow("escaped backslash and braces")
        << QByteArray("{\\rtf1 a\\\\b\\{c\\}}") << s("a\\b{c}") << Checks{};
    QTest::newRow("no-break space")
        << QByteArray("{\\rtf1 a\\~b}") << s("a b") << Checks{{s("\u00a0b"), P::Block, 0}};
    QTest::newRow("optional hyphen dropped")
        << QByteArray("{\\rtf1 porte\\-monnaie}") << s("portemonnaie") << Checks{};
    QTest::newRow("non-breaking hyphen")
        << QByteArray("{\\rtf1 porte\\_monnaie}") << s("porte\u2011monnaie") << Checks{};
    QTest::newRow("typographic characters")
        << QByteArray("{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote"
                      "\\emspace\\enspace\\qmspace|}")
        << s("—–•‘’“”\u2003\u2002\u2005|") << Checks{};
    // These groups hold no page text and are dropped with all they contain, as is an unknown group
    // starting with \*.
    QTest::newRow("document destinations skipped")
        << QByteArray("{\\rtf1{\\info{\\title Titre}{\\author Moi}}{\\stylesheet{\\s0 Normal;}}"
                      "{\\*\\generator Writer;}{\\header Haut}{\\headerl Haut}{\\footer Bas}"
                      "{\\footerf Bas}{\\pict\\pngblip 89504e47}{\\object{\\result Objet}}"
                      "{\\*\\inconnu Cache}Texte}")
        << s("Texte") << Checks{};
    QTest::newRow("tables of Word and LibreOffice skipped")
        << QByteArray("{\\rtf1{\\*\\listtable{\\list{\\listlevel{\\leveltext \\'01\\u8226 ?;}}}}"
                      "{\\*\\rsidtbl \\rsid1}"
                      "{\\*\\xmlnstbl{\\xmlns1 http://x}}{\\*\\mmathPr\\mdispDef1}"
                      "{\\*\\themedata 0102}{\\*\\colorschememapping 00}"
                      "{\\*\\latentstyles\\lsdstimax376{\\lsdlockedexcept Normal;}}"
                      "{\\*\\datastore 0105}{\\*\\pgdsctbl{\\pgdsc0 Default Page Style;}}"
                      "{\\listtable Liste}{\\listoverridetable{\\listoverride\\ls1 Niveau}}"
                      "{\\generator Gen}Fin}")
        << s("Fin") << Checks{};
    QTest::newRow("unknown control words ignored")
        << QByteArray("{\\rtf1 \\foo a\\bar12 b\\zzz-5 c\\ltrch\\loch\\kerning1 d}") << s("abcd")
        << Checks{};
    // Text under \v is hidden, whether in a group or up to \v0.
    QTest::newRow("hidden text")
        << QByteArray("{\\rtf1 a{\\v cache}b\\v c\\v0 d}") << s("abd") << Checks{};
    // A link field without its own format is shown underlined in blue, and only its result text
    // carries the target.
    QTest::newRow("hyperlink field")
        << QByteArray("{\\rtf1 Voir {\\field{\\*\\fldinst HYPERLINK \"https://www.exemple.fr/\" }"
                      "{\\fldrslt notre site}} ici}")
        << s("Voir notre site ici")
        << Checks{{"notre", P::Href, s("https://www.exemple.fr/")}, {"notre", P::Underline, true},
                  {"notre", P::Foreground, s("#0000ff")}, {"site", P::Href, s("https://www.exemple.fr/")},
                  {"Voir", P::Href, QString()}, {"ici", P::Href, QString()},
                  {"ici", P::Underline, false}};
    // A colour set inside the result wins over the default link colour.
    QTest::newRow("hyperlink field with its own colour")
        << QByteArray("{\\rtf1{\\colortbl;\\red0\\green0\\blue128;}{\\field{\\*\\fldinst "
                      "{HYPERLINK \"mailto:contact@exemple.fr\"}}{\\fldrslt{\\cf1\\ul \\'e9crire}}}}")
        << s("écrire")
        << Checks{{s("é"), P::Href, s("mailto:contact@exemple.fr")},
                  {s("é"), P::Foreground, s("#000080")}};
    // The \o tooltip argument is skipped and the \l bookmark is added to the target after "#".
    QTest::newRow("hyperlink field with switches")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \\\\o \"Infos\" "
                      "\"http://exemple.fr/a b\" \\\\l \"haut\"}{\\fldrslt lien}}}")
        << s("lien") << Checks{{"lien", P::Href, s("http://exemple.fr/a b#haut")}};
    // \plain in the result clears the format but keeps the target.
    QTest::newRow("hyperlink field with plain in its result")
        << QByteArray("{\\rtf1{\\field{\\fldinst HYPERLINK www.exemple.fr}{\\fldrslt\\plain lien}}}")
        << s("lien") << Checks{{"lien", P::Href, s("www.exemple.fr")}};
    QTest::newRow("other fields show their result only")
        << QByteArray("{\\rtf1 page {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}") << s("page 1")
        << Checks{{"1", P::Href, QString()}, {"1", P::Underline, false}};
    // Three ways of writing a bullet all give "•" and a tab; the first tab stop sits at minus the
    // first-line indent, 283 / 15.
    QTest::newRow("list bullets of WordPad, Word and LibreOffice")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                      "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'B7}}Un\\par"
                      "{\\pn\\pnlvlblt{\\pntxtb\\'B7}}{\\listtext\\f1 \\u-3913\\'b7\\tab}Deux\\par"
                      "{\\listtext\\pard\\plain \\u8226\\'95\\tab}\\li709\\fi-283 Trois}")
        << s("•\tUn\n•\tDeux\n•\tTrois")
        << Checks{{"Trois", P::LeftMargin, 709 / 15.0}, {"Trois", P::TextIndent, -283 / 15.0},
                  {"Trois", P::FirstTab, 283 / 15.0}};
    // Twips are divided by 15: \li720 gives 48, \ri300 20, \sb150 10, and \fi-360 gives -24 with a
    // tab stop at 24.
    QTest::newRow("paragraph margins in twips")
        << QByteArray("{\\rtf1\\pard\\li720\\ri300\\fi-360\\sb150\\sa300 x}") << s("x")
        << Checks{{"x", P::LeftMargin, 48.0}, {"x", P::RightMargin, 20.0},
                  {"x", P::TextIndent, -24.0}, {"x", P::TopMargin, 10.0},
                  {"x", P::BottomMargin, 20.0}, {"x", P::FirstTab, 24.0}};
    // A paragraph takes the format in force at its paragraph mark: \qc set before the first mark
    // centres "a", and \qr in the group before the second aligns "b" right.
    QTest::newRow("paragraph format taken at its end")
        << QByteArray("{\\rtf1 a\\qc\\par b{\\qr\\par}}") << s("a\nb")
        << Checks{{"a", P::Alignment, int(Qt::AlignHCenter)},
                  {"b", P::Alignment, int(Qt::AlignRight)}};
    // Values too large are cut: margins to 2112, the indent to -2112, the size to 1638 points; a
    // negative space after becomes 0.
    QTest::newRow("huge sizes and margins cut to their limits")
        << QByteArray("{\\rtf1\\li" + nines + "\\ri" + nines + "\\fi-" + nines + "\\sa-" + nines
                      + "\\fs" + nines + " a}")
        << s("a")
        << Checks{{"a", P::LeftMargin, 2112.0}, {"a", P::RightMargin, 2112.0},
                  {"a", P::TextIndent, -2112.0}, {"a", P::BottomMargin, 0.0},
                  {"a", P::PointSize, 1638.0}};
    // \bin5 takes the 5 bytes after its space, "}{\{x", as data; the next brace closes the picture
    // and "b" shows; \bin3 then takes "{}x", leaving "c".
    QTest::newRow("binary data skipped")
        << QByteArray("{\\rtf1 a{\\pict\\bin5 }{\\{x}b\\bin3 {}xc}") << s("abc") << Checks{};
    // Anything after the brace that closes the first group is ignored.
    QTest::newRow("text after the end ignored")
        << QByteArray("{\\rtf1 fin}suite{\\b plus}") << s("fin") << Checks{};
}

void TestRtfReader::snippets()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, plain);
    QFETCH(Checks, checks);

    QTextDocument document;
    // For each snippet the load must report success before its text and checks are compared.
    QVERIFY(Rtf::load(rtf, &document));
    QCOMPARE(document.toPlainText(), plain);
    verifyChecks(document, checks);
}

void TestRtfReader::libreOffice_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<Checks>("checks");

    using P = Property;
    // Writer files keep their own fonts, sizes and paragraph spacing: the space after the second
    // paragraph is 140 twips.
    QTest::newRow("title, accents, centred paragraph")
        << s("titre_accents.rtf")
        << s("Bienvenue dans Tambourelle\n"
             "Ce logiciel sert à établir vos devis et vos factures.\n"
             "Caractères accentués : é è à ç œ € « guillemets »\n"
             "Paragraphe centré")
        << Checks{{"Bienvenue", P::Bold, true}, {"Bienvenue", P::PointSize, 16.0},
                  {"Bienvenue", P::Family, s("Liberation Serif")}, {"Ce ", P::Bold, false},
                  {"Ce ", P::PointSize, 12.0}, {"devis", P::Italic, true},
                  {" et vos", P::Italic, false}, {"factures", P::Underline, true},
                  {"logiciel", P::Underline, false}, {s("«\u00a0guillemets\u00a0»"), P::Block, 2},
                  {"Paragraphe", P::Alignment, int(Qt::AlignHCenter)},
                  {"Bienvenue", P::Alignment, int(Qt::AlignLeft)},
                  {"Ce ", P::BottomMargin, 140 / 15.0}};
    // Only the list paragraphs carry the indent and tab stop; the first paragraph has none.
    QTest::newRow("bulleted list, hyperlink, coloured word")
        << s("liste_lien.rtf")
        << s("Pour commencer :\n"
             "•\tSaisissez le client \n"
             "•\tAjoutez les lignes \n"
             "•\tImprimez la facture \n"
             "Consultez notre site pour plus d'aide.\n"
             "Un mot en rouge et la suite.")
        << Checks{{"Saisissez", P::LeftMargin, 709 / 15.0}, {"Saisissez", P::TextIndent, -283 / 15.0},
                  {"Saisissez", P::FirstTab, 283 / 15.0}, {"Pour", P::FirstTab, -1.0},
                  {"Pour", P::LeftMargin, 0.0}, {"notre site", P::Href, s("https://www.exemple.fr/")},
                  {"site", P::Href, s("https://www.exemple.fr/")}, {"notre", P::Underline, true},
                  {"notre", P::Foreground, s("#000080")}, {"Consultez", P::Href, QString()},
                  {" pour plus", P::Href, QString()}, {"rouge", P::Foreground, s("#ff0000")},
                  {" et la suite", P::Foreground, QString()}};
    // The addresses in the text stay without a target, since this reader links only hyperlink
    // fields.
    QTest::newRow("colour, strike, line break, alignments")
        << s("mise_en_forme.rtf")
        << s("Mode d’emploi\n"
             "Le montant TOTAL est calculé ; l’ancien prix 99,00 € est barré.\n"
             "Première ligne\ndeuxième ligne\taprès tabulation\n"
             "Écrivez à mailto:contact@exemple.fr ou visitez www.exemple.fr.\n"
             "Aligné à droite — fin.")
        << Checks{{"Mode", P::Bold, true}, {"Mode", P::PointSize, 14.0},
                  {"Mode", P::Family, s("Liberation Sans")}, {"Mode", P::Alignment, int(Qt::AlignHCenter)},
                  {"TOTAL", P::Foreground, s("#000080")}, {"TOTAL", P::Bold, true},
                  {"Le montant", P::Bold, false}, {"Le montant", P::Family, s("Liberation Serif")},
                  {"99,00", P::Strike, true}, {" est barr", P::Strike, false},
                  {s("\u2028"), P::Block, 2}, {s("deuxième"), P::Block, 2},
                  {"mailto:", P::Href, QString()}, {"Align", P::Alignment, int(Qt::AlignRight)}};
}

void TestRtfReader::libreOffice()
{
    QFETCH(QString, file);
    QFETCH(QString, plain);
    QFETCH(Checks, checks);

    QTextDocument document;
    QVERIFY(Rtf::load(readFile(QStringLiteral(TAMBOURELLE_FIXTURES "/rtf/") + file), &document));
    QCOMPARE(document.toPlainText(), plain);
    verifyChecks(document, checks);
}

// With no help page found the run stops, so an empty folder cannot pass with no rows.
void TestRtfReader::helpPages_data()
{
    QTest::addColumn<QString>("path");
    const QFileInfoList pages = helpPageFiles();
    if (pages.isEmpty())
        qFatal("no help page in the shipped data folder");
    for (const QFileInfo &page : pages)
        QTest::newRow(qPrintable(page.fileName())) << page.filePath();
}

// Every shipped page must give some text, with no control word or brace left in it.
void TestRtfReader::helpPages()
{
    QFETCH(QString, path);

    QTextDocument document;
    QVERIFY(Rtf::load(readFile(path), &document));
    const QString plain = document.toPlainText();
    QVERIFY(!plain.trimmed().isEmpty());
    // A backslash followed by letters in the text means a control word was shown instead of read.
    const QRegularExpressionMatch controlWord =
        QRegularExpression(QStringLiteral(R"(\\[A-Za-z]+)")).match(plain);
    QVERIFY2(!controlWord.hasMatch(), qPrintable(controlWord.captured()));
    QVERIFY(!plain.contains(u'{'));
    QVERIFY(!plain.contains(u'}'));
}

void TestRtfReader::damagedInput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("plain");

    // 10000 nested groups with text at the deepest level; the expected text shows only "a" and
    // "b", which still come out around it.
    const QByteArray deep = QByteArray("{\\rtf1 a") + QByteArray(10000, '{') + "cache"
                            + QByteArray(10000, '}') + "b}";
    const QByteArray nul = bytes("{\\rtf1 a\x01\x00\x1f" "b}");
    // 40000 small groups in a row, each opened and closed.
    QByteArray manyGroups("{\\rtf1 ");
    for (int i = 0; i < 20000; ++i)
        manyGroups += "{\\b a}{\\i b}";
    manyGroups += '}';

    // Text read before the input is cut short is kept.
    QTest::newRow("truncated in a group") << QByteArray("{\\rtf1 Bonjour {\\b gras") << s("Bonjour gras");
    QTest::newRow("truncated after a backslash") << QByteArray("{\\rtf1 abc\\") << s("abc");
    QTest::newRow("truncated escape") << QByteArray("{\\rtf1 abc\\'e") << s("abc");
    QTest::newRow("truncated control word") << QByteArray("{\\rtf1 abc\\u") << s("abc");
    // Cut inside the font table, the document has no text at all.
    QTest::newRow("truncated in the font table")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari") << QString();
    // A bad hex digit drops the backslash and quote and shows what follows as text.
    QTest::newRow("bad escape shows the rest as text") << QByteArray("{\\rtf1 a\\'ezb}") << s("aezb");
    QTest::newRow("closing braces in excess") << QByteArray("{\\rtf1 a}}}b") << s("a");
    QTest::newRow("groups never closed") << QByteArray("{\\rtf1 a{{{b") << s("ab");
    QTest::newRow("huge numbers")
        << QByteArray("{\\rtf1 \\fs99999999999999999999 a\\u99999999999999?b\\cf-99999999999 c"
                      "\\li99999999999 \\sb-99999999999 \\uc2147483647 \\u65?d}")
        << s("abcA");
    // A binary length past the end of the input ends the reading after "a".
    QTest::newRow("binary longer than the file") << QByteArray("{\\rtf1 a\\bin999999999 xyz}") << s("a");
    QTest::newRow("binary of negative length") << QByteArray("{\\rtf1 a\\bin-5 b}") << s("ab");
    QTest::newRow("10000 nested groups") << deep << s("ab");
    QTest::newRow("10000 groups never closed") << QByteArray("{\\rtf1 a") + QByteArray(10000, '{') << s("a");
    // Control characters in the text are dropped.
    QTest::newRow("control characters") << nul << s("ab");
    QTest::newRow("very long control word")
        << QByteArray("{\\rtf1 \\") + QByteArray(100000, 'x') + " b}" << s("b");
    QTest::newRow("very long number")
        << QByteArray("{\\rtf1 \\fs") + QByteArray(100000, '9') + " b}" << s("b");
    QTest::newRow("many small groups") << manyGroups << QString(QStringLiteral("ab").repeated(20000));
    QTest::newRow("garbage after the end")
        << bytes("{\\rtf1 ok}\\par{\\b x}\x00\xff{{{") << s("ok");
    QTest::newRow("star without a word") << QByteArray("{\\rtf1 {\\*}a}") << s("a");
    QTest::newRow("stray fallback count") << QByteArray("{\\rtf1 \\uc5 \\u233}") << s("é");
}

// Damaged input still loads: the load must succeed and keep the readable text.
void TestRtfReader::damagedInput()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, plain);

    QTextDocument document;
    QVERIFY(Rtf::load(rtf, &document));
    QCOMPARE(document.toPlainText(), plain);
}

void TestRtfReader::notRtf_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Only input that starts with the RTF header is read.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain text") << QByteArray("Bonjour");
    QTest::newRow("leading blank") << QByteArray(" {\\rtf1 a}");
    QTest::newRow("other control word") << QByteArray("{\\rtx1 a}");
    QTest::newRow("HTML") << QByteArray("<html><body>a</body></html>");
}

void TestRtfReader::notRtf()
{
    QFETCH(QByteArray, bytes);

    QTextDocument document;
    // Earlier text shows that a failed load empties the document rather than leaving it.
    document.setPlainText(QStringLiteral("ancien texte"));
    QVERIFY(!Rtf::load(bytes, &document));
    QVERIFY(document.isEmpty());
}

QTEST_MAIN(TestRtfReader)
#include "tst_rtf_reader.moc"
