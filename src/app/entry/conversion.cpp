// Converting the document being written into another kind, from the context menu of the entry
// page: the lines, client and free lines stay; kind, title, number, colours and totals block
// change. An invoice's deposit is dropped first, with the user's agreement, for the kinds that
// cannot print one.

#include "frame/main_form.h"

#include "controls/cues.h"
#include "controls/events.h"
#include "entry/entry_page.h"
#include "entry/origin_mode.h"
#include "entry/service_page.h"
#include "seam/interaction.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>

namespace {

QAction *conversionItem(const EntryPage *page, Kind kind)
{
    switch (kind) {
    case Kind::Devis: return page->itemDevis;
    case Kind::Facture: return page->itemFacture;
    case Kind::FactureAc: return page->itemFactureAc;
    case Kind::FactureAv: break;
    }
    return page->itemFactureAv;
}

// The caption of the question that drops the deposit before converting into `kind`.
QString adaptationCaption(Kind kind)
{
    switch (kind) {
    case Kind::Devis: return QStringLiteral("Tambourelle - Adaptation pour devis");
    case Kind::FactureAc: return QStringLiteral("Tambourelle - Adaptation pour facture d'acompte");
    case Kind::FactureAv: return QStringLiteral("Tambourelle - Adaptation pour facture d'avoir");
    case Kind::Facture: break;
    }
    return {};
}

// An invoice that carries a deposit loses it, once the user agrees, and is validated again.
// False when the user refuses: the conversion stops.
bool dropInvoiceDeposit(TMainForm *form, Kind target)
{
    EntryPage *page = form->saisie;
    if (!page->lblNomDocu->text().contains(DocumentKinds::of(Kind::Facture).titlePrefix)
        || page->edtPanelSaisieSommeAcompte->text() == u"0,00")
        return true;
    const QString text = QStringLiteral("Cette facture en cours de saisie comporte\r\n") + form->GetTextAcompte()
        + QStringLiteral(" d'une somme égale à ") + page->lblAcompte->text()
        + QStringLiteral(".\r\n\r\nPour raison de compatibilité d'impression cette indication sera supprimée, ainsi "
                         "que son éventuel libellé correspondant.\r\n\r\nAcceptez-vous cette adaptation ?\r\n\r\n"
                         "NOTA : Cette adaptation concerne exclusivement la ")
        + page->lblNomDocu->text() + QStringLiteral(" en cours de saisie devant être transformée.");
    if (Ui::message({adaptationCaption(target), text, Ui::Icon::Warning, Ui::Button::Yes | Ui::Button::No})
        != Ui::Button::Yes)
        return false;
    form->document().MontantAcompte = 0;
    page->lblAcompte->setText(QStringLiteral("0,00"));
    Events::setText(page->edtPanelSaisieSommeAcompte, QStringLiteral("0,00"));
    page->lblIndicAcompte->setText(QStringLiteral("Acompte"));
    page->lblNetAPayer->setText(page->lblTotalHT->text());
    Events::setText(page->edtPanelSaisieLibelleAcompte, QString());
    form->btnValiderClick();
    return true;
}

} // namespace

bool TMainForm::ScrollBoxContextPopup()
{
    if (!inCopyOfOriginMode())
        return false;
    m_cues.JouerSon(Cue::Son004);
    return true;
}

void TMainForm::ppmChoixDocumentPopup()
{
    const std::optional<Kind> current = DocumentKinds::fromCode(service->lblCheckedDocu->text());
    if (!current)
        return;
    for (const DocumentKind &kind : DocumentKinds::all())
        conversionItem(saisie, kind.kind)->setEnabled(kind.kind != *current);
    saisie->lblDocEnCours->setText(DocumentKinds::of(*current).name);
}

void TMainForm::itemKindClick(Kind kind)
{
    // Only an invoice can carry a deposit: converting into an invoice asks nothing.
    if (kind != Kind::Facture && !dropInvoiceDeposit(this, kind))
        return;
    // Checking the radio selects the kind: code, name, the other radios, colours, title.
    Events::setChecked(kindRadio(kind), true);
    SetPageColours(kind);
    saisie->lblDocEnCours->setText(DocumentKinds::of(kind).name);
    for (const DocumentKind &other : DocumentKinds::all())
        if (other.kind != kind)
            Events::setChecked(kindRadio(other.kind), false);
    PanelNavyLines();
}

void TMainForm::connectConversion()
{
    // A right click on the scroll area, or on a control on it without a menu of its own.
    QScrollArea *box = saisie->ScrollBox;
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint &position) {
        bool refused = true;
        Events::run([&] { refused = ScrollBoxContextPopup(); });
        if (!refused)
            saisie->ppmChoixDocument->popup(box->viewport()->mapToGlobal(position));
    });
    connect(saisie->ppmChoixDocument, &QMenu::aboutToShow, this, [this] { Events::run([this] { ppmChoixDocumentPopup(); }); });
    for (const DocumentKind &kind : DocumentKinds::all())
        connect(conversionItem(saisie, kind.kind), &QAction::triggered, this,
                [this, k = kind.kind] { Events::run([this, k] { itemKindClick(k); }); });
}
