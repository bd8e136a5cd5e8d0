/*
 * Shows the thanks text in a fixed-size dialog that buildTextWindow assembles from one parameter
 * bundle. creditsText returns the lines in display order: empty strings give blank lines and
 * leading spaces give indents, so the layout lives in the strings themselves. Credits is a global
 * pointer that starts null and is not set in this file.
 */
#include "dialogs/credits.h"

#include "dialogs/text_window.h"
#include "dialogs/window_frame.h"

TCredits *Credits = nullptr;

namespace {

// Each string is one displayed line. The dashed lines split the text into three parts: the
// heading, the list of credited parts, and the closing block.
QStringList creditsText()
{
    // Each credited entry is a caption followed by indented source lines and one blank line. A new
    // entry should keep that three-part shape so the spacing stays even.
    return {
        QStringLiteral("                          REMERCIEMENTS"),
        QString(),
        QStringLiteral("Mirabelune remercie chaleureusement les auteurs"),
        QStringLiteral("des bibliothèques et des ressources sans lesquelles"),
        QStringLiteral("Tambourelle n'existerait pas, et tous ceux qui"),
        QStringLiteral("l'ont essayé et amélioré."),
        QString(),
        QStringLiteral("----------------------------------------------------"),
        QString(),
        QStringLiteral("Témoins lumineux (LED) du carnet de clients :"),
        QStringLiteral("   composant écrit pour Tambourelle avec Qt"),
        QStringLiteral("   Zébulor - contact@tambourelle.example"),
        QString(),
        QStringLiteral("Étiquettes ombrées (titre du document, À propos) :"),
        QStringLiteral("   composant écrit pour Tambourelle avec Qt"),
        QStringLiteral("   Zébulor - contact@tambourelle.example"),
        QString(),
        QStringLiteral("Bibliothèque de composants visuels :"),
        QStringLiteral("   Qt, The Qt Company et le projet Qt"),
        QStringLiteral("   https://www.qt.io"),
        QString(),
        QStringLiteral("Boutons en dégradé des barres de navigation :"),
        QStringLiteral("   composant écrit pour Tambourelle avec Qt"),
        QStringLiteral("   Zébulor - contact@tambourelle.example"),
        QString(),
        QStringLiteral("Zones de saisie alignées à droite (prix unitaires) :"),
        QStringLiteral("   composant écrit pour Tambourelle avec Qt"),
        QStringLiteral("   Zébulor - contact@tambourelle.example"),
        QString(),
        QStringLiteral("Zones de saisie centrées (pieds de page) :"),
        QStringLiteral("   composant écrit pour Tambourelle avec Qt"),
        QStringLiteral("   Zébulor - contact@tambourelle.example"),
        QString(),
        QStringLiteral("Voix des annonces sonores :"),
        QStringLiteral("   eSpeak NG, synthèse vocale libre,"),
        QStringLiteral("   Jonathan Duddington, Reece H. Dunn"),
        QStringLiteral("   et les contributeurs d'eSpeak NG, voix française"),
        QStringLiteral("   https://github.com/espeak-ng/espeak-ng"),
        QStringLiteral("   mise en forme des sons avec SoX"),
        QStringLiteral("   https://sourceforge.net/projects/sox/"),
        QString(),
        QStringLiteral("Icônes des menus et des boîtes de dialogue :"),
        QStringLiteral("   icônes standard de Qt, le projet Qt"),
        QStringLiteral("   https://www.qt.io"),
        QString(),
        QStringLiteral("Images du bouton d'impression :"),
        QStringLiteral("   dessinées pour Tambourelle"),
        QStringLiteral("   Zébulor - contact@tambourelle.example"),
        QString(),
        QStringLiteral("Polices de caractères :"),
        QStringLiteral("   Liberation (Red Hat) et DejaVu"),
        QStringLiteral("   https://github.com/liberationfonts"),
        QStringLiteral("   https://dejavu-fonts.github.io"),
        QString(),
        QStringLiteral("----------------------------------------------------"),
        QString(),
        QStringLiteral("Les droits et les noms commerciaux cités"),
        QStringLiteral("appartiennent à leurs propriétaires respectifs."),
        QString(),
        QString(),
        QStringLiteral("Zébulor"),
        QStringLiteral("Mirabelune"),
        QStringLiteral("https://tambourelle.example"),
        QStringLiteral("contact@tambourelle.example"),
        QStringLiteral("France"),
        QString(),
        QStringLiteral("Janvier 2022"),
    };
}

} // namespace

// The bundle's fields are positional, in the same shape the licence dialog passes, so a field
// added to it must be added there too.
TCredits::TCredits(QWidget *parent) : QDialog(parent, dialogFrame())
{
    // The 89-pixel button at x 148 is centred in the 385-pixel window, since 148 + 44.5 = 192.5,
    // which is half of 385.
    buildTextWindow(this, {QStringLiteral("Credits"), QStringLiteral("Credits"), QSize(385, 288), 369, 353, false,
                           QRect(148, 243, 89, 25), QStringLiteral("OK"), creditsText()});
}
