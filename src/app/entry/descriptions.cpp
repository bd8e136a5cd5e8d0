// The first description of each entry line and the smaller handlers of the line fields: a
// description needs a client on the page and fits the printed line; a description that begins
// with "$" makes its line a title line (upper case, bold, price held at "0,00", Enter sent on);
// a line that once held a title and holds none any more comes back with the red price "0,01".
// Line 48 refuses titles.

#include "entry/entry_page.h"

#include "controls/colours.h"
#include "controls/cues.h"
#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/text_fit.h"
#include "controls/valid_edit.h"
#include "core/text/upper_case.h"
#include "entry/document.h"
#include "entry/keyboard.h"
#include "seam/interaction.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString NoPrice = QStringLiteral("0,00");
// The price that shows a line which held a title and holds none any more.
const QString PlaceholderPrice = QStringLiteral("0,01");

void setBold(QLineEdit *edit, bool bold)
{
    QFont font = TextFit::designedFont(edit);
    font.setBold(bold);
    TextFit::setFont(edit, font);
}

// The Enter keys that follow a recognised title: one stroke on lines 2 to 10, two presses
// without release on the others.
void queueTitleKeys(QObject *context, int line)
{
    if (line >= 2 && line <= 10) {
        Keyboard::queueEnter(context, true);
    } else {
        Keyboard::queueEnter(context);
        Keyboard::queueEnter(context);
    }
}

} // namespace

void EntryPage::edtDescripNAChange(int line)
{
    if (line == EntryLine::Count) {
        edtDescrip48AChange();
        return;
    }
    if (!clientRequiredCheck())
        return;
    const EntryLine &l = this->line(line);
    QLineEdit *description = l.edtDescripA;
    lineWidthCheck(description->text());

    if (l.isTitle()) {
        m_document.TitrageLigne[std::size_t(line)] = true;
        Events::setText(l.edtPrixUnit, NoPrice);
        Events::setText(description, EnMajuscules(description->text()));
        setBold(description, true);
        queueTitleKeys(this, line);
    } else if (!l.holdsDollar()) {
        setBold(description, false);
    }

    if (m_document.TitrageLigne[std::size_t(line)] && l.edtPrixUnit->text() == NoPrice) {
        Events::setText(l.edtPrixUnit, PlaceholderPrice);
        Colours::setRole(l.edtPrixUnit, QPalette::Base, QColor(255, 0, 0));
        for (QWidget *field : {static_cast<QWidget *>(l.edtDescripB), static_cast<QWidget *>(l.edtQte),
                               static_cast<QWidget *>(l.edtUnit), static_cast<QWidget *>(l.edtPrixUnit),
                               static_cast<QWidget *>(l.lblSomme)})
            field->show();
    }
    EnabledsVisiblesDirect();
}

void EntryPage::edtDescrip48AChange()
{
    if (!clientRequiredCheck())
        return;
    QLineEdit *description = line(EntryLine::Count).edtDescripA;
    lineWidthCheck(description->text());
    if (description->text().startsWith(u'$')) {
        Ui::message({QStringLiteral("Tambourelle - Restriction"), QStringLiteral("En cette dernière ligne, le titrage est désactivé."),
                     Ui::Icon::Information, Ui::Button::Ok});
        // Only the leading "$": removing it runs this handler again for the next one.
        Events::setText(description, description->text().sliced(1));
    }
    EnabledsVisiblesDirect();
}

void EntryPage::edtUnitChange(int line)
{
    if (inCopyOfOriginMode()) {
        m_cues.JouerSon(Cue::Son004);
        return;
    }
    this->line(line).edtUnit->show();
    EnabledsVisiblesDirect();
}

void EntryPage::lblSommeMouseEnter()
{
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    m_cues.JouerSon(Cue::Son008);
}

void EntryPage::lblSommeMouseLeave()
{
    // Only the pointer that the entry hid: a leave without its entry restores nothing else.
    if (const QCursor *cursor = QGuiApplication::overrideCursor(); cursor && cursor->shape() == Qt::BlankCursor)
        QGuiApplication::restoreOverrideCursor();
}

void EntryPage::RefreshInject()
{
    for (int n = 2; n <= EntryLine::Count; ++n) {
        const EntryLine &l = line(n);
        if (l.edtPrixUnit->isHidden())
            continue;
        for (QWidget *field : {static_cast<QWidget *>(l.edtQte), static_cast<QWidget *>(l.edtUnit),
                               static_cast<QWidget *>(l.lblSomme), static_cast<QWidget *>(l.edtDescripA),
                               static_cast<QWidget *>(l.edtDescripB)})
            field->show();
        if (n == EntryLine::Count)
            lblIndicSaisieEnd->show();
    }
}

void EntryPage::connectDescriptions()
{
    for (int n = 1; n <= EntryLine::Count; ++n) {
        const EntryLine &l = line(n);
        Events::onChange(l.edtDescripA, [this, n] { edtDescripNAChange(n); });
        Events::onChange(l.edtUnit, [this, n] { edtUnitChange(n); });
        EventHook::install(l.lblSomme, [this](QObject *, QEvent *event) {
            if (event->type() == QEvent::Enter)
                Events::run([this] { lblSommeMouseEnter(); });
            else if (event->type() == QEvent::Leave)
                Events::run([this] { lblSommeMouseLeave(); });
            return false;
        });
    }
}
