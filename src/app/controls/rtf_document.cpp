/*
 * Turns RTF bytes into a QTextDocument. Rtf::read yields paragraphs of runs, which become blocks
 * with a block format and text with a character format, with lengths converted from twips to
 * pixels. loadPage falls back to plain text, decoded line by line from Windows-1252, when the
 * bytes do not read as RTF.
 */
#include "controls/rtf_document.h"

#include "controls/fonts.h"
#include "core/text/cp1252.h"
#include "core/text/rtf_reader.h"
#include "core/text/text_file.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// For example, 720 twips (half an inch) give 48 pixels.
constexpr double TwipsPerPixel = 15.0;  // 1440 twips an inch, 96 pixels an inch

double pixels(int twips)
{
    return twips / TwipsPerPixel;
}

QColor qColour(const Rtf::Colour &colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QTextCharFormat::VerticalAlignment qVertical(Rtf::VerticalAlignment vertical)
{
    switch (vertical) {
    case Rtf::VerticalAlignment::Superscript: return QTextCharFormat::AlignSuperScript;
    case Rtf::VerticalAlignment::Subscript: return QTextCharFormat::AlignSubScript;
    case Rtf::VerticalAlignment::Normal: break;
    }
    return QTextCharFormat::AlignNormal;
}

QTextCharFormat charFormat(const Rtf::Run &run)
{
    QTextCharFormat format;
    // A run with a link target is underlined and blue unless it carries its own foreground colour.
    const bool link = !run.link.isEmpty();
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    format.setFontUnderline(run.underline || link);
    format.setFontStrikeOut(run.strike);
    // RTF sizes are in half-points: 24 gives a 12-point font.
    format.setFontPointSize(run.halfPoints / 2.0);
    format.setVerticalAlignment(qVertical(run.vertical));
    // An empty font name leaves the family unset, so the document's default applies.
    if (!run.fontName.isEmpty())
        format.setFontFamilies(QStringList{Fonts::family(run.fontName)});
    if (run.foreground)
        format.setForeground(qColour(*run.foreground));
    else if (link)
        format.setForeground(QColor(Qt::blue));
    if (run.background)
        format.setBackground(qColour(*run.background));
    if (link) {
        format.setAnchor(true);
        format.setAnchorHref(run.link);
    }
    return format;
}

QTextBlockFormat blockFormat(const Rtf::ParagraphFormat &paragraph)
{
    QTextBlockFormat format;
    format.setAlignment(paragraph.alignment);
    format.setTopMargin(pixels(paragraph.spaceBefore));
    format.setBottomMargin(pixels(paragraph.spaceAfter));
    format.setLeftMargin(pixels(paragraph.leftIndent));
    format.setRightMargin(pixels(paragraph.rightIndent));
    format.setTextIndent(pixels(paragraph.firstIndent));
    // A hanging first line has a tab stop at the left indent, where the text of a list item
    // starts after its bullet or number (Qt counts tab positions from the first line's start).
    if (paragraph.firstIndent < 0)
        format.setTabPositions({QTextOption::Tab(pixels(-paragraph.firstIndent), QTextOption::LeftTab)});
    return format;
}

} // namespace

namespace Rtf {

bool load(const QByteArray &rtf, QTextDocument *document)
{
    // Clearing first means a failed read leaves the document empty.
    document->clear();
    const std::optional<QList<Paragraph>> paragraphs = read(rtf);
    if (!paragraphs)
        return false;
    const bool undo = document->isUndoRedoEnabled();
    // Undo is off while building, so loading adds no undo steps; the caller's setting is restored
    // after.
    document->setUndoRedoEnabled(false);
    {
        // Each paragraph's block takes its format once its text is in.
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        for (qsizetype i = 0; i < paragraphs->size(); ++i) {
            const Paragraph &paragraph = paragraphs->at(i);
            // The first paragraph fills the block a cleared document already has, so n paragraphs
            // make exactly n blocks.
            if (i > 0)
                cursor.insertBlock();
            for (const Run &run : paragraph.runs)
                cursor.insertText(run.text, charFormat(run));
            cursor.setBlockFormat(blockFormat(paragraph.format));
        }
        cursor.endEditBlock();
    }
    document->setUndoRedoEnabled(undo);
    return true;
}

void loadPage(const QByteArray &bytes, QTextDocument *document)
{
    if (load(bytes, document))
        return;
    QStringList lines;
    // Each line is taken without its line ending, which the callback ignores.
    TextFile::forEachLine(QByteArrayView(bytes),
                          [&lines](QByteArrayView line, QByteArrayView) { lines.append(Cp1252::decode(line)); });
    // Joining with '\n' makes setPlainText give one block per line.
    document->setPlainText(lines.join(u'\n'));
}

} // namespace Rtf
