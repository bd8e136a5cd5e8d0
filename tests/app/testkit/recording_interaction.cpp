/*
 * Records each request the program makes through its seam into public lists and answers it from
 * scripted queues. A message box takes the next scripted answer, then the box's default button,
 * then the first of Yes, Ok, No and Cancel that it offers. File dialogs take the next chosen path,
 * or an empty string when none is left. With showBoxes set, a box is also shown by the desktop
 * implementation, made on first need, and a timer closes it.
 */
#include "recording_interaction.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>

Ui::Button RecordingInteraction::message(const Ui::MessageBox &box)
{
    messages.append(box);
    if (showBoxes)
        showForReal(box);
    if (!answers.isEmpty())
        return answers.takeFirst();
    // Example: with no answers left and no default button, a box offering No and Cancel returns
    // No.
    if (box.defaultButton != Ui::Button::None)
        return box.defaultButton;
    for (Ui::Button b : {Ui::Button::Yes, Ui::Button::Ok, Ui::Button::No, Ui::Button::Cancel})
        if (box.buttons.testFlag(b))
            return b;
    return Ui::Button::None;
}

void RecordingInteraction::showForReal(const Ui::MessageBox &box)
{
    if (!m_real)
        m_real = Ui::makeDesktopInteraction();
    // Closed once it holds the focus; a box that never gets it is closed after a while all the
    // same, so that a failing test ends.
    const QDeadlineTimer patience(5000);
    QTimer closer;
    // The timer and the deadline live on this frame while m_real->message runs the box, so the
    // lambda's reference stays valid; it looks every 10 ms.
    QObject::connect(&closer, &QTimer::timeout, [&patience] {
        auto *shown = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        const QWidget *focus = QApplication::focusWidget();
        if (shown && ((focus && focus->window() == shown) || patience.hasExpired()))
            shown->reject();
    });
    closer.start(10);
    m_real->message(box);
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
    // The reference is taken before ownership moves, since the unique_ptr is empty afterwards.
    RecordingInteraction &ref = *recording;
    Ui::install(std::move(recording));
    return ref;
}
