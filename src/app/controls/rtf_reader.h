#pragma once

#include <QByteArray>

class QTextDocument;

// Reads Rich Text Format as the help pages and the usual word processors (WordPad, Word,
// LibreOffice Writer) write it: paragraphs and their alignment and margins, character formats,
// the font and colour tables, the Windows-1252 character set and Unicode escapes, list bullets,
// and HYPERLINK fields, which become anchors. Pictures, objects, headers, style sheets, document
// information and every destination marked "\*" that is not read are skipped, never shown.
// Damaged input (truncated, unbalanced braces, deep nesting, huge numbers) never shows a control
// word and never stops the reader.
namespace Rtf {

// Replaces the document's content with the text read from the RTF bytes. False, with the
// document left empty, when the bytes are not RTF (they do not start with "{\rtf").
bool load(const QByteArray &rtf, QTextDocument *document);

} // namespace Rtf
