// Applying a document kind to the window: colours, title, kind name, totals lines and layout.

#include "entry/entry_page.h"

#include "controls/bouton.h"
#include "controls/colours.h"
#include "controls/gradient_menu_bar.h"
#include "controls/text_fit.h"
#include "controls/up_down.h"
#include "entry/document.h"
#include "entry/service_page.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Places of the totals block inside pnlValiderMove, by kind.
struct TotalsLayout
{
    // Positions inside pnlValiderMove. Kinds without a deposit line leave the four deposit and net
    // positions empty.
    QPoint totalHT, indicTotalHT;
    std::optional<QPoint> acompte, indicAcompte, netAPayer, indicNetAPayer;
    QPoint valider, imprimer;
};

const TotalsLayout &totalsLayout(Kind kind)
{
    // The rows are in Kind order. Only rows 1 and 3 fill the deposit and net positions, and those
    // four are always filled together.
    static const TotalsLayout layouts[] = {
        {{271, 60}, {185, 62}, {}, {}, {}, {}, {26, 58}, {20, 52}},
        {{271, 46}, {176, 48}, QPoint(271, 71), QPoint(176, 72), QPoint(271, 96), QPoint(176, 98), {26, 54}, {20, 52}},
        {{271, 60}, {185, 62}, {}, {}, {}, {}, {26, 58}, {20, 52}},
        {{271, 56}, {176, 57}, QPoint(271, 56), QPoint(176, 57), QPoint(271, 81), QPoint(176, 83), {26, 67}, {20, 52}},
    };
    // The kind must be one of the four rows; any other value reads past the table.
    return layouts[std::size_t(kind)];
}

} // namespace

void EntryPage::SetPageColours(Kind kind)
{
    const auto i = std::size_t(kind);
    // The colours are kept as text in the service page's labels, one label per kind, so the same
    // labels feed the menu bar gradient below.
    const QColor font = Colours::fromText(m_service.lblColorFont[i]->text());
    const QColor page = Colours::fromText(m_service.lblColorPage[i]->text());
    Colours::setRole(lblNomDocu, QPalette::WindowText, font);
    Colours::setRole(m_service.edtSommeEnLettres, QPalette::Text, font);
    Colours::setRole(pnlCorpsDePage, QPalette::Window, page);
    Colours::setRole(m_service.edtSommeEnLettres, QPalette::Base, page);
}

void EntryPage::GetColors(Kind kind)
{
    const DocumentKind &k = DocumentKinds::of(kind);
    const auto i = std::size_t(kind);
    SetPageColours(kind);
    // The gradient runs from the kind's page colour to its font colour.
    m_frame.menuBar->setGradient(Colours::fromText(m_service.lblColorPage[i]->text()),
                          Colours::fromText(m_service.lblColorFont[i]->text()));

    // The title takes the date caption and the position of the counter that numbers the kind, so
    // all three invoice kinds read the shared invoice counter.
    lblNomDocu->setText(k.title(m_service.lblDateAnMois->text(), m_kinds.counter(kind)->position()));
    lblDocEnCours->setText(k.name);
    lblAcompte->setVisible(k.depositLine);
    lblIndicAcompte->setVisible(k.depositLine);
    // The net lines show only for kinds that have a net caption, independently of the deposit
    // line.
    lblNetAPayer->setVisible(!k.netCaption.isEmpty());
    lblIndicNetAPayer->setVisible(!k.netCaption.isEmpty());
}

void EntryPage::PanelNavyLines()
{
    // An unknown code in lblCheckedDocu leaves the whole block where it stands.
    const std::optional<Kind> kind = DocumentKinds::fromCode(m_service.lblCheckedDocu->text());
    if (!kind)
        return;
    const TotalsLayout &layout = totalsLayout(*kind);
    lblTotalHT->move(layout.totalHT);
    lblIndicTotalHT->move(layout.indicTotalHT);
    // Only the x position follows the total caption; the kind name keeps its own height.
    lblDocEnCours->move(layout.indicTotalHT.x(), lblDocEnCours->y());
    // Only `acompte` is tested, because the table fills all four deposit and net positions
    // together.
    if (layout.acompte) {
        lblAcompte->move(*layout.acompte);
        lblIndicAcompte->move(*layout.indicAcompte);
        lblNetAPayer->move(*layout.netAPayer);
        lblIndicNetAPayer->move(*layout.indicNetAPayer);
        TextFit::setText(lblIndicNetAPayer, DocumentKinds::of(*kind).netCaption);
    }
    btnValider->move(layout.valider);
    btnImprimer->move(layout.imprimer);
}
