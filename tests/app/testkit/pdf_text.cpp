#include "pdf_text.h"

#include <QProcess>
#include <QXmlStreamReader>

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

QList<PdfText::Word> PdfText::row(int page, int depth) const
{
    QList<Word> result;
    for (const Word &word : words)
        if (word.page == page && nearTenths(word.box.top(), depth))
            result.append(word);
    std::sort(result.begin(), result.end(), [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
    return result;
}

QString PdfText::rowOf(const QString &first) const
{
    const Word start = this->first(first);
    QList<Word> row;
    for (const Word &word : words)
        if (word.page == start.page && std::abs(word.box.top() - start.box.top()) <= 1.5)
            row.append(word);
    std::sort(row.begin(), row.end(), [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
    QStringList texts;
    for (const Word &word : row)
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
        if (xml.name() == u"title") {
            text.title = xml.readElementText();
        } else if (xml.name() == u"page") {
            ++text.pages;
        } else if (xml.name() == u"word") {
            const auto at = [&](const char *name) { return xml.attributes().value(QLatin1StringView(name)).toDouble(); };
            const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
            text.words.append({text.pages, xml.readElementText(), box});
        }
    }
    text.read = !xml.hasError();
    return text;
}
