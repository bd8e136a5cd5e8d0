#include "frame/main_form.h"

#include "archive/archive_page.h"
#include "archive/clients_page.h"
#include "controls/bouton.h"
#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/fonts.h"
#include "controls/gradient_menu_bar.h"
#include "controls/list_box.h"
#include "controls/pages.h"
#include "controls/up_down.h"
#include "core/format/french_date.h"
#include "core/program_error.h"
#include "core/text/text_file.h"
#include "entry/entry_page.h"
#include "entry/navette.h"
#include "entry/service_page.h"
#include "frame/header_page.h"
#include "frame/single_instance.h"
#include "journal/journal_page.h"
#include "print/letter_page.h"
#include "seam/interaction.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLockFile>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

TMainForm *MainForm = nullptr;

TMainForm::TMainForm(const QString &programFolder)
    : QMainWindow(nullptr), m_folder(programFolder), m_cues(m_folder)
{
    // The window is the program's main window from its construction on: the operations that its
    // creation runs reach it through MainForm.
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
    Events::onClick(clients->rbClientsLister, [this] { rbClientsListerClick(); });
    Events::onClick(clients->rbClientsSuppr, [this] { rbClientsSupprClick(); });
    connectCommands();
    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
    if (MainForm == this)
        MainForm = nullptr;
}

QRadioButton *TMainForm::kindRadio(Kind kind) const
{
    return archive(kind)->rbKind;
}

TUpDown *TMainForm::counter(Kind kind) const
{
    return archive(kind == Kind::Devis ? Kind::Devis : Kind::Facture)->upDown;
}

void TMainForm::buildPages()
{
    PageCrtl = new QTabWidget(this);
    PageCrtl->setObjectName(QStringLiteral("PageCrtl"));
    PageCrtl->setDocumentMode(true);
    setCentralWidget(PageCrtl);

    enTete = new HeaderPage(PageCrtl);
    saisie = new EntryPage(PageCrtl);
    clients = new ClientsPage(PageCrtl);
    for (const DocumentKind &kind : DocumentKinds::all())
        archives[std::size_t(kind.kind)] = new ArchivePage(kind, PageCrtl);
    journal = new JournalPage(PageCrtl);
    service = new ServicePage(PageCrtl);
    feuille = new LetterPage(PageCrtl);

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
    Navette::AfficherLignesSaisie();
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
    PageCrtl->tabBar()->hide();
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
    QString day = FrenchDate::format(today, QStringLiteral("dddddd")).toLower();
    if (!day.isEmpty())
        day[0] = day[0].toUpper();
    saisie->lblDateJour->setText(day);

    Sound::stop();

    loadClientBook();
    for (const DocumentKind &kind : DocumentKinds::all())
        loadArchive(kind.kind);

    INI_Read_Show();

    // The client list ends in "Selectionner" mode with both lists loaded, sorted. Each mode's
    // radio reloads them: the "Supprimer" one is passed through without its reload, which the
    // "Selectionner" one does at once. A client book that cannot be read was reported above: its
    // reload stops at once, and the start goes on.
    {
        const QSignalBlocker quietly(clients->rbClientsSuppr);
        clients->rbClientsSuppr->setChecked(true);
    }
    try {
        Events::setChecked(clients->rbClientsLister, true);
    } catch (const ProgramError &) {
    }
    m_clientBookAtStart.reset();

    clients->hideNewClientOffer();
    EnabledsRun();
    saisie->btnImprimer->hide();
}

std::optional<QStringList> TMainForm::loadDataFile(const QString &fileName)
{
    const QString path = m_folder.dataPath(fileName);
    if (!QFileInfo(path).isFile()) {
        Ui::warn(QStringLiteral("Tambourelle - Fichier introuvable"),
                 QStringLiteral("Le fichier \"%1\" est absent.\r\n\r\nVeuillez vérifier en :\r\n").arg(fileName) + path);
        return std::nullopt;
    }
    QString error;
    std::optional<QStringList> lines = TextFile::load(path, &error);
    if (!lines)
        reportUnreadable(fileName, error);
    return lines;
}

void TMainForm::reportUnreadable(const QString &fileName, const QString &error)
{
    Ui::error(QStringLiteral("Tambourelle - Fichier illisible"),
              QStringLiteral("Le fichier \"%1\" n'a pas pu être lu.\r\n\r\n%2\r\n\r\nVeuillez vérifier en :\r\n")
                      .arg(fileName, error)
                  + m_folder.dataPath(fileName));
}

void TMainForm::loadClientBook()
{
    m_clientBookAtStart = loadDataFile(QStringLiteral("Clients.tbq"));
    if (m_clientBookAtStart)
        clients->ListBoxHiddenClients->setItems(*m_clientBookAtStart);
}

void TMainForm::loadArchive(Kind kind)
{
    ArchivePage *page = archive(kind);
    const auto lines = loadDataFile(DocumentKinds::of(kind).archiveFile);
    if (!lines)
        return;
    page->listVisible->setItems(*lines);
    ListerArchive(kind);
    page->listHidden->setItems(*lines);
    Navette::ScrollHorizontalListBox(page->listVisible);
}

// From its show on, the window watches every event of the application (its own window's
// included): the first paint, and Esc before any control sees it.
bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        FormPaint();
    } else if (event->type() == QEvent::KeyPress && watched->isWidgetType()
             && static_cast<QWidget *>(watched)->window() == this) {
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
