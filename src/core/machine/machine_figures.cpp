#include "core/machine/machine_figures.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace MachineFigures {
namespace {

// The value of the first line "key:" of a /proc text, without the blanks around it.
std::optional<QByteArray> field(const QByteArray &text, const QByteArray &key)
{
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == key)
            return line.mid(colon + 1).trimmed();
    }
    return std::nullopt;
}

// A "<number> kB" value of /proc/meminfo, in bytes.
std::optional<qint64> kilobytes(const QByteArray &meminfo, const QByteArray &key)
{
    const std::optional<QByteArray> value = field(meminfo, key);
    if (!value)
        return std::nullopt;
    const QList<QByteArray> words = value->simplified().split(' ');
    bool ok = false;
    const qint64 number = words.value(0).toLongLong(&ok);
    if (!ok || number < 0 || number > std::numeric_limits<qint64>::max() / 1024)
        return std::nullopt;
    return number * 1024;
}

QString rightAligned(qint64 value)
{
    return grouped(value).rightJustified(12, u' ');
}

} // namespace

std::optional<Memory> memory(const QByteArray &meminfo)
{
    const std::optional<qint64> total = kilobytes(meminfo, "MemTotal");
    std::optional<qint64> available = kilobytes(meminfo, "MemAvailable");
    if (!available)
        available = kilobytes(meminfo, "MemFree");
    if (!total || !available || *total <= 0)
        return std::nullopt;
    return Memory{*total, std::min(*available, *total)};
}

int memoryLoad(const Memory &memory)
{
    const double used = double(memory.totalBytes - memory.availableBytes);
    return int(std::floor(used * 100.0 / double(memory.totalBytes) + 0.5));
}

QString processorModel(const QByteArray &cpuinfo)
{
    return QString::fromUtf8(field(cpuinfo, "model name").value_or(QByteArray()));
}

QString grouped(qint64 value)
{
    QString digits = QString::number(value < 0 ? -quint64(value) : quint64(value));
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QChar(0x00A0));
    return value < 0 ? u'-' + digits : digits;
}

QString physicalMemoryText(qint64 totalBytes)
{
    const qint64 ko = std::llround(double(totalBytes) / 1024.0);
    return (ko == 0 ? QString() : grouped(ko)) + QStringLiteral(" Ko");
}

QString memoryLoadText(int percent)
{
    return QStringLiteral("%1 %").arg(percent);
}

QString capacityText(qint64 totalBytes)
{
    return QStringLiteral("Capacité totale : ") + rightAligned(totalBytes) + QStringLiteral(" octets");
}

QString freeSpaceText(qint64 freeBytes)
{
    return QStringLiteral("Espace libre    : ") + rightAligned(freeBytes) + QStringLiteral(" octets");
}

QString usedShareText(qint64 totalBytes, qint64 freeBytes)
{
    // A total of 0 has no share; one that could not be read (-1, -1) reads 0 %.
    const double share = totalBytes == 0 ? 0.0 : double(totalBytes - freeBytes) / double(totalBytes) * 100.0;
    return QStringLiteral("Espace utilisé  : %1 %").arg(qint64(std::nearbyint(share)));
}

} // namespace MachineFigures
