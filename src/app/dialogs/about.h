#pragma once

#include "dialogs/dialog_services.h"

#include <QDialog>

class LinkLabel;
class QFrame;
class QLabel;
class TBouton;

// The about box: the product's name, version and date, a link to the maker's web site and a
// mail link to the author, and a few figures of this machine measured when the box is created:
// memory, processors, and the disk that holds the program's folder, read from the kernel's files
// through MachineFiles (a test gives another machine's files).
class TAbou : public QDialog
{
    Q_OBJECT
public:
    explicit TAbou(const DialogServices &services, QWidget *parent = nullptr);

    QFrame *PnlBack;
    LinkLabel *lblSite;
    LinkLabel *lblEcrireAuteur;
    QLabel *PhysMem;
    QLabel *FreeRes;
    QLabel *NbrProc;
    QLabel *RevisProc;
    QLabel *lblUnite;
    QLabel *lblCapacite;
    QLabel *lblHDDLibre;
    QLabel *lblUtilise;
    TBouton *Bouton1;

    void lblSiteClick();
    void lblEcrireAuteurClick();

private:
    void FormCreate();

    DialogServices m_services;
};

extern TAbou *Abou;
