// The deposit kind chooser of the deposit panel: a double click on the amount's caption drops
// down the six kinds; the chosen one names the deposit on both panels.

#include "frame/main_form.h"

#include "controls/cues.h"
#include "controls/drop_down.h"
#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/striped_list_delegate.h"
#include "core/document/deposit_kind.h"
#include "entry/entry_page.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>

void TMainForm::lblAcompteSommeDblClick()
{
    dropDownOnDoubleClick(saisie->ListBoxAcompte);
}

void TMainForm::ListBoxAcompteCloseUp()
{
    saisie->ListBoxAcompte->hide();
}

void TMainForm::ListBoxAcompteChange(int index)
{
    const DepositKind &kind = DepositKinds::all()[std::size_t(index)];
    saisie->lblAcompteSomme->setText(kind.sumCaption);
    saisie->lblIndicAcompte->setText(kind.indication);
    m_cues.JouerSon(Cue::Son011);
    EnabledsVisiblesDirect();
}

QString TMainForm::GetTextAcompte() const
{
    return DepositKinds::phraseOf(saisie->lblIndicAcompte->text());
}

void TMainForm::connectDepositKinds()
{
    EventHook::install(saisie->lblAcompteSomme, [this](QObject *, QEvent *event) {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        Events::run([this] { lblAcompteSommeDblClick(); });
        return true;
    });
    QComboBox *list = saisie->ListBoxAcompte;
    StripedListDelegate::install(list, StripedListDelegate::ChoiceColours);
    onCloseUp(list, [this] { ListBoxAcompteCloseUp(); });
    connect(list, &QComboBox::activated, this, [this](int index) { Events::run([this, index] { ListBoxAcompteChange(index); }); });
}
