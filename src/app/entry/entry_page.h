#pragma once

#include "entry/entry_line.h"

#include <QWidget>
#include <array>

class NavBar;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TBouton;
class TSpeedBouton;

// The entry page: the document being written over 48 lines in three screen pages, its title, its
// client caption, the object and reference lines, the floating Valider panel with the totals,
// the print target and the print button, and the deposit panel that takes its place.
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
    // The client caption's size once a client was chosen from the book: 12 points.
    void enlargeClientCaption();

    // The object and reference lines with their lists of ready-made prefixes.
    QLineEdit *edtDivers1;
    QLineEdit *edtDivers2;
    QComboBox *ListBoxOBJET;
    QComboBox *ListBoxREF;

    // The direct list of the clients under the object and reference lines: the button opens the
    // drop-down of the client names, hidden except while it is open.
    TSpeedBouton *btnListClient;
    QComboBox *ComboListClients;

    // The entry lines, 1 to 48 ([0] unused), and the markers of the screen pages.
    std::array<EntryLine, EntryLine::Count + 1> lines{};
    EntryLine &line(int number) { return lines[std::size_t(number)]; }
    QLabel *lblDebPage2;
    QLabel *lblDebPage3;
    QLabel *lblIndicSaisieEnd;

    // The totals panel.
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

    // The deposit panel.
    QFrame *pnlAcompte;
    QLabel *lblAcompteSomme;
    QLineEdit *edtPanelSaisieSommeAcompte;
    QLabel *lblAcompteLibelle;
    QLineEdit *edtPanelSaisieLibelleAcompte;
    QComboBox *ListBoxAcompte;

    // The page's context menu: conversion of the document into another kind.
    QMenu *ppmChoixDocument;
    QAction *itemDevis;
    QAction *itemFacture;
    QAction *itemFactureAc;
    QAction *itemFactureAv;

    NavBar *pnlNav;
};
