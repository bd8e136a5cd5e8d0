#pragma once

#include "controls/cues.h"
#include "controls/program_folder.h"
#include "core/document/document_kind.h"
#include "entry/document.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <memory>
#include <optional>

class ArchivePage;
struct DialogServices;
class IniFile;
class ClientsPage;
class EntryPage;
class HeaderPage;
class JournalPage;
class LetterPage;
class QAction;
class QLockFile;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QToolButton;
class ServicePage;
class TGradientMenuBar;
class TListBox;
class TUpDown;

// The main window: it holds the document being written and almost every setting in its
// controls, from the start to the close.
class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    // The program folder holds Syst/Data, Syst/Ressources and Doc.
    explicit TMainForm(const QString &programFolder);
    ~TMainForm() override;

    // True when the single-instance check ended the program: nothing else may happen.
    bool terminated() const { return m_terminated; }

    // The program folder, its spoken cues and the document being written.
    const ProgramFolder &folder() const { return m_folder; }
    const SoundCues &cues() const { return m_cues; }
    Document &document() { return m_document; }

    // Pages.
    QTabWidget *PageCrtl;
    HeaderPage *enTete;
    EntryPage *saisie;
    ClientsPage *clients;
    std::array<ArchivePage *, 4> archives{};
    JournalPage *journal;
    ServicePage *service;
    LetterPage *feuille;
    ArchivePage *archive(Kind kind) const { return archives[std::size_t(kind)]; }
    QRadioButton *kindRadio(Kind kind) const;
    TUpDown *counter(Kind kind) const;  // UpDownDevis, or UpDownFacture for the three invoice kinds

    // Menu and tool bar.
    TGradientMenuBar *MainMenu;
    QToolBar *StandardToolBar;
    QToolButton *btnToolBarNewPage, *btnToolBarEnregistrer, *btnToolBarChoixPrinterPap,
        *btnToolBarChoixPrinterPDF, *ToolButtonSaveData;
    QAction *mmEnregistrer, *mmQuitter, *Preferences, *PagewebTambourelle1, *LivredOr1, *Contacterlauteurt1,
        *Documentationgnrale1, *itemMiseaJour, *APropos, *Licence, *Credits;

    // Settings file and its backup.
    void INI_Read_Show();
    void INI_Write_Close();
    void SAVAUTO();

    // Document kinds: colours, title, name and totals lines of a kind; the totals layout.
    void GetColors(Kind kind);
    void PanelNavyLines();

    // The maker's web addresses (Data.ini section WEB).
    QString AdresseSiteEditeur = QStringLiteral("https://tambourelle.example");
    QString AdresseMailAuteur = QStringLiteral("contact@tambourelle.example");
    QString AdresseTestInternet = QStringLiteral("https://www.wikipedia.org/");

    // Navigation: the page buttons and the pages' show handlers.
    void showPage(int index);
    void TabSheetEnTeteShow();
    void TabSheetPageSaisieShow();
    void TabSheetClientsShow();
    void TabSheetArchiveShow(Kind kind);
    void TabSheetJournalShow();
    void TabSheetFeuilleShow();
    void TabSheetClientsExit();
    void lblRefClientDblClick();
    void btnToolBarVisibles();
    void btnToolBarHiddens();

    // Menu commands.
    void mmQuitterClick();
    void AProposClick();
    void LicenceClick();
    void CreditsClick();
    void PreferencesClick();
    void itemMiseaJourClick();
    void btnToolBarInfoClick();
    void PagewebTambourelle1Click();
    void LivredOr1Click();
    void Contacterlauteurt1Click();
    // What the auxiliary dialogs take from the main window.
    DialogServices dialogServices() const;

    // Self-closing notices and the dated desktop copy of the data folder.
    quint8 TimerCMDialog = 0;  // milliseconds slept by each pass of the desktop-copy notices
    void MsgOKExportCsv();
    void MsgConfirmCopyDATA();
    void MsgConfirmEcrasDATA();
    void RAZ_TimerCMDialog();
    void ToolButtonSaveDataClick();

    // The letterhead logo.
    void btnChangerLogoClick();

    // Document commands: enabled only when there is something to act on.
    void EnabledsRun();
    void EnabledsVisiblesDirect();
    void EnabledsGrisesDirect();

    // Operations of the pages that the frame calls.
    void ShowNumLines();
    void CopieDorigine();

    // --- Validation, totals, amount in words, deposit panel ---
    void btnValiderClick();
    void MiseEnLettres();
    void btnPanelValiderAcompteClick();
    // The phrase of the current deposit kind ("un acompte", "des acomptes et un avoir"...).
    QString GetTextAcompte() const;
    void connectValidation();  // binds the handlers of this block to their controls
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
    void connectDepositPanel();
    void connectDepositKinds();
    void connectPanelDragging();
    // --- end of validation, totals, amount in words, deposit panel ---

    // --- Key filters, field guards, text measures ---
    // Typed-character handlers of the entry-line fields (prices, quantities, units,
    // descriptions), shared by the 48 lines: `key` is the typed character (Enter 13, Backspace 8,
    // Ctrl+letter its control character); a null character afterwards refuses it.
    void edtSommeKeyPress(QWidget *sender, QChar &key);
    void edtQteKeyPress(QWidget *sender, QChar &key);
    void edtUnitKeyPress(QWidget *sender, QChar &key);
    void edtLinestKeyPress(QWidget *sender, QChar &key);
    // Key-down handlers of the prices (and of the deposit amount), quantities and units: `key` is
    // the Qt key; set to 0 it never reaches the field (its character still goes to the
    // typed-character handler).
    void edtSommeKeyDown(QWidget *sender, int &key, Qt::KeyboardModifiers shift);
    void edtQteKeyDown(QWidget *sender, int &key, Qt::KeyboardModifiers shift);
    void edtUnitKeyDown(QWidget *sender, int &key, Qt::KeyboardModifiers shift);
    // A mouse button released over a price, quantity or unit selects its whole text.
    void edtSelectAll(QWidget *sender);
    // Change guards: of the prices and the deposit amount, of the quantities, of the second
    // descriptions.
    void EmpecherEditVide_0(QWidget *sender);
    void EmpecherEditVide_1(QWidget *sender);
    void GetWidthLineB(QWidget *sender);
    // The checks of a description change. Without a client on the page: the message that sends
    // the user to the client book, and false. A line too wide for the printed page: its message.
    bool clientRequiredCheck();
    void lineWidthCheck(const QString &text);
    // The text of an edit; anything else leaves `text` as it was.
    static void LireTexteEdit(const QObject *control, QString &text);
    // Printed widths, in tenths of a millimetre, of the texts of edtMesureText, edtAcompteMesur
    // and lblSomme.
    float StringToMM() const;
    float StringToMM_edtAcompte() const;
    float StringToMM_lblSomme() const;
    void connectKeyFilters();  // binds the handlers of this block to their controls
    // --- end of key filters, field guards, text measures ---

    // --- Client book: records, list pairs, the Clients page ---
    // Adds the client of the eleven edits to Clients.tbq, after a question.
    void btnNewClientClick();
    // Appends the record of edtMemClients as the last line of Clients.tbq.
    void GetClientsAdd();
    // Reloads both client lists from Clients.tbq and sets their count.
    void LoadDelClientsSeparators();
    void SynchroCheckedsClients();
    // Copies the record of edtMemClients into the eleven edits and sets the client caption.
    void InjectionClient();
    // The client list: a click puts the client on the page ("Selectionner" mode), a double
    // click deletes it (both modes); its hint follows the mode.
    void ListBoxVisibleClientsClick();
    void ListBoxVisibleClientsDblClick();
    void ListBoxVisibleClientsMouseMove();
    void edtRechercheClientsChange();
    // The eleven client edits: a typed character or a change offers to add the client; Delete
    // over a selection in the three required lines warns first.
    void edtAdresseClientKeyPress();
    void edtAdresseClientChange();
    void edtAdresseClientKeyDown(QWidget *sender, int key);
    void OnChangeClignoClient();
    void connectClientBook();  // binds the handlers of this block to their controls
    // --- end of client book ---

    // --- Client drop-down of the entry page, description changes and title lines ---
    // The client drop-down of the entry page (ComboListClients): btnListClient refills it from
    // the hidden client list and opens it; a choice puts that client on the page after a
    // question; it hides again whenever it closes.
    void btnListClientClick();
    void RoutineListeClients();
    void ComboListClientsChange(int index);
    void ComboListClientsCloseUp();
    // A client caption longer than 100 characters becomes its first 100 followed by "...".
    void RefClientLimite100Chars();
    // The first description of a line has changed (line 48 has its own rule).
    void edtDescripNAChange(int line);
    void edtDescrip48AChange();
    void edtUnitChange(QWidget *sender);
    // The pointer over a line amount: hidden, with the cue; shown again when it leaves.
    void lblSommeMouseEnter();
    void lblSommeMouseLeave();
    // Shows again the fields of the lines whose price is shown, once an archived document is on
    // the page.
    void RefreshInject();
    void connectDescriptions();  // binds the handlers of this block to their controls
    void connectClientDropDown();
    // --- end of client drop-down, description changes and title lines ---

    // --- Document kinds, conversion, free lines, scrolling ---
    // A kind's radio clicked (rbDevisClick ... rbFactureAvClick): selects that kind.
    void rbKindClick(Kind kind);
    // The kind's font and page colours on the title, the amount in words and the page.
    void SetPageColours(Kind kind);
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
    void connectKinds();  // binds the handlers of this block to their controls
    void connectConversion();
    void connectFreeLines();
    void connectScrolling();
    // --- end of document kinds, conversion, free lines, scrolling ---
    void ListerArchive(Kind kind);
    void ChoixDirectListeClients();
    void rbClientsListerClick();
    void rbClientsSupprClick();
    bool FormCloseQuery();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool VerifMutex();
    void FormCreate();
    void FormShow();
    void FormPaint();
    void FormClose();
    void FormDestroy();
    void DrawRounded(QWidget *control);

    void buildMenu();
    void buildToolBar();
    void buildPages();
    // A data file's lines; a missing or unreadable file is reported and gives nothing.
    std::optional<QStringList> loadDataFile(const QString &fileName);
    void reportUnreadable(const QString &fileName, const QString &error);
    void loadClientBook();
    void loadArchive(Kind kind);
    void readSettings(const IniFile &ini);
    void selectKindAtStart();
    // The picture of the print target, for the print buttons; empty when its file is missing.
    QPixmap printPicture() const;
    void setDocumentCommandsEnabled(bool enabled);
    void setCommandEnabled(QToolButton *command, bool enabled);
    void connectCommands();
    void TabSheetShow(int index);
    void openMakerPage(const QString &path);
    // Loads a help page of the Doc folder into a box that is still empty.
    void loadHelp(QTextEdit *box, const QString &fileName);
    void reportMissingHelp(const QString &fileName);
    void confirmDesktopCopy(const QString &title, const QString &done);

    ProgramFolder m_folder;
    SoundCues m_cues;
    Document m_document;
    std::unique_ptr<QLockFile> m_mutex;  // the single-instance lock, held from creation to destruction
    bool m_terminated = false;
    bool m_shown = false;
    bool m_closing = false;
    bool m_settingsUnreadable = false;  // Data.ini existed at start but could not be read
    // The client book as the start read it, for the start's own reload of the client lists: the
    // file is read once per start.
    std::optional<QStringList> m_clientBookAtStart;
    QList<QAction *> m_toolBarItems;    // the five buttons and three separators of the tool bar
    QMetaObject::Connection m_focusWatch;  // the focus leaving the Clients page
};

// The one main window of the program.
extern TMainForm *MainForm;
