#pragma once

#include "controls/program_folder.h"

#include <QString>

// The spoken cues of the program: recordings Son000.wav ... Son011.wav of Syst/Ressources.
enum class Cue { Son000 = 0, Son001 = 1, Son004 = 4, Son006 = 6, Son008 = 8, Son009 = 9, Son011 = 11 };

// The cues of one program folder. The frame makes them and hands them to the pages.
class SoundCues
{
public:
    explicit SoundCues(const ProgramFolder &folder) : m_folder(folder) {}

    // JouerSon000 ... JouerSon011: starts the cue without waiting; a new cue cuts the one still
    // playing; a missing recording gives the default sound.
    void JouerSon(Cue cue) const;

    // The path of a cue's recording, beside the program.
    QString path(Cue cue) const;

private:
    ProgramFolder m_folder;
};

// The quit sound, inside the program.
inline const QString QuitSound = QStringLiteral(":/sounds/son010.wav");
