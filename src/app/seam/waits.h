#pragma once

// Waits that keep the program responsive: pending events (the user's clicks and keys included)
// are handled while they run. Measured on a monotonic clock, so a wall clock set back neither
// stretches nor cuts a wait.
namespace Waits {

// Handles events for the given milliseconds; with 0, handles the pending events once.
void processEventsFor(int milliseconds);

} // namespace Waits
