#pragma once

#include "core/document/document_kind.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <memory>
#include <optional>

class ArchivePage;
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

    // Folders and paths.
    QString DonnePathAppli() const;                      // the program folder, with a trailing '/'
    QString DonnePathIni() const;                        // Syst/Data/Data.ini
    QString dataPath(const QString &fileName) const;     // Syst/Data/<fileName>
    QString resourcePath(const QString &fileName) const; // Syst/Ressources/<fileName>
    // The folder of a special folder number; 0, the only one used, is the user's desktop
    // (created when missing).
    static QString SpecialFolder(int folder);

    // The flags of the program.
    bool FormeAffichee = false;  // the main window has been painted at least once
    bool bRecord = true;         // the entry page holds nothing unsaved
    std::array<bool, 48> TitrageLigne{};  // 1 to 47: a title was typed on that line

    // The amounts of the last validation, in single precision; [0] unused.
    std::array<float, 49> PrixUnitaires{};
    std::array<float, 49> MontantsLignes{};
    float MontantTotalHT = 0;
    float MontantAcompte = 0;  // the deposit or credit entered in the deposit panel
    float MontantNet = 0;      // MontantTotalHT - MontantAcompte

    // The titles of the next document of each kind.
    QString TitreDevis, TitreFacture, TitreFactureAc, TitreFactureAv;
    QString &titre(Kind kind);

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
    // --- end of validation, totals, amount in words, deposit panel ---

    // --- Key filters, field guards, text measures ---
    // Printed widths, in tenths of a millimetre, of the texts of edtMesureText, edtAcompteMesur
    // and lblSomme.
    float StringToMM() const;
    float StringToMM_edtAcompte() const;
    float StringToMM_lblSomme() const;
    void connectKeyFilters();  // binds the handlers of this block to their controls
    // --- end of key filters, field guards, text measures ---

    // --- Document kinds, conversion, free lines, scrolling ---
    void connectKinds();  // binds the handlers of this block to their controls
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

    QString m_programFolder;
    std::unique_ptr<QLockFile> m_mutex;  // the single-instance lock, held from creation to destruction
    bool m_terminated = false;
    bool m_shown = false;
    bool m_closing = false;
    bool m_settingsUnreadable = false;  // Data.ini existed at start but could not be read
    QList<QAction *> m_toolBarItems;    // the five buttons and three separators of the tool bar
    QMetaObject::Connection m_focusWatch;  // the focus leaving the Clients page
};

// The one main window of the program.
extern TMainForm *MainForm;
