#pragma once

// A synthesised sine tone on the default audio output.
namespace Tone {

// Plays the tone and waits for its end (user input is held back meanwhile). False, at once,
// when the machine has no audio output.
bool play(int hertz, int milliseconds);

} // namespace Tone
