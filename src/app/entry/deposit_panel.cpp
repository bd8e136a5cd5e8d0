// The deposit panel of an invoice: it takes the totals panel's place while the user types the
// amount and the label of a deposit or credit, and gives the place back when validated.

#include "entry/entry_page.h"

#include "controls/cp1252_guard.h"
#include "controls/cues.h"
#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/pages.h"
#include "core/format/amounts.h"
#include "core/document/money.h"
#include "core/format/numbers.h"
#include "entry/document.h"
#include "entry/key_filters.h"
#include "seam/interaction.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void EntryPage::lblIndicAcompteDblClick()
{
    if (!m_kinds.radio(Kind::Facture)->isChecked())
        return;
    if (lblRefClient->isHidden()) {
        m_cues.JouerSon(Cue::Son001);
        const Ui::Button answer = Ui::message(
            {QStringLiteral("Tambourelle - Liste des clients"),
             QStringLiteral("Avant de saisir et gérer cet acompte,\r\n"
                            "faut sélectionner une ligne en liste des clients.\r\n"
                            "(Cette liste est située en haut à droite)\r\n\r\n"
                            "Souhaitez-vous y aller directement ?"),
             Ui::Icon::Question, Ui::Button::Yes | Ui::Button::No, Ui::Button::Yes});
        if (answer == Ui::Button::Yes)
            m_frame.showPage(Page::Clients);
        return;
    }
    if (!pnlAcompte->isHidden())
        return;
    pnlAcompte->move(pnlValiderMove->pos());
    pnlValiderMove->hide();
    pnlAcompte->show();
    edtPanelSaisieSommeAcompte->setFocus();
}

void EntryPage::edtPanelSaisieSommeAcompteKeyPress(QChar &key)
{
    QLineEdit *amount = edtPanelSaisieSommeAcompte;
    if (key == u'.')
        key = u',';
    if (key != u'\b' && key != u'\r' && key != u',' && !(key >= u'0' && key <= u'9'))
        key = QChar();
    if (key == u'\r') {
        if (amount->text().isEmpty())
            Events::setText(amount, QStringLiteral("0,00"));
        takeDeposit();
        btnValiderClick();
        pnlAcompte->hide();
        pnlValiderMove->show();
        key = QChar();
    }
    if (KeyFilters::refusedByDecimalRules(amount, key))
        key = QChar();
    EnabledsVisiblesDirect();
}

void EntryPage::edtPanelSaisieLibelleAcompteKeyPress(QChar &key)
{
    if (key == u'\r') {
        btnPanelValiderAcompteClick();
        key = QChar();
    }
    EnabledsVisiblesDirect();
}

void EntryPage::btnPanelValiderAcompteClick()
{
    pnlAcompte->hide();
    pnlValiderMove->show();
    pnlValiderMove->move(pnlAcompte->pos());
    QLineEdit *amount = edtPanelSaisieSommeAcompte;
    if (amount->text() == u"0" || amount->text().isEmpty())
        Events::setText(amount, QStringLiteral("0,00"));
    takeDeposit();
    btnValiderClick();
}

void EntryPage::takeDeposit()
{
    // The deposit takes part at the cent, as the totals show it. A text with more decimals (a
    // reloaded record) is rewritten so: the archive and the journal, which copy the text, give the
    // same deposit as the print.
    QLineEdit *amount = edtPanelSaisieSommeAcompte;
    const Money deposit = Money::fromText(amount->text());
    if (deposit.value() != Numbers::toDecimal(amount->text()))
        Events::setText(amount, Amounts::price(deposit.value()));
    m_document.MontantAcompte = deposit;
}

void EntryPage::connectDepositPanel()
{
    EventHook::install(lblIndicAcompte, [this](QObject *, QEvent *event) {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        Events::run([this] { lblIndicAcompteDblClick(); });
        return true;
    });
    // The amount shares the prices' key-down handler; its typed characters have their own.
    QLineEdit *amount = edtPanelSaisieSommeAcompte;
    KeyFilters::install(amount, KeyFilters::Input::Number,
                        {[this, amount](int &key, Qt::KeyboardModifiers shift) { edtSommeKeyDown(amount, key, shift); },
                         [this](QChar &key) { edtPanelSaisieSommeAcompteKeyPress(key); }, {}});
    // The label reaches the archive and the journal.
    Cp1252Guard::install(edtPanelSaisieLibelleAcompte);
    KeyFilters::install(edtPanelSaisieLibelleAcompte, KeyFilters::Input::Text,
                        {{}, [this](QChar &key) { edtPanelSaisieLibelleAcompteKeyPress(key); }, {}});
}
