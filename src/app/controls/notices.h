#pragma once

class SoundCues;

// The self-closing notices that the pages show: the CSV export of the journal, with its cue.
void MsgOKExportCsv(const SoundCues &cues);
