#pragma once

#include "core/print/print_snapshot.h"

// A document of `count` filled lines ("Ligne n" at `price`), its totals and measures as a
// validation leaves them, with a letterhead, a deposit on invoices, a line under the amount in
// words and a footer line.
Print::DocumentSnapshot sampleDocument(Kind kind, int count, const Decimal &price = 10);
