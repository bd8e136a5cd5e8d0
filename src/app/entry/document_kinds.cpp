// Selecting the document kind with the radios of the archive pages, and the invoice number that
// the deposit invoice and credit note pages copy.

#include "frame/main_form.h"

#include "archive/archive_page.h"
#include "controls/events.h"
#include "controls/up_down.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void TMainForm::rbKindClick(Kind kind)
{
    // Before the first paint the start applies the kind itself.
    if (!m_document.FormeAffichee)
        return;
    const DocumentKind &selected = DocumentKinds::of(kind);
    saisie->lblDocEnCours->setText(selected.name);
    service->lblCheckedDocu->setText(selected.code);
    // The four radios stand on four pages: the program unchecks the three others.
    for (const DocumentKind &other : DocumentKinds::all())
        if (other.kind != kind)
            Events::setChecked(kindRadio(other.kind), false);
    GetColors(kind);
}

void TMainForm::edtNumFactureChange()
{
    const QString number = archive(Kind::Facture)->edtNum->text();
    for (Kind copy : {Kind::FactureAc, Kind::FactureAv})
        Events::setText(archive(copy)->edtNum, number);
}

void TMainForm::connectKinds()
{
    for (const DocumentKind &kind : DocumentKinds::all()) {
        QRadioButton *radio = kindRadio(kind.kind);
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
    Events::onChange(counter(Kind::Facture), [this] { edtNumFactureChange(); });

    connectConversion();
    connectFreeLines();
    connectScrolling();
}
