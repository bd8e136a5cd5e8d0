// The NET in words at the foot of the totals panel and on the SERVICE page, for the print.

#include "entry/entry_page.h"

#include "controls/events.h"
#include "controls/text_fit.h"
#include "controls/valid_edit.h"
#include "core/document/amount_in_words.h"
#include "entry/document.h"
#include "entry/service_page.h"
#include "seam/interaction.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

void EntryPage::MiseEnLettres()
{
    if (!m_document.FormeAffichee)
        return;
    if (line(1).edtPrixUnit->text().isEmpty()) {
        Ui::warn(QStringLiteral("Tambourelle - Champ de saisie vide"),
                 QStringLiteral("Il faut commencer par saisir une somme dans le premier champ en haut."));
        return;
    }
    m_service.lblSommeEnLettres->setText(AmountInWords::phrase(m_document.MontantNet));
    Events::setText(m_service.edtSommeEnLettres, m_service.lblSommeEnLettres->text());
    const QString shown = AmountInWords::withoutIntroduction(m_service.lblSommeEnLettres->text());
    lblSomme->setText(shown);
    Events::setText(m_service.edtMesureSomme, shown);
}

void EntryPage::edtMesureSommeChange()
{
    // 11 points below a printed width of 80 mm, 8 points from there on, and smaller still where
    // the words do not fit the panel's width in that size.
    QFont font = lblSomme->font();
    font.setPointSize(std::trunc(StringToMM_lblSomme()) < 800 ? 11 : 8);
    TextFit::setFont(lblSomme, font);
}
