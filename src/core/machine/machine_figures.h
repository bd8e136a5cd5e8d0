#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The figures of the machine that the about box shows, read from the texts of /proc/meminfo,
// /proc/cpuinfo and /proc/self/mountinfo, and written as the box shows them (digits grouped by
// three with U+00A0).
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

// The number of processors that /proc/cpuinfo lists (its "processor" lines: the logical
// processors, each thread of a core counted); 0 when it lists none.
int processorCount(const QByteArray &cpuinfo);

// The processors' revision, in the usual form of a processor revision: four lowercase
// hexadecimal digits, a high byte and a low byte, from the first processor that /proc/cpuinfo
// lists.
// - x86 gives the model and the stepping: "model : 154" and "stepping : 3" make "9a03".
// - ARM names no model or stepping; its revision is the core's variant and revision, the N and M
//   of its "rNpM": "CPU variant : 0x4" and "CPU revision : 1" (r4p1) make "0401".
// Where the machine gives only one of the pair (a stepping that reads "unknown" or is missing), or
// neither (another architecture, such as RISC-V), or a figure beyond a byte, it is empty: half a
// revision would read as another one.
QString processorRevision(const QByteArray &cpuinfo);

// The value of the first "model name" line (the processor's model); empty when there is none,
// as on ARM.
QString processorModel(const QByteArray &cpuinfo);

// The mount point of the file system that holds `path` (an absolute path without symbolic links):
// the longest mount point of /proc/self/mountinfo that is `path` or one of its parent folders,
// read back from the kernel's escapes ("\040" for a blank); empty when the text names none.
QString mountPoint(const QByteArray &mountinfo, const QString &path);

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
