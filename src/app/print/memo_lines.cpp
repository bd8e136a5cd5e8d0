#include "print/memo_lines.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

QStringList displayedLines(const QPlainTextEdit &memo)
{
    QStringList lines;
    const QTextDocument *document = memo.document();
    const auto *layout = qobject_cast<const QPlainTextDocumentLayout *>(document->documentLayout());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // The memo lays out only the paragraphs it has shown so far.
        if (layout)
            layout->ensureBlockLayout(block);
        const QTextLayout *lineLayout = block.layout();
        const QString text = block.text();
        if (!lineLayout || lineLayout->lineCount() == 0) {
            lines.append(text);
            continue;
        }
        for (int i = 0; i < lineLayout->lineCount(); ++i) {
            const QTextLine line = lineLayout->lineAt(i);
            QString shown = text.mid(line.textStart(), line.textLength());
            // A line broken by Shift+Return ends with the break, which the memo does not show.
            if (shown.endsWith(QChar::LineSeparator))
                shown.chop(1);
            lines.append(shown);
        }
    }
    return lines;
}
