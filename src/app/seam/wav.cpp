/*
 * Reads a wave file's duration from its header. It walks the RIFF chunks after the 12-byte file
 * header and keeps the fmt chunk's byte rate until the data chunk's size can be divided by it.
 */
#include "seam/wav.h"

#include <QtEndian>

namespace Wav {

int milliseconds(const QByteArray &header)
{
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return -1;
    quint32 bytesPerSecond = 0;
    qsizetype at = 12;
    while (at + 8 <= header.size()) {
        const QByteArray id = header.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + at + 4);
        if (id == "fmt " && at + 20 <= header.size())
            bytesPerSecond = qFromLittleEndian<quint32>(header.constData() + at + 8 + 8);
        if (id == "data")
            return bytesPerSecond == 0 ? -1 : int(quint64(size) * 1000 / bytesPerSecond);
        // An odd-sized chunk is followed by one pad byte.
        at += 8 + qsizetype(size) + (size & 1);
    }
    return -1;
}

} // namespace Wav
