#include "journal/indenting_layout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// The view asks for a paragraph's rectangle before it draws or measures it, after the paragraph
// was laid out: its first line is moved there.
QRectF IndentingLayout::blockBoundingRect(const QTextBlock &block) const
{
    const QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);
    const QTextLayout *layout = block.isValid() ? block.layout() : nullptr;
    if (layout && layout->lineCount() > 0) {
        QTextLine first = layout->lineAt(0);
        const qreal x = document()->documentMargin() + block.blockFormat().textIndent();
        if (first.x() != x)
            first.setPosition(QPointF(x, first.y()));
    }
    return rect;
}
