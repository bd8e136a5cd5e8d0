/*
 * Builds the En-tête page from fixed-position widgets: the logo button and label, fourteen company
 * line edits limited to Windows-1252, a help box and the navigation bar. A button click runs
 * btnChangerLogoClick, which shows the chosen picture through showLogo.
 */
#include "frame/header_page.h"

#include "controls/cp1252_guard.h"
#include "controls/events.h"
#include "controls/fonts.h"
#include "controls/help_box.h"
#include "controls/nav_bar.h"
#include "controls/pages.h"
#include "controls/rb_button.h"

#include <QLabel>
#include <QLineEdit>

HeaderPage::HeaderPage(ServicePage &service, const ProgramFolder &folder, QWidget *parent)
    : QWidget(parent), m_service(service), m_folder(folder)
{
    setObjectName(QStringLiteral("TabSheetEnTete"));

    btnChangerLogo = new TRbButton(QStringLiteral("btnChangerLogo"), QStringLiteral("Changer de logo"), this);
    btnChangerLogo->setGeometry(128, 21, 121, 21);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(52, 48, 273, 169);
    imgLogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int i = 1; i <= 14; ++i) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("edtEntreprise%1").arg(i));
        edit->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 13));
        edit->setGeometry(360, 48 + (i - 1) * 26, 440, 21);
        Cp1252Guard::install(edit);  // the letterhead reaches Data.ini and the printed page
        // The edit goes in slot i, so slot 0 stays null and callers read slots 1 to 14.
        edtEntreprise[i] = edit;
    }

    RichEdDocEnTete = helpBox(QStringLiteral("RichEdDocEnTete"), QRect(24, 420, 790, 170), this);
    new NavBar(Page::EnTete, this);

    Events::onClick(btnChangerLogo, [this] { btnChangerLogoClick(); });
}

void HeaderPage::showLogo(const QPixmap &picture)
{
    imgLogo->setPixmap(picture);
    // The label takes the picture's size in place of the 273 by 169 set at construction.
    imgLogo->resize(picture.size());
}
