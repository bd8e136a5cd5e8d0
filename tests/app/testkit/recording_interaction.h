#pragma once

#include "seam/interaction.h"

#include <QList>
#include <QStringList>
#include <memory>

// The test side of the message seam: keeps every box, notice, sound and desktop open that the
// program asked for, and answers the boxes as the test scripted (by default with the box's
// default button).
class RecordingInteraction : public Ui::Interaction
{
public:
    struct Tone
    {
        int hertz;
        int milliseconds;
    };

    QList<Ui::MessageBox> messages;
    QList<Ui::Notice> notices;
    QStringList cues;
    QList<Tone> tones;
    QList<QUrl> urls;
    QStringList openedFiles;
    QStringList playedToEnd;
    int stops = 0;
    int beeps = 0;

    // Answers given to the next boxes, in order.
    QList<Ui::Button> answers;
    // When set, each box is also put on screen by the program's own implementation and closed
    // as soon as it holds the focus: the focus leaves the main window and comes back as it does
    // for the user. The answer is still the scripted one.
    bool showBoxes = false;
    // Files chosen in the next open-file dialogs, in order (none: the dialog is cancelled).
    QStringList chosenFiles;
    QStringList fileFilters;

    struct SaveDialog
    {
        QString caption;
        QString folder;
        QString proposedName;
        QString filter;
    };
    // The save-file dialogs asked for, and the paths chosen in the next ones, in order (none:
    // the dialog is cancelled).
    QList<SaveDialog> saveDialogs;
    QStringList chosenSaveFiles;

    // The input boxes asked for (their captions), and the texts typed in the next ones, in order
    // (none: the box is cancelled).
    QStringList textCaptions;
    QStringList typedTexts;

    Ui::Button message(const Ui::MessageBox &box) override;
    QString askText(const QString &caption) override
    {
        textCaptions.append(caption);
        return typedTexts.isEmpty() ? QString() : typedTexts.takeFirst();
    }
    void notice(const Ui::Notice &notice) override { notices.append(notice); }
    void playCue(const QString &path) override { cues.append(path); }
    void stopSound() override { ++stops; }
    void tone(int hertz, int milliseconds) override { tones.append({hertz, milliseconds}); }
    void playToEnd(const QString &path) override { playedToEnd.append(path); }
    QString chooseFile(const QString &caption, const QString &filter) override;
    QString chooseSaveFile(const QString &caption, const QString &folder, const QString &proposedName,
                           const QString &filter) override;
    void beep() override { ++beeps; }
    bool openUrl(const QUrl &url) override;
    bool openFile(const QString &path) override
    {
        openedFiles.append(path);
        return true;
    }

    // Captions of the recorded boxes, in order.
    QStringList captions() const;

private:
    void showForReal(const Ui::MessageBox &box);

    std::unique_ptr<Ui::Interaction> m_real;
};

// Installs a fresh recording seam and returns it.
RecordingInteraction &installRecording();
