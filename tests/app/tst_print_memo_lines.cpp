#include "controls/fonts.h"
#include "print/memo_lines.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

class TstPrintMemoLines : public QObject
{
    Q_OBJECT

private slots:
    void linesAsShown();
    void lineBreakInsideAParagraph();
};

void TstPrintMemoLines::linesAsShown()
{
    // The letter's memo: 738 × 383 pixels, "Arial" 15 pixels, words wrapped at its width.
    QPlainTextEdit memo;
    memo.setFont(Fonts::font(QStringLiteral("Arial"), 15));
    memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.resize(738, 383);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));

    QStringList words;
    for (int i = 1; i <= 120; ++i)
        words.append(QStringLiteral("mot%1").arg(i));
    const QString paragraph = words.join(u' ');
    QStringList text{QStringLiteral("Madame,"), QString(), paragraph};
    // Far below what the memo shows at once: laid out all the same.
    for (int i = 1; i <= 200; ++i)
        text.append(QStringLiteral("Ligne %1").arg(i));
    text.append(paragraph);
    memo.setPlainText(text.join(u'\n'));

    const QStringList lines = displayedLines(memo);
    QCOMPARE(lines.mid(0, 2), QStringList({"Madame,", ""}));
    // The paragraph runs over several lines, each within the memo's width, cut between words.
    const QFontMetrics metrics(memo.font());
    const int width = memo.viewport()->width();
    int line = 2;
    QString joined;
    while (!lines[line].startsWith(u"Ligne")) {
        QVERIFY(metrics.horizontalAdvance(lines[line].trimmed()) <= width);
        QVERIFY(lines[line].endsWith(u' ') || lines[line].endsWith(u"mot120"));
        joined += lines[line++];
    }
    QVERIFY(line > 4);
    QCOMPARE(joined, paragraph);
    QCOMPARE(lines[line], QStringLiteral("Ligne 1"));
    QCOMPARE(lines[line + 199], QStringLiteral("Ligne 200"));
    QCOMPARE(lines.mid(line + 200).join(QString()), paragraph);
    QCOMPARE(lines.size(), 2 * (line - 2) + 202);
}

void TstPrintMemoLines::lineBreakInsideAParagraph()
{
    // Shift+Return breaks the line without a new paragraph: the memo shows two lines, and
    // neither carries the break itself as a character to print.
    QPlainTextEdit memo;
    memo.resize(738, 383);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    QTest::keyClicks(&memo, QStringLiteral("avant"));
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&memo, QStringLiteral("apres"));
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClick(&memo, Qt::Key_Tab);
    QTest::keyClicks(&memo, QStringLiteral("fin"));
    QCOMPARE(memo.document()->blockCount(), 2);
    QCOMPARE(displayedLines(memo), QStringList({"avant", "apres", "\tfin"}));
}

QTEST_MAIN(TstPrintMemoLines)
#include "tst_print_memo_lines.moc"
