#include "entry/navette.h"

#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/valid_edit.h"
#include "entry/document.h"
#include "entry/entry_page.h"
#include "seam/waits.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Markers for the revealed line M: (page two, page three, end), each shown, hidden or unchanged.
enum class Marker { Unchanged, Show, Hide };
// Unchanged leaves the marker as it is.
void setMarker(QLabel *marker, Marker state)
{
    if (state == Marker::Show)
        marker->show();
    else if (state == Marker::Hide)
        marker->hide();
}

} // namespace

EntryLine &Navette::line(int number)
{
    return m_page.line(number);
}

void Navette::setMarkersForRevealed(int m)
{
    struct Row { int line; Marker two, three, end; };
    static constexpr Row rows[] = {
        {8, Marker::Show, Marker::Hide, Marker::Hide},
        {9, Marker::Show, Marker::Unchanged, Marker::Unchanged},
        {28, Marker::Show, Marker::Show, Marker::Hide},
        {29, Marker::Unchanged, Marker::Show, Marker::Unchanged},
        {48, Marker::Show, Marker::Show, Marker::Show},
    };
    for (const Row &row : rows) {
        if (row.line != m)
            continue;
        setMarker(m_page.lblDebPage2, row.two);
        setMarker(m_page.lblDebPage3, row.three);
        setMarker(m_page.lblIndicSaisieEnd, row.end);
    }
}

void Navette::AfficherLignesSaisie()
{
    // Line 1 is always on the page; its number is never touched.
    for (QWidget *field : line(1).fields())
        field->show();
    line(1).lblSomme->show();

    // Reveal pass: by texts only, a hidden filled line reveals the one after it all the same.
    for (int n = 1; n <= 47; ++n) {
        // Stopping at 47 keeps n + 1 within the 48 lines. The pass climbs upward, so a line
        // revealed here is tested as the filled line on the next turn.
        if (!line(n).isEmpty() && line(n + 1).isEmpty()) {
            line(n + 1).show();
            setMarkersForRevealed(n + 1);
        }
    }

    // Hide pass: hiding line M puts its price back to "0,00", so the run goes down to line 48,
    // until a line that holds "$" stops it.
    for (int n = 2; n <= 47; ++n) {
        // Filled lines and lines holding "$" are kept along with the line after them.
        if (line(n).holdsDollar() || !line(n).isEmpty())
            continue;
        const int m = n + 1;
        line(m).hide([this, m] {
            if (m == 9)
                m_page.lblDebPage2->hide();
            if (m == 29)
                m_page.lblDebPage3->hide();
            m_page.lblIndicSaisieEnd->hide();
        });
    }
}

void Navette::MasquerLignesTitre()
{
    for (int n = 1; n <= 48; ++n) {
        const EntryLine &l = line(n);
        // Hidden lines are left alone, so only lines already on the page lose their figures.
        if (l.edtDescripA->isHidden() || !l.isTitle())
            continue;
        for (QWidget *field : {l.edtQte, l.edtUnit, static_cast<QLineEdit *>(l.edtPrixUnit), l.edtDescripB})
            field->hide();
        l.lblSomme->hide();
        if (n >= 2)
            l.lblNum->hide();
    }
}

void Navette::CouperLignesVides()
{
    for (int n = 2; n <= 47; ++n) {
        if (line(n).holdsDollar() || !line(n).isEmpty())
            continue;
        for (int m = n + 1; m <= 48; ++m)
            line(m).hide();
        if (n <= 7)
            m_page.lblIndicSaisieEnd->hide();
        else if (n == 8)
            m_page.lblDebPage2->hide();
        else if (n == 28)
            m_page.lblDebPage3->hide();
    }
}

void Navette::RAZSaisie()
{
    EntryPage &p = m_page;
    Events::setText(p.edtDivers1, QString());
    Events::setText(p.edtDivers2, QString());
    for (int n = 1; n <= 48; ++n) {
        const EntryLine &l = line(n);
        const bool hide = n >= 2;
        Events::setText(l.edtDescripA, QString());
        Events::setText(l.edtDescripB, QString());
        if (hide) {
            l.edtDescripA->hide();
            l.edtDescripB->hide();
        }
        // These defaults ("1", "Unit", "0,00") are the same ones the Delete keys restore in a
        // field of one character.
        Events::setText(l.edtQte, QStringLiteral("1"));
        if (hide)
            l.edtQte->hide();
        Events::setText(l.edtUnit, QStringLiteral("Unit"));
        if (hide)
            l.edtUnit->hide();
        Events::setText(l.edtPrixUnit, QStringLiteral("0,00"));
        if (hide)
            l.edtPrixUnit->hide();
        Events::setText(l.edtSomme, QStringLiteral("0,00"));
        if (hide) {
            l.lblSomme->hide();
            l.lblNum->hide();
        }
    }
    for (QLabel *total : {p.lblTotalHT, p.lblAcompte, p.lblNetAPayer})
        total->setText(QStringLiteral("0,00 €"));
    // The document's deposit and the deposit panel's fields are cleared together.
    m_document.MontantAcompte = Money();
    Events::setText(p.edtPanelSaisieSommeAcompte, QStringLiteral("0,00"));
    Events::setText(p.edtPanelSaisieLibelleAcompte, QString());
}

void Navette::Attendre(int milliseconds)
{
    // Zero or a negative wait returns at once without handling any events.
    if (milliseconds > 0)
        Waits::processEventsFor(milliseconds);
}

void Navette::ScrollHorizontalListBox(TListBox *list)
{
    list->setHorizontalExtentToWidestRow();
}

// The numbers of the lines on the page, which the validation shows once the engine has run.
void EntryPage::ShowNumLines()
{
    for (int n = 2; n <= 48; ++n) {
        const EntryLine &l = line(n);
        if (l.edtDescripA->isHidden())
            continue;
        l.lblNum->show();
        if (n == 9)
            lblDebPage2->show();
        if (n == 29)
            lblDebPage3->show();
        if (n == 48)
            lblIndicSaisieEnd->show();
    }
}
