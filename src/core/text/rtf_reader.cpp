/*
 * Turns RTF bytes into paragraphs of formatted runs. Lexer cuts the bytes into tokens: braces,
 * control words with an optional signed parameter, control symbols, hex bytes and runs of plain
 * text; it drops line ends and the payload of \bin. Reader keeps a stack of group states, copying
 * the top state on each '{' and popping it on '}', so whatever a group sets reverts when the group
 * closes. Control words, looked up in one static table, change the top state's destination,
 * character or paragraph format, or feed the font, colour and field tables. Visible text gathers
 * in a run until its format changes, and is then flushed into the last paragraph.
 */
#include "core/text/rtf_reader.h"

#include "core/text/cp1252.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// From this depth on, groups are only counted in m_overflow, and every token inside them is
// dropped until they close.
constexpr std::size_t MaxDepth = 512;       // deeper groups are read but not shown
// 1440 twips per inch, so 31680: spacing and indents are clamped to 0…31680, and the first-line
// indent to -31680…31680.
constexpr int MaxTwips = 1440 * 22;         // margins beyond 22 inches are cut there
constexpr int DefaultHalfPoints = 24;       // 12 points
// \fs is clamped to 2…3276 half points.
constexpr int MaxHalfPoints = 3276;         // 1638 points, the largest size of Word
// Byte 0xB7 in a font whose \fcharset is 2 shows as U+2022.
constexpr uchar SymbolBullet = 0xB7;        // the bullet of the Symbol font

// ---------------------------------------------------------------------------------------------
// Tokens

struct Token
{
    // End is both the default token and what next() gives once the data is used up; a Skipped
    // token is dispatched as nothing.
    enum Kind { End, GroupOpen, GroupClose, Word, Symbol, Byte, Text, Skipped };
    Kind kind = End;
    // Points into the bytes given to Lexer, so it is valid only while they live; Reader uses each
    // token before asking for the next.
    std::string_view word;          // Word: the control word's name
    bool hasParameter = false;
    int parameter = 0;
    char character = 0;             // Symbol: the character after the backslash; Byte: the byte
    QByteArrayView text;            // Text: a run of plain bytes

    static Token of(Kind kind, char character = 0)
    {
        Token token;
        token.kind = kind;
        token.character = character;
        return token;
    }
    static Token ofWord(std::string_view name)
    {
        Token token = of(Word);
        token.word = name;
        return token;
    }
};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The bytes that stop a run of plain text: a brace, a control or a line end.
bool endsText(char c) { return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n'; }

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Lexer
{
public:
    explicit Lexer(QByteArrayView data) : m_data(data) {}

    // Line ends between tokens are dropped, so "ab\r\ncd" gives two Text tokens, "ab" and "cd".
    Token next()
    {
        while (!atEnd()) {
            const char c = m_data[m_position];
            if (c == '\r' || c == '\n') {
                ++m_position;
            } else if (c == '{' || c == '}') {
                ++m_position;
                return Token::of(c == '{' ? Token::GroupOpen : Token::GroupClose);
            } else if (c == '\\') {
                return control();
            } else {
                const qsizetype start = m_position;
                while (!atEnd() && !endsText(m_data[m_position]))
                    ++m_position;
                Token token = Token::of(Token::Text);
                token.text = m_data.sliced(start, m_position - start);
                return token;
            }
        }
        return {};
    }

private:
    bool atEnd() const { return m_position >= m_data.size(); }

    // A backslash at the very end gives End, which stops the reader.
    Token control()
    {
        ++m_position;  // the backslash
        if (atEnd())
            return {};
        const char c = m_data[m_position++];
        if (isLetter(c))
            return word(m_position - 1);
        if (c == '\'')
            return hexByte();
        if (c == '\r' || c == '\n')  // a backslash before a line end is a paragraph end
            return Token::ofWord("par");
        // Every other character after the backslash becomes a Symbol, among them '*', '~', '_',
        // '-' and the escaped braces.
        return Token::of(Token::Symbol, c);
    }

    // A '-' is a sign only when a digit follows it: in "\li-x" the '-' is left to be read as text.
    Token word(qsizetype start)
    {
        while (!atEnd() && isLetter(m_data[m_position]))
            ++m_position;
        const std::size_t length = std::size_t(m_position - start);
        Token token = Token::ofWord(std::string_view(m_data.data() + start, length));
        const bool negative = m_position + 1 < m_data.size() && m_data[m_position] == '-'
                              && isDigit(m_data[m_position + 1]);
        if (negative)
            ++m_position;
        if (!atEnd() && isDigit(m_data[m_position])) {
            // Every digit is read, but the value stops growing once it is out of range.
            qint64 value = 0;
            for (; !atEnd() && isDigit(m_data[m_position]); ++m_position)
                if (value <= INT_MAX)
                    value = value * 10 + (m_data[m_position] - '0');
            value = std::min<qint64>(value, INT_MAX);
            token.hasParameter = true;
            token.parameter = int(negative ? -value : value);
        }
        if (!atEnd() && m_data[m_position] == ' ')  // the delimiter belongs to the word
            ++m_position;
        // The space after the parameter is already eaten, then N bytes are jumped, capped at what
        // remains; a negative or missing N jumps none.
        if (token.word == "bin") {  // binary data: so many bytes, whatever they are
            m_position += std::clamp<qsizetype>(token.parameter, 0, m_data.size() - m_position);
            token.kind = Token::Skipped;
        }
        return token;
    }

    // With fewer than two bytes left the whole rest is dropped; with a non-hex pair the position
    // stays after the quote, so "\'zz" gives the text "zz".
    Token hexByte()
    {
        if (m_position + 2 > m_data.size()) {
            m_position = m_data.size();
            return Token::of(Token::Skipped);
        }
        const int high = hexValue(m_data[m_position]);
        const int low = hexValue(m_data[m_position + 1]);
        if (high < 0 || low < 0)  // not an escape: what follows is read as text
            return Token::of(Token::Skipped);
        m_position += 2;
        // "\'e9" gives 14 * 16 + 9 = 233.
        return Token::of(Token::Byte, char(high * 16 + low));
    }

    QByteArrayView m_data;
    qsizetype m_position = 0;
};

// ---------------------------------------------------------------------------------------------
// Control words

enum class Action {
    Character, Paragraph, SkipDestination, FontTable, ColourTable, Field, FieldInstruction,
    FieldResult, ParagraphDefaults, Plain, Bold, Italic, Underline, UnderlineNone, Strike, Hidden,
    Superscript, Subscript, NoSuperSub, FontSize, Font, DefaultFont, FontCharset, Foreground,
    Background, AlignLeft, AlignCentre, AlignRight, AlignJustify, SpaceBefore, SpaceAfter,
    LeftIndent, RightIndent, FirstIndent, Unicode, UnicodeSkip, Red, Green, Blue,
};

// One table entry: the action, plus the character it stands for when the action is Character.
struct WordEntry
{
    Action action;
    char16_t character = 0;  // Character: what the word stands for
};

using WordTable = std::unordered_map<std::string_view, WordEntry>;

// \row ends a paragraph and \cell shows as a tab, so table rows read as paragraphs of
// tab-separated cells.
WordTable makeWordTable()
{
    WordTable table{
        {"par", {Action::Paragraph}}, {"row", {Action::Paragraph}},
        {"line", {Action::Character, u'\u2028'}}, {"tab", {Action::Character, u'\t'}},
        {"cell", {Action::Character, u'\t'}}, {"emdash", {Action::Character, u'\u2014'}},
        {"endash", {Action::Character, u'\u2013'}}, {"bullet", {Action::Character, u'\u2022'}},
        {"lquote", {Action::Character, u'\u2018'}}, {"rquote", {Action::Character, u'\u2019'}},
        {"ldblquote", {Action::Character, u'\u201C'}}, {"rdblquote", {Action::Character, u'\u201D'}},
        {"emspace", {Action::Character, u'\u2003'}}, {"enspace", {Action::Character, u'\u2002'}},
        {"qmspace", {Action::Character, u'\u2005'}}, {"zwj", {Action::Character, u'\u200D'}},
        {"zwnj", {Action::Character, u'\u200C'}}, {"ltrmark", {Action::Character, u'\u200E'}},
        {"rtlmark", {Action::Character, u'\u200F'}},
        {"fonttbl", {Action::FontTable}}, {"colortbl", {Action::ColourTable}},
        {"field", {Action::Field}}, {"fldinst", {Action::FieldInstruction}},
        {"fldrslt", {Action::FieldResult}},
        {"pard", {Action::ParagraphDefaults}}, {"plain", {Action::Plain}},
        {"b", {Action::Bold}}, {"i", {Action::Italic}}, {"ulnone", {Action::UnderlineNone}},
        {"strike", {Action::Strike}}, {"striked", {Action::Strike}}, {"v", {Action::Hidden}},
        {"super", {Action::Superscript}}, {"sub", {Action::Subscript}},
        {"nosupersub", {Action::NoSuperSub}},
        {"fs", {Action::FontSize}}, {"f", {Action::Font}}, {"deff", {Action::DefaultFont}},
        {"fcharset", {Action::FontCharset}},
        {"cf", {Action::Foreground}}, {"cb", {Action::Background}}, {"highlight", {Action::Background}},
        {"ql", {Action::AlignLeft}}, {"qc", {Action::AlignCentre}}, {"qr", {Action::AlignRight}},
        {"qj", {Action::AlignJustify}},
        {"sb", {Action::SpaceBefore}}, {"sa", {Action::SpaceAfter}}, {"li", {Action::LeftIndent}},
        {"ri", {Action::RightIndent}}, {"fi", {Action::FirstIndent}},
        {"u", {Action::Unicode}}, {"uc", {Action::UnicodeSkip}},
        {"red", {Action::Red}}, {"green", {Action::Green}}, {"blue", {Action::Blue}},
    };
    // Every kind of underline shows as the one Qt draws ("ulc", its colour, is not one of them).
    for (std::string_view name : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                                  "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd",
                                  "ulthldash", "ululdbwave", "ulw", "ulwave"})
        table.emplace(name, WordEntry{Action::Underline});
    // Destinations whose content is never shown.
    for (std::string_view name :
         {"stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer",
          "footerl", "footerr", "footerf", "footnote", "generator", "listtable", "listoverridetable",
          "rsidtbl", "xmlnstbl", "mmathPr", "themedata", "colorschememapping", "latentstyles",
          "datastore", "pgdsctbl", "pn", "shp", "nonshppict", "revtbl", "filetbl", "template",
          "userprops", "docvar", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn",
          "annotation", "atnid", "atnauthor", "xe", "tc", "txe", "bkmkstart", "bkmkend", "falt",
          "panose", "fontemb", "fontfile", "objdata", "background"})
        table.emplace(name, WordEntry{Action::SkipDestination});
    return table;
}

const WordEntry *findWord(std::string_view name)
{
    // Built once, on the first lookup; the pointer returned stays valid for the whole program.
    static const WordTable table = makeWordTable();
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

// ---------------------------------------------------------------------------------------------
// Fields

// A field instruction split into its arguments; quotes group words and are removed.
QList<std::pair<QString, bool>> fieldArguments(QStringView instruction)
{
    // Example: HYPERLINK "page.html" \o "tip" gives HYPERLINK, page.html (quoted), \o, tip
    // (quoted). A quote left open takes the rest of the instruction.
    QList<std::pair<QString, bool>> arguments;  // the argument, and whether it was quoted
    qsizetype i = 0;
    while (i < instruction.size()) {
        if (instruction[i].isSpace()) {
            ++i;
        } else if (instruction[i] == u'"') {
            const qsizetype close = instruction.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? instruction.size() : close;
            arguments.append({instruction.sliced(i + 1, end - i - 1).toString(), true});
            // Without a closing quote this passes the size, which ends the loop.
            i = end + 1;
        } else {
            const qsizetype start = i;
            while (i < instruction.size() && !instruction[i].isSpace() && instruction[i] != u'"')
                ++i;
            arguments.append({instruction.sliced(start, i - start).toString(), false});
        }
    }
    return arguments;
}

// The address of a HYPERLINK field: HYPERLINK "address", where the switch \l "bookmark" adds a
// location and the switches \o "tip" and \t "frame" take an argument that is no address.
QString hyperlinkTarget(QStringView instruction)
{
    const auto arguments = fieldArguments(instruction);
    if (arguments.isEmpty() || arguments.first().first.compare(u"HYPERLINK", Qt::CaseInsensitive) != 0)
        return {};
    QString address;
    QString bookmark;
    // Only the first quoted argument or plain word becomes the address: HYPERLINK "page.html" \l
    // "top" gives "page.html#top", and \l "top" alone gives "#top".
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const auto &[argument, quoted] = arguments[i];
        const bool hasNext = i + 1 < arguments.size();
        // A switch with nothing after it falls through, and as an unquoted word starting with a
        // backslash it is never taken as the address.
        if (!quoted && argument == u"\\l" && hasNext)
            bookmark = arguments[++i].first;
        else if (!quoted && (argument == u"\\o" || argument == u"\\t") && hasNext)
            ++i;
        else if ((quoted || !argument.startsWith(u'\\')) && address.isEmpty())
            address = argument;
    }
    return bookmark.isEmpty() ? address : address + u'#' + bookmark;
}

// ---------------------------------------------------------------------------------------------
// The reader

enum class Destination { Text, Skip, FontTable, ColourTable, FieldInstruction };

// Compared whole by append to decide where a run ends; font is -1 until \f or \deff, and colour
// index 0 is the automatic colour.
struct CharacterFormat
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    Rtf::VerticalAlignment vertical = Rtf::VerticalAlignment::Normal;
    int font = -1;
    int halfPoints = DefaultHalfPoints;
    int foreground = 0;
    int background = 0;
    // An index into m_fields.
    int link = -1;  // the field whose result this text is, when that field is a hyperlink

    bool operator==(const CharacterFormat &) const = default;
};

using Rtf::ParagraphFormat;

struct State
{
    Destination destination = Destination::Text;
    CharacterFormat character;
    ParagraphFormat paragraph;
    int unicodeSkip = 1;  // fallback characters after a \u
    // An index into m_fields, inherited by nested groups, so the fldinst and fldrslt groups inside
    // a \field group find their field.
    int field = -1;       // the field this group belongs to
};

// target is set when the field's result starts; it stays empty unless the instruction is a
// HYPERLINK with an address or bookmark.
struct Field
{
    QString instruction;
    QString target;
};

// Only the tab of the control characters is shown; the others (NUL, line ends…) are dropped.
QString visible(QString text)
{
    // Example: "a\0b" becomes "ab", while "a\tb" keeps its tab.
    text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
    return text;
}

// Rtf::read makes a new Reader for each document: read moves the paragraphs out.
class Reader
{
public:
    // The paragraphs read; the reader starts with one, empty.
    QList<Rtf::Paragraph> read(QByteArrayView rtf)
    {
        Lexer lexer(rtf);
        // Rtf::read only passes data starting with '{', so the stack holds a state before any
        // other token comes.
        for (Token token = lexer.next(); token.kind != Token::End; token = lexer.next()) {
            if (token.kind == Token::GroupOpen) {
                openGroup();
            } else if (token.kind == Token::GroupClose) {
                if (!closeGroup())
                    break;  // the end of the document: what follows is not read
            } else if (!skipping() && !eatenAsFallback(token)) {
                dispatch(token);
            }
        }
        finish();
        // The list holds at least the paragraph it starts with.
        return std::move(m_paragraphs);
    }

private:
    State &state() { return m_stack.back(); }
    bool skipping() const { return m_overflow > 0 || m_stack.back().destination == Destination::Skip; }

    void openGroup()
    {
        // A group boundary cancels a pending \* and any fallback characters still left.
        m_starred = false;
        m_fallback = 0;
        if (m_overflow > 0 || m_stack.size() >= MaxDepth)
            ++m_overflow;
        else
            m_stack.push_back(m_stack.empty() ? State{} : m_stack.back());
    }

    // False when the outermost group closes.
    bool closeGroup()
    {
        m_starred = false;
        m_fallback = 0;
        if (m_overflow > 0) {
            --m_overflow;
            return true;
        }
        // A font entry whose group closes before its ';' is still committed, as in "{\f0 Arial}".
        if (state().destination == Destination::FontTable)
            commitFont();
        m_stack.pop_back();
        // False once the outermost group is popped.
        return !m_stack.empty();
    }

    // The characters that stand in for a \u character are read and dropped; a run of text
    // counts one per byte, any other token as one.
    bool eatenAsFallback(Token &token)
    {
        if (m_fallback == 0)
            return false;
        if (token.kind == Token::Text && token.text.size() > m_fallback) {
            token.text = token.text.sliced(m_fallback);
            m_fallback = 0;
            return false;
        }
        // A text no longer than the count left is eaten whole, so the count never falls below 0.
        m_fallback -= token.kind == Token::Text ? token.text.size() : 1;
        return true;
    }

    void dispatch(const Token &token)
    {
        // \* bears only on the token right after it; any token clears it.
        const bool starred = std::exchange(m_starred, false);
        switch (token.kind) {
        case Token::Word:
            controlWord(token.word, token.hasParameter, token.parameter, starred);
            break;
        case Token::Symbol:
            symbol(token.character);
            break;
        case Token::Byte:
            byte(uchar(token.character));
            break;
        case Token::Text:
            // Text is decoded as Windows-1252, then stripped of control characters.
            text(visible(Cp1252::decode(token.text)));
            break;
        default:
            break;
        }
    }

    void symbol(char c)
    {
        switch (c) {
        case '*':  // the next word names a destination to skip unless it is read
            m_starred = true;
            break;
        case '\\':
        case '{':
        case '}':
            // The escaped brace or backslash itself.
            text(QString(QLatin1Char(c)));
            break;
        case '~':
            // \~ is a non-breaking space.
            text(u"\u00A0");
            break;
        case '_':
            // \_ is a non-breaking hyphen.
            text(u"\u2011");
            break;
        default:  // the optional hyphen and the index and formula symbols show nothing
            break;
        }
    }

    void byte(uchar value)
    {
        if (value == SymbolBullet && m_symbolFonts.contains(state().character.font))
            text(u"\u2022");
        else
            text(visible(Cp1252::decode(QByteArrayView(reinterpret_cast<const char *>(&value), 1))));
    }

    void unicode(int parameter)
    {
        const int code = parameter < 0 ? parameter + 65536 : parameter;
        // Word writes the characters of the Symbol font in the private area U+F020…U+F0FF.
        if (code >= 0xF020 && code <= 0xF0FF && m_symbolFonts.contains(state().character.font))
            byte(uchar(code - 0xF000));
        else if (code == u'\t' || (code >= 0x20 && code <= 0xFFFF))
            text(QString(QChar(char16_t(code))));
        // The fallback count starts even when nothing was shown.
        m_fallback = state().unicodeSkip;
    }

    void controlWord(std::string_view name, bool hasParameter, int parameter, bool starred)
    {
        const WordEntry *entry = findWord(name);
        // After \*, any word other than fldinst, known or not, makes the whole group skipped.
        if (starred && !(entry && entry->action == Action::FieldInstruction)) {
            state().destination = Destination::Skip;
            return;
        }
        if (!entry)
            return;  // unknown words are ignored, never shown
        // The handlers are tried in turn; each one returns whether it took the action.
        if (!destinationWord(entry->action) && !characterWord(entry->action, hasParameter, parameter))
            otherWord(*entry, hasParameter, parameter);
    }

    bool destinationWord(Action action)
    {
        State &s = state();
        switch (action) {
        case Action::SkipDestination:
            s.destination = Destination::Skip;
            return true;
        case Action::FontTable:
            s.destination = Destination::FontTable;
            return true;
        case Action::ColourTable:
            s.destination = Destination::ColourTable;
            return true;
        case Action::Field:
            // The field gets its index at \field; its fldinst groups then add to its instruction.
            s.field = int(m_fields.size());
            m_fields.push_back({});
            return true;
        case Action::FieldInstruction:
            s.destination = Destination::FieldInstruction;
            return true;
        case Action::FieldResult:
            s.destination = Destination::Text;
            // A fldrslt outside any field shows its text with no link.
            if (s.field >= 0) {
                Field &field = m_fields[std::size_t(s.field)];
                field.target = hyperlinkTarget(field.instruction);
                // The link holds in the result group and its nested groups, and ends when that
                // group closes.
                s.character.link = field.target.isEmpty() ? -1 : s.field;
            }
            return true;
        default:
            return false;
        }
    }

    bool characterWord(Action action, bool hasParameter, int parameter)
    {
        CharacterFormat &c = state().character;
        // \b and \b1 turn bold on, \b0 turns it off.
        const bool on = !hasParameter || parameter != 0;
        switch (action) {
        case Action::Plain: {
            // \plain keeps the link, so text reformatted inside a hyperlink result stays linked;
            // the font goes back to that of \deff.
            const int link = c.link;
            c = CharacterFormat{};
            c.font = m_defaultFont;
            c.link = link;
            return true;
        }
        case Action::Bold: c.bold = on; return true;
        case Action::Italic: c.italic = on; return true;
        case Action::Underline: c.underline = on; return true;
        case Action::UnderlineNone: c.underline = false; return true;
        case Action::Strike: c.strike = on; return true;
        case Action::Hidden: c.hidden = on; return true;
        case Action::Superscript: c.vertical = Rtf::VerticalAlignment::Superscript; return true;
        case Action::Subscript: c.vertical = Rtf::VerticalAlignment::Subscript; return true;
        case Action::NoSuperSub: c.vertical = Rtf::VerticalAlignment::Normal; return true;
        case Action::FontSize:
            // \fs alone gives 24; \fs0 gives 2.
            c.halfPoints = hasParameter ? std::clamp(parameter, 2, MaxHalfPoints) : DefaultHalfPoints;
            return true;
        // The index is kept as given and looked up only in run(), so an index out of the table
        // shows the automatic colour.
        case Action::Foreground: c.foreground = parameter; return true;
        case Action::Background: c.background = parameter; return true;
        default:
            return false;
        }
    }

    void otherWord(const WordEntry &entry, bool hasParameter, int parameter)
    {
        State &s = state();
        ParagraphFormat &p = s.paragraph;
        // Worked out once for every paragraph word; a missing parameter gives 0.
        const int margin = std::clamp(parameter, 0, MaxTwips);
        switch (entry.action) {
        case Action::Character: text(QString(QChar(entry.character))); break;
        case Action::Paragraph: endParagraph(); break;
        case Action::ParagraphDefaults: p = ParagraphFormat{}; break;
        case Action::AlignLeft: p.alignment = Qt::AlignLeft; break;
        case Action::AlignCentre: p.alignment = Qt::AlignHCenter; break;
        case Action::AlignRight: p.alignment = Qt::AlignRight; break;
        case Action::AlignJustify: p.alignment = Qt::AlignJustify; break;
        case Action::SpaceBefore: p.spaceBefore = margin; break;
        case Action::SpaceAfter: p.spaceAfter = margin; break;
        case Action::LeftIndent: p.leftIndent = margin; break;
        case Action::RightIndent: p.rightIndent = margin; break;
        case Action::FirstIndent: p.firstIndent = std::clamp(parameter, -MaxTwips, MaxTwips); break;
        case Action::Font:
            // In the font table, \fN starts a new entry: the entry before it is committed first,
            // and the charset is reset.
            if (s.destination == Destination::FontTable) {
                commitFont();
                m_fontEntry = parameter;
                m_fontCharset = 0;
            } else {
                s.character.font = parameter;
            }
            break;
        case Action::DefaultFont:
            // Sets both the font \plain returns to and the current font.
            m_defaultFont = parameter;
            s.character.font = parameter;
            break;
        case Action::FontCharset: m_fontCharset = parameter; break;
        case Action::Unicode:
            if (hasParameter)
                unicode(parameter);
            break;
        case Action::UnicodeSkip: s.unicodeSkip = hasParameter ? std::max(parameter, 0) : 1; break;
        // These words feed the pending colour-table entry, whatever the destination.
        case Action::Red: m_red = parameter; m_colourGiven = true; break;
        case Action::Green: m_green = parameter; m_colourGiven = true; break;
        case Action::Blue: m_blue = parameter; m_colourGiven = true; break;
        default: break;
        }
    }

    void text(QStringView text)
    {
        State &s = state();
        // Text goes where the destination says: shown, gathered into a table, added to a field's
        // instruction or dropped.
        switch (s.destination) {
        case Destination::Text:
            if (!s.character.hidden)
                append(text);
            break;
        case Destination::FontTable:
            fontTableText(text);
            break;
        case Destination::ColourTable:
            colourTableText(text);
            break;
        case Destination::FieldInstruction:
            if (s.field >= 0)
                m_fields[std::size_t(s.field)].instruction += text;
            break;
        case Destination::Skip:
            break;
        }
    }

    // Font table entries are "\fN … Name;", each alone in a group or one after the other.
    void fontTableText(QStringView text)
    {
        // Example: "{\f3\fcharset2 Symbol;}" commits "Symbol" as font 3 and marks it a symbol
        // font.
        for (QChar c : text) {
            if (c == u';')
                commitFont();
            else
                m_fontName += c;
        }
    }

    void commitFont()
    {
        const QString name = m_fontName.trimmed();
        m_fontName.clear();
        // An empty name is dropped, so a '}' after the entry's ';' commits nothing more.
        if (name.isEmpty())
            return;
        // A number given again replaces its earlier name.
        m_fonts.insert(m_fontEntry, name);
        if (m_fontCharset == 2)  // the symbol character set
            m_symbolFonts.insert(m_fontEntry);
    }

    // Colour table entries are "\redR\greenG\blueB;"; an empty entry is the automatic colour.
    void colourTableText(QStringView text)
    {
        for (QChar c : text) {
            if (c != u';')
                continue;
            const auto component = [](int value) { return std::clamp(value, 0, 255); };
            // An entry with no \red, \green or \blue gives the automatic colour, as the usual
            // empty first entry ";" does.
            m_colours.append(m_colourGiven
                                 ? std::optional(Rtf::Colour{component(m_red), component(m_green), component(m_blue)})
                                 : std::nullopt);
            m_red = m_green = m_blue = 0;
            m_colourGiven = false;
        }
    }

    // Index 0 and the indexes out of the table are the automatic colour.
    std::optional<Rtf::Colour> colour(int index) const
    {
        // Example: a table ";\red255\green0\blue0;" gives index 1 red, while 0 and 2 are
        // automatic.
        return index > 0 && index < m_colours.size() ? m_colours[index] : std::nullopt;
    }

    // The text in the character format, with its font name, colours and link looked up.
    Rtf::Run run(const QString &text, const CharacterFormat &c) const
    {
        Rtf::Run run;
        run.text = text;
        run.bold = c.bold;
        run.italic = c.italic;
        run.underline = c.underline;
        run.strike = c.strike;
        run.halfPoints = c.halfPoints;
        run.vertical = c.vertical;
        // A font missing from the table gives an empty name.
        run.fontName = m_fonts.value(c.font);
        run.foreground = colour(c.foreground);
        run.background = colour(c.background);
        if (c.link >= 0)
            run.link = m_fields[std::size_t(c.link)].target;
        return run;
    }

    // Text gathers in a run as long as its format stays the same.
    void append(QStringView text)
    {
        if (text.isEmpty())
            return;
        const State &s = state();
        // Only the character format splits runs; m_lastParagraph records the paragraph format at
        // the latest text shown.
        if (!m_run.isEmpty() && !(s.character == m_runFormat))
            flush();
        m_runFormat = s.character;
        m_lastParagraph = s.paragraph;
        m_run += text;
    }

    void flush()
    {
        if (m_run.isEmpty())
            return;
        // A paragraph left pending by a \par is opened before the run goes in.
        startPendingBlock();
        m_paragraphs.last().runs.append(run(m_run, m_runFormat));
        m_run.clear();
    }

    // A paragraph end opens the next paragraph only when something follows it, so that the
    // usual "\par }" at the end of a document leaves no empty line.
    void startPendingBlock()
    {
        if (std::exchange(m_breakPending, false))
            m_paragraphs.append(Rtf::Paragraph{});
    }

    void endParagraph()
    {
        // \par inside a table or field instruction is ignored.
        if (state().destination != Destination::Text)
            return;
        // Example: "a\par\par" gives the paragraphs "a" and an empty one: the second \par opens
        // the paragraph pending from the first, and no third is opened.
        flush();
        startPendingBlock();
        m_paragraphs.last().format = state().paragraph;
        m_breakPending = true;
    }

    void finish()
    {
        flush();
        // A document ending on text takes the paragraph format of its last text; one ending on
        // \par already had its format set by endParagraph.
        if (!m_breakPending)
            m_paragraphs.last().format = m_lastParagraph;
    }

    // Starts with one paragraph, so last() is always valid.
    QList<Rtf::Paragraph> m_paragraphs{Rtf::Paragraph{}};
    std::vector<State> m_stack;
    int m_overflow = 0;          // groups open beyond the depth limit
    bool m_starred = false;      // "\*" was the last token
    qsizetype m_fallback = 0;    // fallback characters still to drop after a \u
    // Set by \par, and taken back by the next flush or \par that opens the next paragraph.
    bool m_breakPending = false;

    QString m_run;
    CharacterFormat m_runFormat;
    // The paragraph format in force when text was last shown.
    ParagraphFormat m_lastParagraph;

    QHash<int, QString> m_fonts;
    QSet<int> m_symbolFonts;
    int m_defaultFont = -1;
    // The number of the entry being read, whose name gathers in m_fontName until ';' or the end of
    // its group.
    int m_fontEntry = 0;
    int m_fontCharset = 0;
    QString m_fontName;

    QList<std::optional<Rtf::Colour>> m_colours;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    // Whether the pending colour entry has any component.
    bool m_colourGiven = false;

    // The fields in the order of their \field words; State::field and CharacterFormat::link index
    // into it.
    std::vector<Field> m_fields;
};

} // namespace

namespace Rtf {

std::optional<QList<Paragraph>> read(const QByteArray &rtf)
{
    // Without this prefix the bytes are not taken as RTF.
    if (!rtf.startsWith("{\\rtf"))
        return std::nullopt;
    return Reader().read(rtf);
}

} // namespace Rtf
