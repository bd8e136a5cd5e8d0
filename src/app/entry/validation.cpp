// Validation ("Valider"): the amounts of the 48 lines, TOTAL HT, the deposit and the NET written
// back to the page, then the amount in words and the tidying of the lines by the line engine.

#include "frame/main_form.h"

#include "controls/bouton.h"
#include "controls/cues.h"
#include "controls/events.h"
#include "controls/valid_edit.h"
#include "core/document/totals.h"
#include "core/format/amounts.h"
#include "core/format/numbers.h"
#include "entry/entry_page.h"
#include "entry/navette.h"
#include "entry/service_page.h"
#include "seam/interaction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString depositRefusal(float deposit, float totalHT)
{
    return QStringLiteral("Le montant de cet acompte est supérieur au TOTAL HT.\r\n\r\n"
                          "Vous avez saisi un acompte de %1 €.\r\n"
                          "Tandis que le TOTAL HT ne représente que %2 €.\r\n\r\n"
                          "Veuillez ressaisir cet acompte.")
        .arg(Amounts::amount(deposit), Amounts::amount(totalHT));
}

} // namespace

void TMainForm::btnValiderClick()
{
    if (!m_document.FormeAffichee)
        return;
    m_cues.JouerSon(Cue::Son006);
    Navette::AfficherLignesSaisie();

    // Every line, shown or hidden. A text that does not convert stops the whole operation at its
    // line, before any text is written; the prices converted before it are kept.
    std::array<float, EntryLine::Count + 1> quantities{};
    for (int n = 1; n <= EntryLine::Count; ++n) {
        const EntryLine &line = saisie->line(n);
        quantities[std::size_t(n)] = Numbers::toFloat(line.edtQte->text());
        m_document.PrixUnitaires[std::size_t(n)] = Numbers::toFloat(line.edtPrixUnit->text());
    }
    for (std::size_t n = 1; n <= EntryLine::Count; ++n)
        m_document.MontantsLignes[n] = Totals::lineAmount(quantities[n], m_document.PrixUnitaires[n]);
    for (int n = 1; n <= EntryLine::Count; ++n) {
        const QString amount = Amounts::amount(m_document.MontantsLignes[std::size_t(n)]);
        Events::setText(saisie->line(n).edtSomme, amount);
        Events::setText(service->edtSommeMesur[std::size_t(n)], amount);
    }
    // A rewritten price runs its field's guard, which hides the print button and may validate a
    // title line once more inside this run: what follows reads the totals that run left.
    for (int n = 1; n <= EntryLine::Count; ++n) {
        Events::setText(saisie->line(n).edtPrixUnit, Amounts::price(m_document.PrixUnitaires[std::size_t(n)]));
        Events::setText(service->edtPrixUnitMesur[std::size_t(n)], Amounts::amount(m_document.PrixUnitaires[std::size_t(n)]));
    }

    m_document.MontantTotalHT = Totals::totalHT(std::span(m_document.MontantsLignes).subspan(1));
    Events::setText(service->edtTotalHTMesur, Amounts::total(m_document.MontantTotalHT));
    Events::setText(service->edtAcompteMesur, Amounts::total(m_document.MontantAcompte));
    m_document.MontantNet = Totals::net(m_document.MontantTotalHT, m_document.MontantAcompte);
    Events::setText(service->edtNetAPayerMesur, Amounts::total(m_document.MontantNet));
    saisie->lblNetAPayer->setText(service->edtNetAPayerMesur->text());
    saisie->lblAcompte->setText(service->edtAcompteMesur->text());
    saisie->lblTotalHT->setText(service->edtTotalHTMesur->text());
    saisie->btnImprimer->show();

    // A deposit above the total is refused, and the whole validation runs again without it. A
    // zero deposit is never refused: a negative total, which no typed text gives, would
    // otherwise refuse it again and again.
    if (m_document.MontantAcompte > m_document.MontantTotalHT && m_document.MontantAcompte != 0) {
        Ui::warn(QStringLiteral("Tambourelle - Erreur sur acompte"), depositRefusal(m_document.MontantAcompte, m_document.MontantTotalHT));
        saisie->lblAcompte->setText(QStringLiteral("0,00"));
        Events::setText(saisie->edtPanelSaisieSommeAcompte, QStringLiteral("0,00"));
        m_document.MontantAcompte = 0;
        btnPanelValiderAcompteClick();
    }

    Navette::MasquerLignesTitre();
    if (!(m_document.MontantAcompte > m_document.MontantTotalHT))
        MiseEnLettres();
    ShowNumLines();
    Navette::CouperLignesVides();
}

void TMainForm::edtSommeNChange(int line)
{
    const EntryLine &l = saisie->line(line);
    l.lblSomme->setText(l.edtSomme->text());
}

void TMainForm::connectValidation()
{
    Events::onClick(saisie->btnValider, [this] { btnValiderClick(); });
    for (int n = 1; n <= EntryLine::Count; ++n)
        Events::onChange(saisie->line(n).edtSomme, [this, n] { edtSommeNChange(n); });
    Events::onChange(service->edtMesureSomme, [this] { edtMesureSommeChange(); });
    connectDepositPanel();
    connectDepositKinds();
    connectPanelDragging();
}
