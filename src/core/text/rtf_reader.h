#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Reads Rich Text Format as the help pages and the usual word processors (WordPad, Word,
// LibreOffice Writer) write it: paragraphs and their alignment and margins, character formats,
// the font and colour tables, the Windows-1252 character set and Unicode escapes, list bullets,
// and HYPERLINK fields, which become links. Pictures, objects, headers, style sheets, document
// information and every destination marked "\*" that is not read are skipped, never shown.
// Damaged input (truncated, unbalanced braces, deep nesting, huge numbers) never shows a control
// word and never stops the reader.
namespace Rtf {

struct Colour
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

enum class VerticalAlignment { Normal, Superscript, Subscript };

// A run of text in one character format.
struct Run
{
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = 24;  // the size in half points
    VerticalAlignment vertical = VerticalAlignment::Normal;
    QString fontName;                  // as the font table names it; empty when it names none
    std::optional<Colour> foreground;  // none: the automatic colour
    std::optional<Colour> background;
    QString link;                      // the address of the hyperlink whose text this is, if any
};

struct ParagraphFormat
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int spaceBefore = 0;  // twips, as are the others
    int spaceAfter = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;  // negative: a hanging first line
};

// A paragraph: its runs, in order, and its format.
struct Paragraph
{
    QList<Run> runs;
    ParagraphFormat format;
};

// The paragraphs of the RTF bytes, at least one; nothing when the bytes are not RTF (they do not
// start with "{\rtf").
std::optional<QList<Paragraph>> read(const QByteArray &rtf);

} // namespace Rtf
