/*
 * Shows the licence agreement in a fixed-size dialog that buildTextWindow assembles, in the same
 * way as the thanks dialog. licenceText returns the lines in order. Each long clause is one string
 * made of adjacent literals, so breaking it into lines is left to the text window. Unlike the
 * thanks dialog, this one passes true for the flag and an empty button caption. Licence is a
 * global pointer that starts null and is not set in this file.
 */
#include "dialogs/licence.h"

#include "dialogs/text_window.h"
#include "dialogs/window_frame.h"

TLicence *Licence = nullptr;

namespace {

// Adjacent string literals inside one QStringLiteral join at compile time into a single line, so a
// clause split over several source lines still shows as one paragraph.
QStringList licenceText()
{
    // Each numbered heading is followed by a blank line, and the numbers are written by hand, so
    // adding a clause means renumbering the ones after it.
    return {
        QStringLiteral("                    CONTRAT DE LICENCE"),
        QString(),
        QStringLiteral("Tambourelle - Copyright © Mirabelune - https://tambourelle.example"),
        QString(),
        QStringLiteral("Tous droits réservés"),
        QString(),
        QStringLiteral("Ce logiciel est protégé par le Code de la propriété intellectuelle (droit d'auteur) "
                       "et par les traités internationaux."),
        QString(),
        QStringLiteral("Toute reproduction ou diffusion non autorisée de ce logiciel, en tout ou partie, "
                       "engage la responsabilité de son auteur."),
        QString(),
        QStringLiteral("CONDITIONS GÉNÉRALES DE LA LICENCE"),
        QString(),
        QStringLiteral("1. Parties"),
        QString(),
        QStringLiteral("Le présent contrat lie Mirabelune, éditeur du logiciel Tambourelle, et toute "
                       "personne, physique ou morale, qui l'utilise."),
        QStringLiteral("Il s'applique à toutes les versions de Tambourelle."),
        QString(),
        QStringLiteral("2. Acceptation"),
        QString(),
        QStringLiteral("Installer, copier ou utiliser Tambourelle vaut acceptation pleine et entière des "
                       "conditions de ce contrat. Si vous ne les acceptez pas, n'utilisez pas ce logiciel."),
        QString(),
        QStringLiteral("3. Gratuité"),
        QString(),
        QStringLiteral("Tambourelle est un logiciel gratuit : son utilisation ne donne lieu à aucun paiement."),
        QStringLiteral("Aucune licence payante n'est nécessaire, quel que soit le nombre de postes."),
        QString(),
        QStringLiteral("4. Droits réservés"),
        QString(),
        QStringLiteral("La traduction, la décompilation, le désassemblage, la modification, l'adaptation "
                       "et la correction du logiciel sont réservées à son auteur."),
        QStringLiteral("Aucun de ces droits ne vous est cédé par le présent contrat."),
        QString(),
        QStringLiteral("5. Usage commercial"),
        QString(),
        QStringLiteral("Toute utilisation commerciale ou toute distribution de Tambourelle, sous quelque "
                       "forme que ce soit, est soumise à l'autorisation écrite préalable de l'auteur."),
        QStringLiteral("Une demande peut lui être adressée à l'adresse indiquée ci-dessous."),
        QString(),
        QStringLiteral("6. Absence de garantie"),
        QString(),
        QStringLiteral("Tambourelle est fourni « tel quel », sans garantie d'aucune sorte, expresse ou "
                       "implicite. L'auteur ne pourra être tenu responsable d'aucun dommage, direct ou "
                       "indirect, résultant de l'utilisation ou de l'impossibilité d'utiliser ce logiciel, "
                       "notamment d'une perte de données ou d'une erreur dans un document."),
        QString(),
        QStringLiteral("Il vous appartient de vérifier les documents produits et de sauvegarder "
                       "régulièrement vos données."),
        QString(),
        QStringLiteral("7. Copie et diffusion gratuite"),
        QString(),
        QStringLiteral("Vous pouvez copier Tambourelle et le donner, à condition de le faire gratuitement "
                       "et de le transmettre complet, sans modification, avec tous ses fichiers et le "
                       "présent contrat."),
        QString(),
        QStringLiteral("8. Mises à jour"),
        QString(),
        QStringLiteral("Toute mise à jour de Tambourelle remplace la version précédente et reste soumise "
                       "au présent contrat."),
        QStringLiteral("L'auteur n'est pas tenu de fournir de mise à jour."),
        QString(),
        QStringLiteral("Ce contrat est régi par le droit français."),
        QString(),
        QString(),
        QStringLiteral("Pour toute question relative à cette licence, vous pouvez écrire à l'auteur :"),
        QString(),
        QStringLiteral("Zébulor"),
        QStringLiteral("contact@tambourelle.example"),
        QStringLiteral("France"),
        QString(),
        QStringLiteral("Mirabelune"),
        QStringLiteral("https://tambourelle.example"),
        QString(),
        QString(),
        QStringLiteral("Janvier 2022"),
        QString(),
        QStringLiteral("Merci d'utiliser Tambourelle."),
    };
}

} // namespace

TLicence::TLicence(QWidget *parent) : QDialog(parent, dialogFrame())
{
    // The 81-pixel button at x 124 sits almost centred in the 328-pixel window: 124 + 40.5 =
    // 164.5, against a half-width of 164. The button caption passed here is empty.
    buildTextWindow(this, {QStringLiteral("Licence"), QStringLiteral("Licence"), QSize(328, 288), 312, 297, true,
                           QRect(124, 243, 81, 25), QString(), licenceText()});
}
