// Applying a document kind to the window: colours, title, kind name, totals lines and layout.

#include "frame/main_form.h"

#include "controls/bouton.h"
#include "controls/colours.h"
#include "controls/gradient_menu_bar.h"
#include "controls/up_down.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Places of the totals block inside pnlValiderMove, by kind.
struct TotalsLayout
{
    QPoint totalHT, indicTotalHT;
    std::optional<QPoint> acompte, indicAcompte, netAPayer, indicNetAPayer;
    QPoint valider, imprimer;
};

const TotalsLayout &totalsLayout(Kind kind)
{
    static const TotalsLayout layouts[] = {
        {{271, 60}, {185, 62}, {}, {}, {}, {}, {26, 58}, {20, 52}},
        {{271, 46}, {176, 48}, QPoint(271, 71), QPoint(176, 72), QPoint(271, 96), QPoint(176, 98), {26, 54}, {20, 52}},
        {{271, 60}, {185, 62}, {}, {}, {}, {}, {26, 58}, {20, 52}},
        {{271, 56}, {176, 57}, QPoint(271, 56), QPoint(176, 57), QPoint(271, 81), QPoint(176, 83), {26, 67}, {20, 52}},
    };
    return layouts[std::size_t(kind)];
}

} // namespace

void TMainForm::SetPageColours(Kind kind)
{
    const auto i = std::size_t(kind);
    const QColor font = Colours::fromText(service->lblColorFont[i]->text());
    const QColor page = Colours::fromText(service->lblColorPage[i]->text());
    Colours::setRole(saisie->lblNomDocu, QPalette::WindowText, font);
    Colours::setRole(service->edtSommeEnLettres, QPalette::Text, font);
    Colours::setRole(saisie->pnlCorpsDePage, QPalette::Window, page);
    Colours::setRole(service->edtSommeEnLettres, QPalette::Base, page);
}

void TMainForm::GetColors(Kind kind)
{
    const DocumentKind &k = DocumentKinds::of(kind);
    const auto i = std::size_t(kind);
    SetPageColours(kind);
    MainMenu->setGradient(Colours::fromText(service->lblColorPage[i]->text()),
                          Colours::fromText(service->lblColorFont[i]->text()));

    saisie->lblNomDocu->setText(k.title(service->lblDateAnMois->text(), counter(kind)->position()));
    saisie->lblDocEnCours->setText(k.name);
    saisie->lblAcompte->setVisible(k.depositLine);
    saisie->lblIndicAcompte->setVisible(k.depositLine);
    saisie->lblNetAPayer->setVisible(!k.netCaption.isEmpty());
    saisie->lblIndicNetAPayer->setVisible(!k.netCaption.isEmpty());
}

void TMainForm::PanelNavyLines()
{
    const std::optional<Kind> kind = DocumentKinds::fromCode(service->lblCheckedDocu->text());
    if (!kind)
        return;
    const TotalsLayout &layout = totalsLayout(*kind);
    saisie->lblTotalHT->move(layout.totalHT);
    saisie->lblIndicTotalHT->move(layout.indicTotalHT);
    saisie->lblDocEnCours->move(layout.indicTotalHT.x(), saisie->lblDocEnCours->y());
    if (layout.acompte) {
        saisie->lblAcompte->move(*layout.acompte);
        saisie->lblIndicAcompte->move(*layout.indicAcompte);
        saisie->lblNetAPayer->move(*layout.netAPayer);
        saisie->lblIndicNetAPayer->move(*layout.indicNetAPayer);
        saisie->lblIndicNetAPayer->setText(DocumentKinds::of(*kind).netCaption);
    }
    saisie->btnValider->move(layout.valider);
    saisie->btnImprimer->move(layout.imprimer);
}
