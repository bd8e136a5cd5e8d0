#pragma once

#include "controls/cues.h"
#include "controls/page_control.h"
#include "controls/pages.h"
#include "controls/program_folder.h"
#include "core/document/document_kind.h"
#include "core/records/record_lines.h"
#include "entry/document.h"
#include "entry/kind_controls.h"

#include <QMainWindow>
#include <QPixmap>
#include <QSet>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class ArchivePage;
class Archiving;
struct DialogServices;
class IniFile;
class ClientsPage;
class EntryPage;
class HeaderPage;
class JournalPage;
class JournalRecording;
class LetterPage;
class QAction;
class QLockFile;
class QMenu;
class QTextEdit;
class QToolBar;
class QToolButton;
class ServicePage;
class ServiceViews;
struct Setting;
class TGradientMenuBar;

// The main window: the frame of the program. It creates the pages and wires them together, owns
// the document being written, and keeps the life cycle (creation, show, close), the settings
// and their backup, the menu and the tool bar with their commands, and the navigation between
// the pages with the pages' show handlers.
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
    TPageControl *PageCrtl;
    HeaderPage *enTete;
    EntryPage *saisie;
    ClientsPage *clients;
    std::array<ArchivePage *, 4> archives{};
    JournalPage *journal;
    std::unique_ptr<JournalRecording> journalRecording;  // invoices into the journal, then the archive
    std::unique_ptr<Archiving> archiving;        // saving, saving on quit, reloading archived documents
    std::unique_ptr<ServiceViews> serviceViews;  // the hidden views of the raw records and the SERVICE page
    ServicePage *service;
    LetterPage *feuille;
    ArchivePage *archive(Kind kind) const { return archives[std::size_t(kind)]; }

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
    // Keeps the counter of the kind in Data.ini, and nothing else, as a save leaves it: an empty
    // text, or why it could not.
    QString INI_Write_Counter(Kind kind);
    void SAVAUTO();

    // The maker's web addresses (Data.ini section WEB).
    QString AdresseSiteEditeur = QStringLiteral("https://tambourelle.example");
    QString AdresseMailAuteur = QStringLiteral("contact@tambourelle.example");
    QString AdresseTestInternet = QStringLiteral("https://www.wikipedia.org/");

    // Navigation: the page buttons and the pages' show handlers.
    void showPage(Page::Index index);
    void TabSheetEnTeteShow();
    void TabSheetPageSaisieShow();
    void TabSheetClientsShow();
    void TabSheetArchiveShow(Kind kind);
    void TabSheetJournalShow();
    void TabSheetFeuilleShow();
    void TabSheetClientsExit();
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
    void MsgConfirmCopyDATA();
    void MsgConfirmEcrasDATA();
    void RAZ_TimerCMDialog();
    void ToolButtonSaveDataClick();

    // The close query: true lets the window close.
    bool FormCloseQuery();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QMenu *createPopupMenu() override;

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
    void connectCommands();
    // The archive's commands: save, new page, and the hidden service views.
    void connectArchive();
    // A data file's lines; a missing or unreadable file is reported and gives nothing.
    std::optional<RecordLines> loadDataFile(const QString &fileName);
    // A data file that could not be read, in the file error box.
    void reportUnreadable(const QString &fileName, const QString &error);
    // Whether a box about the data file is the first of this start: a file that a repair of the
    // start could not read is not reported again by its reading.
    bool firstReport(const QString &fileName);
    // What kept a repair of the start from completing: a file it could not read, or another
    // reason (an error box).
    void reportRepairFailure(const QString &unreadable, const QString &error);
    // A save that a failure or the program's death interrupted, resolved before anything reads
    // the journal, the archives or the settings. A mark that stays names no number: the saves
    // wait for it, and the start that resolves it raises the counters from the files.
    void resolveInterruptedSave();
    void loadArchive(Kind kind);
    // The keys of Data.ini read at the start and written at the close, with the steps of the
    // start between them, in their order.
    std::vector<Setting> settingsTable();
    void readSettings(const IniFile &ini);
    void selectKindAtStart();
    // The picture of the print target, for the print buttons; empty when its file is missing.
    QPixmap printPicture() const;
    // The document commands, which the entry page enables and greys.
    void setDocumentCommandsEnabled(bool enabled);
    void setCommandEnabled(QToolButton *command, bool enabled);
    void TabSheetShow(int index);
    void openMakerPage(const QString &path);
    // Loads a help page of the Doc folder into a box that is still empty.
    void loadHelp(QTextEdit *box, const QString &fileName);
    void reportMissingHelp(const QString &fileName);
    void confirmDesktopCopy(const QString &title, const QString &done);

    ProgramFolder m_folder;
    SoundCues m_cues;
    Document m_document;
    KindControls m_kinds;  // the kind controls of the archive pages, as the entry page gets them
    std::unique_ptr<QLockFile> m_mutex;  // the single-instance lock, held from creation to destruction
    bool m_terminated = false;
    bool m_shown = false;
    bool m_closing = false;
    bool m_settingsUnreadable = false;  // Data.ini existed at start but could not be read
    QSet<QString> m_reportedFiles;  // the data files that a box of this start was about
    QList<QAction *> m_toolBarItems;    // the five buttons and three separators of the tool bar
    QMetaObject::Connection m_focusWatch;  // the focus leaving the Clients page
};

// The one main window of the program.
extern TMainForm *MainForm;
