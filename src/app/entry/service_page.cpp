/*
 * Builds the SERVICE page as a plain widget whose controls hold texts rather than show them. The
 * constructor lays out fixed-size labels from storageLabel and read-only edits from measureEdit at
 * fixed coordinates, and keeps each pointer in a public field that other code reads and writes.
 * Each document kind gets a page-colour label and a font-colour label, indexed by its kind value.
 * Each of the 48 lines gets a price measure edit and an amount measure edit, indexed from 1.
 */
#include "entry/service_page.h"

#include "controls/fonts.h"
#include "controls/plain_label.h"
#include "controls/up_down.h"
#include "core/document/document_kind.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Every storage label starts at 230 by 17 pixels. Callers that need room for a longer text set a
// new geometry afterwards, as the logo path and the amount in words do.
QLabel *storageLabel(QWidget *parent, const QString &name, const QString &caption, int x, int y,
                     const QString &hint = {})
{
    QLabel *label = plainLabel(parent, name, caption, QRect(x, y, 230, 17));
    label->setToolTip(hint);
    return label;
}

// The edit is made read-only here; a caller that must type into it undoes this, as edtMove does.
QLineEdit *measureEdit(QWidget *parent, const QString &name, const QRect &geometry, const QFont &font)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setGeometry(geometry);
    edit->setFont(font);
    return edit;
}

} // namespace

ServicePage::ServicePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheetService"));

    lblDate = storageLabel(this, QStringLiteral("lblDate"), QStringLiteral("lblDate"), 16, 16);
    lblDateAnMois = storageLabel(this, QStringLiteral("lblDateAnMois"), QStringLiteral("lblDateAnMois"), 16, 36);
    lblCheckedDocu = storageLabel(this, QStringLiteral("lblCheckedDocu"), QStringLiteral("Factu"), 16, 56);
    lblPrinteusePapier = storageLabel(this, QStringLiteral("lblPrinteusePapier"), QStringLiteral("0"), 16, 76);
    lblPrinteusePDF = storageLabel(this, QStringLiteral("lblPrinteusePDF"), QStringLiteral("0"), 16, 96);
    sPathLogo = storageLabel(this, QStringLiteral("sPathLogo"), QStringLiteral("Path du logo"), 16, 116,
                             QStringLiteral(" Path du logo en cours "));
    sPathLogo->setGeometry(16, 116, 480, 17);

    int y = 16;
    for (const DocumentKind &kind : DocumentKinds::all()) {
        // The kind's numeric value is the slot, so each kind lands at its own index whatever order
        // DocumentKinds::all() gives. Kind values must stay below 4, the size of both arrays.
        const auto i = std::size_t(kind.kind);
        lblColorPage[i] = storageLabel(this, QStringLiteral("lblColorPage") + kind.suffix,
                                       QStringLiteral("$00000000"), 520, y);
        lblColorFont[i] = storageLabel(this, QStringLiteral("lblColorFont") + kind.suffix,
                                       QStringLiteral("$00000000"), 760, y);
        // The colour labels form two columns at x 520 and 760, one row per kind, 20 pixels apart
        // from y 16.
        y += 20;
    }

    auto *backup = new QGroupBox(QStringLiteral(" Sauvegarde automatique "), this);
    backup->setObjectName(QStringLiteral("gbSavAuto"));
    backup->setGeometry(16, 150, 300, 90);
    rbSav1 = new QRadioButton(QStringLiteral("SaveParam1.tbq"), backup);
    rbSav1->setObjectName(QStringLiteral("rbSav1"));
    rbSav1->setGeometry(12, 22, 140, 20);
    // Both radio buttons sit in the same group box, so only one is checked at a time; the first
    // backup file is the starting choice.
    rbSav1->setChecked(true);
    rbSav2 = new QRadioButton(QStringLiteral("SaveParam2.tbq"), backup);
    rbSav2->setObjectName(QStringLiteral("rbSav2"));
    rbSav2->setGeometry(12, 48, 140, 20);
    // The counter ranges from 0 to 32767 and starts at 0. The edit returned by buddy() becomes
    // edtCptSav, so both fields refer to the same control.
    UpDownCptSav = new TUpDown(QStringLiteral("UpDownCptSav"), QStringLiteral("edtCptSav"), 0, 32767, backup);
    UpDownCptSav->setGeometry(170, 34, 80, 22);
    UpDownCptSav->setValue(0);
    edtCptSav = UpDownCptSav->buddy();

    MemoSav = new QPlainTextEdit(this);
    MemoSav->setObjectName(QStringLiteral("MemoSav"));
    MemoSav->setGeometry(16, 250, 960, 300);
    MemoSav->setReadOnly(true);
    MemoSav->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoSav->hide();

    lblSommeEnLettres = storageLabel(this, QStringLiteral("lblSommeEnLettres"), QString(), 340, 150);
    lblSommeEnLettres->setGeometry(340, 150, 640, 17);
    edtSommeEnLettres = measureEdit(this, QStringLiteral("edtSommeEnLettres"), QRect(340, 170, 640, 21), font());

    const QFont sans15 = Fonts::font(QStringLiteral("MS Sans Serif"), 15);
    edtMesureText = measureEdit(this, QStringLiteral("edtMesureText"), QRect(340, 196, 300, 21), sans15);
    edtMesureSomme = measureEdit(this, QStringLiteral("edtMesureSomme"), QRect(650, 196, 330, 21), sans15);
    const QFont verdanaBold = Fonts::font(QStringLiteral("Verdana"), 17, true);
    edtTotalHTMesur = measureEdit(this, QStringLiteral("edtTotalHTMesur"), QRect(340, 222, 200, 24), verdanaBold);
    edtAcompteMesur = measureEdit(this, QStringLiteral("edtAcompteMesur"), QRect(550, 222, 200, 28),
                                  Fonts::font(QStringLiteral("Verdana"), 21));
    edtNetAPayerMesur = measureEdit(this, QStringLiteral("edtNetAPayerMesur"), QRect(760, 222, 200, 24), verdanaBold);

    edt_LIGNE_COMMUNE = measureEdit(this, QStringLiteral("edt_LIGNE_COMMUNE"), QRect(16, 280, 480, 21), font());
    edt_LIGNE_COMMUNE->hide();
    edtMove = measureEdit(this, QStringLiteral("edtMove"), QRect(16, 250, 80, 21), font());
    edtMove->setReadOnly(false);
    edtMove->setToolTip(QStringLiteral(" Permettre PanelMove suiveur "));
    edtMove->hide();

    // The measure companions of the 48 lines: prices then amounts, eight to a row.
    for (int n = 1; n <= 48; ++n) {
        const int price = n - 1, amount = n + 47;
        // Slot 0 of both arrays is never filled and stays null, so line n is found at index n.
        edtPrixUnitMesur[std::size_t(n)] = measureEdit(this, QStringLiteral("edtPrixUnit%1Mesur").arg(n),
                                                       QRect(16 + 120 * (price % 8), 330 + 22 * (price / 8), 112, 20), font());
        edtSommeMesur[std::size_t(n)] = measureEdit(this, QStringLiteral("edtSomme%1Mesur").arg(n),
                                                    QRect(16 + 120 * (amount % 8), 330 + 22 * (amount / 8), 112, 20), font());
    }
}
