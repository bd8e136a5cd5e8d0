// Selecting the document kind with the radios of the archive pages, and the invoice number that
// the deposit invoice and credit note pages copy.

#include "entry/entry_page.h"

#include "controls/events.h"
#include "controls/up_down.h"
#include "entry/document.h"
#include "entry/service_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void EntryPage::rbKindClick(Kind kind)
{
    // Before the first paint the start applies the kind itself.
    if (!m_document.FormeAffichee)
        return;
    const DocumentKind &selected = DocumentKinds::of(kind);
    lblDocEnCours->setText(selected.name);
    m_service.lblCheckedDocu->setText(selected.code);
    // The four radios stand on four pages: the program unchecks the three others.
    for (const DocumentKind &other : DocumentKinds::all())
        if (other.kind != kind)
            Events::setChecked(m_kinds.radio(other.kind), false);
    GetColors(kind);
}

void EntryPage::edtNumFactureChange()
{
    const QString number = m_kinds.number(Kind::Facture)->text();
    for (Kind copy : {Kind::FactureAc, Kind::FactureAv})
        Events::setText(m_kinds.number(copy), number);
}

void EntryPage::connectKinds(const KindControls &kinds)
{
    m_kinds = kinds;
    for (const DocumentKind &kind : DocumentKinds::all()) {
        QRadioButton *radio = m_kinds.radio(kind.kind);
        Events::onClick(radio, [this, k = kind.kind] { rbKindClick(k); });
        // The radios are not exclusive (the program unchecks them), so Qt would let a click
        // uncheck the checked one: a click on it leaves it checked and runs nothing.
        connect(radio, &QAbstractButton::clicked, radio, [radio](bool checked) {
            if (!checked) {
                const QSignalBlocker blocker(radio);
                radio->setChecked(true);
            }
        });
    }

    // Every change of the invoice number (typed, by the arrows or by the program) goes through
    // its counter, which writes it into the edit.
    Events::onChange(m_kinds.counter(Kind::Facture), [this] { edtNumFactureChange(); });
}
