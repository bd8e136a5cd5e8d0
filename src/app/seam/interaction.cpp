/*
 * Holds the Interaction in use in a function-local static. It is built as the desktop one on the
 * first call, unless install has put another there first. Every free function of Ui, Sound and
 * Desktop forwards to it, so an installed test implementation receives every call.
 */
#include "seam/interaction.h"

namespace Ui {
namespace {
std::unique_ptr<Interaction> &slot()
{
    static std::unique_ptr<Interaction> instance;
    return instance;
}
} // namespace

Interaction &current()
{
    auto &instance = slot();
    // Lazily made, so a test that installs its own first never creates the desktop one.
    if (!instance)
        instance = makeDesktopInteraction();
    return *instance;
}

void install(std::unique_ptr<Interaction> interaction)
{
    // Replaces and destroys the previous implementation; installing a null pointer makes the next
    // current() build the desktop one again.
    slot() = std::move(interaction);
}

Button message(const MessageBox &box)
{
    return current().message(box);
}

void warn(const QString &caption, const QString &text)
{
    // OK is the only button and the default.
    message({caption, text, Icon::Warning, Button::Ok, Button::Ok});
}

void inform(const QString &caption, const QString &text)
{
    message({caption, text, Icon::Information, Button::Ok, Button::Ok});
}

void error(const QString &caption, const QString &text)
{
    message({caption, text, Icon::Error, Button::Ok, Button::Ok});
}

void notice(const Notice &notice)
{
    current().notice(notice);
}

QString chooseFile(const QString &caption, const QString &filter)
{
    return current().chooseFile(caption, filter);
}

QString chooseSaveFile(const QString &caption, const QString &folder, const QString &proposedName,
                       const QString &filter)
{
    return current().chooseSaveFile(caption, folder, proposedName, filter);
}

} // namespace Ui

namespace Sound {
void play(const QString &path) { Ui::current().playCue(path); }
void stop() { Ui::current().stopSound(); }
void tone(int hertz, int milliseconds) { Ui::current().tone(hertz, milliseconds); }
void playToEnd(const QString &path) { Ui::current().playToEnd(path); }
void beep() { Ui::current().beep(); }
} // namespace Sound

namespace Desktop {
bool isOpenable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // The scheme is lowercased, so "HTTPS" passes; an invalid URL fails whatever its scheme.
    return url.isValid() && (scheme == u"http" || scheme == u"https" || scheme == u"mailto");
}

bool open(const QUrl &url)
{
    return Ui::current().openUrl(url);
}

bool openFile(const QString &path)
{
    return Ui::current().openFile(path);
}
} // namespace Desktop
