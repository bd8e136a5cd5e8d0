#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The class library's colour values and texts. A colour value is 32 bits: $00BBGGRR for a plain
// colour, $FF000000 + index for a system colour (clWindow is $FF000005), and the two special
// values clNone ($1FFFFFFF) and clDefault ($20000000). Its text is the colour's name when it has
// one ("clWhite", "clNavy", "clWindow"...), else "$" followed by eight hexadecimal digits.
namespace ColourText {

using Colour = qint32;

// A name (compared without regard to case) or an integer text as Numbers::toInt reads it
// ("$00FF8000", "16744448"). Throws ProgramError "'%s' n'est pas une valeur entière correcte".
Colour toColour(const QString &text);

// The name of a named colour, else "$" followed by eight upper-case hexadecimal digits.
QString fromColour(Colour colour);

// The colour of a name, or nothing.
std::optional<Colour> colourOfName(const QString &name);

// Red, green and blue of a plain colour ($00BBGGRR).
constexpr int red(Colour c) { return c & 0xFF; }
constexpr int green(Colour c) { return (c >> 8) & 0xFF; }
constexpr int blue(Colour c) { return (c >> 16) & 0xFF; }
constexpr Colour rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

constexpr bool isSystemColour(Colour c) { return (quint32(c) & 0xFF000000u) == 0xFF000000u; }
constexpr int systemColourIndex(Colour c) { return c & 0xFF; }

} // namespace ColourText
