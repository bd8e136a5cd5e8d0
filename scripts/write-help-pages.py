#!/usr/bin/env python3
"""Writes Tambourelle's four help pages as RTF files.

    data/Doc/DocGenerale.rtf   general documentation (menu Aide > Documentation generale)
    data/Doc/DocEnTete.rtf     the En-tete page: company lines, logo, printed lines
    data/Doc/DocClients.rtf    the client book
    data/Doc/DocJournal.rtf    the accounting journal and its CSV export

Python 3 standard library only. The texts below are written in plain French with a
tiny markup: **bold**, and {{https://...}} for a web link (an RTF HYPERLINK field
whose shown text is the address itself). French spacing is applied automatically:
a no-break space before ':', ';', '!', '?' and '>>' and after '<<' guillemets.

The RTF is plain and common: a font table (Arial for the text, Verdana for the
titles), a colour table (navy titles, black text, dark red warnings, blue links),
paragraphs ended by \\par, bullet and numbered lists with hanging indents, no
pictures and no tables. Characters outside ASCII are written as Windows-1252
escapes (\\'e9), so every file is pure ASCII. The output is the same on every run.

Usage: python3 scripts/write-help-pages.py [output folder]   (default: data/Doc)
"""

import os
import re
import sys

NBSP = "\u00a0"

HEADER = (
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036\n"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fswiss\\fcharset0 Verdana;}}\n"
    "{\\colortbl ;\\red0\\green0\\blue128;\\red0\\green0\\blue0;"
    "\\red139\\green0\\blue0;\\red0\\green0\\blue255;}\n"
    "\\viewkind4\\uc1\n"
)
# Colour indexes of the table above.
NAVY, BLACK, DARK_RED, BLUE = 1, 2, 3, 4


# ---------------------------------------------------------------------------
# Text to RTF
# ---------------------------------------------------------------------------

def french_spacing(text):
    text = re.sub(r" ([:;!?\u00bb])", NBSP + r"\1", text)
    text = text.replace("\u00ab ", "\u00ab" + NBSP)
    return text


def escape(text):
    """Plain text to RTF: specials escaped, non-ASCII as Windows-1252 escapes."""
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            code = ch.encode("cp1252")[0]  # raises for a character outside Windows-1252
            out.append("\\'%02x" % code)
    return "".join(out)


def link(url):
    return ('{\\field{\\*\\fldinst HYPERLINK "%s"}{\\fldrslt{\\ul\\cf%d %s}}}'
            % (url, BLUE, escape(url)))


def inline(text):
    """Marked-up text to RTF: **bold** and {{url}} links."""
    text = french_spacing(text)
    out = []
    for part in re.split(r"(\*\*.+?\*\*|\{\{.+?\}\})", text):
        if not part:
            continue
        if part.startswith("**"):
            out.append("{\\b " + escape(part[2:-2]) + "}")
        elif part.startswith("{{"):
            out.append(link(part[2:-2]))
        else:
            out.append(escape(part))
    return "".join(out)


def body(colour=BLACK):
    return "\\f0\\fs20\\b0\\cf%d " % colour


def render(blocks):
    lines = [HEADER]
    for kind, content in blocks:
        if kind == "h1":
            lines.append("\\pard\\sa200\\f1\\fs32\\b\\cf%d %s\\b0\\par\n" % (NAVY, inline(content)))
        elif kind == "h2":
            lines.append("\\pard\\sb240\\sa100\\keepn\\f1\\fs24\\b\\cf%d %s\\b0\\par\n"
                         % (NAVY, inline(content)))
        elif kind == "p":
            lines.append("\\pard\\sa120" + body() + inline(content) + "\\par\n")
        elif kind == "warn":
            lines.append("\\pard\\sa120" + body(DARK_RED) + inline(content) + "\\par\n")
        elif kind in ("ul", "ol"):
            for i, item in enumerate(content, 1):
                after = 120 if i == len(content) else 60
                if kind == "ul":
                    lines.append("\\pard\\fi-240\\li480\\tx480\\sa%d" % after + body()
                                 + "\\bullet\\tab " + inline(item) + "\\par\n")
                else:
                    lines.append("\\pard\\fi-300\\li540\\tx540\\sa%d" % after + body()
                                 + "%d.\\tab " % i + inline(item) + "\\par\n")
        else:
            raise ValueError(kind)
    lines.append("}\n")
    rtf = "".join(lines)
    rtf.encode("ascii")  # the file must be pure ASCII
    return rtf


# ---------------------------------------------------------------------------
# The pages
# ---------------------------------------------------------------------------

SITE = "https://tambourelle.example"

DOC_GENERALE = [
    ("h1", "Tambourelle : principe de fonctionnement"),
    ("p", "Tambourelle rédige, imprime (sur papier ou en PDF) et classe les **devis**, **factures**, "
          "**factures d'acompte** et **factures d'avoir** de votre micro-entreprise. Il tient aussi votre "
          "**carnet clients** et le **Journal des écritures** de vos factures, exportable vers un tableur."),
    ("p", "Il est conçu pour les entreprises en franchise de TVA : les montants sont hors taxe, aucune "
          "TVA n'est calculée et chaque document porte, sous les totaux, la mention « TVA non "
          "applicable, article 293 B du Code général des impôts »."),

    ("h2", "Les pages et la navigation"),
    ("p", "Une page s'affiche à la fois. Passez de l'une à l'autre avec les **boutons de navigation** de "
          "la colonne de droite (le bouton de la page affichée est orangé) :"),
    ("ul", [
        "**Page de saisie** : le document en cours ;",
        "**Devis**, **Factures**, **Factures d'acomptes**, **Factures d'avoirs** : les archives, le "
        "numéro du prochain document, le choix de la sorte de document et ses lignes de bas de page ;",
        "**Carnet clients** : vos clients ; **Journal des écritures** : le journal et son export CSV ;",
        "**Paramétrage en-tête** (page de saisie) : les coordonnées et le logo de votre entreprise.",
    ]),
    ("p", "Un double-clic sur la ligne du client, en haut de la page de saisie, ouvre le carnet clients."),

    ("h2", "La barre d'outils et les menus"),
    ("p", "De gauche à droite : **Créer un nouveau document** (propose d'enregistrer le document en "
          "cours, puis vide la page), **Enregistrer ce document**, **Imprimante papier** et **Imprimante "
          "PDF** (le choix de chaque imprimante ; survolez le bouton pour lire son nom), puis **Sauvegarde "
          "directe et datée du dossier « Data » sur votre bureau**. Les quatre premiers ne sont actifs "
          "que lorsque le document en cours a été modifié."),
    ("p", "Menus : **Fichier** (Enregistrer, Quitter), **Options** (Préférences : les couleurs de chaque "
          "sorte de document), **Mirabelune** (site web, livre d'or, contact), **Aide** (cette "
          "documentation, vérification de mise à jour) et **?** (À propos, Licence, Crédits)."),

    ("h2", "Le parcours d'une facture"),
    ("ol", [
        "**La sorte de document** : sur la page Factures, cochez « FACTURE N° » en haut à droite. Le "
        "titre de la page de saisie devient, par exemple, « FACTURE N° 2025-03-7 ».",
        "**Le client** : choisissez-le dans le carnet clients ou avec le grand bouton « Liste directe "
        "des clients », sous les lignes OBJET et RÉF. Il est nécessaire avant de saisir les lignes.",
        "**Les lignes** : descriptif (deux lignes), quantité, unité (lettres seulement, m² et m³ "
        "acceptés) et prix unitaire HT ; Entrée passe au champ suivant et ouvre la ligne suivante "
        "(48 lignes au plus). Un descriptif commençant par **$** devient un titre de rubrique. Un "
        "double-clic sur OBJET ou RÉF propose des débuts de ligne.",
        "**Un acompte ?** Double-cliquez sur « Acompte » dans le cadre bleu marine des totaux, "
        "saisissez la somme et son libellé, puis Entrée.",
        "**Valider** calcule les montants, le TOTAL HT, le NET À PAYER et la somme en toutes lettres, "
        "et masque les lignes vides.",
        "**Imprimer** : choisissez Papier ou PDF dans le cadre des totaux, puis cliquez sur le bouton "
        "d'impression, qui n'apparaît qu'après Valider.",
        "**Enregistrer** : Tambourelle propose d'inscrire la facture au Journal des écritures ; Oui "
        "l'inscrit, la classe en archives, avance le numéro et vide la page.",
    ]),
    ("warn", "**Attention :** pour une facture, répondre **Non** à la question du journal abandonne le "
             "document et vide la page. Répondez **Annuler** pour revenir à votre facture."),
    ("p", "Un devis s'enregistre de même, sans passer par le journal."),

    ("h2", "Les quatre sortes de documents et leur numéro"),
    ("p", "Les devis ont leur propre numérotation ; factures, factures d'acompte et factures d'avoir "
          "partagent un **numéro commun**, pour que vos factures se suivent sans trou. Le titre réunit "
          "la sorte, l'année et le mois du démarrage du programme et le numéro, qui avance à chaque "
          "enregistrement. Vous pouvez fixer le prochain numéro sur la page d'archives."),
    ("p", "Un **clic droit** sur la page de saisie transforme le document en une autre sorte (un devis "
          "accepté devient une facture) : les lignes et le client restent, le titre, le numéro et les "
          "couleurs changent."),

    ("h2", "Les archives et la copie d'origine"),
    ("p", "En mode « Sélectionner », un clic sur une ligne d'archives recharge le document comme "
          "modèle : il prend le **prochain numéro**, l'original reste intact. Pour le réimprimer **tel "
          "qu'il a été émis**, avec son numéro et sa date, cliquez ensuite sur **Copie d'origine** dans "
          "la colonne de navigation : la page passe en lecture seule, prête à imprimer. En mode "
          "« Supprimer », un double-clic supprime un document archivé."),

    ("h2", "Vos données et vos sauvegardes"),
    ("p", "Tout se trouve dans le dossier **Syst/Data**, à côté du programme : réglages (Data.ini), "
          "clients, archives, journal et copie du logo. Ne renommez ni ne supprimez ces fichiers : "
          "Tambourelle ne les recrée pas. Les réglages sont enregistrés à la fermeture du programme."),
    ("ul", [
        "À chaque démarrage, une copie datée des réglages s'ajoute à **SaveParam1.tbq** ou "
        "**SaveParam2.tbq**, qui se relaient toutes les 60 copies. En cas de perte des réglages, "
        "programme fermé, recopiez la copie valide la plus récente dans Data.ini avec un éditeur de "
        "texte.",
        "Le dernier bouton de la barre d'outils copie tout le dossier sur votre bureau, sous le nom "
        "**Data_jj-mm-aa** (Data_05-03-25 pour le 5 mars 2025). Rangez ces copies sur une clé USB.",
    ]),
    ("warn", "**Attention :** pour restaurer une sauvegarde, fermez d'abord Tambourelle, puis recopiez "
             "les fichiers dans Syst/Data."),

    ("h2", "Clavier, sons et site web"),
    ("p", "**Échap** ferme Tambourelle, après la question « Souhaitez-vous enregistrer le document en "
          "cours ? » si le document n'est pas enregistré. **Entrée** passe au champ suivant et met à "
          "jour les totaux. De courts messages vocaux accompagnent les questions, les refus et les "
          "réussites."),
    ("p", "Nouvelles versions et informations sur le site de Tambourelle : {{" + SITE + "}}. Pour écrire à l'auteur : "
          "{{" + SITE + "/contact.php}}."),
]

DOC_EN_TETE = [
    ("h1", "La page En-tête"),
    ("p", "Cette page rassemble ce qui identifie votre entreprise sur chaque document : vos coordonnées, "
          "sur 14 lignes, et votre logo. Elle s'ouvre avec le bouton « Paramétrage en-tête » de la page "
          "de saisie. Vos saisies sont conservées à la fermeture du programme et retrouvées au "
          "démarrage suivant."),

    ("h2", "Les 14 lignes de votre entreprise"),
    ("p", "Elles s'impriment en bleu marine en haut à gauche de chaque document, sous le logo : les cinq "
          "premières en caractères un peu plus grands, les neuf suivantes un peu plus petits. L'adresse "
          "du client s'imprime à droite, dans son cadre. Une organisation possible :"),
    ("ul", [
        "**Ligne 1** : votre raison sociale ou votre nom commercial. En entreprise individuelle, vos "
        "nom et prénom suivis de la mention « EI » (ou « Entrepreneur individuel »).",
        "**Lignes 2 à 4** : votre adresse (numéro et rue, complément, code postal et ville).",
        "**Lignes 5 à 7** : téléphone, adresse e-mail, site web.",
        "**Lignes suivantes** : votre numéro SIRET (14 chiffres), le code APE, l'immatriculation au RCS "
        "ou au RM s'il y a lieu, puis les mentions propres à votre activité (assurance "
        "professionnelle, qualification...).",
    ]),
    ("p", "Laissez vides les lignes dont vous n'avez pas besoin. Préférez des lignes courtes : une ligne "
          "trop longue déborde vers le cadre du client."),
    ("p", "**Inutile d'ajouter la mention de TVA :** « TVA non applicable, article 293 B du Code général "
          "des impôts » est déjà imprimée par Tambourelle sous les totaux de chaque document."),

    ("h2", "Votre logo"),
    ("p", "Cliquez sur **Changer de logo** et choisissez votre image. Tambourelle accepte les images au "
          "format **bitmap (.bmp)** ; si votre logo est en PNG ou en JPEG, enregistrez-en d'abord une "
          "copie au format BMP avec un logiciel de dessin."),
    ("p", "Le logo s'affiche aussitôt sur cette page et un message indique ses dimensions en pixels : la "
          "« longueur » est sa dimension horizontale, la « largeur » sa dimension verticale. Il "
          "s'imprime en haut à gauche de chaque document, au-dessus de vos coordonnées. Un logo plus "
          "large que haut convient le mieux, par exemple 300 × 80 pixels, soit environ 8 cm sur 2 cm à "
          "l'impression : une image plus haute recouvrirait vos premières lignes. Faites un essai en "
          "PDF pour vérifier le rendu."),
    ("p", "À chaque choix, Tambourelle range une copie de secours de l'image dans le dossier "
          "**Syst/Data/SavLogo**."),
    ("warn", "**Attention :** Tambourelle retrouve votre logo à partir du fichier choisi. Ne déplacez, ne "
             "renommez et ne supprimez pas ce fichier. En cas de perte, reprenez la copie de secours "
             "de Syst/Data/SavLogo et choisissez-la de nouveau avec « Changer de logo »."),

    ("h2", "Les lignes sous la somme en lettres et le pied de page"),
    ("p", "Chaque sorte de document possède en plus huit lignes centrées, que vous saisissez sur sa page "
          "d'archives (boutons Devis, Factures, Factures d'acomptes, Factures d'avoirs), dans le cadre "
          "« Lignes sous la somme en lettres et pied de page » :"),
    ("ul", [
        "les **trois premières** s'impriment sous la somme en toutes lettres (« En votre aimable "
        "règlement : ... ») ;",
        "les **cinq suivantes** forment le pied de page, imprimé en bleu au bas de la dernière page du "
        "document.",
    ]),
    ("p", "Exemples pour une facture : « Paiement à réception par virement ou par chèque », « Pas "
          "d'escompte pour paiement anticipé », « Pénalités de retard : trois fois le taux d'intérêt "
          "légal », « Indemnité forfaitaire pour frais de recouvrement : 40 € » (clients "
          "professionnels) ; en pied de page, votre nom, votre SIRET et vos coordonnées bancaires "
          "(IBAN, BIC). Pour un devis : « Devis valable 30 jours », « Bon pour accord, date et "
          "signature ». Vérifiez les mentions obligatoires qui s'appliquent à votre activité."),

    ("h2", "Quand vos modifications comptent-elles ?"),
    ("p", "Toute modification vaut aussitôt pour les impressions suivantes. Elle est enregistrée à la "
          "fermeture normale de Tambourelle : si le programme s'arrêtait brutalement, les changements "
          "de la séance seraient perdus. Les documents réimprimés depuis les archives, copie d'origine "
          "comprise, reprennent l'en-tête, le logo et les lignes de bas de page actuels."),
]

DOC_CLIENTS = [
    ("h1", "Le carnet clients"),
    ("p", "Cette page réunit votre carnet d'adresses clients (la liste) et la fiche du client du "
          "document en cours (la colonne de champs). Le client de la fiche est celui qui s'imprime sur "
          "le document de la page de saisie et qui est archivé avec lui."),

    ("h2", "La fiche client"),
    ("p", "Les **six lignes d'adresse** (fond lavande) s'impriment dans le cadre du client, à droite de "
          "vos coordonnées :"),
    ("ul", [
        "ligne 1 : nom ou raison sociale, obligatoire ;",
        "lignes 2 et 3 : adresse, code postal et ville, obligatoires ;",
        "lignes 4 à 6 : compléments facultatifs (bâtiment, service, pays...).",
    ]),
    ("p", "Les **cinq champs complémentaires** (fond jaune) ne s'impriment pas, mais restent dans le "
          "carnet et dans les archives : téléphone fixe, téléphone portable, e-mail, site web et un "
          "mémo libre. Chaque ligne accepte 38 caractères, le mémo 200. Passez la souris sur un champ "
          "pour lire son rôle."),
    ("warn", "**Prudence :** ne laissez jamais vide l'une des trois premières lignes ; Tambourelle vous "
             "le rappelle si vous effacez leur texte avec la touche Suppr."),

    ("h2", "Ajouter un client"),
    ("ol", [
        "Saisissez ses coordonnées dans la fiche. Dès la première touche, une voix annonce « Nouveau "
        "client » et le bouton **Création nouveau client** apparaît entre deux voyants clignotants.",
        "Cliquez sur ce bouton : Tambourelle vérifie que les trois premières lignes sont remplies, puis "
        "vous demande de confirmer l'ajout.",
        "Répondez **Oui** : le client rejoint le carnet et le compteur au-dessus de la liste se met à "
        "jour. Répondez **Non** : le bouton et les voyants disparaissent, la fiche garde son texte.",
    ]),
    ("p", "Pour modifier un client, corrigez sa fiche et ajoutez-le de nouveau ; l'ancienne ligne reste "
          "dans la liste : supprimez-la ensuite. La fiche vaut pour le document en cours dès que vous "
          "la modifiez, même sans l'ajouter au carnet."),

    ("h2", "Choisir le client d'un document"),
    ("ul", [
        "**Depuis cette page** : le mode « Selectionner » est coché à chaque ouverture de la page. "
        "Cliquez sur un client de la liste et répondez **Oui** : la fiche se remplit, le nom et "
        "l'adresse du client s'affichent en haut de la page de saisie, qui revient au premier plan.",
        "**Depuis la page de saisie** : cliquez sur le grand bouton « Liste directe des clients », sous "
        "les lignes OBJET et RÉF, choisissez un nom dans la liste déroulante et confirmez. Vous restez "
        "sur la page de saisie.",
        "Un double-clic sur la ligne du client, en haut de la page de saisie, ramène ici.",
    ]),
    ("p", "Un client est nécessaire avant de saisir les lignes d'un document ou un acompte : Tambourelle "
          "propose alors de venir sur cette page. En mode Copie d'origine, le choix d'un client est "
          "refusé."),

    ("h2", "Supprimer un client"),
    ("p", "Cochez **Supprimer** sous la liste : ses couleurs passent au vert et au rouge. Double-cliquez "
          "sur le client à retirer et confirmez. Le document en cours n'est pas modifié, même s'il "
          "concerne ce client, et les documents archivés gardent leur adresse."),
    ("warn", "**Attention :** le double-clic propose la suppression dans les deux modes. En mode "
             "« Selectionner », un simple clic suffit pour choisir un client ; si vous avez "
             "double-cliqué, répondez **Non** à la question de suppression."),

    ("h2", "Rechercher un client"),
    ("p", "Tapez les premières lettres d'un nom dans le champ **Recherche sur les noms** : le premier "
          "client dont la ligne commence par ces lettres est sélectionné, majuscules et minuscules "
          "confondues. La sélection ne choisit rien : cliquez ensuite sur la ligne pour utiliser ce "
          "client. Au-dessus de la liste, le compteur indique le nombre de clients mémorisés."),

    ("h2", "Où est rangé le carnet ?"),
    ("p", "Dans le fichier Clients.tbq du dossier Syst/Data, à raison d'un client par ligne. Il fait "
          "partie de la copie datée que le dernier bouton de la barre d'outils dépose sur votre bureau."),
]

DOC_JOURNAL = [
    ("h1", "Le Journal des écritures"),
    ("p", "Le journal garde, dans l'ordre où vous les enregistrez, une écriture pour chaque facture, "
          "facture d'acompte et facture d'avoir. Les devis n'y figurent jamais. C'est une base "
          "pratique pour tenir votre livre des recettes et préparer vos déclarations de chiffre "
          "d'affaires."),

    ("h2", "Quand une écriture est-elle ajoutée ?"),
    ("p", "Lorsque vous enregistrez une facture (bouton Enregistrer, menu Fichier > Enregistrer ou bouton "
          "Créer un nouveau document), Tambourelle demande : « POUR VOTRE COMPTABILITÉ. Confirmez-vous "
          "l'enregistrement de cette FACTURE N° ... en Journal des Écritures ? »"),
    ("ul", [
        "**Oui** : l'écriture est ajoutée au journal, puis la facture est classée en archives, le "
        "numéro avance et la page se vide.",
        "**Non** : rien n'est inscrit ni classé ; la facture est abandonnée et la page vidée.",
        "**Annuler** : vous revenez à votre facture.",
    ]),
    ("p", "Une écriture est aussi ajoutée, après votre accord, lorsque vous rechargez un document archivé "
          "alors qu'une facture en cours n'est pas enregistrée, et lorsque vous quittez le programme en "
          "répondant Oui à la question d'enregistrement. L'écriture est datée du jour de son "
          "enregistrement. La première ligne de la facture doit comporter un descriptif."),
    ("warn", "**Important :** l'écriture reprend les montants calculés lors de la dernière validation. "
             "Cliquez toujours sur **Valider** après votre dernière modification, avant d'enregistrer."),

    ("h2", "Le contenu d'une écriture"),
    ("p", "Chaque écriture reprend le titre du document et sa date d'enregistrement, le nom et l'adresse "
          "du client, une ligne par ligne facturée (« quantité × prix unitaire € = montant € »), le "
          "TOTAL HT, l'acompte d'une facture, puis le NET À PAYER d'une facture, le NET d'une facture "
          "d'acompte ou le NET À DÉDUIRE d'une facture d'avoir."),
    ("p", "L'option **Factures : enregistrer les lignes de descriptif**, cochée d'origine, ajoute avant "
          "chaque ligne son descriptif, précédé de « * ». Décochez-la pour un journal plus court. Elle "
          "vaut pour les écritures suivantes et reste mémorisée à la fermeture du programme."),

    ("h2", "Consulter le journal"),
    ("p", "Cliquez sur **Affichage Journal** : le journal s'affiche dans le cadre bleu marine, en "
          "lecture seule, les dernières écritures en bas, sans les champs vides. Le compteur indique le "
          "nombre d'écritures. L'affichage ne se met pas à jour tout seul : cliquez de nouveau après "
          "avoir enregistré une facture. Si le fichier du journal manque, une voix annonce « Fichier "
          "absent »."),

    ("h2", "Modifier le journal"),
    ("p", "Le bouton **Édition Journal** ouvre le fichier Journal.txt dans votre éditeur de texte, après "
          "un avertissement. Faites d'abord une copie de vos données avec le dernier bouton de la "
          "barre d'outils."),
    ("warn", "**Prudence :** le moindre caractère ajouté ou supprimé peut rendre le journal "
             "inexploitable, notamment pour l'export CSV. Corrigez le texte des lignes sans en ajouter "
             "ni en retirer, et enregistrez le fichier sans changer son encodage."),

    ("h2", "Exporter le journal vers un tableur"),
    ("ol", [
        "Choisissez le séparateur de colonnes dans le cadre « Fichier CSV » : **Point-virgule** "
        "(conseillé pour un tableur en français, où la virgule sert aux décimales), **Tabulation** ou "
        "**Virgule**. Votre choix est mémorisé aussitôt.",
        "Cliquez sur **Export en CSV** : le fichier **Journal.csv** est créé sur votre bureau. S'il "
        "existe déjà, Tambourelle vous demande s'il doit le remplacer.",
        "Ouvrez Journal.csv avec votre tableur (LibreOffice Calc, Excel...). À l'ouverture, indiquez le "
        "jeu de caractères **Europe occidentale (Windows-1252)** et le même séparateur.",
    ]),
    ("p", "Chaque écriture donne une ligne du tableau : colonne 1 le titre et la date, colonne 2 le nom "
          "du client, colonnes 3 à 7 son adresse, colonnes 8 à 55 les 48 lignes du document, puis le "
          "TOTAL HT, l'acompte et le NET. Les descriptifs ne sont pas exportés et le signe € est "
          "retiré ; les champs vides apparaissent sous la forme « . . . »."),
    ("p", "Les cellules contiennent le texte du journal, par exemple « TOTAL HT : 275,00 » : pour faire "
          "des additions, isolez les montants avec les outils du tableur (Données > Texte en colonnes, "
          "ou une formule)."),
    ("warn", "Fermez Journal.csv dans votre tableur avant un nouvel export : un fichier ouvert ne peut "
             "pas être remplacé."),
]

PAGES = [
    ("DocGenerale.rtf", DOC_GENERALE),
    ("DocEnTete.rtf", DOC_EN_TETE),
    ("DocClients.rtf", DOC_CLIENTS),
    ("DocJournal.rtf", DOC_JOURNAL),
]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "Doc")
    os.makedirs(out_dir, exist_ok=True)
    for name, blocks in PAGES:
        path = os.path.join(out_dir, name)
        with open(path, "w", encoding="ascii", newline="\n") as f:
            f.write(render(blocks))
        print(path)


if __name__ == "__main__":
    main()
