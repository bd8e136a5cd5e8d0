#include "entry/entry_page.h"

#include "controls/bouton.h"
#include "controls/fonts.h"
#include "frame/nav_bar.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

QLabel *label(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry, const QFont &font)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(geometry);
    l->setFont(font);
    return l;
}

} // namespace

EntryPage::EntryPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheetPageSaisie"));
    const QFont sans13 = Fonts::font(QStringLiteral("MS Sans Serif"), 13);

    pnlCorpsDePage = new QFrame(this);
    pnlCorpsDePage->setObjectName(QStringLiteral("pnlCorpsDePage"));
    pnlCorpsDePage->setGeometry(0, 0, 1007, 603);
    pnlCorpsDePage->setAutoFillBackground(true);

    ScrollBox = new QScrollArea(pnlCorpsDePage);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setGeometry(1, 1, 1005, 601);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox->setWidgetResizable(false);
    ScrollBox->verticalScrollBar()->setSingleStep(8);
    ScrollBox->viewport()->setAutoFillBackground(false);
    content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBoxContent"));
    content->resize(988, 2900);
    ScrollBox->setWidget(content);

    lblNomDocu = label(content, QStringLiteral("lblNomDocu"), QStringLiteral("Nom et numéro de document"),
                       QRect(20, 8, 777, 24), Fonts::font(QStringLiteral("MS Sans Serif"), 19, true));
    lblNomDocu->setAlignment(Qt::AlignCenter);

    lblRefClient = label(content, QStringLiteral("lblRefClient"), QString(), QRect(20, 36, 777, 18), sans13);
    lblRefClient->setAlignment(Qt::AlignCenter);
    lblRefClient->setToolTip(QStringLiteral(" Double-clic afin d'aller directement en interface \"Clients\"   "));
    lblRefClient->hide();

    pnlValiderMove = new QFrame(content);
    pnlValiderMove->setObjectName(QStringLiteral("pnlValiderMove"));
    pnlValiderMove->setGeometry(66, 221, 431, 220);
    pnlValiderMove->setAutoFillBackground(true);
    QPalette navy = pnlValiderMove->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    navy.setColor(QPalette::WindowText, Qt::white);
    pnlValiderMove->setPalette(navy);

    lblDocEnCours = label(pnlValiderMove, QStringLiteral("lblDocEnCours"), QStringLiteral("Document en cours"),
                          QRect(176, 4, 150, 20), Fonts::font(QStringLiteral("MS Sans Serif"), 15));
    QPalette kindName = lblDocEnCours->palette();
    kindName.setColor(QPalette::WindowText, QColor(0x2F, 0x83, 0xDF));
    lblDocEnCours->setPalette(kindName);

    const QFont totals = Fonts::font(QStringLiteral("MS Sans Serif"), 13, true);
    lblIndicTotalHT = label(pnlValiderMove, QStringLiteral("lblIndicTotalHT"), QStringLiteral("TOTAL  HT"),
                            QRect(176, 48, 90, 16), totals);
    lblTotalHT = label(pnlValiderMove, QStringLiteral("lblTotalHT"), QStringLiteral("0,00 €"), QRect(271, 46, 150, 18), totals);
    lblIndicAcompte = label(pnlValiderMove, QStringLiteral("lblIndicAcompte"), QStringLiteral("Acompte"),
                            QRect(176, 72, 90, 16), sans13);
    lblAcompte = label(pnlValiderMove, QStringLiteral("lblAcompte"), QStringLiteral("0,00 €"), QRect(271, 71, 150, 18), sans13);
    lblIndicNetAPayer = label(pnlValiderMove, QStringLiteral("lblIndicNetAPayer"), QStringLiteral("NET  À  PAYER"),
                              QRect(176, 98, 95, 16), totals);
    lblNetAPayer = label(pnlValiderMove, QStringLiteral("lblNetAPayer"), QStringLiteral("0,00 €"), QRect(271, 96, 150, 18), totals);
    for (QLabel *amount : {lblTotalHT, lblAcompte, lblNetAPayer})
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lblDateJour = label(pnlValiderMove, QStringLiteral("lblDateJour"), QString(), QRect(10, 4, 160, 16), sans13);
    lblSomme = label(pnlValiderMove, QStringLiteral("lblSomme"), QString(), QRect(0, 170, 431, 40), sans13);
    lblSomme->setAlignment(Qt::AlignCenter);
    lblSomme->setWordWrap(true);
    lblNbrPagesPrint = label(pnlValiderMove, QStringLiteral("lblNbrPagesPrint"), QString(), QRect(20, 162, 130, 16), sans13);
    lblNbrPagesPrint->hide();

    btnValider = new QPushButton(QStringLiteral("Valider"), pnlValiderMove);
    btnValider->setObjectName(QStringLiteral("btnValider"));
    btnValider->setGeometry(26, 54, 119, 21);

    btnImprimer = new TBouton(QStringLiteral("btnImprimer"), pnlValiderMove);
    btnImprimer->setGeometry(20, 52, 129, 107);
    btnImprimer->setIconSize(QSize(110, 92));
    btnImprimer->hide();

    rbPrintPapier = new QRadioButton(QStringLiteral("Papier"), pnlValiderMove);
    rbPrintPapier->setObjectName(QStringLiteral("rbPrintPapier"));
    rbPrintPapier->setGeometry(176, 130, 80, 18);
    rbPrintPDF = new QRadioButton(QStringLiteral("PDF"), pnlValiderMove);
    rbPrintPDF->setObjectName(QStringLiteral("rbPrintPDF"));
    rbPrintPDF->setGeometry(266, 130, 80, 18);
    rbPrintPDF->setChecked(true);

    pnlAcompte = new QFrame(content);
    pnlAcompte->setObjectName(QStringLiteral("pnlAcompte"));
    pnlAcompte->setGeometry(520, 221, 290, 150);
    pnlAcompte->setFrameShape(QFrame::StyledPanel);
    pnlAcompte->hide();

    pnlNav = new NavBar(1, content);
}
