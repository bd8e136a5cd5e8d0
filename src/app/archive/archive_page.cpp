/*
 * Builds one archive tab for a document kind: its panel, the kind radio, the number field, eight
 * text lines, the visible and hidden list pair, the mode group with its search and the navigation
 * bar. Object names come from a per-kind table and from kind.suffix, so the four pages' widgets
 * bear distinct names. The two lists are handed to a ListPair once both exist. connectList runs
 * last, wiring the events to widgets already made.
 */
#include "archive/archive_page.h"

#include "controls/cp1252_guard.h"
#include "controls/fonts.h"
#include "controls/list_box.h"
#include "controls/nav_bar.h"
#include "controls/pages.h"
#include "controls/up_down.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Per-kind names that the kind's suffix does not give.
struct PageNames
{
    const char16_t *tabSheet;
    const char16_t *panel;
    const char16_t *list;  // ends the names of the list pair
    const char16_t *hiddenButton;
    const char16_t *search;
};

// The rows are read at the numeric value of kind.kind, so their order must follow that
// enumeration. A value past the fourth row would read beyond the table.
constexpr PageNames pageNames[] = {
    {u"TabSheetDevis", u"pnlDevis", u"Devis", u"btnHiddenDevis", u"edtDevisRecherche"},
    {u"TabSheetFactures", u"pnlFactures", u"Fact", u"btnHiddenFactures", u"edtFactRecherche"},
    {u"TabSheetFacturesAc", u"pnlFacturesAc", u"FactAc", u"btnHiddenFactureAc", u"edtFactAcRecherche"},
    {u"TabSheetFacturesAv", u"pnlFacturesAv", u"FactAv", u"btnHiddenFactureAv", u"edtFactAvRecherche"},
};

} // namespace

ArchivePage::ArchivePage(const DocumentKind &documentKind, const ProgramFolder &folder, const SoundCues &cues,
                         QWidget *parent)
    : QWidget(parent), kind(documentKind), m_folder(folder), m_cues(cues)
{
    const PageNames &names = pageNames[std::size_t(kind.kind)];
    setObjectName(QString::fromUtf16(names.tabSheet));
    const QFont sans13 = Fonts::font(QStringLiteral("MS Sans Serif"), 13);

    pnl = new QFrame(this);
    pnl->setObjectName(QString::fromUtf16(names.panel));
    pnl->setGeometry(0, 0, 1007, 603);
    pnl->setAutoFillBackground(true);

    rbKind = new QRadioButton(kind.titlePrefix.trimmed(), pnl);
    rbKind->setObjectName(QStringLiteral("rb") + kind.suffix);
    rbKind->setGeometry(560, 14, 200, 20);
    rbKind->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 13, true));
    // The four kind radios lie on four pages; the program unchecks the others itself.
    rbKind->setAutoExclusive(false);

    const QString numberName = QStringLiteral("edtNum") + kind.suffix;
    // A kind that owns its counter gets an up-down from 1 to 32500, whose buddy edit becomes
    // edtNum. Any other kind shows a read-only "1" instead.
    if (kind.ownsCounter()) {
        upDown = new TUpDown(QStringLiteral("UpDown") + kind.suffix, numberName, 1, 32500, pnl);
        upDown->setValue(1);
        edtNum = upDown->buddy();
        if (kind.kind == Kind::Facture)
            upDown->setToolTip(QStringLiteral(" Numéro commun avec les factures d'acomptes et d'avoirs "));
        upDown->setGeometry(770, 12, 80, 22);
    } else {
        edtNum = new QLineEdit(QStringLiteral("1"), pnl);
        edtNum->setObjectName(numberName);
        edtNum->setReadOnly(true);
        edtNum->setToolTip(QStringLiteral(" Numéro commun avec les factures "));
        edtNum->setGeometry(770, 12, 80, 22);
    }

    auto *caption = new QLabel(QStringLiteral("Lignes sous la somme en lettres et pied de page"), pnl);
    caption->setGeometry(24, 360, 600, 16);
    for (int i = 1; i <= 8; ++i) {
        auto *edit = new QLineEdit(pnl);
        edit->setObjectName(QStringLiteral("edt%1Ligne%2%3")
                                .arg(kind.suffix)
                                .arg(i)
                                .arg(i <= 3 ? QStringLiteral("CenterSousSeL") : QStringLiteral("CenterFooter")));
        edit->setAlignment(Qt::AlignHCenter);
        edit->setFont(sans13);
        edit->setGeometry(24, 380 + (i - 1) * 26, 780, 21);
        Cp1252Guard::install(edit);  // the lines reach Data.ini and the printed page
        lines[std::size_t(i)] = edit;
    }

    const QString list = QString::fromUtf16(names.list);
    listVisible = new TListBox(QStringLiteral("ListBoxVisible") + list, pnl);
    listVisible->setGeometry(24, 44, 762, 193);
    // The hidden list is placed and styled silver even though hidden from the start.
    listHidden = new TListBox(QStringLiteral("ListBoxHidden") + list, pnl);
    listHidden->setGeometry(10, 420, 815, 120);
    listHidden->hide();
    QPalette silver = listHidden->palette();
    silver.setColor(QPalette::Base, QColor(192, 192, 192));
    listHidden->setPalette(silver);
    listHidden->setFont(sans13);
    // The pair is made only after both lists exist, since it is given both.
    m_lists = ListPair(listVisible, listHidden);
    edtMem = new QLineEdit(pnl);
    edtMem->setObjectName(QStringLiteral("edtMem") + list);
    edtMem->setReadOnly(true);
    edtMem->setPalette(silver);
    edtMem->setGeometry(10, 396, 815, 21);
    edtMem->hide();

    // The count reads zero until the lists are loaded. Plain text keeps the count from being taken
    // as rich text.
    lblNbr = new QLabel(kind.countText(0), pnl);
    lblNbr->setObjectName(QStringLiteral("lblNbr") + list);
    lblNbr->setTextFormat(Qt::PlainText);
    lblNbr->setGeometry(24, 24, 400, 18);

    auto *mode = new QGroupBox(pnl);
    mode->setObjectName(QStringLiteral("gbMode") + list);
    mode->setGeometry(24, 244, 762, 40);
    rbSelection = new QRadioButton(QStringLiteral("Sélectionner"), mode);
    rbSelection->setObjectName(QStringLiteral("rb%1Selection").arg(list));
    rbSelection->setGeometry(12, 12, 120, 20);
    // Selection is the mode at start, so a double click deletes nothing until Supprimer is chosen.
    rbSelection->setChecked(true);
    rbSuppr = new QRadioButton(QStringLiteral("Supprimer"), mode);
    rbSuppr->setObjectName(QStringLiteral("rb%1Suppr").arg(list));
    rbSuppr->setGeometry(140, 12, 120, 20);
    auto *searchCaption = new QLabel(QStringLiteral("Recherche"), mode);
    searchCaption->setGeometry(400, 14, 70, 16);
    edtRecherche = new QLineEdit(mode);
    edtRecherche->setObjectName(QString::fromUtf16(names.search));
    edtRecherche->setGeometry(476, 10, 270, 21);

    btnHidden = new QToolButton(pnl);
    btnHidden->setObjectName(QString::fromUtf16(names.hiddenButton));
    btnHidden->setAutoRaise(true);
    btnHidden->setGeometry(985, 580, 17, 18);

    new NavBar(Page::archive(kind.kind), pnl);
    // Wiring comes last because it reaches rbSuppr, edtRecherche and the visible list's viewport.
    connectList();
}

QString ArchivePage::archivePath() const
{
    // The archive file of the kind, within the program's data folder.
    return m_folder.dataPath(kind.archiveFile);
}
