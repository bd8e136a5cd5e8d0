/*
 * Builds the colour preferences page: four group boxes, one for each document kind, each holding a
 * page-colour button and a font-colour button. The eight colour texts live in labels on the
 * service page. They become the button faces at construction, and a click opens a colour dialog
 * whose choice updates both the button's face and its label. Index 2·kind is the page colour and
 * 2·kind+1 the font colour, following the order of kindBoxes.
 */
#include "dialogs/preferences.h"

#include "controls/bouton.h"
#include "controls/colours.h"
#include "controls/events.h"
#include "controls/fonts.h"
#include "core/format/colour_text.h"
#include "dialogs/colour_button.h"
#include "dialogs/window_frame.h"

#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>

TPreferences *Preferences = nullptr;

namespace {

// The caption, top position and name suffix of one kind's group box.
struct KindBox
{
    const char16_t *caption;
    int top;
    const char16_t *suffix;  // of the buttons' names
};

// Must follow the same kind order as the services' arrays, quote first, because index kind selects
// both.
constexpr KindBox kindBoxes[] = {
    {u" DEVIS ", 24, u"Devis"},
    {u" FACTURES ", 115, u"Fact"},
    {u" FACTURE D'ACOMPTE ", 208, u"FactAc"},
    {u" FACTURE D'AVOIR ", 304, u"FactAv"},
};

} // namespace

TPreferences::TPreferences(const DialogServices &services, QWidget *parent)
    : QDialog(parent, dialogFrame())
{
    // The colours first: a text that does not convert stops here, before anything is built.
    std::array<QColor, 8> faces;
    for (int kind = 0; kind < 4; ++kind) {
        m_labels[2 * kind] = services.colourPage[kind];
        m_labels[2 * kind + 1] = services.colourFont[kind];
    }
    for (int i = 0; i < 8; ++i)
        faces[i] = Colours::fromText(m_labels[i]->text());

    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(QStringLiteral("Préférences"));
    setFixedSize(346, 535);
    setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 11));
    centreOnScreen(this);

    PageCtrl = new QTabWidget(this);
    PageCtrl->setObjectName(QStringLiteral("PageCtrl"));
    PageCtrl->setGeometry(17, 17, 312, 464);
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet2"));
    PageCtrl->addTab(tab, QStringLiteral("Couleurs"));

    auto *colours = new QGroupBox(QStringLiteral(" COULEURS "), tab);
    colours->setObjectName(QStringLiteral("gbNbrDec"));
    colours->setGeometry(19, 10, 265, 399);

    for (int kind = 0; kind < 4; ++kind) {
        const KindBox &k = kindBoxes[kind];
        auto *box = new QGroupBox(QString::fromUtf16(k.caption), colours);
        box->setGeometry(16, k.top, 233, 73);
        auto *pages = new QLabel(QStringLiteral("Pages"), box);
        pages->move(44, 21);
        auto *font = new QLabel(QStringLiteral("Fonte"), box);
        font->move(158, 21);
        const QString suffix = QString::fromUtf16(k.suffix);
        for (int which = 0; which < 2; ++which) {
            // Matches how m_labels was filled; for example, the font button of the third kind is
            // 2·2+1 = 5.
            const int index = 2 * kind + which;
            auto *button = new ColourButton((which == 0 ? QStringLiteral("btnColorPage") : QStringLiteral("btnColorFont")) + suffix,
                                            QStringLiteral("Choisir..."), box);
            button->setGeometry(which == 0 ? 11 : 124, 40, 97, 21);
            button->setFaceColour(faces[index]);
            // Each button captures its own index, so one handler serves all eight.
            connect(button, &QAbstractButton::clicked, this, [this, index] { Events::run([this, index] { btnColorClick(index); }); });
            colourButtons[index] = button;
        }
    }

    btnOK = new TBouton(QStringLiteral("btnOK"), this);
    btnOK->setText(QStringLiteral("OK"));
    btnOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    btnOK->setGeometry(129, 499, 89, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TPreferences::btnColorClick(int index)
{
    QColorDialog dialog(Colours::fromText(m_labels[index]->text()), this);
    // ColorDlgPageDevis for btnColorPageDevis, and so on.
    dialog.setObjectName(QStringLiteral("ColorDlg") + colourButtons[index]->objectName().mid(8));
    // Qt's own dialog, in French like the program; its custom colours last for the run.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Cancel leaves both the face and the label unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor chosen = dialog.selectedColor();
    colourButtons[index]->setFaceColour(chosen);
    // The label keeps the colour as text in ColourText's form, so the next construction or click
    // reads it back through fromText.
    m_labels[index]->setText(ColourText::fromColour(ColourText::rgb(chosen.red(), chosen.green(), chosen.blue())));
}
