/*
 * Reads a PDF's words with their boxes by running pdftotext -bbox and parsing the XHTML it prints,
 * then looks words up by text, page and row. A row is the set of words on one page whose baselines
 * lie within 0.75 pt of a seed word's, sorted left to right. row picks its seeds by the top of
 * their box, through nearTenths.
 */
#include "pdf_text.h"

#include <QProcess>
#include <QXmlStreamReader>

#include <algorithm>

QList<PdfText::Word> PdfText::find(const QString &text) const
{
    QList<Word> result;
    for (const Word &word : words)
        if (word.text == text)
            result.append(word);
    return result;
}

PdfText::Word PdfText::first(const QString &text) const
{
    const QList<Word> found = find(text);
    // A missing word gets page 0 and a box far off every page; no word that is read is on page 0,
    // so a row built from it is empty.
    return found.isEmpty() ? Word{0, text, QRectF(-1e6, -1e6, 0, 0)} : found[0];
}

QString PdfText::pageText(int page) const
{
    QStringList result;
    for (const Word &word : words)
        if (word.page == page)
            result.append(word.text);
    return result.join(u' ');
}

namespace {

// The words of a page that stand on the baseline of one of `those`, left to right.
QList<PdfText::Word> onTheBaselineOf(const QList<PdfText::Word> &words, int page, const QList<PdfText::Word> &those)
{
    QList<PdfText::Word> result;
    for (const PdfText::Word &word : words) {
        const bool standing = std::any_of(those.begin(), those.end(), [&word](const PdfText::Word &other) {
            // The tolerance lets words in different fonts or sizes on one printed line join the
            // same row.
            return std::abs(word.baseline() - other.baseline()) <= 0.75;
        });
        if (word.page == page && standing)
            result.append(word);
    }
    std::sort(result.begin(), result.end(), [](const PdfText::Word &a, const PdfText::Word &b) { return a.box.left() < b.box.left(); });
    return result;
}

} // namespace

QList<PdfText::Word> PdfText::row(int page, int depth) const
{
    QList<Word> atDepth;
    for (const Word &word : words)
        if (word.page == page && nearTenths(word.box.top(), depth))
            atDepth.append(word);
    // With several seeds, a word joins when it sits on any of their baselines, so seeds on two
    // lines bring in both lines.
    return onTheBaselineOf(words, page, atDepth);
}

QList<PdfText::Word> PdfText::rowOf(const Word &word) const
{
    return onTheBaselineOf(words, word.page, {word});
}

QString PdfText::rowOf(const QString &first) const
{
    QStringList texts;
    for (const Word &word : rowOf(this->first(first)))
        texts.append(word.text);
    return texts.join(u' ');
}

PdfText readPdfText(const QString &path)
{
    PdfText text;
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return text;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto at = [&](const char *name) { return xml.attributes().value(QLatin1StringView(name)).toDouble(); };
        if (xml.name() == u"title") {
            text.title = xml.readElementText();
        } else if (xml.name() == u"page") {
            ++text.pages;
            // Pages are counted as their elements start, so each word takes the number of the page
            // element that encloses it, counting from 1.
            text.pageSizes.append(QSizeF(at("width"), at("height")));
        } else if (xml.name() == u"word") {
            // pdftotext gives yMin above yMax, measured down from the page's top, the same frame
            // PdfPicture uses.
            const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
            text.words.append({text.pages, xml.readElementText(), box});
        }
    }
    // Words read before an XML error are kept, and read tells the caller that the list may be
    // partial; a failed run returns earlier and leaves read untouched.
    text.read = !xml.hasError();
    return text;
}

QString described(const PdfText::Word &word)
{
    return QStringLiteral("\"%1\" (page %2, %3 to %4 pt across, %5 to %6 down, %7 pt high)")
        .arg(word.text)
        .arg(word.page)
        .arg(word.box.left())
        .arg(word.box.right())
        .arg(word.box.top())
        .arg(word.box.bottom())
        .arg(word.box.height());
}
