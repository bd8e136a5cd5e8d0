/*
 * Lays out a private run for the program. TestEnvironment points HOME, the XDG folders and TMPDIR
 * into one temporary folder and selects the default fixture machine. TestApp copies the data tree
 * into a temporary program folder, or reuses a folder passed in. start installs the recording
 * seam, builds the forms on that folder and waits for the first paint. destroy, also run by the
 * destructor, tears the forms down only while MainForm is set. The accessors reach the live parts
 * through MainForm, so they need a started program.
 */
#include "test_app.h"

#include "core/machine/machine_files.h"
#include "core/text/cp1252.h"
#include "frame/application_forms.h"
#include "testkit/stand_in_machine.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The target keeps the path relative to `from`; parent folders are made first, since
        // QFile::copy creates none.
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(source, target))
            qFatal("cannot copy %s", qPrintable(source));
        // Owner read and write only, so that writeData can rewrite a file whatever mode it was
        // shipped with.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

} // namespace

TestEnvironment::TestEnvironment()
{
    const QString base = m_root.path();
    for (const char *folder : {"home", "runtime", "tmp", "config", "data", "cache"})
        QDir().mkpath(base + u'/' + QLatin1String(folder));
    // The XDG runtime folder has to be mode 0700 and belong to the user.
    QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", (base + QStringLiteral("/home")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtimeFolder().toLocal8Bit());
    qputenv("TMPDIR", (base + QStringLiteral("/tmp")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (base + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (base + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (base + QStringLiteral("/cache")).toLocal8Bit());
    MachineFiles::setRoot(fixtureMachine(QString::fromUtf8(DefaultMachine)));
}

QString TestEnvironment::runtimeFolder() const
{
    return m_root.path() + QStringLiteral("/runtime");
}

// m_path is initialised from m_folder, which works only because m_folder is declared first.
TestApp::TestApp() : m_folder(std::in_place), m_path(m_folder->path())
{
    copyTree(QStringLiteral(TAMBOURELLE_DATA), m_path);
}

TestApp::TestApp(const QString &programFolder) : m_path(programFolder) {}

TestApp::~TestApp()
{
    destroy();
}

QString TestApp::dataPath(const QString &fileName) const
{
    return m_path + QStringLiteral("/Syst/Data/") + fileName;
}

QByteArray TestApp::readData(const QString &fileName) const
{
    QFile file(dataPath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestApp::writeData(const QString &fileName, const QByteArray &bytes) const
{
    QFile file(dataPath(fileName));
    // A failed open or a short write stops the test program rather than letting a test run on
    // stale data.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(fileName));
}

void TestApp::removeData(const QString &fileName) const
{
    QFile::remove(dataPath(fileName));
}

bool TestApp::start()
{
    // The seam goes in before the forms are created, so any box shown during creation is recorded.
    m_seam = &installRecording();
    if (!createApplicationForms(m_path))
        return false;
    MainForm->show();
    // FormeAffichee is polled for up to five seconds; if it never turns true, the test program
    // stops.
    if (!QTest::qWaitFor([] { return MainForm->document().FormeAffichee; }, 5000))
        qFatal("the main window was never painted");
    return true;
}

void TestApp::closeWithEscape()
{
    // The key goes to the focused widget, as a real key press would, and otherwise to the window
    // itself.
    QWidget *focus = MainForm->focusWidget() ? MainForm->focusWidget() : MainForm;
    QTest::keyClick(focus, Qt::Key_Escape);
    destroy();
}

void TestApp::destroy()
{
    if (MainForm)
        destroyApplicationForms();
}

Document &TestApp::document() const
{
    return MainForm->document();
}

EntryPage &TestApp::entry() const
{
    return *MainForm->saisie;
}

ClientsPage &TestApp::clients() const
{
    return *MainForm->clients;
}

ArchivePage &TestApp::archive(Kind kind) const
{
    return *MainForm->archive(kind);
}

ServicePage &TestApp::service() const
{
    return *MainForm->service;
}

const SoundCues &TestApp::cues() const
{
    return MainForm->cues();
}

Page::Index TestApp::currentPage() const
{
    // The tab index is cast directly, so Page::Index must follow the tab order.
    return Page::Index(MainForm->PageCrtl->currentIndex());
}

QImage TestApp::drawnWindow() const
{
    QCoreApplication::processEvents();
    return MainForm->screen()->grabWindow(MainForm->winId()).toImage();
}

int Validations::count() const
{
    const QString cue = cuePath(Cue::Son006);
    // Only cues recorded since construction count. Example: with m_from 2 and later cues
    // validation, other, validation, the count is 2.
    return int(std::count(m_app.seam().cues.cbegin() + m_from, m_app.seam().cues.cend(), cue));
}

QString labelText(TestApp &app, const QString &name)
{
    return app.control<QLabel>(name)->text();
}

bool shown(TestApp &app, const QString &name)
{
    return !app.control<QWidget>(name)->isHidden();
}

QList<int> shownLines(TestApp &app, const QString &pattern)
{
    QList<int> lines;
    for (int line = 1; line <= 48; ++line)
        if (shown(app, pattern.arg(line)))
            lines << line;
    return lines;
}

const QStringList DocumentCommands = {"btnToolBarNewPage", "btnToolBarEnregistrer", "btnToolBarChoixPrinterPap",
                                      "btnToolBarChoixPrinterPDF", "mmEnregistrer"};

QStringList enabledCommands(TestApp &app)
{
    QStringList enabled;
    for (const QString &name : DocumentCommands.mid(0, 4))
        if (app.control<QToolButton>(name)->isEnabled())
            enabled << name;
    if (app.control<QAction>("mmEnregistrer")->isEnabled())
        enabled << QStringLiteral("mmEnregistrer");
    return enabled;
}

QString cuePath(Cue cue)
{
    return MainForm->cues().path(cue);
}

QByteArray cp1252(const QString &text)
{
    return Cp1252::encode(text);
}

void replaceIn(QByteArray &text, const QByteArray &from, const QByteArray &to)
{
    if (!text.contains(from))
        qFatal("\"%s\" is not in the text to change", from.constData());
    text.replace(from, to);
}
