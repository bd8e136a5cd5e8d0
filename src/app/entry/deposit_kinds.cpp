// The deposit kind chooser of the deposit panel: a double click on the amount's caption drops
// down the six kinds; the chosen one names the deposit on both panels.

#include "entry/entry_page.h"

#include "controls/cues.h"
#include "controls/drop_down.h"
#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/striped_list_delegate.h"
#include "controls/text_fit.h"
#include "core/document/deposit_kind.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>

void EntryPage::lblAcompteSommeDblClick()
{
    dropDownOnDoubleClick(ListBoxAcompte);
}

void EntryPage::ListBoxAcompteCloseUp()
{
    // The list is only shown on demand. Closing it hides it again so that the caption under it
    // shows.
    ListBoxAcompte->hide();
}

void EntryPage::ListBoxAcompteChange(int index)
{
    // The activated row indexes DepositKinds::all() directly, with no range check. The six rows of
    // ListBoxAcompte and that table must therefore keep the same order and count.
    const DepositKind &kind = DepositKinds::all()[std::size_t(index)];
    TextFit::setText(lblAcompteSomme, kind.sumCaption);
    // lblIndicAcompte lives on the totals panel, so the chosen kind also names the deposit there.
    TextFit::setText(lblIndicAcompte, kind.indication);
    m_cues.JouerSon(Cue::Son011);
    EnabledsVisiblesDirect();
}

QString EntryPage::GetTextAcompte() const
{
    // The phrase is derived from the indication caption, not from the list row. It therefore
    // follows whatever ListBoxAcompteChange last wrote.
    return DepositKinds::phraseOf(lblIndicAcompte->text());
}

void EntryPage::connectDepositKinds()
{
    EventHook::install(lblAcompteSomme, [this](QObject *, QEvent *event) {
        // Only the double click is consumed. Every other event on the caption passes on unchanged.
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        Events::run([this] { lblAcompteSommeDblClick(); });
        return true;
    });
    QComboBox *list = ListBoxAcompte;
    StripedListDelegate::install(list, StripedListDelegate::ChoiceColours);
    onCloseUp(list, [this] { ListBoxAcompteCloseUp(); });
    // QComboBox::activated fires only on a user choice, so a program change of the current row
    // leaves the captions as they are.
    connect(list, &QComboBox::activated, this, [this](int index) { Events::run([this, index] { ListBoxAcompteChange(index); }); });
}
