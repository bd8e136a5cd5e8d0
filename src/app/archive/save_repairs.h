#pragma once

#include "core/records/save_marker.h"

// Tells the user what the resolution of a save's mark did: a document taken back is to be saved
// again, and its archive, its journal or both were put back as they were before its save; a mark
// that proved nothing is moved aside, every file left as it was.
void tellSaveRepair(const SaveMarker::Resolution &resolution);
