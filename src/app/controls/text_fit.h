#pragma once

class QFont;
class QLabel;
class QLineEdit;
class QString;
class QWidget;

// A text of the program is never cut. The fonts the program asks for are wider than the sizes
// its windows were drawn for: where the text of a label, a button (radios and check boxes too) or
// a group box does not fit its box in the font the program gave the widget, the widget takes the
// largest smaller pixel size of the same family with which it fits; its box keeps its size and
// place. The font the program gave stays the one that the widget takes back whenever its text
// fits in it. A one-line text fits in width and height, a word-wrapped label in its wrapped
// height. Smaller stops at a floor that people read, 8 pixels: a free text that would need less
// is drawn at the floor, its beginning followed by "…" at its box's edge, while the widget keeps
// its whole text (text() gives it back); an amount is never cut.
namespace TextFit {

// The least pixel size of a text on the screen.
constexpr int Floor = 8;

// What a text holds. A widget holds a free text unless the program fits it when drawn as an amount.
enum class Content {
    // An amount, a number or the amount in words, which is never cut: the fields are made so
    // that the amounts of a document whose NET the amount in words can write show whole at the
    // floor, where the widest of them, such as a quantity of eight digits, take a narrower width
    // of the family, down to nine tenths; an amount beyond them takes a smaller size still.
    Amount,
    // A free text (a description, a unit, a client's caption, a printer's name, a version's name):
    // one that would need less than the floor shows at the floor, its beginning cut at the room's
    // edge with "…", so that the reader sees that it goes on.
    FreeText,
};

// Fits the texts of every window as it shows: the fixed texts of the windows and dialogs. Only
// the widgets that the program placed itself: a layout sizes the widgets it places to their
// texts.
void install();

// Fits the widget's text again, after the program changed it. A label whose free text needs less
// than the floor is drawn cut from then on, as long as its text needs it.
void fit(QWidget *widget);

// Fits the text of a label or an edit each time it is drawn, whatever put the text there (the
// user, a validation, a reload). An edit is fitted at rest: while it has the focus, its text
// stands in the widget's own font and margins, scrolled to the caret as usual, and it takes its
// fitted look again when the focus leaves. At rest, where its text needs it, an edit also gives
// up the margins that Qt keeps beside its text and the caret's pixel: with no caret shown, the
// program draws its text on the whole box, with a pixel of the box left beside the glyphs on
// either side, so that no glyph touches an edge.
void fitWhenDrawn(QWidget *widget, Content content);

// The text that an edit fitted when drawn shows at rest: its whole text, or the beginning of a
// free text cut with "…".
QString shownAtRest(const QLineEdit *edit);

// What a line `width` pixels wide shows of a free text in that font: the whole text when it holds,
// else its longest beginning that holds with "…" after it (a list's row cut at the list's edge).
QString cut(const QString &text, const QFont &font, int width);

// Sets a label's text and fits it.
void setText(QLabel *label, const QString &text);

// Sizes a label to its text in the font the program gave it, but no wider than the room that ends
// at `right` in its parent; a text wider than that room takes a smaller size.
void sizeToText(QLabel *label, int right);

// Gives the widget the font the program means for it, then fits its text.
void setFont(QWidget *widget, const QFont &font);

// The font the program means for the widget, whatever size its text made it take.
QFont designedFont(const QWidget *widget);

} // namespace TextFit
