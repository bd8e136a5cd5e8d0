/*
 * Shows a large read-only text by splitting it at '\n' into paragraphs (m_starts) and laying out
 * only the paragraphs it reaches, each in its own QTextLayout kept in m_layouts. It learns each
 * paragraph's line count as the paragraph wraps (m_wrapped, m_extraLines). The scroll bar counts
 * visual lines, taking one line for a paragraph not yet laid out, and m_top names the line drawn
 * at the viewport's top. Painting, hit testing and caret rectangles all walk down from m_top,
 * summing paragraph heights. Whatever changes wrapping (text, width, font, indents) calls
 * forgetLayouts before updateScrollBar, because the scroll bar reads the layouts.
 */
#include "journal/journal_text_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <functional>

namespace {

// The room left around the text, as a plain text edit leaves it.
constexpr qreal Margin = 4;
// Laid out paragraphs kept for the next paint; past that many, all are dropped.
constexpr std::size_t KeptLayouts = 512;
// The pace of the scrolling while a selection is dragged past the view's top or bottom, in
// milliseconds: the farther the mouse, the faster.
int autoScrollInterval(int distance)
{
    // Distances under 7 pixels count as 7, so the first step past the edge waits 100 ms. At 14
    // pixels it is 4900 / 196 = 25 ms, at 70 pixels 1 ms, and from 71 pixels on the integer
    // division gives 0.
    const int pixels = std::max(distance, 7);
    return 4900 / (pixels * pixels);
}

} // namespace

JournalTextView::JournalTextView(QWidget *parent) : QAbstractScrollArea(parent)
{
    // Strong focus lets a click or Tab give the view the keys that its copy, select-all and scroll
    // shortcuts need; input methods are off since nothing types into it.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    // One step of the bar is one visual line, which is what the arrow keys and the auto-scroll
    // timer move by.
    verticalScrollBar()->setSingleStep(1);
    // A step of a few pages moves by the lines on screen, laying out the paragraphs it passes; a
    // longer jump goes to the line that the counts known so far give; 0 is the top.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        const qsizetype lines = value - (firstLineOf(m_top.paragraph) + m_top.line);
        if (value == 0)
            setTop({});
        else if (lines != 0)
            setTop(qAbs(lines) <= 4 * qsizetype(verticalScrollBar()->pageStep()) ? moved(m_top, lines) : lineAt(value));
    });
}

JournalTextView::~JournalTextView() = default;

void JournalTextView::setPlainText(QString text)
{
    m_text = std::move(text);
    // Each '\n' starts a paragraph right after it: "ab\ncd" gives starts {0, 3}. An empty text
    // keeps the single start 0, so there is always at least one paragraph, and a trailing '\n'
    // opens an empty last one.
    m_starts.clear();
    m_starts.append(0);
    for (qsizetype at = m_text.indexOf(u'\n'); at >= 0; at = m_text.indexOf(u'\n', at + 1))
        m_starts.append(at + 1);
    m_indents.clear();
    m_anchor = m_position = 0;
    m_top = {};
    // The old layouts and wrap counts belong to the old text, so they go before updateScrollBar
    // lays out the new last paragraph.
    forgetLayouts();
    updateScrollBar();
    viewport()->update();
}

qsizetype JournalTextView::paragraphEnd(int paragraph) const
{
    // The position of the '\n' that ends the paragraph, or the text's length for the last one: in
    // "ab\ncd", paragraph 0 ends at 2 and paragraph 1 at 5.
    return paragraph + 1 < paragraphCount() ? m_starts[paragraph + 1] - 1 : m_text.size();
}

int JournalTextView::paragraphAt(qsizetype position) const
{
    // The last paragraph whose start is not after the position, so a separator belongs to the
    // paragraph it ends: in "ab\ncd", position 2 gives paragraph 0 and position 3 gives paragraph
    // 1.
    return int(std::upper_bound(m_starts.begin(), m_starts.end(), position) - m_starts.begin()) - 1;
}

void JournalTextView::indentParagraphs(int first, int last, qreal indent)
{
    // Ranges pile up, and a later range overrides an earlier one where they overlap. The layouts
    // are dropped because each one holds its first line's indent in its line positions.
    m_indents.append({first, last, indent});
    forgetLayouts();
    updateScrollBar();
    viewport()->update();
}

qreal JournalTextView::paragraphIndent(int paragraph) const
{
    // Searched from the newest range back, so the latest call that covers the paragraph decides; a
    // paragraph in no range gets 0.
    for (auto indent = m_indents.crbegin(); indent != m_indents.crend(); ++indent)
        if (indent->first <= paragraph && paragraph <= indent->last)
            return indent->pixels;
    return 0;
}

// --- Layout ---

void JournalTextView::forgetLayouts()
{
    // The wrap counts go with the layouts, since they hold only for the width and font the
    // paragraphs were laid out at; the scroll bar's counts stay stale until updateScrollBar.
    m_layouts.clear();
    m_wrapped.clear();
    m_extraLines = 0;
    m_scrollBarUpToDate = false;
}

// The paragraph laid out at the viewport's width: its lines start at the left margin (the first
// one after its indent) and below the top margin for the first paragraph.
QTextLayout &JournalTextView::layoutOf(int paragraph)
{
    // operator[] inserts an empty pointer for a paragraph seen for the first time, and the code
    // below fills it.
    std::unique_ptr<QTextLayout> &kept = m_layouts[paragraph];
    if (kept)
        return *kept;
    // Clearing the cache destroys the entry that `kept` refers to, hence the second call to insert
    // a fresh one. m_wrapped is kept, so the line counts already learnt survive.
    if (m_layouts.size() > KeptLayouts) {
        m_layouts.clear();
        return layoutOf(paragraph);
    }
    const qsizetype start = paragraphStart(paragraph);
    // The paragraph's text without its separator, measured on the viewport.
    kept = std::make_unique<QTextLayout>(m_text.mid(start, paragraphEnd(paragraph) - start), font(), viewport());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    kept->setTextOption(option);
    kept->setCacheEnabled(true);
    // At least 1 pixel wide, so that a collapsed viewport still lays out lines. Each layout places
    // its lines from y = 0 and only paragraph 0 carries the top margin, so heightOf gives where
    // the next paragraph starts.
    const qreal width = std::max<qreal>(viewport()->width() - 2 * Margin, 1);
    const qreal indent = paragraphIndent(paragraph);
    qreal y = paragraph == 0 ? Margin : 0;
    kept->beginLayout();
    for (QTextLine line = kept->createLine(); line.isValid(); line = kept->createLine()) {
        // Leading is included so that the line heights summed here and in topFor match the spacing
        // drawn.
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(Margin + (line.lineNumber() == 0 ? indent : 0), y));
        y += line.height();
    }
    kept->endLayout();
    const int lines = kept->lineCount();
    // emplace fails for a paragraph counted before, for instance one laid out again after the
    // cache was cleared, so its extra lines are not added twice: a paragraph on 3 lines adds 2,
    // once.
    if (lines > 1 && m_wrapped.emplace(paragraph, lines).second) {
        m_extraLines += lines - 1;
        m_scrollBarUpToDate = false;
    }
    return *kept;
}

qreal JournalTextView::heightOf(int paragraph)
{
    // Lays the paragraph out if needed; the height runs to the last line's bottom, with the top
    // margin included for paragraph 0.
    const QTextLayout &layout = layoutOf(paragraph);
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return last.y() + last.height();
}

// --- Lines and scrolling ---

qsizetype JournalTextView::firstLineOf(int paragraph) const
{
    qsizetype line = paragraph;
    for (auto [wrapped, lines] : m_wrapped) {
        if (wrapped >= paragraph)
            break;
        line += lines - 1;
    }
    return line;
}

JournalTextView::Line JournalTextView::lineAt(qsizetype visualLine) const
{
    qsizetype extra = 0;
    for (auto [wrapped, lines] : m_wrapped) {
        const qsizetype first = wrapped + extra;
        if (visualLine < first)
            break;
        if (visualLine < first + lines)
            return {wrapped, int(visualLine - first)};
        extra += lines - 1;
    }
    return {int(std::min<qsizetype>(visualLine - extra, paragraphCount() - 1)), 0};
}

JournalTextView::Line JournalTextView::moved(Line from, qsizetype lines)
{
    // Walks one line at a time and lays out each paragraph it enters to learn its line count,
    // stopping at the first or last line of the text. Its cost grows with the distance, so the
    // scroll bar uses it only for short moves.
    Line at = from;
    for (; lines < 0; ++lines) {
        if (at.line > 0)
            --at.line;
        else if (at.paragraph > 0)
            at = {at.paragraph - 1, layoutOf(at.paragraph - 1).lineCount() - 1};
        else
            break;
    }
    for (; lines > 0; --lines) {
        if (at.line + 1 < layoutOf(at.paragraph).lineCount())
            ++at.line;
        else if (at.paragraph + 1 < paragraphCount())
            at = {at.paragraph + 1, 0};
        else
            break;
    }
    return at;
}

std::pair<JournalTextView::Line, int> JournalTextView::topFor(Line bottom, qreal height)
{
    // Walks up from `bottom`, adding line heights, and stops before the line that would overflow.
    // The first line is taken whatever its height, so a line taller than the view still counts as
    // one. With 20-pixel lines and a height of 100, five lines fit and the sixth makes 120, so 5
    // are shown.
    Line top = bottom;
    int shown = 0;
    qreal used = 0;
    for (int paragraph = bottom.paragraph; paragraph >= 0; --paragraph) {
        const QTextLayout &layout = layoutOf(paragraph);
        const int from = paragraph == bottom.paragraph ? bottom.line : layout.lineCount() - 1;
        for (int line = from; line >= 0; --line) {
            used += layout.lineAt(line).height();
            if (used > height && shown > 0)
                return {top, shown};
            top = {paragraph, line};
            ++shown;
        }
    }
    return {top, shown};
}

// Where the top paragraph starts, above the viewport's top when its top line is not its first:
// the line above the top line is hidden down to the bottom of its letters, as a plain text edit
// scrolls.
qreal JournalTextView::topOffset()
{
    return m_top.line == 0 ? 0 : -layoutOf(m_top.paragraph).lineAt(m_top.line - 1).naturalTextRect().bottom();
}

qreal JournalTextView::paragraphTop(int paragraph)
{
    // Starts from the top paragraph's offset, then adds the heights of the paragraphs between it
    // and the one asked going down, or takes them away going up, laying each one out.
    qreal y = topOffset();
    for (int p = m_top.paragraph; p < paragraph; ++p)
        y += heightOf(p);
    for (int p = m_top.paragraph - 1; p >= paragraph; --p)
        y -= heightOf(p);
    return y;
}

void JournalTextView::setTop(Line top)
{
    m_top = top;
    // updateScrollBar moves the bar to the new top and pulls a top that lies past the bar's
    // largest value back to it.
    updateScrollBar();
    viewport()->update();
}

// The scroll bar counts lines: its largest value shows the last line whole at the bottom, above
// the bottom margin.
void JournalTextView::updateScrollBar()
{
    // There is always at least one paragraph, so the last one exists even for an empty text.
    const qsizetype lastParagraph = paragraphCount() - 1;
    const Line last{int(lastParagraph), layoutOf(int(lastParagraph)).lineCount() - 1};
    // The bar's largest value is the top line that topFor finds with the last line at the bottom,
    // inside both margins, and its page step is the number of lines that view shows; both rest on
    // the line counts known so far.
    const auto [bottomTop, shown] = topFor(last, viewport()->height() - 2 * Margin - 1);
    const qsizetype maximum = firstLineOf(bottomTop.paragraph) + bottomTop.line;
    // A top past that largest value, after a resize or a shorter text, moves up to it.
    if (firstLineOf(m_top.paragraph) + m_top.line > maximum)
        m_top = bottomTop;
    QScrollBar *bar = verticalScrollBar();
    // Signals are blocked so that setting the range and value does not run the valueChanged
    // handler, which would call setTop and come back here.
    const QSignalBlocker quiet(bar);
    bar->setRange(0, int(maximum));
    bar->setPageStep(shown);
    bar->setValue(int(firstLineOf(m_top.paragraph) + m_top.line));
    m_scrollBarUpToDate = true;
}

void JournalTextView::ensureCursorVisible()
{
    const int paragraph = paragraphAt(m_position);
    const int line = layoutOf(paragraph).lineForTextPosition(int(m_position - paragraphStart(paragraph))).lineNumber();
    // The caret's visual line is its paragraph's first line plus its line within the layout.
    const qsizetype caretLine = firstLineOf(paragraph) + line;
    const qsizetype topLine = firstLineOf(m_top.paragraph) + m_top.line;
    // A caret above the top becomes the top line. Otherwise the top that shows the caret's line
    // last is taken only if it lies lower than the current top, so a caret already on screen
    // leaves the view still.
    if (caretLine < topLine) {
        setTop({paragraph, line});
        return;
    }
    const Line top = topFor({paragraph, line}, viewport()->height()).first;
    if (firstLineOf(top.paragraph) + top.line > topLine)
        setTop(top);
}

// --- Positions ---

QRect JournalTextView::cursorRect(qsizetype position)
{
    // The paragraph and those between it and the top get laid out. x comes from the layout, which
    // already holds the margin and indent, and y is the paragraph's top plus the line's.
    const int paragraph = paragraphAt(position);
    const qreal top = paragraphTop(paragraph);
    const QTextLayout &layout = layoutOf(paragraph);
    const int at = int(position - paragraphStart(paragraph));
    const QTextLine line = layout.lineForTextPosition(at);
    return QRectF(line.cursorToX(at), top + line.y(), 1, line.height()).toRect();
}

qsizetype JournalTextView::positionAt(QPoint point)
{
    const qreal bottom = viewport()->height();
    // The point's height is clamped into the viewport, so a point above or below it picks the line
    // at that edge; this is how an auto-scrolled selection follows the edge.
    const qreal pointY = std::clamp<qreal>(point.y(), 0, bottom - 1);
    qreal y = topOffset();
    for (int paragraph = m_top.paragraph; paragraph < paragraphCount() && y < bottom; ++paragraph) {
        const QTextLayout &layout = layoutOf(paragraph);
        for (int index = 0; index < layout.lineCount(); ++index) {
            const QTextLine line = layout.lineAt(index);
            if (pointY < y + line.y() + line.height())
                return paragraphStart(paragraph) + line.xToCursor(point.x());
        }
        y += heightOf(paragraph);
    }
    // The point lies below the text's last line, so the position is the end of the text.
    return m_text.size();
}

// --- Selection ---

void JournalTextView::select(qsizetype anchor, qsizetype position)
{
    // If nothing changes, nothing is repainted.
    if (anchor == m_anchor && position == m_position)
        return;
    m_anchor = anchor;
    m_position = position;
    viewport()->update();
}

void JournalTextView::setCursorPosition(qsizetype position)
{
    select(position, position);
}

void JournalTextView::selectAll()
{
    select(0, m_text.size());
}

QString JournalTextView::selectedText() const
{
    return m_text.mid(selectionStart(), selectionEnd() - selectionStart()).replace(QChar::Nbsp, u' ');
}

void JournalTextView::copy() const
{
    // An empty selection leaves the clipboard as it was.
    if (selectionStart() != selectionEnd())
        QGuiApplication::clipboard()->setText(selectedText());
}

// Where the system keeps a selection of its own (X11's primary selection), the mouse's selection
// goes there too.
void JournalTextView::setClipboardSelection() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (selectionStart() != selectionEnd() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void JournalTextView::selectWordAt(qsizetype position)
{
    const int paragraph = paragraphAt(position);
    const qsizetype start = paragraphStart(paragraph);
    const QString text = m_text.mid(start, paragraphEnd(paragraph) - start);
    const qsizetype at = position - start;
    // Word boundaries are found within the paragraph's text only, so a word never runs across a
    // separator.
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(at);
    // A position at a word's end selects back to that word's start, and one at a word's start
    // selects forward to its end. A position inside a word, such as 2 in "Total 12", takes both
    // neighbouring boundaries, 0 and 5, and selects "Total".
    const QTextBoundaryFinder::BoundaryReasons reasons = words.isAtBoundary() ? words.boundaryReasons()
                                                                              : QTextBoundaryFinder::BoundaryReasons();
    const qsizetype end = reasons & QTextBoundaryFinder::EndOfItem ? at : words.toNextBoundary();
    // toNextBoundary moved the finder, so it goes back to the position before looking the other
    // way.
    words.setPosition(at);
    const qsizetype begin = reasons & QTextBoundaryFinder::StartOfItem ? at : words.toPreviousBoundary();
    // A missing boundary comes back as -1 and is taken as the paragraph's start before, or its end
    // after.
    select(start + std::max<qsizetype>(begin, 0), start + (end < 0 ? text.size() : end));
}

// The paragraph with its separator.
void JournalTextView::selectParagraphAt(qsizetype position)
{
    const int paragraph = paragraphAt(position);
    // The last paragraph has no separator, so its end is capped at the text's length.
    select(paragraphStart(paragraph), std::min(paragraphEnd(paragraph) + 1, m_text.size()));
}

void JournalTextView::extendSelectionTo(QPoint point)
{
    // The anchor stays where the press or the Shift-click put it.
    select(m_anchor, positionAt(point));
}

// --- Painting ---

void JournalTextView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    // An unfocused view draws its selection in the Inactive colours, which is why the focus events
    // repaint.
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextCharFormat selected;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));
    const qreal bottom = viewport()->height();
    // Paragraphs are drawn one under another from the top offset, each at its own y since every
    // layout starts at 0, until one starts below the viewport.
    qreal y = topOffset();
    for (int paragraph = m_top.paragraph; paragraph < paragraphCount() && y < bottom; ++paragraph) {
        const QTextLayout &layout = layoutOf(paragraph);
        QList<QTextLayout::FormatRange> selections;
        // The selected part of the paragraph, its separator included.
        const qsizetype start = paragraphStart(paragraph);
        // The selection's bounds are made relative to the paragraph and cut to it, separator
        // counted: for a paragraph from 10 to 14 and a selection from 12 to 30, the range is 2 to
        // 5, three characters.
        const qsizetype from = std::max(selectionStart() - start, qsizetype(0));
        const qsizetype to = std::min(selectionEnd() - start, paragraphEnd(paragraph) - start + 1);
        if (from < to)
            selections.append({int(from), int(to - from), selected});
        layout.draw(&painter, QPointF(0, y), selections, event->rect());
        y += heightOf(paragraph);
    }
    // Paragraphs laid out for this paint may have changed the line counts, so the scroll bar is
    // updated through the event queue once the paint has returned.
    if (!m_scrollBarUpToDate)
        QMetaObject::invokeMethod(this, &JournalTextView::updateScrollBar, Qt::QueuedConnection);
}

void JournalTextView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new width rewraps every paragraph.
    forgetLayouts();
    updateScrollBar();
}

void JournalTextView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // A new font changes every line's height and wrapping.
        forgetLayouts();
        updateScrollBar();
    }
}

void JournalTextView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Repaints so that the selection switches between its Active and Inactive colours.
    viewport()->update();
}

void JournalTextView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// --- Keyboard ---

void JournalTextView::keyPressEvent(QKeyEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->key() == Qt::Key_Space) {
        // Space pages down and Shift+Space pages up, by the bar's page step.
        bar->triggerAction(event->modifiers() & Qt::ShiftModifier ? QAbstractSlider::SliderPageStepSub
                                                                  : QAbstractSlider::SliderPageStepAdd);
    } else if (event->key() == Qt::Key_Home && event->modifiers() == Qt::NoModifier) {
        // Home and End act only without modifiers; with a modifier they fall to the base class.
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event->key() == Qt::Key_End && event->modifiers() == Qt::NoModifier) {
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
    } else {
        // The arrows and the page keys scroll.
        QAbstractScrollArea::keyPressEvent(event);
        // The base class accepts or ignores the event itself.
        return;
    }
    event->accept();
}

// --- Mouse ---

void JournalTextView::mousePressEvent(QMouseEvent *event)
{
    // Other buttons are ignored so that they go on to the parent widget.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    const qsizetype position = positionAt(point);
    // m_pressPoint measures the drag threshold, and m_lastPoint feeds the auto-scroll timer.
    m_pressPoint = m_lastPoint = point;
    // A press within the double-click interval after a double-click, and near its point, is a
    // triple click.
    if (m_tripleClick.isActive()
        && (point - m_doubleClickPoint).manhattanLength() < QApplication::startDragDistance()) {
        m_tripleClick.stop();
        selectParagraphAt(position);
    } else if (event->modifiers() & Qt::ShiftModifier) {
        // Shift keeps the anchor and moves the position.
        select(m_anchor, position);
    } else if (selectionStart() < selectionEnd() && selectionStart() <= position && position <= selectionEnd()) {
        // A press on the selection may drag it out.
        m_mightDrag = true;
        return;
    } else {
        // Any other press puts the caret and anchor at the point, and a drag then selects from
        // there.
        setCursorPosition(position);
    }
    // Every branch except the press on the selection starts a drag-selection.
    m_selecting = true;
}

void JournalTextView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    m_lastPoint = point;
    if (m_mightDrag) {
        // The selection leaves as text only once the mouse has moved the system's drag distance;
        // exec runs until the drop and offers only a copy.
        if ((point - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
            return;
        m_mightDrag = false;
        auto *drag = new QDrag(this);
        auto *data = new QMimeData;
        data->setText(selectedText());
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
        return;
    }
    // Moves without the left button, or after a double-click, select nothing.
    if (!m_selecting || !(event->buttons() & Qt::LeftButton))
        return;
    // Outside the viewport's height the timer scrolls, with the first tick after 100 ms and
    // timerEvent setting the pace from there; back inside, it stops.
    if (point.y() < 0 || point.y() >= viewport()->height()) {
        if (!m_autoScroll.isActive())
            m_autoScroll.start(100, this);
    } else {
        m_autoScroll.stop();
    }
    extendSelectionTo(point);
}

void JournalTextView::mouseReleaseEvent(QMouseEvent *event)
{
    m_autoScroll.stop();
    if (m_mightDrag) {
        // A click on the selection, not dragged: the caret goes there.
        m_mightDrag = false;
        setCursorPosition(positionAt(event->position().toPoint()));
    }
    if (m_selecting) {
        m_selecting = false;
        // A finished drag-selection also goes to the system's selection.
        setClipboardSelection();
    }
}

void JournalTextView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_doubleClickPoint = event->position().toPoint();
    // The triple-click timer runs for one double-click interval, and the next press within it
    // selects the paragraph.
    m_tripleClick.start(QApplication::doubleClickInterval(), this);
    // A double-click starts neither a drag nor a drag-selection, so moves after it leave the word
    // selected.
    m_mightDrag = false;
    m_selecting = false;
    selectWordAt(positionAt(m_doubleClickPoint));
    setClipboardSelection();
}

void JournalTextView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_tripleClick.timerId()) {
        // The triple-click window has passed, so the next press is a plain one.
        m_tripleClick.stop();
    } else if (event->timerId() == m_autoScroll.timerId()) {
        const bool up = m_lastPoint.y() < 0;
        // The distance past the edge sets the next tick: 20 pixels below the bottom gives 4900 /
        // 400 = 12 ms. The view then scrolls one line, and the selection follows to the clamped
        // point.
        m_autoScroll.start(autoScrollInterval(up ? -m_lastPoint.y() : m_lastPoint.y() - viewport()->height() + 1), this);
        verticalScrollBar()->triggerAction(up ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        extendSelectionTo(m_lastPoint);
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

// Ctrl and the wheel, which zooms an editable text, leave the view as it is.
void JournalTextView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier)
        event->accept();
    else
        QAbstractScrollArea::wheelEvent(event);
}

// The menu of a read-only text: copy, select all. Its captions are those of Qt's own text
// views, in the language that the application installed for Qt.
void JournalTextView::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    // The menu frees itself when closed, since popup returns at once.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto entry = [&](const char *caption, QKeySequence::StandardKey key, const char *icon, bool enabled,
                           const std::function<void()> &run) {
        // The shortcut, in the platform's notation, follows a tab, which the menu shows in its
        // shortcut column.
        QAction *action = menu->addAction(QCoreApplication::translate("QWidgetTextControl", caption) + u'\t'
                                          + QKeySequence(key).toString(QKeySequence::NativeText));
        action->setObjectName(QString::fromLatin1(icon));
        action->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, run);
    };
    // Copy is enabled only when there is a selection, and Select All only when there is text.
    entry("&Copy", QKeySequence::Copy, "edit-copy", selectionStart() < selectionEnd(), [this] { copy(); });
    menu->addSeparator();
    entry("Select All", QKeySequence::SelectAll, "select-all", !m_text.isEmpty(), [this] { selectAll(); });
    menu->popup(event->globalPos());
}
