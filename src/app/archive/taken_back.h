#pragma once

#include "core/records/save_marker.h"

// Tells the user of a save that the resolution of its mark took back: an invoice whose journal
// entry was cut (or never written) is to be saved again. A quote leaves nothing to tell.
void tellTakenBack(const SaveMarker::Mark &mark);
