#pragma once

#include <QWidget>

class NavBar;
class TBouton;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

// The entry page: the document being written, its title, its client caption and the floating
// Valider panel with the totals, the print target and the print button.
class EntryPage : public QWidget
{
    Q_OBJECT
public:
    explicit EntryPage(QWidget *parent);

    QFrame *pnlCorpsDePage;
    QScrollArea *ScrollBox;
    QWidget *content;  // the scrolled surface of ScrollBox
    QLabel *lblNomDocu;
    QLabel *lblRefClient;

    QFrame *pnlValiderMove;
    QLabel *lblDocEnCours;
    QLabel *lblIndicTotalHT;
    QLabel *lblTotalHT;
    QLabel *lblIndicAcompte;
    QLabel *lblAcompte;
    QLabel *lblIndicNetAPayer;
    QLabel *lblNetAPayer;
    QLabel *lblDateJour;
    QLabel *lblSomme;
    QLabel *lblNbrPagesPrint;
    QPushButton *btnValider;
    TBouton *btnImprimer;
    QRadioButton *rbPrintPapier;
    QRadioButton *rbPrintPDF;

    QFrame *pnlAcompte;
    NavBar *pnlNav;
};
