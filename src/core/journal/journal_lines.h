#pragma once

#include <QByteArrayView>

#include <cstring>

// The texts by which the journal's readers take the entry blocks apart, searched in the lines'
// Windows-1252 bytes (all ASCII, so a byte search finds exactly the characters).
namespace Journal {

inline constexpr char EmptyFieldMarker[] = ". . .";  // an empty field of an entry
inline constexpr char EntryMarker[] = "FACTURE";     // in the header, which starts each entry
inline constexpr char DescriptionMarker[] = "* ";    // starts the description lines
inline constexpr char TotalMarker[] = "TOTAL HT : ";  // starts the total line

// True when the needle occurs anywhere in the line (exact case).
inline bool holds(QByteArrayView line, QByteArrayView needle)
{
    if (line.size() < needle.size())
        return false;
    const char *at = line.data();
    const char *const last = line.data() + (line.size() - needle.size());
    while (at <= last) {
        at = static_cast<const char *>(std::memchr(at, needle.front(), std::size_t(last - at) + 1));
        if (!at)
            return false;
        if (std::memcmp(at, needle.data(), std::size_t(needle.size())) == 0)
            return true;
        ++at;
    }
    return false;
}

} // namespace Journal
