#pragma once

#include "core/records/save_marker.h"

// Tells the user what the resolution of a save's mark did: an invoice whose journal entry was cut
// (or never written) is to be saved again (a quote leaves nothing to tell); a mark that proved
// nothing was moved aside, every file left as it was.
void tellSaveRepair(const SaveMarker::Resolution &resolution);
