#include "archive/clients_page.h"

#include "controls/fonts.h"
#include "controls/led.h"
#include "controls/list_box.h"
#include "frame/help_box.h"
#include "frame/nav_bar.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

ClientsPage::ClientsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheetClients"));
    const QFont sans13 = Fonts::font(QStringLiteral("MS Sans Serif"), 13);

    for (int i = 1; i <= 6; ++i) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("edtAdresseClient%1").arg(i));
        edit->setFont(sans13);
        edit->setGeometry(24, 24 + (i - 1) * 26, 300, 21);
        edtAdresseClient[i] = edit;
    }
    for (int i = 1; i <= 5; ++i) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("edtSup%1").arg(i));
        edit->setFont(sans13);
        edit->setGeometry(340, 24 + (i - 1) * 26, 300, 21);
        edtSup[i] = edit;
    }

    btnNewClient = new QPushButton(QStringLiteral("Nouveau client"), this);
    btnNewClient->setObjectName(QStringLiteral("btnNewClient"));
    btnNewClient->setGeometry(680, 24, 120, 25);
    led1 = new TLed(QStringLiteral("led1"), QColor(255, 64, 0), this);
    led1->setGeometry(660, 28, 16, 16);
    led2 = new TLed(QStringLiteral("led2"), QColor(255, 64, 0), this);
    led2->setGeometry(804, 28, 16, 16);

    ListBoxVisibleClients = new TListBox(QStringLiteral("ListBoxVisibleClients"), this);
    ListBoxVisibleClients->setGeometry(24, 190, 790, 200);
    ListBoxHiddenClients = new TListBox(QStringLiteral("ListBoxHiddenClients"), this);
    ListBoxHiddenClients->setGeometry(10, 420, 815, 120);
    ListBoxHiddenClients->hide();

    rbClientsLister = new QRadioButton(QStringLiteral("Selectionner"), this);
    rbClientsLister->setObjectName(QStringLiteral("rbClientsLister"));
    rbClientsLister->setGeometry(24, 396, 110, 18);
    rbClientsLister->setChecked(true);
    rbClientsSuppr = new QRadioButton(QStringLiteral("Supprimer"), this);
    rbClientsSuppr->setObjectName(QStringLiteral("rbClientsSuppr"));
    rbClientsSuppr->setGeometry(140, 396, 110, 18);

    RichEdDocClients = helpBox(QStringLiteral("RichEdDocClients"), QRect(24, 420, 790, 170), this);
    new NavBar(2, this);
}
