#pragma once

#include "controls/pages.h"
#include "core/print/print_model.h"
#include "core/print/print_snapshot.h"
#include "entry/entry_line.h"
#include "entry/kind_controls.h"
#include "entry/navette.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class Document;
class NavBar;
class QAction;
class QComboBox;
class QDate;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class ServicePage;
class SoundCues;
class TBouton;
class TGradientMenuBar;
class TSpeedBouton;

// The entry page: the document being written over 48 lines in three screen pages, its title, its
// client caption, the object and reference lines, the floating Valider panel with the totals,
// the print target and the print button, and the deposit panel that takes its place. It owns the
// handlers of its controls: the line engine, the key filters and field guards, validation and
// totals, the amount in words, the deposit panel, the document kinds and their conversion, the
// free lines, scrolling and the enabling of the document commands.
class EntryPage : public QWidget
{
    Q_OBJECT
public:
    // What the page asks of the window around it.
    struct Frame
    {
        std::function<void(Page::Index)> showPage;
        // Enables or greys the document commands: new page, save, the two printer choices and the
        // menu's save.
        std::function<void(bool enabled)> enableDocumentCommands;
        TGradientMenuBar *menuBar;  // painted in the current kind's colours
        // The letterhead lines that stand on the frame's other pages (the company's, the
        // client's) with the document date, as they stand.
        std::function<Print::Letterhead()> letterhead;
        // Prints the document on the setup's printer: the model printed, or nothing when the user
        // cancelled the PDF file's dialog. A ProgramError stops it before or during the job.
        std::function<std::optional<Print::Model>(const Print::DocumentSnapshot &, const Print::Setup &)> print;
        // Before the page's number is shown or printed: the counters follow the data files as they
        // now stand (a save left marked by an earlier one settled, files not counted yet counted),
        // and the page's title the number that its save will take.
        std::function<void()> numberThePage;
    };

    EntryPage(Document &document, ServicePage &service, const SoundCues &cues, Frame frame, QWidget *parent);

    // Binds the handlers of the kind radios and of the invoice counter, which stand on the archive
    // pages (built after this page), and keeps their controls for the kind logic.
    void connectKinds(const KindControls &kinds);

    // --- Controls ---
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
    // drop-down of the client names, hidden except while it is open. Its handlers belong to the
    // client book.
    TSpeedBouton *btnListClient;
    QComboBox *ComboListClients;

    // The entry lines, 1 to 48 ([0] unused), and the markers of the screen pages.
    std::array<EntryLine, EntryLine::Count + 1> lines{};
    EntryLine &line(int number) { return lines[std::size_t(number)]; }
    const EntryLine &line(int number) const { return lines[std::size_t(number)]; }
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
    // Shows the day in lblDateJour: its long date with a capital first letter ("Mardi 5 mars
    // 2024"), in a smaller size where the longest days need it.
    void showDay(const QDate &day);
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

    // The page's context menu: conversion of the document into another kind, one item a kind
    // (itemDevis, itemFacture, itemFactureAc, itemFactureAv).
    QMenu *ppmChoixDocument;
    std::array<QAction *, 4> itemKind{};

    NavBar *pnlNav;

    // --- The line engine and the state of the page ---
    Navette &navette() { return m_navette; }
    // Shows the number of every line whose description is on the page, with the markers of the
    // screen pages that follow them.
    void ShowNumLines();
    // The copy-of-origin mode: the client caption begins with "[MODE COPIE D'ORIGINE" while an
    // archived document is shown as it was printed; the edits of the page then refuse changes
    // with the refusal cue.
    bool inCopyOfOriginMode() const;
    // The click of btnSaisieCopieDorigine on the page's navigation bar: restores the archived
    // document's own title and date for a reprint.
    void CopieDorigine();
    // A double click on the client caption leads to the Clients page.
    void lblRefClientDblClick();

    // --- Command enabling: the document commands are enabled only when there is something to
    // act on ---
    void EnabledsRun();
    void EnabledsVisiblesDirect();
    void EnabledsGrisesDirect();

    // --- Validation, totals, amount in words, deposit panel ---
    void btnValiderClick();
    void MiseEnLettres();
    void btnPanelValiderAcompteClick();
    // The phrase of the current deposit kind ("un acompte", "des acomptes et un avoir"...).
    QString GetTextAcompte() const;
    // The shown amount of a line repeats its hidden amount edtSommeN.
    void edtSommeNChange(int line);
    // The amount in words takes a smaller font when its printed width reaches 80 mm.
    void edtMesureSommeChange();
    // The deposit panel: opened by a double click on the deposit kind of the totals panel,
    // closed by Enter in one of its fields or by a click on its background. The key handlers
    // get the typed character; a null character afterwards drops it.
    void lblIndicAcompteDblClick();
    void edtPanelSaisieSommeAcompteKeyPress(QChar &key);
    void edtPanelSaisieLibelleAcompteKeyPress(QChar &key);
    // The deposit kind chooser ListBoxAcompte.
    void lblAcompteSommeDblClick();
    void ListBoxAcompteCloseUp();
    void ListBoxAcompteChange(int index);

    // --- The print ---
    // The print of the document on the printer of the print target; after a print that was made,
    // the page count, the title lines hidden and the success cue.
    void btnImprimerClick();
    // What a print reads of the page and the SERVICE page: the document, and the printer of the
    // print target with the logo.
    Print::DocumentSnapshot documentSnapshot() const;
    Print::Setup printSetup() const;

    // --- Key filters, field guards, text measures ---
    // Typed-character handlers of the entry-line fields (prices, quantities, units,
    // descriptions): `key` is the typed character (Enter 13, Backspace 8, Ctrl+letter its control
    // character); a null character afterwards refuses it.
    void edtSommeKeyPress(int line, QChar &key);
    void edtQteKeyPress(int line, QChar &key);
    void edtUnitKeyPress(int line, QChar &key);
    void edtLinestKeyPress(QLineEdit *description, QChar &key);
    // Key-down handlers of the prices (and of the deposit amount), quantities and units: `key` is
    // the Qt key; set to 0 it never reaches the field (its character still goes to the
    // typed-character handler).
    void edtSommeKeyDown(QLineEdit *field, int &key, Qt::KeyboardModifiers shift);
    void edtQteKeyDown(QLineEdit *field, int &key);
    void edtUnitKeyDown(QLineEdit *field, int &key);
    // A mouse button released over a price, quantity or unit selects its whole text.
    void edtSelectAll(QLineEdit *field);
    // Change guards: of the prices (line 1 to 48) and the deposit amount (line 0), of the
    // quantities, of the second descriptions.
    void EmpecherEditVide_0(QLineEdit *field, int line);
    void EmpecherEditVide_1(int line);
    void GetWidthLineB(int line);
    // The checks of a description change. Without a client on the page: the message that sends
    // the user to the client book, and false. A line too wide for the printed page: its message.
    bool clientRequiredCheck();
    void lineWidthCheck(const QString &text);
    // Printed widths, in tenths of a millimetre, of the texts of edtMesureText and lblSomme.
    float StringToMM() const;
    float StringToMM_lblSomme() const;

    // --- Description changes and title lines ---
    // The first description of a line has changed (line 48 has its own rule).
    void edtDescripNAChange(int line);
    void edtDescrip48AChange();
    void edtUnitChange(int line);
    // The pointer over a line amount: hidden, with the cue; shown again when it leaves.
    void lblSommeMouseEnter();
    void lblSommeMouseLeave();
    // Shows again the fields of the lines whose price is shown, once an archived document is on
    // the page.
    void RefreshInject();

    // --- Document kinds, conversion, free lines, scrolling ---
    // A kind's radio clicked (rbDevisClick ... rbFactureAvClick): selects that kind.
    void rbKindClick(Kind kind);
    // The kind's font and page colours on the title, the amount in words and the page.
    void SetPageColours(Kind kind);
    // Colours, title, name and totals lines of a kind; the totals layout of the current kind.
    void GetColors(Kind kind);
    void PanelNavyLines();
    void edtNumFactureChange();
    // The conversion menu: true when the request is refused and no menu opens.
    bool ScrollBoxContextPopup();
    void ppmChoixDocumentPopup();
    // Converts the document into another kind (itemDevisClick ... itemFactureAvClick).
    void itemKindClick(Kind kind);
    // The object line (1, edtDivers1 with ListBoxOBJET) and the reference line (2, edtDivers2
    // with ListBoxREF).
    void edtDiversDblClick(int line);
    void ListBoxDiversCloseUp(int line);
    void ListBoxDiversChange(int line);
    // A character typed in the line; a null character afterwards drops it.
    void edtDiversKeyPress(int line, QChar &key);
    // Scrolling of the entry page and its floating panels.
    void ScrollBoxMouseWheel(int wheelDelta);
    void FormMouseWheel(int wheelDelta);
    void ScrollBoxMouseMove();
    int GetScrollPos();
    void edtMoveChange();

private:
    // The parts of the page, built in this order (which is also the focus order).
    void buildSurface();
    void buildTitleAndClient();
    void buildFreeLines();
    void buildClientDropDown();
    void buildLines();
    void buildPageMarkers();
    void buildTotalsPanel();
    void buildDepositPanel();
    void buildConversionMenu();

    // The handlers bound to their controls, block by block, in this order.
    void connectKeyFilters();
    void connectValidation();
    void connectDepositPanel();
    void connectDepositKinds();
    void connectPanelDragging();
    void connectConversion();
    void connectFreeLines();
    void connectScrolling();
    void connectDescriptions();
    void connectClientCaption();
    void connectPrintButton();

    // What a price and a quantity guard share (see field_guards.cpp).
    bool keepFieldFilled(QLineEdit *field, const QString &standard, QStringView badStart);
    // The first step of every typed-character handler of a line: a copy of origin refuses every
    // key, audibly.
    bool refusedInCopyOfOrigin(QChar &key);
    // Enter moves the focus on and runs the validation; the character itself is refused.
    void enterStep(QWidget *field, QChar &key);
    // The steps of the validation, which btnValiderClick runs once the window has been painted.
    void validatePage();
    // MontantAcompte from the deposit amount, at the cent; a text with more decimals is rewritten
    // as it takes part.
    void takeDeposit();
    // An invoice that carries a deposit loses it, once the user agrees, before a conversion into
    // `target`. False when the user refuses.
    bool dropInvoiceDeposit(Kind target);

    Document &m_document;
    ServicePage &m_service;
    const SoundCues &m_cues;
    Frame m_frame;
    KindControls m_kinds;
    Navette m_navette;
};
