#pragma once

#include "frame/main_form.h"
#include "recording_interaction.h"
#include "testkit/files.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <QtTest>

class ArchivePage;
class ClientsPage;
class EntryPage;
class ServicePage;

// A private world for one test process: its own HOME, XDG folders, runtime folder (mode 0700)
// and temporary folder, so that tests run in parallel and never touch the user's files, and the
// files of one machine of tests/fixtures/machines in place of the machine's own (DefaultMachine),
// so that what the program shows of its machine is the same on every machine.
class TestEnvironment
{
public:
    static constexpr char DefaultMachine[] = "core-i7-1260p";

    TestEnvironment();
    QString root() const { return m_root.path(); }
    QString runtimeFolder() const;

private:
    QTemporaryDir m_root;
};

// A copy of the shipped data folder (Syst/Data, Syst/Ressources, Doc) in a temporary program
// folder, and the real program started on it through the recording seam.
class TestApp
{
public:
    TestApp();
    // The program started on a program folder that another TestApp laid out (a child process
    // working on its parent's folder).
    explicit TestApp(const QString &programFolder);
    ~TestApp();

    QString programFolder() const { return m_path; }
    QString dataPath(const QString &fileName) const;

    QByteArray readData(const QString &fileName) const;
    void writeData(const QString &fileName, const QByteArray &bytes) const;
    void removeData(const QString &fileName) const;

    // Creates MainForm and the dialogs, shows the main window and waits for its first paint.
    // False when the program ended at its creation.
    bool start();
    // Closes the main window as the user does (Esc) and destroys the windows.
    void closeWithEscape();
    // Destroys the windows without closing (as a program that was killed).
    void destroy();

    RecordingInteraction &seam() { return *m_seam; }
    // The frame: its window, menu, tool bar and navigation.
    TMainForm *form() const { return MainForm; }
    // The parts of the running program, reached through their owners.
    Document &document() const;
    EntryPage &entry() const;
    ClientsPage &clients() const;
    ArchivePage &archive(Kind kind) const;
    ServicePage &service() const;
    const SoundCues &cues() const;
    // The page being shown.
    Page::Index currentPage() const;
    // The main window as the screen shows it: what has been drawn into it once the pending paints
    // have run, not a fresh rendering of its widgets.
    QImage drawnWindow() const;

    template<typename T>
    T *control(const QString &name) const
    {
        T *found = MainForm->findChild<T *>(name);
        if (!found)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }

private:
    std::optional<QTemporaryDir> m_folder;  // the folder laid out by this TestApp
    QString m_path;
    RecordingInteraction *m_seam = nullptr;
};

// Counts the validations of the entry page that run from its creation on (each plays the
// validation cue).
class Validations
{
public:
    explicit Validations(TestApp &app) : m_app(app), m_from(app.seam().cues.size()) {}
    int count() const;

private:
    TestApp &m_app;
    qsizetype m_from;
};

// The text of the label of that name.
QString labelText(TestApp &app, const QString &name);
// The control of that name stands on its page (its own flag: not hidden).
bool shown(TestApp &app, const QString &name);
// The lines (1 to 48) whose control named `pattern` with the line number (edtDescrip%1A,
// lbl%1...) is shown.
QList<int> shownLines(TestApp &app, const QString &pattern);

// The document commands (the four tool bar buttons, then the menu's save) and those enabled.
extern const QStringList DocumentCommands;
QStringList enabledCommands(TestApp &app);

// The path of a cue's recording in the running program's folder.
QString cuePath(Cue cue);

// The bytes of a text in Windows-1252.
QByteArray cp1252(const QString &text);

// Replaces every `from` in `text` by `to`; a `from` that is not there stops the test program, so
// that a change of the shipped files never lets a test run on what it did not mean to set.
void replaceIn(QByteArray &text, const QByteArray &from, const QByteArray &to);
