#include "controls/colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace Colours {
namespace {

QPalette::ColorRole systemRole(int index)
{
    switch (index) {
    case 5: return QPalette::Base;              // clWindow
    case 8: return QPalette::Text;              // clWindowText
    case 7: return QPalette::WindowText;        // clMenuText
    case 9: return QPalette::HighlightedText;   // clCaptionText
    case 13: return QPalette::Highlight;        // clHighlight
    case 14: return QPalette::HighlightedText;  // clHighlightText
    case 16: return QPalette::Dark;             // clBtnShadow
    case 17: return QPalette::PlaceholderText;  // clGrayText
    case 18: return QPalette::ButtonText;       // clBtnText
    case 20: return QPalette::Light;            // clBtnHighlight
    case 21: return QPalette::Shadow;           // cl3DDkShadow
    case 22: return QPalette::Midlight;         // cl3DLight
    case 23: return QPalette::ToolTipText;      // clInfoText
    case 24: return QPalette::ToolTipBase;      // clInfoBk
    case 26: return QPalette::Link;             // clHotLight
    case 2:
    case 27: return QPalette::Highlight;        // clActiveCaption, clGradientActiveCaption
    default: return QPalette::Window;           // clBtnFace, clMenu, clBackground and the others
    }
}

} // namespace

QColor toQColor(ColourText::Colour colour)
{
    if (ColourText::isSystemColour(colour))
        return QApplication::palette().color(systemRole(ColourText::systemColourIndex(colour)));
    if (colour == 0x1FFFFFFF)  // clNone
        return QColor(Qt::transparent);
    if (colour == 0x20000000)  // clDefault
        return QApplication::palette().color(QPalette::Window);
    return QColor(ColourText::red(colour), ColourText::green(colour), ColourText::blue(colour));
}

QColor fromText(const QString &text)
{
    return toQColor(ColourText::toColour(text));
}

void setRole(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    // A palette that the widget already has, set in the same roles, would change nothing; it is
    // not set again, for setting one resolves it against the parents' at some cost, and the
    // program sets the same colours over and over as the user types.
    if (palette == widget->palette() && palette.resolveMask() == widget->palette().resolveMask())
        return;
    widget->setPalette(palette);
}

} // namespace Colours
