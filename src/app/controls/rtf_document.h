#pragma once

#include <QByteArray>

class QTextDocument;

// The text of an RTF file (see core/text/rtf_reader.h) as a document that a text box shows: its
// paragraphs with their alignment and margins, its runs with their character formats, the fonts
// through the program's font families, and its hyperlinks as anchors.
namespace Rtf {

// Replaces the document's content with the text read from the RTF bytes. False, with the
// document left empty, when the bytes are not RTF (they do not start with "{\rtf").
bool load(const QByteArray &rtf, QTextDocument *document);

// A help page: its RTF text, or, for bytes that are not RTF, the bytes as plain Windows-1252
// text, one paragraph a line, as a rich text box shows any text file it opens.
void loadPage(const QByteArray &bytes, QTextDocument *document);

} // namespace Rtf
