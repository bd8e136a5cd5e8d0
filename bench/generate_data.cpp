/*
 * Builds reproducible benchmark data: client records, journal entries and archive snapshots, drawn
 * from fixed word lists with a QRandomGenerator. Each public generator seeds its own generator
 * with a fixed value, so the same count always yields the same draws in the same order. client()
 * supplies the addresses for both document builders, and the two document() overloads feed
 * journal() and archive(). Every record is built in a fixed order of draws, so adding, removing or
 * reordering a draw changes every record after it. Any failed write ends the process through
 * qFatal.
 */
#include "generate_data.h"

#include "core/document/totals.h"
#include "core/format/amounts.h"
#include "core/journal/journal_entry.h"
#include "core/journal/journal_file.h"
#include "core/format/french_date.h"
#include "core/records/archive_record.h"
#include "core/records/bar_record.h"
#include "core/text/text_file.h"

#include <QDate>
#include <QFile>

#include <QRandomGenerator>
#include <QStringList>

namespace {

// Several names carry accented or other non-ASCII letters, so the generated files hold characters
// outside ASCII.
const QStringList Surnames = {"Martin",  "Bernard", "Thomas",  "Petit",   "Robert",  "Richard", "Durand",
                              "Dubois",  "Moreau",  "Laurent", "Simon",   "Michel",  "Lefèvre", "Leroy",
                              "Roux",    "David",   "Bertrand", "Morel",  "Fournier", "Girard", "Bonnet",
                              "Dupont",  "Lambert", "Fontaine", "Rousseau", "Vincent", "Müller", "Faure",
                              "André",   "Mercier", "Blanc",   "Guérin",  "Boyer",   "Garnier", "Chevalier"};
const QStringList FirstNames = {"Jean", "Marie", "Pierre", "Anne", "Éric", "Hélène", "Luc", "Zoé", "Noël", "Agnès"};
const QStringList Companies = {"SARL", "SAS", "EURL", "SCI", "Ets", "Atelier", "Boulangerie", "Garage", "Cabinet"};
const QStringList Streets = {"rue de la République", "avenue Jean Jaurès", "place de l'Église", "chemin des Prés",
                             "boulevard Victor Hugo", "impasse du Moulin", "rue Pasteur", "allée des Châtaigniers"};
const QStringList Towns = {"75011 Paris", "69003 Lyon", "13006 Marseille", "31000 Toulouse", "44000 Nantes",
                           "67000 Strasbourg", "21000 Dijon", "29200 Brest", "59000 Lille", "06000 Nice"};
// Three of the seven memos are empty, so a client has no memo with probability 3/7.
const QStringList Memos = {"", "", "", "Client fidèle depuis 2015", "Paiement à 30 jours fin de mois",
                           "Livraison le matin uniquement, sonner deux fois", "Remise 5 % sur les fournitures"};

// Draws a uniform index in [0, size); the list must not be empty.
QString pick(QRandomGenerator &random, const QStringList &list)
{
    return list[random.bounded(int(list.size()))];
}

// Builds "0" plus the prefix, then four zero-padded two-digit pairs: prefix 4 with draws 5, 12, 0
// and 99 gives "04 05 12 00 99".
QString telephone(QRandomGenerator &random, int prefix)
{
    QString number = QStringLiteral("0%1").arg(prefix);
    for (int pair = 0; pair < 4; ++pair)
        number += QStringLiteral(" %1").arg(random.bounded(100), 2, 10, QChar(u'0'));
    return number;
}

// Returns eleven fields in a fixed order (name, street, town, building, staircase, an always empty
// sixth field, landline, mobile, mail, site, memo); both document() overloads index into these
// positions. The number is appended to the name, so names differ between numbers even when the
// surname repeats.
QStringList client(QRandomGenerator &random, int number)
{
    const QString surname = pick(random, Surnames);
    // A company with probability 1/3; otherwise the surname is upper-cased and followed by a first
    // name.
    const bool company = random.bounded(3) == 0;
    const QString name = company ? QStringLiteral("%1 %2 %3").arg(pick(random, Companies), surname).arg(number)
                                 : QStringLiteral("%1 %2 %3").arg(surname.toUpper(), pick(random, FirstNames)).arg(number);
    // With probability 1/4 the client gets both a building letter and a staircase number.
    const bool more = random.bounded(4) == 0;
    const QString mail = surname.toLower() + QStringLiteral("@exemple.fr");
    // A braced list evaluates its elements left to right, so the draws below always happen in this
    // order.
    return {name,
            QStringLiteral("%1 %2").arg(1 + random.bounded(180)).arg(pick(random, Streets)),
            pick(random, Towns),
            more ? QStringLiteral("Bâtiment %1").arg(QChar(u'A' + random.bounded(6))) : QString(),
            more ? QStringLiteral("Escalier %1").arg(1 + random.bounded(4)) : QString(),
            QString(),
            random.bounded(2) ? telephone(random, 1 + random.bounded(5)) : QString(),
            random.bounded(2) ? telephone(random, 6) : QString(),
            random.bounded(3) ? mail : QString(),
            company ? QStringLiteral("www.%1.fr").arg(surname.toLower()) : QString(),
            pick(random, Memos)};
}

const QStringList Articles = {"Pose de carrelage", "Fourniture de vis inox", "Main-d'œuvre", "Déplacement",
                              "Peinture des volets", "Réparation du portail", "Étude et devis", "Nettoyage du chantier"};
// Two of the five details are empty, so about two lines in five carry no second description.
const QStringList Details = {"", "", "selon devis accepté", "matériaux compris", "deux couches, teinte « chêne »"};

// The last filled line of a document: most have a few lines, some run over the three pages.
int lastLine(QRandomGenerator &random)
{
    // With 80 % probability 1 to 8 lines, 17 % 9 to 28, 3 % 29 to 48; for example a draw of 85
    // falls in the middle branch and gives 9 + bounded(20), a value from 9 to 28.
    const int draw = random.bounded(100);
    return draw < 80 ? 1 + random.bounded(8) : draw < 97 ? 9 + random.bounded(20) : 29 + random.bounded(20);
}

// One validated document of the page, as the journal takes it.
EcritureJournal document(QRandomGenerator &random, int number, QDate day)
{
    // The first prefix is listed three times, so it is drawn with probability 3/5 and each of the
    // other two with 1/5.
    static const QStringList prefixes = {"FACTURE N° ", "FACTURE N° ", "FACTURE N° ", "FACTURE D'ACOMPTE N° ", "FACTURE D'AVOIR N° "};
    const QStringList address = client(random, number);
    EcritureJournal entry;
    // The number is not zero-padded: a day in January of year Y with number 7 gives the prefix
    // followed by "Y-01-7".
    entry.title = pick(random, prefixes) + day.toString(QStringLiteral("yyyy-MM-")) + QString::number(number);
    entry.day = day;
    // Copies the first entry.client.size() of the eleven client fields, so that size must not
    // exceed eleven.
    for (std::size_t i = 0; i < entry.client.size(); ++i)
        entry.client[i] = address[qsizetype(i)];
    // One entry in ten carries its description lines.
    entry.descriptions = random.bounded(10) == 0;
    const int filled = lastLine(random);
    const Decimal cent(false, {}, "01");
    QList<Decimal> amounts;
    for (int k = 1; k <= filled; ++k) {
        const bool title = k > 1 && random.bounded(6) == 0;
        const int quantity = 1 + random.bounded(12);
        // The price is rebuilt from its formatted text, so the amount is computed from the same
        // value the line prints. Title lines get an empty Money and skip this draw.
        const Money price = title ? Money() : Money::fromText(Amounts::price(random.bounded(50000) * cent));
        // A title line's amount is still computed from its quantity and empty price and is counted
        // in the total below.
        const Decimal amount = Totals::lineAmount(quantity, price);
        amounts.append(amount);
        // A title line is marked by the "$ " prefix before its article.
        entry.lines.append({title ? QStringLiteral("$ ") + pick(random, Articles) : pick(random, Articles), pick(random, Details),
                            QString::number(quantity), Amounts::price(price.value()), Amounts::amount(amount)});
    }
    entry.totalHT = Totals::totalHT(amounts);
    const bool deposit = random.bounded(4) == 0;
    // Without a deposit the amount stays an empty Money, which is what net() and the printed
    // deposit amount receive.
    const Money depositAmount = deposit ? Money::fromText(Amounts::price(entry.totalHT * Decimal(false, {}, "25"))) : Money();
    // The deposit kind is set on every entry; only the label depends on whether a deposit was
    // drawn.
    entry.depositKind = QStringLiteral("Acompte");
    entry.depositAmount = Amounts::price(depositAmount.value());
    entry.depositLabel = deposit ? QStringLiteral("versé à la commande") : QString();
    entry.net = Totals::net(entry.totalHT, depositAmount);
    return entry;
}

const QStringList Works = {"Pose de parquet flottant en chêne, finition vernie", "Peinture des murs et plafonds, deux couches",
                           "Remplacement du chauffe-eau électrique 200 litres", "Dépose et évacuation de l'ancien carrelage",
                           "Fourniture et pose de plinthes assorties", "Main-d'œuvre de plâtrerie, bandes et enduits",
                           "Installation d'un tableau électrique aux normes", "Déplacement et mise en service",
                           "Ponçage et vitrification de l'escalier", "Création d'une cloison en plaques de plâtre"};
const QStringList WorkDetails = {"", "", "Matériaux compris, garantie deux ans", "Selon le métré du 12 courant",
                                 "Hors reprise des supports abîmés", "Teinte au choix du client, référence à préciser"};
// Line units drawn for each archive line, alongside the quantity and price.
const QStringList Units = {"m²", "ml", "h", "Forf", "Unit", "jour"};
// Archive title lines begin with "$", as the journal's title lines do.
const QStringList Titles = {"$TRAVAUX DU SALON", "$CUISINE", "$SALLE DE BAINS", "$EXTÉRIEURS"};
const QStringList Objects = {"", "OBJET : Rénovation de l'appartement", "OBJET : Travaux de peinture", "OBJET : Dépannage"};
const QStringList References = {"", "", "RÉF : Devis signé le 3 du mois", "RÉF : Commande n° 4521"};

// Returns "N,MM" with N from 5 to 2004 and MM zero-padded: draws 12 and 7 give "17,07".
QString price(QRandomGenerator &random)
{
    return QStringLiteral("%1,%2").arg(5 + random.bounded(2000)).arg(random.bounded(100), 2, 10, QChar(u'0'));
}

// The lines under the amount in words and the footer, the same for every document of a kind.
std::array<QString, ArchiveRecord::CentredLineCount> centredLines(const DocumentKind &kind)
{
    // Only the second line depends on the kind: quotes (Kind::Devis) get their validity line,
    // every other kind its payment terms.
    return {QStringLiteral("Merci de votre confiance"),
            kind.kind == Kind::Devis ? QStringLiteral("Devis valable trois mois à compter de sa date")
                                     : QStringLiteral("Règlement à réception, sans escompte"),
            QStringLiteral("Pénalités de retard : trois fois le taux d'intérêt légal"),
            QStringLiteral("Tambourelle Rénovation - Entreprise individuelle"),
            QStringLiteral("12 rue des Artisans 21000 Dijon - Tél. 03 80 00 00 00"),
            QStringLiteral("SIRET 123 456 789 00012 - APE 4334Z"),
            QStringLiteral("Dispensé d'immatriculation au registre du commerce"),
            QStringLiteral("TVA non applicable, article 293 B du CGI")};
}

ArchiveRecord::Snapshot document(QRandomGenerator &random, const DocumentKind &kind, int number, const QDate &day)
{
    ArchiveRecord::Snapshot s;
    s.number = number;
    // The patterns here are FrenchDate's own, not QDate's.
    s.title = kind.title(FrenchDate::format(day, QStringLiteral("yyyy-mm-")), number);
    s.date = FrenchDate::format(day, QStringLiteral("d mmmm yyyy"));
    // The client number is drawn independently of the document number, from 1 to 10000.
    const QStringList c = client(random, 1 + random.bounded(10000));
    // Fields 0 to 5 fill the page's client block and fields 6 to 10 its extras, so all eleven
    // client fields are used.
    for (int i = 0; i < 6; ++i)
        s.page.client[std::size_t(i)] = c[i];
    for (int i = 0; i < 5; ++i)
        s.page.clientExtras[std::size_t(i)] = c[6 + i];
    // From 3 to 18 filled lines; the page must hold at least 18 lines.
    const int filled = 3 + random.bounded(16);
    for (int n = 0; n < filled; ++n) {
        ArchiveRecord::Line &line = s.page.lines[std::size_t(n)];
        // The first line is never a title; later lines become one with probability 1/5, setting
        // only their first description and leaving the rest empty.
        if (n > 0 && random.bounded(5) == 0) {
            line.descriptionA = pick(random, Titles);
            continue;
        }
        line = {pick(random, Works), pick(random, WorkDetails), QString::number(1 + random.bounded(40)), pick(random, Units),
                price(random)};
    }
    s.page.object = pick(random, Objects);
    s.page.reference = pick(random, References);
    // A deposit appears only for kinds with a deposit line, and then in one document of four,
    // dated 20 days before the document.
    if (kind.depositLine && random.bounded(4) == 0) {
        s.page.depositAmount = price(random);
        s.page.depositLabel = QStringLiteral("Versé le %1").arg(FrenchDate::format(day.addDays(-20), QStringLiteral("d mmmm yyyy")));
    }
    // Set for every document, with or without a deposit.
    s.page.depositKind = QStringLiteral("Acompte");
    s.page.depositSumCaption = QStringLiteral("Somme de l'acompte");
    s.centredLines = centredLines(kind);
    return s;
}

} // namespace

namespace GenerateData {

// Numbers clients from 1 up, encodes each record with BarRecord::FormatBarres, holds all lines in
// memory and writes them in one save.
void clientBook(const QString &path, int clients)
{
    // The fixed seed makes the book depend only on `clients`.
    QRandomGenerator random(20240305);
    QStringList lines;
    lines.reserve(clients);
    for (int number = 1; number <= clients; ++number)
        lines.append(BarRecord::FormatBarres(client(random, number)));
    if (!TextFile::save(path, lines))
        qFatal("cannot write the client book %s", qPrintable(path));
}

void journal(const QString &path, int entries)
{
    QRandomGenerator random(20260105);
    // Written entry by entry: a journal of 100 000 entries is never held whole as lines.
    QFile file(path);
    // Truncation replaces any earlier journal at the path, so each call starts from an empty file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the journal %s", qPrintable(path));
    QDate day(2016, 1, 4);
    for (int number = 1; number <= entries; ++number) {
        const EcritureJournal entry = document(random, number, day);
        // The entry is written with its own line count, so short entries stay short in the file.
        const QByteArray block = Journal::entryBytes(Journal::EcrireJournalLignes(entry, int(entry.lines.size())));
        // A short write counts as a failure, just like an error return.
        if (file.write(block) != block.size())
            qFatal("cannot write the journal %s", qPrintable(path));
        // The day advances with probability 365/1000, about 0.365 days per entry: 10 000 entries
        // span roughly 3 650 days.
        day = day.addDays(random.bounded(1000) < 365 ? 1 : 0);  // 10 000 entries fill ten years
    }
    // A failed flush aborts too, so a journal that ends early is never mistaken for a complete
    // one.
    if (!file.flush())
        qFatal("cannot write the journal %s", qPrintable(path));
}

void archive(const QString &path, Kind kind, int documents)
{
    const DocumentKind &k = DocumentKinds::of(kind);
    // Adding the kind to the seed gives each kind its own sequence, so archives of different kinds
    // differ.
    QRandomGenerator random(20240305 + int(kind));
    QStringList lines;
    lines.reserve(documents);
    // Ten years of documents, a few a day.
    const QDate first(2015, 1, 5);
    for (int i = 0; i < documents; ++i)
        lines.append(ArchiveRecord::line(document(random, k, i + 1, first.addDays(qint64(i) * 3650 / documents))));
    if (!TextFile::save(path, lines))
        qFatal("cannot write the archive %s", qPrintable(path));
}

} // namespace GenerateData
