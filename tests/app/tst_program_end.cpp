// The program's whole life, as its body runs it: the real message boxes and sounds, the event
// loop, the destruction of the windows and the end of the process. A user chooses a client with
// the drop-down (answering "Oui" in the real box), opens the deposit panel, validates it with
// Enter and leaves with Esc: the program must end cleanly, the sounds it played included.
//
// The sounds only touch the audio back-end where there is an audio output: the test starts a
// private PulseAudio server with a null output when PulseAudio is installed, so that the cues
// really play as on a user's machine.

#include "testkit/entry_page_setup.h"
#include "testkit/test_app.h"

#include "controls/speed_bouton.h"
#include "entry/entry_page.h"
#include "frame/application_forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

// A PulseAudio server of the test's own, in the test's runtime folder, with a null output.
class PrivateAudioOutput
{
public:
    PrivateAudioOutput()
    {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (pulseaudio.isEmpty()) {
            std::puts("No PulseAudio here: the sounds play on no output.");
            return;
        }
        m_started = QProcess::execute(pulseaudio, {QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=-1"),
                                                   QStringLiteral("-n"), QStringLiteral("--load=module-null-sink"),
                                                   QStringLiteral("--load=module-native-protocol-unix")})
                    == 0;
        std::puts(m_started ? "A private PulseAudio output plays the sounds." : "PulseAudio did not start.");
    }
    ~PrivateAudioOutput()
    {
        if (m_started)
            QProcess::execute(QStringLiteral("pulseaudio"), {QStringLiteral("--kill")});
    }

private:
    bool m_started = false;
};

// Answers every real message box of the program with its "Oui" button, or its default one.
void answerBoxes()
{
    auto *watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == u"Oui") {
                button->click();
                return;
            }
        }
        if (box->defaultButton())
            box->defaultButton()->click();
    });
    watch->start(20);
}

bool g_failed = false;

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        g_failed = true;
    }
}

// What the user does once the window is painted.
void useTheProgram()
{
    if (!QTest::qWaitFor([] { return MainForm && MainForm->document().FormeAffichee; }, 10000)) {
        check(false, "the main window is painted");
        QCoreApplication::exit(2);
        return;
    }
    EntryPage &page = entryPage();
    QTest::mouseClick(page.btnListClient, Qt::LeftButton);
    clickOpenListEntry(page.ComboListClients, QStringLiteral("Bernard"));
    check(page.lblRefClient->text().startsWith(u"Bernard"), "the client is on the page");
    QTest::mouseDClick(page.lblIndicAcompte, Qt::LeftButton);
    check(!page.pnlAcompte->isHidden(), "the deposit panel opens");
    QTest::keyClick(page.edtPanelSaisieSommeAcompte, Qt::Key_Return);
    check(page.pnlAcompte->isHidden(), "Enter closes the deposit panel");
    QTest::keyClick(MainForm->focusWidget() ? MainForm->focusWidget() : MainForm, Qt::Key_Escape);
}

} // namespace

int main(int argc, char *argv[])
{
    // Both outlive everything the program leaves behind it, up to the process's exit.
    static TestEnvironment environment;
    static PrivateAudioOutput audio;
    int result = 0;
    {
        QApplication application(argc, argv);
        TestApp folder;
        folder.writeData(QStringLiteral("Clients.tbq"), "|Bernard| |3 rue Neuve| |75002 Paris| || || || || || || || |\r\n");
        answerBoxes();
        QTimer::singleShot(0, &useTheProgram);
        // Left running, the loop is ended by this timer with another code.
        QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(3); });
        result = runApplication(folder.programFolder());
        check(result == 0, "the event loop ends when the main window closes");
        check(MainForm == nullptr, "the windows are destroyed");
    }
    std::puts(g_failed ? "The program's life: FAILED" : "The program's life: PASS");
    // What follows main's end (static destruction, the process's exit) is part of the test: a
    // crash there fails it.
    return g_failed ? 1 : 0;
}
