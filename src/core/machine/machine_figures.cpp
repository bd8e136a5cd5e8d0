#include "core/machine/machine_figures.h"

#include <QFile>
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

// The value of the first line "key:" as a number of at most a byte, in that base (0: "0x" for
// hexadecimal, as the kernel writes it); nothing when it is missing or is no such number.
std::optional<int> byteField(const QByteArray &cpuinfo, const QByteArray &key, int base)
{
    const std::optional<QByteArray> value = field(cpuinfo, key);
    bool ok = false;
    const int number = value ? value->toInt(&ok, base) : -1;
    if (!ok || number < 0 || number > 0xFF)
        return std::nullopt;
    return number;
}

// A path field of /proc/self/mountinfo, in which the kernel writes a blank, a tab, a line end and
// a backslash as a backslash and their three octal digits ("\040" for a blank).
QString unescapedPath(const QByteArray &field)
{
    const auto octal = [](char c) { return c >= '0' && c <= '7'; };
    QByteArray path;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) && octal(field[i + 2]) && octal(field[i + 3])) {
            path += char((field[i + 1] - '0') << 6 | (field[i + 2] - '0') << 3 | (field[i + 3] - '0'));
            i += 3;
        } else {
            path += field[i];
        }
    }
    return QFile::decodeName(path);
}

bool holds(const QString &mountPoint, const QString &path)
{
    return mountPoint == u"/" ? path.startsWith(u'/') : path == mountPoint || path.startsWith(mountPoint + u'/');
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

int processorCount(const QByteArray &cpuinfo)
{
    int count = 0;
    for (const QByteArray &line : cpuinfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == "processor")
            ++count;
    }
    return count;
}

QString processorRevision(const QByteArray &cpuinfo)
{
    std::optional<int> high = byteField(cpuinfo, "model", 10);
    std::optional<int> low = byteField(cpuinfo, "stepping", 10);
    if (!high && !low) {
        high = byteField(cpuinfo, "CPU variant", 0);
        low = byteField(cpuinfo, "CPU revision", 10);
    }
    if (!high || !low)
        return {};
    return QStringLiteral("%1").arg(*high << 8 | *low, 4, 16, QChar(u'0'));
}

QString processorModel(const QByteArray &cpuinfo)
{
    return QString::fromUtf8(field(cpuinfo, "model name").value_or(QByteArray()));
}

QString mountPoint(const QByteArray &mountinfo, const QString &path)
{
    QString found;
    for (const QByteArray &line : mountinfo.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5)
            continue;
        const QString point = unescapedPath(fields[4]);
        if (holds(point, path) && point.size() > found.size())
            found = point;
    }
    return found;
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
