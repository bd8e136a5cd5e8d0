#pragma once

#include "seam/interaction.h"

class SoundCues;

// A notice that tells of a success: the success cue, then the notice, which waits 10 ms a pass.
void successNotice(const SoundCues &cues, Ui::Notice notice);

// The self-closing notices that the pages show: the CSV export of the journal, with its cue.
void MsgOKExportCsv(const SoundCues &cues);
