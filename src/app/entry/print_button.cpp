// The print button of the totals panel: the document as the page holds it after the last
// validation, handed to the frame's print, and what a print leaves on the page.

#include "entry/entry_page.h"

#include "controls/bouton.h"
#include "controls/cues.h"
#include "controls/events.h"
#include "controls/program_folder.h"
#include "controls/valid_edit.h"
#include "core/print/document_print.h"
#include "entry/document.h"
#include "entry/service_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void EntryPage::connectPrintButton()
{
    Events::onClick(btnImprimer, [this] { btnImprimerClick(); });
}

Print::Setup EntryPage::printSetup() const
{
    Print::Setup setup;
    // One radio of the pair is always checked.
    const bool paper = rbPrintPapier->isChecked();
    setup.target = paper ? Print::Target::Paper : Print::Target::Pdf;
    setup.printerIndex = paper ? m_service.lblPrinteusePapier->text() : m_service.lblPrinteusePDF->text();
    setup.logoPath = m_service.sPathLogo->text();
    setup.screenResolution = logicalDpiX();
    setup.desktopFolder = SpecialFolder(0);
    return setup;
}

Print::DocumentSnapshot EntryPage::documentSnapshot() const
{
    Print::DocumentSnapshot snapshot;
    // The first checked kind radio; none checked prints no title and no kind's lines.
    for (const DocumentKind &kind : DocumentKinds::all()) {
        if (m_kinds.radio(kind.kind)->isChecked()) {
            snapshot.kind = kind.kind;
            break;
        }
    }
    snapshot.jobTitle = lblNomDocu->text();
    snapshot.head = m_frame.letterhead();
    snapshot.freeLine1 = edtDivers1->text();
    snapshot.freeLine2 = edtDivers2->text();
    for (int n = 1; n <= EntryLine::Count; ++n) {
        const EntryLine &l = line(n);
        const auto i = std::size_t(n);
        snapshot.lines[i - 1] = {l.edtDescripA->text(),
                                 l.edtDescripB->text(),
                                 l.edtQte->text(),
                                 l.edtUnit->text(),
                                 l.edtPrixUnit->text(),
                                 m_document.PrixUnitaires[i].value(),
                                 m_document.MontantsLignes[i],
                                 m_service.edtPrixUnitMesur[i]->text(),
                                 m_service.edtSommeMesur[i]->text()};
    }
    snapshot.totalHT = m_document.MontantTotalHT;
    snapshot.deposit = m_document.MontantAcompte.value();
    snapshot.net = m_document.MontantNet;
    snapshot.totalHTMeasure = m_service.edtTotalHTMesur->text();
    snapshot.netMeasure = m_service.edtNetAPayerMesur->text();
    snapshot.depositKind = lblIndicAcompte->text();
    snapshot.depositLabel = edtPanelSaisieLibelleAcompte->text();
    snapshot.amountInWords = m_service.lblSommeEnLettres->text();
    snapshot.amountInWordsMeasure = m_service.edtSommeEnLettres->text();
    if (snapshot.kind) {
        snapshot.title = m_document.titre(*snapshot.kind);
        const auto &kindLines = m_kinds.lines[std::size_t(*snapshot.kind)];
        for (std::size_t i = 0; i < snapshot.centredLines.size(); ++i)
            snapshot.centredLines[i] = kindLines[i + 1]->text();
        for (std::size_t i = 0; i < snapshot.footerLines.size(); ++i)
            snapshot.footerLines[i] = kindLines[i + 4]->text();
    }
    return snapshot;
}

void EntryPage::btnImprimerClick()
{
    // The page-count label shows from the start of the print: a print stopped by an error keeps
    // it with its previous caption. A cancelled PDF dialog changes nothing.
    const bool countShown = !lblNbrPagesPrint->isHidden();
    lblNbrPagesPrint->show();
    // The files may have changed since the validation: the print bears the number of the save.
    m_frame.numberThePage();
    const std::optional<Print::Model> printed = m_frame.print(documentSnapshot(), printSetup());
    if (!printed) {
        lblNbrPagesPrint->setVisible(countShown);
        return;
    }
    lblNbrPagesPrint->setText(Print::pageCountCaption(printed->pageCount));
    // A title line keeps only its title on the page, for good: the print shows nothing again.
    for (const int n : printed->titleLines) {
        const EntryLine &l = line(n);
        for (QWidget *field : std::initializer_list<QWidget *>{l.edtDescripB, l.edtQte, l.edtUnit, l.edtPrixUnit, l.lblSomme})
            field->hide();
        l.lblSomme->setText(QStringLiteral("0,00"));
    }
    m_cues.JouerSon(Cue::Son011);
}
