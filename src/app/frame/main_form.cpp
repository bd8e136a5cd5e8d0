#include "frame/main_form.h"

#include "archive/archive_page.h"
#include "archive/archiving.h"
#include "archive/service_views.h"
#include "archive/clients_page.h"
#include "controls/bouton.h"
#include "controls/event_hook.h"
#include "controls/fonts.h"
#include "controls/gradient_menu_bar.h"
#include "controls/list_box.h"
#include "controls/pages.h"
#include "core/format/french_date.h"
#include "core/journal/journal_file.h"
#include "core/records/client_record.h"
#include "entry/entry_page.h"
#include "entry/navette.h"
#include "entry/service_page.h"
#include "frame/header_page.h"
#include "frame/single_instance.h"
#include "journal/journal_page.h"
#include "journal/journal_recording.h"
#include "print/letter_page.h"
#include "print/print_job.h"
#include "seam/interaction.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

TMainForm *MainForm = nullptr;

TMainForm::TMainForm(const QString &programFolder)
    : QMainWindow(nullptr), m_folder(programFolder), m_cues(m_folder)
{
    // The window is the program's main window from its construction on.
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    // A fixed frame with the system menu and the minimise box, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Tambourelle v 0.9.10"));
    setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 13));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    buildMenu();
    buildToolBar();
    buildPages();
    connectCommands();
    connectArchive();
    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::buildPages()
{
    PageCrtl = new TPageControl(this);
    PageCrtl->setObjectName(QStringLiteral("PageCrtl"));
    PageCrtl->setDocumentMode(true);
    setCentralWidget(PageCrtl);

    // The SERVICE page comes first: the other pages keep values in its labels and edits.
    service = new ServicePage(PageCrtl);
    enTete = new HeaderPage(*service, m_folder, PageCrtl);
    const auto navigate = [this](Page::Index page) { showPage(page); };
    // The letterhead lines of the prints: the company's on the En-tête page, the client's on the
    // Clients page, with the document date.
    const auto letterhead = [this] {
        Print::Letterhead head;
        for (std::size_t i = 0; i < head.company.size(); ++i)
            head.company[i] = enTete->edtEntreprise[i + 1]->text();
        for (std::size_t i = 0; i < head.client.size(); ++i)
            head.client[i] = clients->edtAdresseClient[i + 1]->text();
        head.date = service->lblDate->text();
        return head;
    };
    saisie = new EntryPage(m_document, *service, m_cues,
                           {navigate, [this](bool enabled) { setDocumentCommandsEnabled(enabled); }, MainMenu,
                            letterhead, &Print::printDocument, [this] { archiving->numberThePage(); }},
                           PageCrtl);
    clients = new ClientsPage(*saisie, m_document, m_folder, m_cues, navigate, PageCrtl);
    for (const DocumentKind &kind : DocumentKinds::all())
        archives[std::size_t(kind.kind)] = new ArchivePage(kind, m_folder, m_cues, PageCrtl);
    journal = new JournalPage(m_folder, m_cues, PageCrtl);
    const auto &client = clients->edtAdresseClient;
    archiving = std::make_unique<Archiving>(Archiving::Pages{*saisie, *clients, archives, *service}, m_document,
                                            m_kinds, m_cues, m_folder, navigate,
                                            [this](Kind kind) { return INI_Write_Counter(kind); });
    journalRecording = std::make_unique<JournalRecording>(
        *saisie, m_document, *journal, JournalRecording::ClientLines{client[1], client[2], client[3], client[4], client[5], client[6]},
        m_folder, m_cues, [this](Kind kind) { return archiving->readyToArchive(kind); },
        [this](Kind kind, SaveCommand sender) { archiving->saveInvoice(kind, sender); });
    archiving->setJournal(journalRecording.get());
    feuille = new LetterPage(*saisie, m_folder, m_cues, letterhead, PageCrtl);

    // In the order of Page::Index.
    PageCrtl->addTab(enTete, QStringLiteral("En-tête"));
    PageCrtl->addTab(saisie, QStringLiteral("Page de saisie"));
    PageCrtl->addTab(clients, QStringLiteral("Clients"));
    PageCrtl->addTab(archive(Kind::Devis), QStringLiteral("Devis"));
    PageCrtl->addTab(archive(Kind::Facture), QStringLiteral("Factures"));
    PageCrtl->addTab(archive(Kind::FactureAc), QStringLiteral("Factures d'acomptes "));
    PageCrtl->addTab(archive(Kind::FactureAv), QStringLiteral("Factures d'avoirs"));
    PageCrtl->addTab(journal, QStringLiteral("Journal des écritures"));
    PageCrtl->addTab(service, QStringLiteral("SERVICE"));
    PageCrtl->addTab(feuille, QStringLiteral("Feuille"));

    // The kind radios and the counters stand on the archive pages; the entry page's kind logic
    // reads and sets them.
    for (const DocumentKind &kind : DocumentKinds::all()) {
        m_kinds.radios[std::size_t(kind.kind)] = archive(kind.kind)->rbKind;
        m_kinds.numbers[std::size_t(kind.kind)] = archive(kind.kind)->edtNum;
        m_kinds.lines[std::size_t(kind.kind)] = archive(kind.kind)->lines;
        m_kinds.counters[std::size_t(kind.kind)] = archive(kind.kind)->upDown;
    }
    saisie->connectKinds(m_kinds);
}

// --- Creation ---------------------------------------------------------------------------------

bool TMainForm::VerifMutex()
{
    switch (SingleInstance::acquire(m_mutex)) {
    case SingleInstance::Acquired:
        return false;
    case SingleInstance::HeldByAnother:
        Sound::tone(600, 500);
        return true;
    case SingleInstance::Failed:
        break;
    }
    Ui::message({QStringLiteral("Tambourelle"), QStringLiteral("Erreur de Mutex"), Ui::Icon::None, Ui::Button::Ok,
                 Ui::Button::Ok});
    return true;
}

void TMainForm::FormCreate()
{
    if (VerifMutex()) {
        m_terminated = true;
        return;
    }
    saisie->navette().AfficherLignesSaisie();
    m_document.FormeAffichee = false;
    m_document.bRecord = true;
    m_document.TitrageLigne.fill(false);
    // Amounts are read and written with a decimal comma by the program's own conversions,
    // whatever the system's locale: there is no separator to force here.
    DrawRounded(saisie->pnlAcompte);
    DrawRounded(saisie->pnlValiderMove);
    DrawRounded(saisie->btnImprimer);
    setFixedSize(1016, 660);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    PageCrtl->hideHeaders();
}

void TMainForm::DrawRounded(QWidget *control)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(control->rect()), 10, 10);
    control->setMask(QRegion(path.toFillPolygon().toPolygon()));
    control->update();
}

// --- Show and first paint ----------------------------------------------------------------------

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown || m_terminated)
        return;
    m_shown = true;
    qApp->installEventFilter(this);
    FormShow();
}

void TMainForm::FormShow()
{
    const QDate today = QDate::currentDate();
    service->lblDate->setText(FrenchDate::format(today, QStringLiteral("d mmmm yyyy")));
    service->lblDateAnMois->setText(FrenchDate::format(today, QStringLiteral("yyyy-mm-")));
    saisie->showDay(today);
    archiving->keepStartDate();

    Sound::stop();

    resolveInterruptedSave();
    // A mark set aside is told by its own box.
    if (const MarkedAppend::Resolution addition = clients->resolveInterruptedAddition();
        addition.outcome != MarkedAppend::Outcome::SetAside)
        reportRepairFailure(addition.unreadable, addition.error);
    clients->keepBookAtStart(loadDataFile(ClientRecord::BookFile));
    for (const DocumentKind &kind : DocumentKinds::all())
        loadArchive(kind.kind);

    INI_Read_Show();
    // Whatever Data.ini held, and whether it could be read or not.
    if (const QString journalError = archiving->raiseCountersAtStart(); !journalError.isEmpty())
        reportUnreadable(Journal::FileName, journalError);
    clients->listAtStart();

    clients->hideNewClientOffer();
    saisie->EnabledsRun();
    saisie->btnImprimer->hide();
}

std::optional<RecordLines> TMainForm::loadDataFile(const QString &fileName)
{
    const QString path = m_folder.dataPath(fileName);
    if (!QFileInfo(path).isFile()) {
        if (firstReport(fileName))
            Ui::warn(QStringLiteral("Tambourelle - Fichier introuvable"),
                     QStringLiteral("Le fichier \"%1\" est absent.\r\n\r\nVeuillez vérifier en :\r\n").arg(fileName) + path);
        return std::nullopt;
    }
    QString error;
    std::optional<RecordLines> lines = RecordLines::read(path, &error);
    if (!lines)
        reportUnreadable(fileName, error);
    return lines;
}

void TMainForm::reportUnreadable(const QString &fileName, const QString &error)
{
    if (!firstReport(fileName))
        return;
    Ui::error(QStringLiteral("Tambourelle - Fichier illisible"),
              QStringLiteral("Le fichier \"%1\" n'a pas pu être lu.\r\n\r\n%2\r\n\r\nVeuillez vérifier en :\r\n")
                      .arg(fileName, error)
                  + m_folder.dataPath(fileName));
}

bool TMainForm::firstReport(const QString &fileName)
{
    if (m_reportedFiles.contains(fileName))
        return false;
    m_reportedFiles.insert(fileName);
    return true;
}

void TMainForm::reportRepairFailure(const QString &unreadable, const QString &error)
{
    if (!unreadable.isEmpty())
        reportUnreadable(QFileInfo(unreadable).fileName(), error);
    else if (!error.isEmpty())
        Ui::error(QStringLiteral("Tambourelle"), error + u'.');
}

void TMainForm::loadArchive(Kind kind)
{
    ArchivePage *page = archive(kind);
    // Each archive is read once: its lines load the list pair and its count.
    const auto lines = loadDataFile(DocumentKinds::of(kind).archiveFile);
    if (!lines)
        return;
    page->listAtStart(*lines);
    Navette::ScrollHorizontalListBox(page->listVisible);
}

// From its show on, the window watches every event of the application (its own window's
// included): the first paint, and Esc before any control sees it. The menu bar has the focus only
// while the user goes through the menus with the keyboard: an Esc there leaves the menus.
bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        FormPaint();
    } else if (event->type() == QEvent::KeyPress && watched->isWidgetType()
             && static_cast<QWidget *>(watched)->window() == this && watched != MainMenu) {
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::FormPaint()
{
    m_document.FormeAffichee = true;
}

// --- Close and destruction ---------------------------------------------------------------------

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (m_closing || !FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_closing = true;
    FormClose();
    event->accept();
}

void TMainForm::FormClose()
{
    INI_Write_Close();
}

void TMainForm::FormDestroy()
{
    // The application's events no longer reach a window that is going away, nor do the events
    // of its controls as they are destroyed after it.
    disconnect(m_focusWatch);
    qDeleteAll(findChildren<EventHook *>());
    if (qApp)
        qApp->removeEventFilter(this);
    m_mutex.reset();
}
