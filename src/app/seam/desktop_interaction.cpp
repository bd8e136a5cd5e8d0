/*
 * Implements Ui::Interaction with Qt widgets and Qt Multimedia: message boxes with French button
 * texts, notices through NoticeWindow, sounds, file dialogs and desktop opening.
 * makeDesktopInteraction hands out a fresh instance. A single QSoundEffect member plays the cues,
 * so a new cue or stopSound cuts the one playing. playToEnd and tone use players of their own and
 * block in a local event loop that holds back user input.
 */
#include "seam/interaction.h"
#include "seam/notice_window.h"
#include "seam/tone.h"
#include "seam/wav.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QMediaDevices>
#include <QTimer>
#include <QMessageBox>
#include <QAudioDevice>
#include <QPushButton>
#include <QSoundEffect>

namespace {

// Icon::None, and any value outside the switch, gets no icon.
QMessageBox::Icon qtIcon(Ui::Icon icon)
{
    switch (icon) {
    case Ui::Icon::Information: return QMessageBox::Information;
    case Ui::Icon::Warning: return QMessageBox::Warning;
    case Ui::Icon::Error: return QMessageBox::Critical;
    case Ui::Icon::Question: return QMessageBox::Question;
    case Ui::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonText
{
    Ui::Button button;
    QMessageBox::ButtonRole role;
    const char16_t *text;
};

// In the order the boxes show them.
constexpr ButtonText buttonTexts[] = {
    {Ui::Button::Yes, QMessageBox::YesRole, u"Oui"},
    {Ui::Button::No, QMessageBox::NoRole, u"Non"},
    {Ui::Button::Ok, QMessageBox::AcceptRole, u"OK"},
    {Ui::Button::Cancel, QMessageBox::RejectRole, u"Annuler"},
};

class DesktopInteraction : public Ui::Interaction
{
public:
    Ui::Button message(const Ui::MessageBox &box) override
    {
        QMessageBox dialog(qtIcon(box.icon), box.caption, box.text, QMessageBox::NoButton,
                           QApplication::activeWindow());
        // Plain text, so any markup in the message shows literally.
        dialog.setTextFormat(Qt::PlainText);
        QHash<QAbstractButton *, Ui::Button> answers;
        // Only the buttons flagged in box.buttons are added, in the table's order.
        for (const ButtonText &b : buttonTexts) {
            if (!box.buttons.testFlag(b.button))
                continue;
            QPushButton *button = dialog.addButton(QString::fromUtf16(b.text), b.role);
            answers.insert(button, b.button);
            // A defaultButton of None matches no entry, so the box gets no explicit default.
            if (b.button == box.defaultButton)
                dialog.setDefaultButton(button);
            // Esc answers Cancel when the box has it, otherwise OK: an OK and Cancel box gives
            // Cancel, an OK-only box gives OK.
            if (b.button == Ui::Button::Cancel || (b.button == Ui::Button::Ok && !box.buttons.testFlag(Ui::Button::Cancel)))
                dialog.setEscapeButton(button);
        }
        dialog.exec();
        // A box closed without any of its buttons leaves no clicked button, and the answer falls
        // back to Cancel when it was offered, or else None.
        return answers.value(dialog.clickedButton(), box.buttons.testFlag(Ui::Button::Cancel) ? Ui::Button::Cancel
                                                                                                : Ui::Button::None);
    }

    void notice(const Ui::Notice &notice) override { NoticeWindow::run(notice); }

    DesktopInteraction()
    {
        // A file that cannot be played gives the default sound.
        QObject::connect(&m_cue, &QSoundEffect::statusChanged, [this] {
            // A file that fails to load beeps instead, so a cue always makes some sound.
            if (m_cue.status() == QSoundEffect::Error)
                QApplication::beep();
        });
    }

    void playCue(const QString &path) override
    {
        // Stopping first cuts the cue still playing before the new source is set.
        m_cue.stop();
        m_cue.setSource(QUrl::fromLocalFile(path));
        m_cue.play();
    }

    void stopSound() override { m_cue.stop(); }

    void playToEnd(const QString &path) override
    {
        // With no audio output the call returns at once, without any wait.
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        QFile file(path);
        // Only the first 4096 bytes are read, for the header's length. A file that cannot be
        // opened gives -1, and any negative length skips playing.
        const int length = file.open(QIODevice::ReadOnly) ? Wav::milliseconds(file.read(4096)) : -1;
        if (length < 0)
            return;
        QSoundEffect sound;
        // QSoundEffect takes a URL: a resource path ":/bell.wav" becomes "qrc:/bell.wav".
        sound.setSource(path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path));
        sound.play();
        // The sound's own length plus a margin: never wait on the device's state, which a
        // machine without a working output may never change.
        QEventLoop loop;
        // A 2000 ms sound is waited for 2150 ms.
        QTimer::singleShot(length + 150, &loop, &QEventLoop::quit);
        // Clicks and keys stay queued until the wait ends.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    QString chooseFile(const QString &caption, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, QString(), filter);
    }

    QString chooseSaveFile(const QString &caption, const QString &folder, const QString &proposedName,
                           const QString &filter) override
    {
        QFileDialog dialog(QApplication::activeWindow(), caption, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A name typed without the proposed name's suffix gets it, before the question about
        // replacing a file of that name.
        dialog.setDefaultSuffix(QFileInfo(proposedName).suffix());
        dialog.selectFile(proposedName);
        // The first selected path, or an empty text when the dialog is cancelled.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    void tone(int hertz, int milliseconds) override
    {
        // Tone::play gives false when there is no output or the 16-bit mono format is not
        // supported, and the plain beep stands in.
        if (!Tone::play(hertz, milliseconds))
            QApplication::beep();
    }

    void beep() override { QApplication::beep(); }

    bool openUrl(const QUrl &url) override
    {
        // The scheme check runs first, so an address outside http, https and mailto never reaches
        // the desktop.
        return Desktop::isOpenable(url) && QDesktopServices::openUrl(url);
    }

    bool openFile(const QString &path) override
    {
        // No scheme check here: the path always becomes a local file URL.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }

private:
    QSoundEffect m_cue;
};

} // namespace

std::unique_ptr<Ui::Interaction> Ui::makeDesktopInteraction()
{
    return std::make_unique<DesktopInteraction>();
}
