/*
 * Builds the SERVICE page's working controls at fixed positions. storageLabel makes most of the
 * labels, and the rest are set by hand. The colour labels are indexed by each kind's value, so
 * code can reach them by kind. The backup group holds the two settings files as exclusive radio
 * buttons and a counter. The memo and the amount in words are read-only, and the memo stays
 * hidden.
 */
#include "frame/service_page.h"

#include "controls/up_down.h"
#include "core/document/document_kind.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Every label gets a 230 by 17 box and plain text, so a caption such as a path or "$00000000" is
// never read as rich text. The hint defaults to no tooltip.
QLabel *storageLabel(QWidget *parent, const QString &name, const QString &caption, int x, int y,
                     const QString &hint = {})
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(x, y, 230, 17);
    label->setToolTip(hint);
    return label;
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
    // Widened after creation, because storageLabel always gives 230 pixels and a path needs more
    // room.
    sPathLogo->setGeometry(16, 116, 480, 17);

    int y = 16;
    for (const DocumentKind &kind : DocumentKinds::all()) {
        // The slot comes from the kind's own value, not from its place in DocumentKinds::all(), so
        // each kind's value must stay below 4, the size of both arrays.
        const auto i = std::size_t(kind.kind);
        lblColorPage[i] = storageLabel(this, QStringLiteral("lblColorPage") + kind.suffix,
                                       QStringLiteral("$00000000"), 520, y);
        lblColorFont[i] = storageLabel(this, QStringLiteral("lblColorFont") + kind.suffix,
                                       QStringLiteral("$00000000"), 760, y);
        // One row per kind, 20 pixels apart, with page colours at x 520 and font colours at x 760.
        // For example, the third kind listed sits at y 56.
        y += 20;
    }

    auto *backup = new QGroupBox(QStringLiteral(" Sauvegarde automatique "), this);
    backup->setObjectName(QStringLiteral("gbSavAuto"));
    backup->setGeometry(16, 150, 300, 90);
    rbSav1 = new QRadioButton(QStringLiteral("SaveParam1.tbq"), backup);
    rbSav1->setObjectName(QStringLiteral("rbSav1"));
    rbSav1->setGeometry(12, 22, 140, 20);
    // Both buttons share the group as parent, so Qt keeps them exclusive; SaveParam1.tbq is the
    // default choice.
    rbSav1->setChecked(true);
    rbSav2 = new QRadioButton(QStringLiteral("SaveParam2.tbq"), backup);
    rbSav2->setObjectName(QStringLiteral("rbSav2"));
    rbSav2->setGeometry(12, 48, 140, 20);
    UpDownCptSav = new TUpDown(QStringLiteral("UpDownCptSav"), QStringLiteral("edtCptSav"), 0, 32767, backup);
    UpDownCptSav->setGeometry(170, 34, 80, 22);
    UpDownCptSav->setValue(0);
    // edtCptSav is the edit that UpDownCptSav returns as its buddy, not a separate widget made
    // here.
    edtCptSav = UpDownCptSav->buddy();

    MemoSav = new QPlainTextEdit(this);
    MemoSav->setObjectName(QStringLiteral("MemoSav"));
    MemoSav->setGeometry(16, 250, 960, 300);
    MemoSav->setReadOnly(true);
    MemoSav->setLineWrapMode(QPlainTextEdit::NoWrap);
    // No wrapping keeps each saved line on one row, read-only and hidden until code shows it.
    MemoSav->hide();

    edtSommeEnLettres = new QLineEdit(this);
    edtSommeEnLettres->setObjectName(QStringLiteral("edtSommeEnLettres"));
    edtSommeEnLettres->setReadOnly(true);
    edtSommeEnLettres->setGeometry(340, 150, 640, 21);
}
