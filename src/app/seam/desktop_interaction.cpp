#include "seam/interaction.h"
#include "seam/notice_window.h"
#include "seam/tone.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>

namespace {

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
        dialog.setTextFormat(Qt::PlainText);
        QHash<QAbstractButton *, Ui::Button> answers;
        for (const ButtonText &b : buttonTexts) {
            if (!box.buttons.testFlag(b.button))
                continue;
            QPushButton *button = dialog.addButton(QString::fromUtf16(b.text), b.role);
            answers.insert(button, b.button);
            if (b.button == box.defaultButton)
                dialog.setDefaultButton(button);
            if (b.button == Ui::Button::Cancel || (b.button == Ui::Button::Ok && !box.buttons.testFlag(Ui::Button::Cancel)))
                dialog.setEscapeButton(button);
        }
        dialog.exec();
        return answers.value(dialog.clickedButton(), box.buttons.testFlag(Ui::Button::Cancel) ? Ui::Button::Cancel
                                                                                                : Ui::Button::None);
    }

    void notice(const Ui::Notice &notice) override { NoticeWindow::run(notice); }

    void playCue(const QString &path) override
    {
        m_cue.stop();
        if (!QFileInfo(path).isFile()) {
            QApplication::beep();
            return;
        }
        m_cue.setSource(QUrl::fromLocalFile(path));
        m_cue.play();
    }

    void stopSound() override { m_cue.stop(); }

    void tone(int hertz, int milliseconds) override
    {
        if (!Tone::play(hertz, milliseconds))
            QApplication::beep();
    }

    void beep() override { QApplication::beep(); }

    bool openUrl(const QUrl &url) override
    {
        return Desktop::isOpenable(url) && QDesktopServices::openUrl(url);
    }

private:
    QSoundEffect m_cue;
};

} // namespace

std::unique_ptr<Ui::Interaction> Ui::makeDesktopInteraction()
{
    return std::make_unique<DesktopInteraction>();
}
