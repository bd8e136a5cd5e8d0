#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QList>
#include <QPoint>
#include <QString>

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

class QTextLayout;

// The journal's read-only view: a plain text whose paragraphs are separated by '\n', drawn in the
// widget's font on its palette (Base behind, Text for the letters, Highlight for the selection),
// wrapped at the view's width and scrolled line by line. Only the paragraphs on screen are laid
// out, so that a journal of hundreds of thousands of lines opens at once.
//
// The mouse selects (a drag, a double-click for a word, a triple-click for a paragraph, Shift and
// a click to extend) and drags a selection out as text; Ctrl+A selects all; Ctrl+C and the
// context menu copy; the arrows, Page Up and Page Down, Space, Home and End scroll. Nothing types
// into it. A paragraph may carry a first-line indent.
//
// Text positions count characters from 0 (before the first) to the text's length (after the
// last); a paragraph's separator is one position.
class JournalTextView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit JournalTextView(QWidget *parent);
    ~JournalTextView() override;

    // Replaces the text: the caret goes to the start, the view to the top, the indents go.
    void setPlainText(QString text);
    void clear() { setPlainText({}); }
    const QString &toPlainText() const { return m_text; }

    qsizetype cursorPosition() const { return m_position; }
    qsizetype selectionStart() const { return std::min(m_anchor, m_position); }
    qsizetype selectionEnd() const { return std::max(m_anchor, m_position); }
    // The selection as the clipboard takes it: '\n' between paragraphs, no-break spaces as
    // plain spaces.
    QString selectedText() const;
    void selectAll();
    void copy() const;
    // Puts the caret (and the anchor) at the position.
    void setCursorPosition(qsizetype position);
    // Scrolls the least that shows the caret's line whole.
    void ensureCursorVisible();
    // The caret's rectangle at the position, in the viewport's coordinates.
    QRect cursorRect(qsizetype position);
    // The position nearest to a point of the viewport.
    qsizetype positionAt(QPoint point);

    int paragraphCount() const { return int(m_starts.size()); }
    int paragraphAt(qsizetype position) const;
    // The first line of each paragraph from `first` to `last` moves right by `indent` pixels.
    void indentParagraphs(int first, int last, qreal indent);
    qreal paragraphIndent(int paragraph) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // A line on screen: its paragraph and its line within the paragraph's layout.
    struct Line
    {
        int paragraph = 0;
        int line = 0;
    };

    qsizetype paragraphStart(int paragraph) const { return m_starts[paragraph]; }
    qsizetype paragraphEnd(int paragraph) const;
    QTextLayout &layoutOf(int paragraph);
    qreal heightOf(int paragraph);
    void forgetLayouts();

    // Lines count from the first line of the text. A paragraph not yet laid out counts one line.
    qsizetype firstLineOf(int paragraph) const;
    Line lineAt(qsizetype visualLine) const;
    // The line that many lines below (or, negative, above) a line, within the text.
    Line moved(Line from, qsizetype lines);
    qsizetype lineCount() const { return m_starts.size() + m_extraLines; }
    // The top line that shows the lines up to `bottom` whole in `height` pixels, and how many
    // lines it shows.
    std::pair<Line, int> topFor(Line bottom, qreal height);
    qreal topOffset();
    qreal paragraphTop(int paragraph);
    void setTop(Line top);
    void updateScrollBar();

    void select(qsizetype anchor, qsizetype position);
    void selectWordAt(qsizetype position);
    void selectParagraphAt(qsizetype position);
    void extendSelectionTo(QPoint point);
    void setClipboardSelection() const;

    QString m_text;
    QList<qsizetype> m_starts{0};  // the start of each paragraph
    struct Indent
    {
        int first;
        int last;
        qreal pixels;
    };
    QList<Indent> m_indents;

    std::unordered_map<int, std::unique_ptr<QTextLayout>> m_layouts;
    std::map<int, int> m_wrapped;  // the line count of each paragraph laid out on more than one line
    qsizetype m_extraLines = 0;    // the lines of the wrapped paragraphs beyond their first
    bool m_scrollBarUpToDate = false;
    Line m_top;

    qsizetype m_anchor = 0;
    qsizetype m_position = 0;
    bool m_selecting = false;
    bool m_mightDrag = false;
    QPoint m_pressPoint;
    QPoint m_lastPoint;
    QBasicTimer m_autoScroll;
    QBasicTimer m_tripleClick;
    QPoint m_doubleClickPoint;
};
