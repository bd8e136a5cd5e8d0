// Converting the document being written into another kind, from the context menu of the entry
// page: the lines, client and free lines stay; kind, title, number, colours and totals block
// change. An invoice's deposit is dropped first, with the user's agreement, for the kinds that
// cannot print one.

#include "entry/entry_page.h"

#include "controls/cues.h"
#include "controls/events.h"
#include "controls/text_fit.h"
#include "entry/document.h"
#include "entry/service_page.h"
#include "seam/interaction.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>

namespace {

// The caption of the question that drops the deposit before converting into a kind (never asked
// for an invoice), by kind.
const char16_t *const adaptationCaptions[] = {
    u"Tambourelle - Adaptation pour devis",
    u"",
    u"Tambourelle - Adaptation pour facture d'acompte",
    u"Tambourelle - Adaptation pour facture d'avoir",
};

} // namespace

bool EntryPage::dropInvoiceDeposit(Kind target)
{
    if (!lblNomDocu->text().contains(DocumentKinds::of(Kind::Facture).titlePrefix)
        || edtPanelSaisieSommeAcompte->text() == u"0,00")
        return true;
    const QString text = QStringLiteral("Cette facture en cours de saisie comporte\r\n") + GetTextAcompte()
        + QStringLiteral(" d'une somme égale à ") + lblAcompte->text()
        + QStringLiteral(".\r\n\r\nPour raison de compatibilité d'impression cette indication sera supprimée, ainsi "
                         "que son éventuel libellé correspondant.\r\n\r\nAcceptez-vous cette adaptation ?\r\n\r\n"
                         "NOTA : Cette adaptation concerne exclusivement la ")
        + lblNomDocu->text() + QStringLiteral(" en cours de saisie devant être transformée.");
    if (Ui::message({QString::fromUtf16(adaptationCaptions[std::size_t(target)]), text, Ui::Icon::Warning,
                     Ui::Button::Yes | Ui::Button::No})
        != Ui::Button::Yes)
        return false;
    m_document.MontantAcompte = Money();
    lblAcompte->setText(QStringLiteral("0,00"));
    Events::setText(edtPanelSaisieSommeAcompte, QStringLiteral("0,00"));
    TextFit::setText(lblIndicAcompte, QStringLiteral("Acompte"));
    lblNetAPayer->setText(lblTotalHT->text());
    Events::setText(edtPanelSaisieLibelleAcompte, QString());
    btnValiderClick();
    return true;
}

bool EntryPage::ScrollBoxContextPopup()
{
    if (!inCopyOfOriginMode())
        return false;
    m_cues.JouerSon(Cue::Son004);
    return true;
}

void EntryPage::ppmChoixDocumentPopup()
{
    const std::optional<Kind> current = DocumentKinds::fromCode(m_service.lblCheckedDocu->text());
    if (!current)
        return;
    for (const DocumentKind &kind : DocumentKinds::all())
        itemKind[std::size_t(kind.kind)]->setEnabled(kind.kind != *current);
    lblDocEnCours->setText(DocumentKinds::of(*current).name);
}

void EntryPage::itemKindClick(Kind kind)
{
    // Only an invoice can carry a deposit: converting into an invoice asks nothing.
    if (kind != Kind::Facture && !dropInvoiceDeposit(kind))
        return;
    // Checking the radio selects the kind: code, name, the other radios, colours, title.
    Events::setChecked(m_kinds.radio(kind), true);
    SetPageColours(kind);
    lblDocEnCours->setText(DocumentKinds::of(kind).name);
    for (const DocumentKind &other : DocumentKinds::all())
        if (other.kind != kind)
            Events::setChecked(m_kinds.radio(other.kind), false);
    PanelNavyLines();
}

void EntryPage::connectConversion()
{
    // A right click on the scroll area, or on a control on it without a menu of its own.
    QScrollArea *box = ScrollBox;
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint &position) {
        bool refused = true;
        Events::run([&] { refused = ScrollBoxContextPopup(); });
        if (!refused)
            ppmChoixDocument->popup(box->viewport()->mapToGlobal(position));
    });
    connect(ppmChoixDocument, &QMenu::aboutToShow, this, [this] { Events::run([this] { ppmChoixDocumentPopup(); }); });
    for (const DocumentKind &kind : DocumentKinds::all())
        connect(itemKind[std::size_t(kind.kind)], &QAction::triggered, this,
                [this, k = kind.kind] { Events::run([this, k] { itemKindClick(k); }); });
}
