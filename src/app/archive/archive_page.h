#pragma once

#include "archive/list_pair.h"
#include "controls/program_folder.h"
#include "core/document/document_kind.h"

#include <QWidget>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class SoundCues;
class TListBox;
class TUpDown;

// The archive page of one kind: its kind radio and number, its lines under the amount in words
// and its footer lines, and the list pair of its archive with its count, mode and search, and
// the list operations (the twins ListerDevis ... LoadDelFacturesAvSeparators of the four kinds).
class ArchivePage : public QWidget
{
    Q_OBJECT
public:
    ArchivePage(const DocumentKind &kind, const ProgramFolder &folder, const SoundCues &cues, QWidget *parent);

    // The path of the kind's archive file.
    QString archivePath() const;

    // Reloads the list pair and its count from the archive file. A file that cannot be read
    // raises ProgramError; the lists keep their rows.
    void LoadDelSeparators();
    // The list pair holds the archive file whole (ListPair::holdsFile).
    bool holdsFile() const { return m_lists.holdsFile(); }
    // A record just appended to the archive file, into the list pair at its place and the count:
    // the lists then show what a reload of the file would. Lists that did not hold the file (it
    // could not be read when they were listed) show it whole, read again, when it can be read.
    void recordAppended(const QString &line);
    // The start: the archive's lines that the start has read, into the list pair and its count.
    void listAtStart(const RecordLines &lines);

    // The search edit: the first row holding the text is selected and scrolled into view.
    void edtRechercheChange();
    // A mode radio clicked: the list is drawn again in the mode's colours (the invoice list is
    // also reloaded from its file).
    void SynchroCheckeds();
    // The list's hint follows the mode.
    void ListBoxVisibleMouseMove();
    // A double click in "Supprimer" mode deletes the selected document from the file, after a
    // question, once a save still marked is settled (`settleEarlierSave`). Lists that do not hold
    // the file read it again first: while it cannot be read, nothing is deleted.
    void ListBoxVisibleDblClick(const std::function<void()> &settleEarlierSave);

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
    QLabel *lblNbr;              // lblNbrDevis, lblNbrFact, lblNbrFactAc, lblNbrFactAv
    QLineEdit *edtRecherche;     // edtDevisRecherche, edtFactRecherche, ...
    QLineEdit *edtMem;           // edtMemDevis, edtMemFact, ...: the raw record last built or chosen
    QToolButton *btnHidden;      // btnHiddenDevis, btnHiddenFactures, ...: the service view

private:
    void connectList();

    ProgramFolder m_folder;
    const SoundCues &m_cues;
    ListPair m_lists;
};
