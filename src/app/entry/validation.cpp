// Validation ("Valider"): the amounts of the 48 lines, TOTAL HT, the deposit and the NET written
// back to the page, then the amount in words and the tidying of the lines by the line engine.

#include "entry/entry_page.h"

#include "controls/bouton.h"
#include "controls/cues.h"
#include "controls/events.h"
#include "controls/valid_edit.h"
#include "core/document/money.h"
#include "core/document/totals.h"
#include "core/format/amounts.h"
#include "core/format/numbers.h"
#include "core/program_error.h"
#include "entry/document.h"
#include "entry/service_page.h"
#include "seam/interaction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString depositRefusal(const Decimal &deposit, const Decimal &totalHT)
{
    return QStringLiteral("Le montant de cet acompte est supérieur au TOTAL HT.\r\n\r\n"
                          "Vous avez saisi un acompte de %1 €.\r\n"
                          "Tandis que le TOTAL HT ne représente que %2 €.\r\n\r\n"
                          "Veuillez ressaisir cet acompte.")
        .arg(Amounts::amount(deposit), Amounts::amount(totalHT));
}

} // namespace

void EntryPage::btnValiderClick()
{
    if (!m_document.FormeAffichee)
        return;
    m_frame.numberThePage();
    // A validation stopped by an error leaves nothing to print: the page may hold totals that no
    // validation completed (a NET beyond the words), until a validation completes.
    try {
        validatePage();
    } catch (const ProgramError &) {
        btnImprimer->hide();
        throw;
    }
}

void EntryPage::validatePage()
{
    m_cues.JouerSon(Cue::Son006);
    m_navette.AfficherLignesSaisie();

    // Every line, shown or hidden: the quantity exactly as typed, the price at the cent, as its
    // rewritten text shows it. A text that does not convert stops the whole operation at its
    // line, before any text is written; the prices converted before it are kept.
    std::array<Decimal, EntryLine::Count + 1> quantities{};
    for (int n = 1; n <= EntryLine::Count; ++n) {
        const EntryLine &l = line(n);
        quantities[std::size_t(n)] = Numbers::toDecimal(l.edtQte->text());
        m_document.PrixUnitaires[std::size_t(n)] = Money::fromText(l.edtPrixUnit->text());
    }
    for (std::size_t n = 1; n <= EntryLine::Count; ++n)
        m_document.MontantsLignes[n] = Totals::lineAmount(quantities[n], m_document.PrixUnitaires[n]);
    for (int n = 1; n <= EntryLine::Count; ++n) {
        const QString amount = Amounts::amount(m_document.MontantsLignes[std::size_t(n)]);
        Events::setText(line(n).edtSomme, amount);
        Events::setText(m_service.edtSommeMesur[std::size_t(n)], amount);
    }
    // A rewritten price runs its field's guard, which hides the print button and may validate a
    // title line once more inside this run: what follows reads the totals that run left.
    for (int n = 1; n <= EntryLine::Count; ++n) {
        Events::setText(line(n).edtPrixUnit, Amounts::price(m_document.PrixUnitaires[std::size_t(n)].value()));
        Events::setText(m_service.edtPrixUnitMesur[std::size_t(n)], Amounts::amount(m_document.PrixUnitaires[std::size_t(n)].value()));
    }

    m_document.MontantTotalHT = Totals::totalHT(std::span(m_document.MontantsLignes).subspan(1));
    Events::setText(m_service.edtTotalHTMesur, Amounts::total(m_document.MontantTotalHT));
    Events::setText(m_service.edtAcompteMesur, Amounts::total(m_document.MontantAcompte.value()));
    m_document.MontantNet = Totals::net(m_document.MontantTotalHT, m_document.MontantAcompte);
    Events::setText(m_service.edtNetAPayerMesur, Amounts::total(m_document.MontantNet));
    lblNetAPayer->setText(m_service.edtNetAPayerMesur->text());
    lblAcompte->setText(m_service.edtAcompteMesur->text());
    lblTotalHT->setText(m_service.edtTotalHTMesur->text());
    btnImprimer->show();

    // A deposit above the total is refused, and the whole validation runs again without it. A
    // zero deposit is never refused: a negative total, which no typed text gives, would
    // otherwise refuse it again and again.
    if (m_document.MontantAcompte.value() > m_document.MontantTotalHT && m_document.MontantAcompte.value() != 0) {
        Ui::warn(QStringLiteral("Tambourelle - Erreur sur acompte"),
                 depositRefusal(m_document.MontantAcompte.value(), m_document.MontantTotalHT));
        lblAcompte->setText(QStringLiteral("0,00"));
        Events::setText(edtPanelSaisieSommeAcompte, QStringLiteral("0,00"));
        m_document.MontantAcompte = Money();
        btnPanelValiderAcompteClick();
    }

    m_navette.MasquerLignesTitre();
    if (!(m_document.MontantAcompte.value() > m_document.MontantTotalHT))
        MiseEnLettres();
    ShowNumLines();
    m_navette.CouperLignesVides();
}

void EntryPage::edtSommeNChange(int line)
{
    const EntryLine &l = this->line(line);
    l.lblSomme->setText(l.edtSomme->text());
}

void EntryPage::connectValidation()
{
    Events::onClick(btnValider, [this] { btnValiderClick(); });
    for (int n = 1; n <= EntryLine::Count; ++n)
        Events::onChange(line(n).edtSomme, [this, n] { edtSommeNChange(n); });
    Events::onChange(m_service.edtMesureSomme, [this] { edtMesureSommeChange(); });
    connectDepositPanel();
    connectDepositKinds();
    connectPanelDragging();
}
