#include "print/letter_memo.h"

#include "core/text/cp1252.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace {

// What the letter keeps of a text: the characters Windows-1252 holds, without the control
// characters a text cannot show (NUL among them); tabs and line breaks stay.
QString withinCp1252(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const bool control = (c < u' ' && c != u'\t' && c != u'\n' && c != u'\r') || c == QChar(0x7F);
        if (!control && Cp1252::canEncode(c))
            kept.append(c);
    }
    return kept;
}

} // namespace

LetterMemo::LetterMemo(const QString &objectName, QWidget *parent) : QPlainTextEdit(parent)
{
    setObjectName(objectName);
}

QString LetterMemo::typedText() const
{
    // The raw text: a no-break space stays one (the plain text would make it a blank).
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

void LetterMemo::keyPressEvent(QKeyEvent *event)
{
    if (!Cp1252::canEncode(event->text())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LetterMemo::inputMethodEvent(QInputMethodEvent *event)
{
    const QString kept = withinCp1252(event->commitString());
    if (kept != event->commitString())
        event->setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void LetterMemo::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        insertPlainText(withinCp1252(source->text()));
}
