/*
 * Converts colour values to and from text through one table of 52 named colours. Reading looks for
 * a name without regard to case, else reads the text as an integer. Writing looks for the value's
 * name, else writes "$" and eight upper-case hexadecimal digits. Both directions use the same
 * table, so a name written by fromColour is found again by colourOfName.
 */
#include "core/format/colour_text.h"

#include "core/format/numbers.h"
#include "core/program_error.h"

#include <QLatin1StringView>

#include <array>

namespace ColourText {

namespace {

// The value is unsigned because system colours set the top bit.
struct NamedColour
{
    QLatin1StringView name;
    quint32 value;
};

// A system colour keeps this top byte and holds its index in the low byte.
constexpr quint32 SystemColour = 0xFF000000u;

// Every named colour, each value once.
constexpr std::array<NamedColour, 52> NamedColours{{
    {QLatin1StringView("clBlack"), 0x000000u},
    {QLatin1StringView("clMaroon"), 0x000080u},
    {QLatin1StringView("clGreen"), 0x008000u},
    {QLatin1StringView("clOlive"), 0x008080u},
    {QLatin1StringView("clNavy"), 0x800000u},
    {QLatin1StringView("clPurple"), 0x800080u},
    {QLatin1StringView("clTeal"), 0x808000u},
    {QLatin1StringView("clGray"), 0x808080u},
    {QLatin1StringView("clSilver"), 0xC0C0C0u},
    {QLatin1StringView("clRed"), 0x0000FFu},
    {QLatin1StringView("clLime"), 0x00FF00u},
    {QLatin1StringView("clYellow"), 0x00FFFFu},
    {QLatin1StringView("clBlue"), 0xFF0000u},
    {QLatin1StringView("clFuchsia"), 0xFF00FFu},
    {QLatin1StringView("clAqua"), 0xFFFF00u},
    {QLatin1StringView("clWhite"), 0xFFFFFFu},
    {QLatin1StringView("clMoneyGreen"), 0xC0DCC0u},
    {QLatin1StringView("clSkyBlue"), 0xF0CAA6u},
    {QLatin1StringView("clCream"), 0xF0FBFFu},
    {QLatin1StringView("clMedGray"), 0xA4A0A0u},
    {QLatin1StringView("clNone"), 0x1FFFFFFFu},
    {QLatin1StringView("clDefault"), 0x20000000u},
    {QLatin1StringView("clScrollBar"), SystemColour | 0},
    {QLatin1StringView("clBackground"), SystemColour | 1},
    {QLatin1StringView("clActiveCaption"), SystemColour | 2},
    {QLatin1StringView("clInactiveCaption"), SystemColour | 3},
    {QLatin1StringView("clMenu"), SystemColour | 4},
    {QLatin1StringView("clWindow"), SystemColour | 5},
    {QLatin1StringView("clWindowFrame"), SystemColour | 6},
    {QLatin1StringView("clMenuText"), SystemColour | 7},
    {QLatin1StringView("clWindowText"), SystemColour | 8},
    {QLatin1StringView("clCaptionText"), SystemColour | 9},
    {QLatin1StringView("clActiveBorder"), SystemColour | 10},
    {QLatin1StringView("clInactiveBorder"), SystemColour | 11},
    {QLatin1StringView("clAppWorkSpace"), SystemColour | 12},
    {QLatin1StringView("clHighlight"), SystemColour | 13},
    {QLatin1StringView("clHighlightText"), SystemColour | 14},
    {QLatin1StringView("clBtnFace"), SystemColour | 15},
    {QLatin1StringView("clBtnShadow"), SystemColour | 16},
    {QLatin1StringView("clGrayText"), SystemColour | 17},
    {QLatin1StringView("clBtnText"), SystemColour | 18},
    {QLatin1StringView("clInactiveCaptionText"), SystemColour | 19},
    {QLatin1StringView("clBtnHighlight"), SystemColour | 20},
    {QLatin1StringView("cl3DDkShadow"), SystemColour | 21},
    {QLatin1StringView("cl3DLight"), SystemColour | 22},
    {QLatin1StringView("clInfoText"), SystemColour | 23},
    {QLatin1StringView("clInfoBk"), SystemColour | 24},
    {QLatin1StringView("clHotLight"), SystemColour | 26},
    {QLatin1StringView("clGradientActiveCaption"), SystemColour | 27},
    {QLatin1StringView("clGradientInactiveCaption"), SystemColour | 28},
    {QLatin1StringView("clMenuHighlight"), SystemColour | 29},
    {QLatin1StringView("clMenuBar"), SystemColour | 30},
}};

} // namespace

std::optional<Colour> colourOfName(const QString &name)
{
    for (const NamedColour &named : NamedColours) {
        // The match ignores case: "CLWHITE" finds clWhite, $FFFFFF.
        if (name.compare(named.name, Qt::CaseInsensitive) == 0)
            return Colour(named.value);
    }
    return std::nullopt;
}

Colour toColour(const QString &text)
{
    // Names are tried first, so a name never reaches the integer parser.
    if (const std::optional<Colour> named = colourOfName(text))
        return *named;
    return Numbers::toInt(text);
}

QString fromColour(Colour colour)
{
    for (const NamedColour &named : NamedColours) {
        // Casting back to unsigned lets negative system values match their table entries.
        if (named.value == quint32(colour))
            return named.name;
    }
    // An unnamed value is zero-padded to eight digits. $00FF8000 stays "$00FF8000", and system
    // index 25, absent from the table, gives "$FF000019".
    return u'$' + QStringLiteral("%1").arg(quint32(colour), 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace ColourText
