// The guards that run after a field of an entry line has changed: a price or quantity never
// stays empty, a title line's price stays at "0,00", a second description needs a client on the
// page and fits the printed line.

#include "frame/main_form.h"

#include "controls/colours.h"
#include "archive/clients_page.h"
#include "controls/bouton.h"
#include "controls/events.h"
#include "controls/valid_edit.h"
#include "core/text/characters.h"
#include "entry/entry_page.h"
#include "entry/origin_mode.h"
#include "frame/cues.h"
#include "frame/service_page.h"
#include "seam/interaction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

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

// The light blue of the line fields.
const QColor LightBlue(217, 217, 255);

} // namespace

void TMainForm::EmpecherEditVide_0(QWidget *sender)
{
    if (inCopyOfOriginMode()) {
        JouerSon(Cue::Son004);
        return;
    }
    auto *field = static_cast<QLineEdit *>(sender);
    field->show();
    const QString text = trimmed(field->text());
    if (text.isEmpty()) {
        reportEmptyField();
        Events::setText(field, QStringLiteral("0,00"));
    } else if (text.startsWith(u"00")) {
        Events::setText(field, QStringLiteral("0,00"));
    }
    saisie->btnImprimer->hide();

    // A title line's price stays at "0,00"; the deposit amount's name holds no line number.
    const int n = FiltrerCaracteres(field->objectName(), QStringLiteral("1234567890")).toInt();
    if (n >= 1 && n <= EntryLine::Count && saisie->line(n).isTitle()) {
        Events::setText(saisie->line(n).edtPrixUnit, QStringLiteral("0,00"));
        btnValiderClick();
    }

    // Every price but a placeholder "0,01" gets its light blue back; line 48 keeps its colour.
    for (int line = 1; line < EntryLine::Count; ++line) {
        TValidEdit *price = saisie->line(line).edtPrixUnit;
        if (price->text() != u"0,01")
            Colours::setRole(price, QPalette::Base, LightBlue);
    }
    bRecord = false;
    EnabledsVisiblesDirect();
}

void TMainForm::EmpecherEditVide_1(QWidget *sender)
{
    if (inCopyOfOriginMode()) {
        JouerSon(Cue::Son004);
        return;
    }
    auto *field = static_cast<QLineEdit *>(sender);
    field->show();
    const QString text = trimmed(field->text());
    if (text.isEmpty())
        reportEmptyField();
    // "0", "05" and "0,5" are no quantity either.
    if (text.isEmpty() || text.startsWith(u'0'))
        Events::setText(field, QStringLiteral("1"));
    saisie->btnImprimer->hide();
    bRecord = false;
    EnabledsVisiblesDirect();
}

void TMainForm::GetWidthLineB(QWidget *sender)
{
    if (!clientRequiredCheck())
        return;
    sender->show();
    QString text;
    LireTexteEdit(sender, text);
    lineWidthCheck(text);
    bRecord = false;
    EnabledsVisiblesDirect();
}

bool TMainForm::clientRequiredCheck()
{
    if (!saisie->lblRefClient->text().isEmpty() && !saisie->lblRefClient->isHidden())
        return true;
    const Ui::Button answer = Ui::message(
        {QStringLiteral("Tambourelle - Création nouveau document"),
         QStringLiteral("Avant de saisir un nouveau document, il faut déjà choisir dans la liste des clients mémorisés."
                        "\r\n\r\nRedirection vers l'onglet \"Clients\" après un clic sur \"OK\"..."
                        "\r\n\r\n(Cette liste se situe en haut à droite : cliquez sur la ligne du client de votre choix, "
                        "et vous reviendrez ici en page de saisie automatiquement)"),
         Ui::Icon::Information, Ui::Button::Ok | Ui::Button::Cancel});
    if (answer == Ui::Button::Ok)
        showPage(PageCrtl->indexOf(clients));
    return false;
}

void TMainForm::lineWidthCheck(const QString &text)
{
    Events::setText(service->edtMesureText, text);
    // The printable width of a description line ends at 112,7 mm.
    if (int(StringToMM()) > 1127)
        Ui::message({QStringLiteral("Tambourelle - Ligne trop longue"), QStringLiteral("Le texte de cette ligne déborde à droite."),
                     Ui::Icon::Information, Ui::Button::Ok});
}

void TMainForm::LireTexteEdit(const QObject *control, QString &text)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        text = edit->text();
}
