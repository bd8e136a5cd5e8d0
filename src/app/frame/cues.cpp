/*
 * Plays a cue's sound file from the resources, cue 6 as Son006.wav, or a beep when no such file
 * exists.
 */
#include "frame/cues.h"

#include "frame/main_form.h"
#include "seam/interaction.h"

#include <QFileInfo>

QString cuePath(Cue cue)
{
    return MainForm->resourcePath(QStringLiteral("Son%1.wav").arg(int(cue), 3, 10, QLatin1Char('0')));
}

void JouerSon(Cue cue)
{
    const QString path = cuePath(cue);
    if (QFileInfo(path).isFile())
        Sound::play(path);
    else
        Sound::beep();
}
