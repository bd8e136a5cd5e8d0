/*
 * Builds the journal page: a read-only navy and yellow view, the entry count, the view and edit
 * buttons, a help box, the option for description lines, and the CSV group. The three separator
 * buttons come from one table that fills the member pointers in place. All controls are created
 * first and the click handlers are connected last, because the lambdas use those pointers.
 */
#include "journal/journal_page.h"

#include "controls/events.h"
#include "controls/fonts.h"
#include "controls/help_box.h"
#include "controls/nav_bar.h"
#include "controls/pages.h"
#include "controls/plain_label.h"
#include "controls/rb_button.h"
#include "journal/journal_text_view.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

JournalPage::JournalPage(const ProgramFolder &folder, const SoundCues &cues, QWidget *parent)
    : QWidget(parent), m_folder(folder), m_cues(cues)
{
    setObjectName(QStringLiteral("TabSheetJournal"));

    Editor = new JournalTextView(this);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setGeometry(24, 16, 790, 300);
    // The bar stays visible even when the journal fits, so the view keeps its width.
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setFont(Fonts::font(QStringLiteral("Arial"), 16));
    Editor->setToolTip(QStringLiteral("Journal des écritures, en lecture seulement"));
    QPalette navy = Editor->palette();
    navy.setColor(QPalette::Base, QColor(0, 0, 128));
    navy.setColor(QPalette::Text, QColor(255, 255, 0));
    Editor->setPalette(navy);

    lblCountEcr = plainLabel(this, QStringLiteral("lblCountEcr"), QStringLiteral("Nombre d'écritures"),
                             QRect(24, 330, 400, 20));

    btnAffichageJournal = new TRbButton(QStringLiteral("btnAffichageJournal"), QStringLiteral("Affichage Journal"), this);
    btnAffichageJournal->move(520, 322);
    janPanelButton1 = new TRbButton(QStringLiteral("janPanelButton1"), QStringLiteral("Édition Journal"), this);
    janPanelButton1->move(677, 322);
    janPanelButton1->setToolTip(QStringLiteral(" Prudence ! "));

    RichEdDocJournal = helpBox(QStringLiteral("RichEdDocJournal"), QRect(24, 372, 500, 150), this);

    cbLinesDescriptif = new QCheckBox(QStringLiteral("Factures : enregistrer les lignes de descriptif"), this);
    cbLinesDescriptif->setObjectName(QStringLiteral("cbLinesDescriptif"));
    cbLinesDescriptif->setGeometry(24, 534, 360, 20);
    // Checked by default; the journal recording copies its state into the entry's descriptions
    // flag.
    cbLinesDescriptif->setChecked(true);

    auto *csv = new QGroupBox(QStringLiteral(" Fichier CSV "), this);
    csv->setObjectName(QStringLiteral("gbFichierCsv"));
    csv->setGeometry(560, 372, 254, 150);
    // Each row holds a reference to a member pointer, so the loop's assignment fills rbPVir,
    // rbTabu and rbVirg themselves.
    const struct
    {
        QRadioButton *&button;
        const char16_t *name;
        const char16_t *caption;
        const char16_t *hint;
    } separators[] = {
        {rbPVir, u"rbPVir", u"Point-virgule", u"Le séparateur de colonne du fichier CSV, sera le point-virgule"},
        {rbTabu, u"rbTabu", u"Tabulation", u"Le séparateur de colonne du fichier CSV, sera la tabulation"},
        {rbVirg, u"rbVirg", u"Virgule", u"Le séparateur de colonne du fichier CSV, sera la virgule"},
    };
    // The buttons land at y 22, 46 and 70, in the table's order, which is also the order of the
    // choices 0, 1 and 2.
    int y = 22;
    for (const auto &s : separators) {
        s.button = new QRadioButton(QString::fromUtf16(s.caption), csv);
        s.button->setObjectName(QString::fromUtf16(s.name));
        s.button->setToolTip(QString::fromUtf16(s.hint));
        s.button->setGeometry(12, y, 170, 20);
        y += 24;
    }
    // The semicolon is the default, set here before any click handler is connected below.
    rbPVir->setChecked(true);
    btnExporteFileCsv = new TRbButton(QStringLiteral("btnExporteFileCsv"), QStringLiteral("Export en CSV"), csv);
    // Placed at y 100, below the last radio button, which ends at y 90.
    btnExporteFileCsv->move(12, 100);

    new NavBar(Page::Journal, this);

    Events::onClick(btnAffichageJournal, [this] { DirectPreview(); });
    Events::onClick(janPanelButton1, [this] { GestionJournal(); });
    Events::onClick(btnExporteFileCsv, [this] { ExportCsvClick(); });
    // Checked by the start as the settings say, each runs its click, which finds its value
    // already in the file.
    Events::onClick(rbPVir, [this] { rbSeparatorClick(0); });
    // These numbers are the ChoixCSV values that rbSeparatorClick compares and writes, matching
    // ExportCsvClick's ';', tab and ','.
    Events::onClick(rbTabu, [this] { rbSeparatorClick(1); });
    Events::onClick(rbVirg, [this] { rbSeparatorClick(2); });
}
