// The deposit panel of an invoice: it takes the totals panel's place while the user types the
// amount and the label of a deposit or credit, and gives the place back when validated.

#include "frame/main_form.h"

#include "archive/clients_page.h"
#include "controls/cp1252_guard.h"
#include "controls/cues.h"
#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/pages.h"
#include "core/format/numbers.h"
#include "entry/entry_page.h"
#include "entry/key_filters.h"
#include "seam/interaction.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

void TMainForm::lblIndicAcompteDblClick()
{
    if (!kindRadio(Kind::Facture)->isChecked())
        return;
    if (saisie->lblRefClient->isHidden()) {
        m_cues.JouerSon(Cue::Son001);
        const Ui::Button answer = Ui::message(
            {QStringLiteral("Tambourelle - Liste des clients"),
             QStringLiteral("Avant de saisir et gérer cet acompte,\r\n"
                            "faut sélectionner une ligne en liste des clients.\r\n"
                            "(Cette liste est située en haut à droite)\r\n\r\n"
                            "Souhaitez-vous y aller directement ?"),
             Ui::Icon::Question, Ui::Button::Yes | Ui::Button::No, Ui::Button::Yes});
        if (answer == Ui::Button::Yes)
            showPage(Page::Clients);
        return;
    }
    if (!saisie->pnlAcompte->isHidden())
        return;
    saisie->pnlAcompte->move(saisie->pnlValiderMove->pos());
    saisie->pnlValiderMove->hide();
    saisie->pnlAcompte->show();
    saisie->edtPanelSaisieSommeAcompte->setFocus();
}

void TMainForm::edtPanelSaisieSommeAcompteKeyPress(QChar &key)
{
    QLineEdit *amount = saisie->edtPanelSaisieSommeAcompte;
    if (key == u'.')
        key = u',';
    if (key != u'\b' && key != u'\r' && key != u',' && !(key >= u'0' && key <= u'9'))
        key = QChar();
    if (key == u'\r') {
        if (amount->text().isEmpty())
            Events::setText(amount, QStringLiteral("0,00"));
        m_document.MontantAcompte = Numbers::toFloat(amount->text());
        btnValiderClick();
        saisie->pnlAcompte->hide();
        saisie->pnlValiderMove->show();
        key = QChar();
    }
    if (KeyFilters::refusedByDecimalRules(amount, key))
        key = QChar();
    EnabledsVisiblesDirect();
}

void TMainForm::edtPanelSaisieLibelleAcompteKeyPress(QChar &key)
{
    if (key == u'\r') {
        btnPanelValiderAcompteClick();
        key = QChar();
    }
    EnabledsVisiblesDirect();
}

void TMainForm::btnPanelValiderAcompteClick()
{
    saisie->pnlAcompte->hide();
    saisie->pnlValiderMove->show();
    saisie->pnlValiderMove->move(saisie->pnlAcompte->pos());
    QLineEdit *amount = saisie->edtPanelSaisieSommeAcompte;
    if (amount->text() == u"0" || amount->text().isEmpty())
        Events::setText(amount, QStringLiteral("0,00"));
    m_document.MontantAcompte = Numbers::toFloat(amount->text());
    btnValiderClick();
}

void TMainForm::connectDepositPanel()
{
    EventHook::install(saisie->lblIndicAcompte, [this](QObject *, QEvent *event) {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        Events::run([this] { lblIndicAcompteDblClick(); });
        return true;
    });
    // The amount shares the prices' key-down handler; its typed characters have their own.
    KeyFilters::install(saisie->edtPanelSaisieSommeAcompte, KeyFilters::Input::Number,
                        {[this](QWidget *sender, int &key, Qt::KeyboardModifiers shift) { edtSommeKeyDown(sender, key, shift); },
                         [this](QWidget *, QChar &key) { edtPanelSaisieSommeAcompteKeyPress(key); }, {}});
    // The label reaches the archive and the journal.
    Cp1252Guard::install(saisie->edtPanelSaisieLibelleAcompte);
    KeyFilters::install(saisie->edtPanelSaisieLibelleAcompte, KeyFilters::Input::Text,
                        {{}, [this](QWidget *, QChar &key) { edtPanelSaisieLibelleAcompteKeyPress(key); }, {}});
}
