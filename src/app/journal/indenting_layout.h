#pragma once

#include <QPlainTextDocumentLayout>

// The layout of a plain text view that also draws the first-line indent of its paragraphs
// (QPlainTextEdit's own layout leaves every line at the left margin). Only the first line of an
// indented paragraph moves; the lines after it keep the margin.
class IndentingLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT
public:
    explicit IndentingLayout(QTextDocument *document) : QPlainTextDocumentLayout(document) {}

    QRectF blockBoundingRect(const QTextBlock &block) const override;
};
