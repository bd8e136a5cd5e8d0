/*
 * Finds and plays the numbered sound cues of a program folder.
 */
#include "controls/cues.h"

#include "seam/interaction.h"

#include <QFileInfo>

QString SoundCues::path(Cue cue) const
{
    // The cue number is padded to three digits: Cue::Son004 gives "Son004.wav".
    return m_folder.resourcePath(QStringLiteral("Son%1.wav").arg(int(cue), 3, 10, QLatin1Char('0')));
}

void SoundCues::JouerSon(Cue cue) const
{
    const QString recording = path(cue);
    if (QFileInfo(recording).isFile()) {
        Sound::play(recording);
    } else {
        // Stopping first keeps the beep from playing over an earlier cue.
        Sound::stop();
        Sound::beep();
    }
}
