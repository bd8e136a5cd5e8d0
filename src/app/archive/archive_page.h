#pragma once

#include "core/document/document_kind.h"

#include <QWidget>
#include <array>

class QFrame;
class QLineEdit;
class QRadioButton;
class TListBox;
class TUpDown;

// The archive page of one kind: its kind radio and number, its lines under the amount in words
// and its footer lines, and the list pair of its archive, with the list operations.
class ArchivePage : public QWidget
{
    Q_OBJECT
public:
    ArchivePage(const DocumentKind &kind, QWidget *parent);

    // Refreshes the list pair of the archive and its count.
    void ListerArchive();

    const DocumentKind &kind;
    QFrame *pnl;                 // pnlDevis, pnlFactures, pnlFacturesAc, pnlFacturesAv
    QRadioButton *rbKind;        // rbDevis, rbFacture, rbFactureAc, rbFactureAv
    TUpDown *upDown = nullptr;   // UpDownDevis or UpDownFacture; none on the two pages that copy it
    QLineEdit *edtNum;           // edtNumDevis, edtNumFacture, edtNumFactureAc, edtNumFactureAv
    std::array<QLineEdit *, 9> lines{};  // 1 to 3 under the amount in words, 4 to 8 footer; [0] unused
    TListBox *listVisible;
    TListBox *listHidden;
    QRadioButton *rbSelection;   // rbDevisSelection ...: a click reloads the document
    QRadioButton *rbSuppr;       // rbDevisSuppr ...: a double click deletes it
};
