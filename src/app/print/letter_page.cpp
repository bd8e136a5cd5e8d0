#include "print/letter_page.h"

#include "controls/bouton.h"
#include "controls/cp1252_guard.h"
#include "controls/fonts.h"
#include "controls/nav_bar.h"
#include "controls/pages.h"
#include "controls/speed_bouton.h"

#include <QLineEdit>
#include <QPushButton>

LetterPage::LetterPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheetFeuille"));

    edtLieu = new QLineEdit(this);
    edtLieu->setObjectName(QStringLiteral("edtLieu"));
    edtLieu->setGeometry(580, 40, 200, 21);
    edtLieu->setFrame(false);
    edtLieu->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 16));
    edtLieu->setToolTip(QStringLiteral(" Lieu de votre entreprise "));
    Cp1252Guard::install(edtLieu);  // the place reaches Data.ini and the printed page
    QPalette navy = edtLieu->palette();
    navy.setColor(QPalette::Base, QColor(0, 0, 128));
    navy.setColor(QPalette::Text, Qt::white);
    edtLieu->setPalette(navy);

    btnFeuille = new TBouton(QStringLiteral("btnFeuille"), this);
    btnFeuille->setGeometry(660, 440, 129, 107);
    btnFeuille->setIconSize(QSize(110, 92));

    btnFeuilleVoir = new TSpeedBouton(QStringLiteral("btnFeuilleVoir"), this);
    btnFeuilleVoir->setGeometry(800, 40, 25, 25);
    btnFeuilleVoir->hide();

    new NavBar(Page::Feuille, this);
}
