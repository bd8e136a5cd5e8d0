#include "journal/journal_page.h"

#include "controls/help_box.h"
#include "controls/nav_bar.h"
#include "controls/pages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

JournalPage::JournalPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheetJournal"));

    cbLinesDescriptif = new QCheckBox(QStringLiteral("Factures : enregistrer les lignes de descriptif"), this);
    cbLinesDescriptif->setObjectName(QStringLiteral("cbLinesDescriptif"));
    cbLinesDescriptif->setGeometry(24, 520, 360, 20);
    cbLinesDescriptif->setChecked(true);

    auto *csv = new QGroupBox(QStringLiteral(" Fichier CSV "), this);
    csv->setObjectName(QStringLiteral("gbFichierCsv"));
    csv->setGeometry(560, 470, 200, 100);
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
    int y = 22;
    for (const auto &s : separators) {
        s.button = new QRadioButton(QString::fromUtf16(s.caption), csv);
        s.button->setObjectName(QString::fromUtf16(s.name));
        s.button->setToolTip(QString::fromUtf16(s.hint));
        s.button->setGeometry(12, y, 170, 20);
        y += 24;
    }
    rbPVir->setChecked(true);

    RichEdDocJournal = helpBox(QStringLiteral("RichEdDocJournal"), QRect(24, 300, 520, 200), this);
    new NavBar(Page::Journal, this);
}
