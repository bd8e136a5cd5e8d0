#pragma once

#include <QColor>
#include <QFlags>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Every message box, self-closing notice, sound and desktop open of the program passes through
// this one interface. The real implementation shows Qt's windows and plays the sounds; the tests
// install a recording one that keeps what was asked and answers as scripted.
namespace Ui {

enum class Icon { None, Information, Warning, Error, Question };

enum class Button { None = 0x0, Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
Q_DECLARE_FLAGS(Buttons, Button)

struct MessageBox
{
    QString caption;
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Button::Ok;
    Button defaultButton = Button::None;  // None: the first of the buttons
};

// A self-closing notice: shown without being modal and top-most, closed after `passes` waits of
// `sleepMs()` milliseconds each (the wait may change while the notice runs), or at once by its
// "OK" button when it has one.
struct Notice
{
    bool informationIcon = false;
    QString text;
    QString caption;
    QSize size;                        // outer size
    std::optional<QColor> background;
    std::optional<QColor> textColour;
    bool toolWindow = false;           // tool-window frame without title-bar buttons
    int okButtonTop = -1;              // top of the "OK" button, -1 for none
    std::function<void()> okClicked{}; // run by the "OK" button
    int passes = 0;
    std::function<int()> sleepMs{};
};

class Interaction
{
public:
    virtual ~Interaction() = default;

    virtual Button message(const MessageBox &box) = 0;
    virtual void notice(const Notice &notice) = 0;

    // Starts a wave file without waiting; a new cue cuts the one still playing; a missing file
    // gives the default beep.
    virtual void playCue(const QString &path) = 0;
    virtual void stopSound() = 0;
    // A synthesised tone, waited for to its end (never when the machine has no audio output).
    virtual void tone(int hertz, int milliseconds) = 0;
    // Plays a wave file (a path or a Qt resource) and waits for its end, user input held back;
    // not at all when the machine has no audio output.
    virtual void playToEnd(const QString &path) = 0;
    virtual void beep() = 0;

    // The open-file dialog: the chosen file's path, or an empty text when the user cancels.
    virtual QString chooseFile(const QString &caption, const QString &filter) = 0;
    // The save-file dialog, opened on `folder` with `proposedName`; a name typed without the
    // proposed name's suffix gets it, and the dialog asks before replacing a file. The chosen
    // path, or an empty text when the user cancels.
    virtual QString chooseSaveFile(const QString &caption, const QString &folder, const QString &proposedName,
                                   const QString &filter) = 0;

    // A small modal input box with the caption, no prompt, one empty entry field, OK and Cancel:
    // the text entered, or an empty text on Cancel.
    virtual QString askText(const QString &caption) = 0;

    // Hands an http, https or mailto address to the desktop; false for any other address.
    virtual bool openUrl(const QUrl &url) = 0;
    // Opens a local file in the program that the desktop associates with it, without waiting.
    virtual bool openFile(const QString &path) = 0;
};

// The implementation in use; the real one unless a test installed its own.
Interaction &current();
void install(std::unique_ptr<Interaction> interaction);

// The real implementation: Qt message boxes in French, notices, Qt Multimedia sounds, desktop.
std::unique_ptr<Interaction> makeDesktopInteraction();

Button message(const MessageBox &box);
void warn(const QString &caption, const QString &text);     // warning icon, OK
void inform(const QString &caption, const QString &text);   // information icon, OK
void error(const QString &caption, const QString &text);    // error icon, OK
void notice(const Notice &notice);
QString chooseFile(const QString &caption, const QString &filter);
QString askText(const QString &caption);
QString chooseSaveFile(const QString &caption, const QString &folder, const QString &proposedName,
                       const QString &filter);

} // namespace Ui

Q_DECLARE_OPERATORS_FOR_FLAGS(Ui::Buttons)

namespace Sound {
void play(const QString &path);
void stop();
void tone(int hertz, int milliseconds);
void playToEnd(const QString &path);
void beep();
} // namespace Sound

namespace Desktop {
bool open(const QUrl &url);
// A local file of the program's own, opened as the desktop's "Open" does.
bool openFile(const QString &path);
// http, https and mailto only.
bool isOpenable(const QUrl &url);
} // namespace Desktop
