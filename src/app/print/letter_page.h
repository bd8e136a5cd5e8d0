#pragma once

#include "controls/cues.h"
#include "controls/program_folder.h"
#include "core/print/print_snapshot.h"

#include <QWidget>
#include <functional>

class EntryPage;
class LetterMemo;
class QFrame;
class QLineEdit;
class TBouton;
class TSpeedBouton;

// The letter sheet: a letter on the company's letterhead, printed on the printer of the entry
// page's print target, and its texts appended to Syst/Data/Feuille.txt, which the program never
// reads and never creates.
class LetterPage : public QWidget
{
    Q_OBJECT
public:
    // `letterhead` gives the company and client lines and the document date as they stand.
    LetterPage(const EntryPage &entry, const ProgramFolder &folder, const SoundCues &cues,
               std::function<Print::Letterhead()> letterhead, QWidget *parent);

    QFrame *pnlFeuille;
    LetterMemo *mmFeuille;
    QLineEdit *edtLieu;
    TSpeedBouton *btnFeuilleEnregistrer;
    TSpeedBouton *btnFeuilleVoir;
    TBouton *btnFeuille;

    // The page shown: the print target's picture on the print button (a null picture keeps the
    // one it has), and the button that opens Feuille.txt when the file is there; otherwise a
    // message says where it is missing.
    void TabSheetFeuilleShow(const QPixmap &printPicture);
    // The success cue, then the letter printed.
    void btnPrintFeuilleClick();
    // The success cue, then the text appended to Feuille.txt with a dated separator line.
    void btnFeuilleEnregistrerClick();
    void mmFeuilleChange();
    void btnFeuilleVoirClick();

    // What the letter prints.
    Print::LetterSnapshot letterSnapshot() const;

private:
    QString lettersPath() const;

    const EntryPage &m_entry;
    ProgramFolder m_folder;
    const SoundCues &m_cues;
    std::function<Print::Letterhead()> m_letterhead;
};
