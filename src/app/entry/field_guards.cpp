// The guards that run after a field of an entry line has changed: a price or quantity never
// stays empty, a title line's price stays at "0,00", a second description needs a client on the
// page and fits the printed line.

#include "entry/entry_page.h"

#include "controls/bouton.h"
#include "controls/colours.h"
#include "controls/cues.h"
#include "controls/events.h"
#include "controls/pages.h"
#include "controls/valid_edit.h"
#include "entry/service_page.h"
#include "seam/interaction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The text without the blanks and control characters at its ends.
QString trimmed(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.sliced(begin, end - begin);
}

void reportEmptyField()
{
    Ui::message({QStringLiteral("Tambourelle - Champ vide"), QStringLiteral("Le contenu de ce champ ne peut être vide !"),
                 Ui::Icon::Information, Ui::Button::Ok});
}

} // namespace

// What a price and a quantity share: refused in copy-of-origin mode (false); otherwise the field
// is shown, and an empty text (announced) or one that begins with `badStart` becomes `standard`.
bool EntryPage::keepFieldFilled(QLineEdit *field, const QString &standard, QStringView badStart)
{
    if (inCopyOfOriginMode()) {
        m_cues.JouerSon(Cue::Son004);
        return false;
    }
    field->show();
    const QString text = trimmed(field->text());
    if (text.isEmpty())
        reportEmptyField();
    if (text.isEmpty() || text.startsWith(badStart))
        Events::setText(field, standard);
    btnImprimer->hide();
    return true;
}

void EntryPage::EmpecherEditVide_0(QLineEdit *field, int line)
{
    if (!keepFieldFilled(field, QStringLiteral("0,00"), u"00"))
        return;

    // A title line's price stays at "0,00"; the deposit amount has no line (0).
    if (line >= 1 && this->line(line).isTitle()) {
        Events::setText(this->line(line).edtPrixUnit, QStringLiteral("0,00"));
        btnValiderClick();
    }

    // Every price but a placeholder "0,01" gets its light blue back; line 48 keeps its colour.
    for (int n = 1; n < EntryLine::Count; ++n) {
        TValidEdit *price = this->line(n).edtPrixUnit;
        if (price->text() != u"0,01")
            Colours::setRole(price, QPalette::Base, EntryLine::Blue);
    }
    EnabledsVisiblesDirect();
}

// "0", "05" and "0,5" are no quantity either.
void EntryPage::EmpecherEditVide_1(int line)
{
    if (keepFieldFilled(this->line(line).edtQte, QStringLiteral("1"), u"0"))
        EnabledsVisiblesDirect();
}

void EntryPage::GetWidthLineB(int line)
{
    if (!clientRequiredCheck())
        return;
    QLineEdit *description = this->line(line).edtDescripB;
    description->show();
    lineWidthCheck(description->text());
    EnabledsVisiblesDirect();
}

bool EntryPage::clientRequiredCheck()
{
    if (!lblRefClient->text().isEmpty() && !lblRefClient->isHidden())
        return true;
    const Ui::Button answer = Ui::message(
        {QStringLiteral("Tambourelle - Création nouveau document"),
         QStringLiteral("Avant de saisir un nouveau document, il faut déjà choisir dans la liste des clients mémorisés."
                        "\r\n\r\nRedirection vers l'onglet \"Clients\" après un clic sur \"OK\"..."
                        "\r\n\r\n(Cette liste se situe en haut à droite : cliquez sur la ligne du client de votre choix, "
                        "et vous reviendrez ici en page de saisie automatiquement)"),
         Ui::Icon::Information, Ui::Button::Ok | Ui::Button::Cancel});
    if (answer == Ui::Button::Ok)
        m_frame.showPage(Page::Clients);
    return false;
}

void EntryPage::lineWidthCheck(const QString &text)
{
    Events::setText(m_service.edtMesureText, text);
    // The printable width of a description line ends at 112,7 mm.
    if (int(StringToMM()) > 1127)
        Ui::message({QStringLiteral("Tambourelle - Ligne trop longue"), QStringLiteral("Le texte de cette ligne déborde à droite."),
                     Ui::Icon::Information, Ui::Button::Ok});
}
