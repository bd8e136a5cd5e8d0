#pragma once

#include <QByteArray>

// What the program needs to know of a wave file.
namespace Wav {

// The length of the sound in milliseconds, from the file's header (its "fmt " and "data"
// chunks); -1 when the bytes are not a wave file.
int milliseconds(const QByteArray &header);

} // namespace Wav
