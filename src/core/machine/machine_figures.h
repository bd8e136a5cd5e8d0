#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The figures of the machine that the about box shows, read from the texts of /proc/meminfo and
// /proc/cpuinfo, and written as the box shows them (digits grouped by three with U+00A0).
namespace MachineFigures {

struct Memory
{
    qint64 totalBytes = 0;
    qint64 availableBytes = 0;
};

// MemTotal and MemAvailable (MemFree on a kernel without it), in bytes; nothing when the text
// lacks them.
std::optional<Memory> memory(const QByteArray &meminfo);

// The share of the memory in use, in whole percent (halves up).
int memoryLoad(const Memory &memory);

// The value of the first "model name" line (the processor's model); empty when there is none.
QString processorModel(const QByteArray &cpuinfo);

// The digits of the value grouped by three with U+00A0, after a '-' when negative.
QString grouped(qint64 value);

// The total memory in Ko, grouped, then " Ko"; 0 Ko shows no digit, as the mask "#,###" does.
QString physicalMemoryText(qint64 totalBytes);

// "37 %".
QString memoryLoadText(int percent);

// The three disk lines, byte counts grouped and right-aligned in 12 characters (never cut):
// "Capacité totale : ...", "Espace libre    : ...", and "Espace utilisé  : " followed by the
// used share in whole percent (halves to even) and " %". A disk that could not be read has -1
// for both counts, and a used share of 0 %.
QString capacityText(qint64 totalBytes);
QString freeSpaceText(qint64 freeBytes);
QString usedShareText(qint64 totalBytes, qint64 freeBytes);

} // namespace MachineFigures
