#include "recording_interaction.h"

Ui::Button RecordingInteraction::message(const Ui::MessageBox &box)
{
    messages.append(box);
    if (!answers.isEmpty())
        return answers.takeFirst();
    if (box.defaultButton != Ui::Button::None)
        return box.defaultButton;
    for (Ui::Button b : {Ui::Button::Yes, Ui::Button::Ok, Ui::Button::No, Ui::Button::Cancel})
        if (box.buttons.testFlag(b))
            return b;
    return Ui::Button::None;
}

QString RecordingInteraction::chooseFile(const QString &, const QString &filter)
{
    fileFilters.append(filter);
    return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst();
}

QString RecordingInteraction::chooseSaveFile(const QString &caption, const QString &folder,
                                            const QString &proposedName, const QString &filter)
{
    saveDialogs.append({caption, folder, proposedName, filter});
    return chosenSaveFiles.isEmpty() ? QString() : chosenSaveFiles.takeFirst();
}

bool RecordingInteraction::openUrl(const QUrl &url)
{
    urls.append(url);
    return Desktop::isOpenable(url);
}

QStringList RecordingInteraction::captions() const
{
    QStringList result;
    for (const Ui::MessageBox &box : messages)
        result.append(box.caption);
    return result;
}

RecordingInteraction &installRecording()
{
    auto recording = std::make_unique<RecordingInteraction>();
    RecordingInteraction &ref = *recording;
    Ui::install(std::move(recording));
    return ref;
}
