#include "seam/tone.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <QtMath>

namespace Tone {

bool play(int hertz, int milliseconds)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;

    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;

    const int samples = format.sampleRate() * milliseconds / 1000;
    QByteArray pcm(samples * int(sizeof(qint16)), Qt::Uninitialized);
    auto *out = reinterpret_cast<qint16 *>(pcm.data());
    for (int i = 0; i < samples; ++i)
        out[i] = qint16(12000 * std::sin(2 * M_PI * hertz * i / format.sampleRate()));

    QBuffer buffer(&pcm);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(device, format);
    QEventLoop loop;
    // The tone's own length plus a margin: never wait on the device's state, which a machine
    // without a working output may never change.
    QTimer::singleShot(milliseconds + 150, &loop, &QEventLoop::quit);
    sink.start(&buffer);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    sink.stop();
    return true;
}

} // namespace Tone
