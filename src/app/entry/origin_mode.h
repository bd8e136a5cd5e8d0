#pragma once

// The copy-of-origin mode: the client caption of the entry page begins with
// "[MODE COPIE D'ORIGINE" while an archived document is shown as it was printed; the edits of the
// page then refuse changes with the refusal cue.
bool inCopyOfOriginMode();
