/*
 * Finds the first occurrence of a text in a TRichXP box's raw text and takes its middle from the
 * caret rectangles before and after its first character.
 */
#include "testkit/rich_text.h"

#include "controls/rich_xp.h"

#include <QTextCursor>
#include <QTextDocument>

QPoint pointOn(const TRichXP &box, const QString &text)
{
    const int position = int(box.document()->toRawText().indexOf(text));
    if (position < 0)
        qFatal("\"%s\" is not in the box", qPrintable(text));
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    const QRect before = box.cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect after = box.cursorRect(cursor);
    return QPoint((before.left() + after.left()) / 2, before.center().y());
}
