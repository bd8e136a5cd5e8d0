/*
 * Builds the widgets of each entry line on the entry page's scrolled surface, at a height computed
 * from the line number, and answers simple questions about a line from its texts. build gives
 * every field a name carrying the line number and makes the fields frameless. It sets the light
 * blue base on the typed fields other than description B, and makes each field fit its text when
 * drawn. The empty and title tests read only the unit price and description A texts, so they
 * reflect whatever the program last wrote there. show and hide act on the same widgets, and hide
 * resets the price before hiding it.
 */
#include "entry/entry_line.h"

#include "controls/colours.h"
#include "controls/events.h"
#include "controls/fonts.h"
#include "controls/text_fit.h"
#include "controls/valid_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

QLineEdit *lineEdit(QLineEdit *edit, const QString &name, const QString &text, const QRect &geometry, const QFont &font,
                    bool blue)
{
    edit->setObjectName(name);
    edit->setText(text);
    edit->setGeometry(geometry);
    edit->setFont(font);
    edit->setFrame(false);
    if (blue)
        Colours::setRole(edit, QPalette::Base, EntryLine::Blue);
    return edit;
}

// The empty menu of the quantity and unit of lines 1 to 4 and of every price: a right click
// shows nothing, and no menu of the page behind opens either.
void withoutMenu(QWidget *field)
{
    field->setContextMenuPolicy(Qt::PreventContextMenu);
}

} // namespace

int EntryLine::top(int number)
{
    if (number <= 8)
        return 168 + 56 * (number - 1);
    if (number <= 28)
        return 650 + 56 * (number - 9);
    return 1802 + 56 * (number - 29);
}

EntryLine EntryLine::build(int n, QWidget *surface)
{
    const int y = top(n);
    const QString num = QString::number(n);
    const QFont arial = Fonts::font(QStringLiteral("Arial"), 15);
    const QFont sans = Fonts::font(QStringLiteral("MS Sans Serif"), 15);

    EntryLine line;
    line.number = n;
    // Description B is the only typed field left without the light blue base.
    line.edtDescripA = lineEdit(new QLineEdit(surface), QStringLiteral("edtDescrip%1A").arg(n), QString(),
                                QRect(24, y, 513, 21), arial, true);
    line.edtDescripB = lineEdit(new QLineEdit(surface), QStringLiteral("edtDescrip%1B").arg(n), QString(),
                                QRect(24, y + 24, 513, 21), arial, false);
    // Quantity starts at "1" and holds at most 8 characters; the unit starts at "Unit" and holds
    // at most 6.
    line.edtQte = lineEdit(new QLineEdit(surface), QStringLiteral("edtQte") + num, QStringLiteral("1"),
                           QRect(552, y, 36, 21), sans, true);
    line.edtQte->setMaxLength(8);
    line.edtUnit = lineEdit(new QLineEdit(surface), QStringLiteral("edtUnit") + num, QStringLiteral("Unit"),
                            QRect(603, y, 35, 21), sans, true);
    line.edtUnit->setMaxLength(6);
    line.edtPrixUnit = static_cast<TValidEdit *>(
        lineEdit(new TValidEdit(QString(), surface), QStringLiteral("edtPrixUnit") + num, QStringLiteral("0,00"),
                 QRect(n <= 18 ? 653 : 656, y, 57, 21), sans, true));
    withoutMenu(line.edtPrixUnit);
    if (n <= 4) {
        withoutMenu(line.edtQte);
        withoutMenu(line.edtUnit);
    }

    // The read-only, hidden edit keeps the amount as text beside the label that shows it.
    line.edtSomme = new QLineEdit(QStringLiteral("0,00"), surface);
    line.edtSomme->setObjectName(QStringLiteral("edtSomme") + num);
    line.edtSomme->setReadOnly(true);
    line.edtSomme->hide();

    line.lblSomme = new QLabel(QStringLiteral("0,00"), surface);
    line.lblSomme->setObjectName(QStringLiteral("lblSomme") + num);
    line.lblSomme->setTextFormat(Qt::PlainText);
    line.lblSomme->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 15, true));
    line.lblSomme->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line.lblSomme->setGeometry(714, y + 2, 70, 18);
    line.lblSomme->setAutoFillBackground(true);
    // The amount label fills its background with the palette's button colour, so it reads as a
    // face and not as an editable field.
    QPalette face = line.lblSomme->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    line.lblSomme->setPalette(face);

    // At rest, the fields of the line show their texts whole, in a smaller size of their font
    // where needed; a free text too long for the smallest size shows its beginning.
    for (QWidget *amount : std::initializer_list<QWidget *>{line.edtQte, line.edtPrixUnit, line.lblSomme})
        TextFit::fitWhenDrawn(amount, TextFit::Content::Amount);
    for (QWidget *freeText : std::initializer_list<QWidget *>{line.edtDescripA, line.edtDescripB, line.edtUnit})
        TextFit::fitWhenDrawn(freeText, TextFit::Content::FreeText);

    line.lblNum = new QLabel(num, surface);
    line.lblNum->setObjectName(QStringLiteral("lbl") + num);
    line.lblNum->setGeometry(n <= 9 ? 10 : 4, y + (n >= 21 ? 3 : 2), 18, 16);
    QPalette grey = line.lblNum->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    line.lblNum->setPalette(grey);
    return line;
}

std::array<QWidget *, 5> EntryLine::fields() const
{
    // buildLines chains the tab order through this array, so its order is the order in which focus
    // moves within a line.
    return {edtDescripA, edtDescripB, edtQte, edtUnit, edtPrixUnit};
}

bool EntryLine::isEmpty() const
{
    // The comparison is exact text, so "0", "0,0" or "0.00" do not make a line empty.
    return edtPrixUnit->text() == u"0,00";
}

bool EntryLine::isTitle() const
{
    // A "$" anywhere other than first makes holdsDollar true but isTitle false.
    return edtDescripA->text().startsWith(u'$');
}

bool EntryLine::holdsDollar() const
{
    return edtDescripA->text().contains(u'$');
}

void EntryLine::show() const
{
    for (QWidget *field : fields())
        field->show();
    lblSomme->show();
    lblNum->show();
}

void EntryLine::hide(const std::function<void()> &beforeNumber) const
{
    edtDescripA->hide();
    edtDescripB->hide();
    edtQte->hide();
    edtUnit->hide();
    // The price's change handler may show its edit again: the text is set first.
    Events::setText(edtPrixUnit, QStringLiteral("0,00"));
    edtPrixUnit->hide();
    lblSomme->hide();
    // The callback runs after the fields and amount are hidden but while the number label is still
    // visible.
    if (beforeNumber)
        beforeNumber();
    lblNum->hide();
}
