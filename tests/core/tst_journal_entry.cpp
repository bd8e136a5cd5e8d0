#include "core/document/document_kind.h"
#include "core/journal/journal_entry.h"
#include "core/journal/journal_file.h"
#include "core/journal/title_frame.h"
#include "core/program_error.h"
#include "core/text/cp1252.h"
#include "decimal_text.h"
#include "refusal.h"

#include <QtTest>

namespace {

// The group separator of amounts, as in "1 234,50".
const QString Nbsp = QStringLiteral("\u00A0");

// Journal::LineCount lines as an untouched page leaves them: quantity "1", price and amount
// "0,00", no descriptions. lastFilledLine finds none of them filled.
QList<JournalLine> untouchedLines()
{
    return QList<JournalLine>(Journal::LineCount, JournalLine{{}, {}, QStringLiteral("1"), QStringLiteral("0,00"), QStringLiteral("0,00")});
}

// A plain invoice of two lines: line 1 with descriptions A and B, line 2 with A only, a
// deposit of 100,00 with its label, written on 13 December 2026.
EcritureJournal workshopInvoice()
{
    EcritureJournal entry;
    entry.title = QStringLiteral("FACTURE N° 2026-12-7");
    entry.day = QDate(2026, 12, 13);
    // Client fields 4 to 6 are empty; the block shows them as ". . .".
    entry.client = {QStringLiteral("Atelier Bleu"), QStringLiteral("12 rue des Lilas"), QStringLiteral("Lyon"), {}, {}, {}};
    entry.lines = untouchedLines();
    entry.lines[0] = {QStringLiteral("Réparation du portail"), QStringLiteral("pièces et main-d'œuvre"), QStringLiteral("2"),
                      QStringLiteral("120,00"), QStringLiteral("240,00")};
    entry.lines[1] = {QStringLiteral("Déplacement"), {}, QStringLiteral("1"), QStringLiteral("35,00"), QStringLiteral("35,00")};
    entry.descriptions = true;
    // Totals are decimals; the block writes them with two decimals and the euro sign, as "275,00
    // €".
    entry.totalHT = 275;
    entry.net = 175;
    entry.depositKind = QStringLiteral("Acompte");
    entry.depositAmount = QStringLiteral("100,00");
    entry.depositLabel = QStringLiteral("versé à la commande");
    return entry;
}

QByteArray repeated(const QByteArray &line, int count)
{
    return line.repeated(count);
}

// That invoice's entry as the journal file holds it (Windows-1252, CR LF), with or without its
// description lines.
QByteArray workshopInvoiceBytes(bool descriptions)
{
    // With descriptions this is 1 header + 6 client lines + 3 descriptions + 48 slots + 3 totals +
    // 3 empty lines = 64 lines; without them it is 61.
    QByteArray bytes = "FACTURE N\xB0 2026-12-7 du 13/12/2026\r\n"
                       "Atelier Bleu\r\n"
                       "12 rue des Lilas\r\n"
                       "Lyon\r\n"
                       ". . .\r\n. . .\r\n. . .\r\n";
    if (descriptions)
        bytes += "* R\xE9paration du portail\r\n* pi\xE8" "ces et main-d'\x9Cuvre\r\n";
    // \x80 is the euro sign in Windows-1252; the blanks around it are kept.
    bytes += "2 \xD7 120,00 \x80 = 240,00 \x80\r\n";
    if (descriptions)
        bytes += "* D\xE9placement\r\n";
    bytes += "1 \xD7 35,00 \x80 = 35,00 \x80\r\n";
    bytes += repeated(". . .\r\n", 46);
    // Four blanks part the deposit amount from its label, and three empty lines close the entry.
    bytes += "TOTAL HT : 275,00 \x80\r\n"
             "Acompte : 100,00 \x80    vers\xE9 \xE0 la commande\r\n"
             "NET \xC0 PAYER : 175,00 \x80\r\n"
             "\r\n\r\n\r\n";
    return bytes;
}

// Picks the document kind in block; the metatype declaration lets QFETCH carry it.
enum class Title { Invoice, Deposit, Credit, Quote };

} // namespace

Q_DECLARE_METATYPE(Title)

class TstJournalEntry : public QObject
{
    Q_OBJECT

private slots:
    void twoLineInvoice_data();
    void twoLineInvoice();
    void block_data();
    void block();
    void lineAtZero_data();
    void lineAtZero();
    void unitPriceAsTyped_data();
    void unitPriceAsTyped();
    void totalsToTheCent_data();
    void totalsToTheCent();
    void refusedPrice_data();
    void refusedPrice();
    void pricesAfterTheLastLineNeverRead();
    void lastLineOutOfRange_data();
    void lastLineOutOfRange();
    void valuesStayOnOneLine();
    void headerDateIsFrenchWhateverTheLocale();
    void headerReadsAsWritten_data();
    void headerReadsAsWritten();
    void lastFilledLine_data();
    void lastFilledLine();
};

// The two-line invoice, byte for byte, as it reaches an empty journal: 64 lines with the
// description lines, 61 without.
void TstJournalEntry::twoLineInvoice_data()
{
    QTest::addColumn<bool>("descriptions");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("size");
    QTest::newRow("with descriptions") << true << 64 << 625;
    QTest::newRow("without descriptions") << false << 61 << 559;
}

void TstJournalEntry::twoLineInvoice()
{
    QFETCH(bool, descriptions);
    QFETCH(int, lines);
    QFETCH(int, size);
    EcritureJournal entry = workshopInvoice();
    entry.descriptions = descriptions;
    const QStringList block = Journal::EcrireJournalLignes(entry, 2);
    QCOMPARE(block.size(), lines);
    const QByteArray journal = Journal::entryBytes(block);
    QCOMPARE(journal, workshopInvoiceBytes(descriptions));
    QCOMPARE(journal.size(), size);
}

// Every last line N over the option, the presence of description B and the title. The page has
// a priced line 1 at amount "0,00", priced lines 2 to 48, and a refused price "," after N, which
// is never read.
void TstJournalEntry::block_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("descriptions");
    QTest::addColumn<bool>("withB");
    QTest::addColumn<Title>("title");

    const QList<QPair<Title, const char *>> titles = {
        {Title::Invoice, "invoice"}, {Title::Deposit, "deposit invoice"}, {Title::Credit, "credit note"}, {Title::Quote, "quote title"}};
    // 5 × 2 × 2 × 4 = 80 rows.
    for (const int n : {1, 2, 28, 29, 48})
        for (const bool descriptions : {true, false})
            for (const bool withB : {true, false})
                for (const auto &[title, name] : titles)
                    QTest::addRow("N=%d, option %s, %s, %s", n, descriptions ? "on" : "off", withB ? "with B" : "no B", name)
                        << n << descriptions << withB << title;
}

void TstJournalEntry::block()
{
    QFETCH(int, n);
    QFETCH(bool, descriptions);
    QFETCH(bool, withB);
    QFETCH(Title, title);

    const Kind kind = title == Title::Invoice ? Kind::Facture
        : title == Title::Deposit             ? Kind::FactureAc
        : title == Title::Credit              ? Kind::FactureAv
                                              : Kind::Devis;
    EcritureJournal entry;
    // Each kind writes its own title for number 7 of the "2026-12-" prefix, and block[0] must be
    // that title plus " du 13/12/2026".
    entry.title = DocumentKinds::of(kind).title(QStringLiteral("2026-12-"), 7);
    entry.day = QDate(2026, 12, 13);
    // An empty first field stays empty, the other empty fields become ". . .", and the blank "  "
    // is kept as it is.
    entry.client = {QString(), QStringLiteral("12 rue des Lilas"), QString(), QStringLiteral("Lyon"), QString(), QStringLiteral("  ")};
    for (int k = 1; k <= Journal::LineCount; ++k) {
        // Lines after N get the price ",", which would be refused; the block only matches if they
        // are never parsed.
        const bool read = k <= n;
        entry.lines.append({QStringLiteral("Article %1").arg(k), withB ? QStringLiteral("détail %1").arg(k) : QString(),
                            QString::number(k), read ? QStringLiteral("%1,5").arg(k) : QStringLiteral(","),
                            k == 1 ? QStringLiteral("0,00") : QStringLiteral("%1,00").arg(10 * k)});
    }
    entry.descriptions = descriptions;
    entry.totalHT = decimal(QStringLiteral("1234,5"));
    entry.net = decimal(QStringLiteral("1134,5"));
    entry.depositKind = QStringLiteral("Acomptes et avoir");
    entry.depositAmount = QStringLiteral("100,00");
    entry.depositLabel = QStringLiteral("versé");

    const QStringList block = Journal::EcrireJournalLignes(entry, n);

    const int descriptionLines = descriptions ? (withB ? 2 * n : n) : 0;
    // 1 header + 6 client lines + 48 slots + 3 totals + 3 empty lines = 61.
    QCOMPARE(block.size(), 61 + descriptionLines);
    QCOMPARE(block[0], entry.title + QStringLiteral(" du 13/12/2026"));
    QCOMPARE(block.mid(1, 6), (QStringList{"", "12 rue des Lilas", ". . .", "Lyon", ". . .", "  "}));
    qsizetype at = 7;
    for (int k = 1; k <= n; ++k) {
        if (descriptions) {
            QCOMPARE(block[at++], QStringLiteral("* Article %1").arg(k));
            if (withB)
                QCOMPARE(block[at++], QStringLiteral("* détail %1").arg(k));
        }
        // Line 1's amount is "0,00": shown in full only when it is the one line of the entry.
        const QString item = k > 1 ? QStringLiteral("%1 × %1,50 € = %2,00 €").arg(k).arg(10 * k)
            : n == 1               ? QStringLiteral("1 × 1,50 € = 0,00 €")
                                   : QStringLiteral(". . .");
        QCOMPARE(block[at++], item);
    }
    // Slots after N show ". . ." and bring no description lines.
    QCOMPARE(block.mid(at, Journal::LineCount - n), QStringList(Journal::LineCount - n, QStringLiteral(". . .")));
    at += Journal::LineCount - n;
    // 1234,5 is written "1 234,50 €", with U+00A0 between the groups.
    QCOMPARE(block[at++], QStringLiteral("TOTAL HT : 1") + Nbsp + QStringLiteral("234,50 €"));
    const QString net = QStringLiteral("1") + Nbsp + QStringLiteral("134,50");
    // Only an invoice writes the deposit line; the other kinds keep ". . ." and the four blanks.
    // The NET label depends on the kind, and a quote shows the bare amount with no label or euro
    // sign.
    switch (title) {
    case Title::Invoice:
        QCOMPARE(block[at++], QStringLiteral("Acomptes et avoir : 100,00 €    versé"));
        QCOMPARE(block[at++], QStringLiteral("NET À PAYER : ") + net + QStringLiteral(" €"));
        break;
    case Title::Deposit:
        QCOMPARE(block[at++], QStringLiteral(". . .    "));
        QCOMPARE(block[at++], QStringLiteral("NET : ") + net + QStringLiteral(" €"));
        break;
    case Title::Credit:
        QCOMPARE(block[at++], QStringLiteral(". . .    "));
        QCOMPARE(block[at++], QStringLiteral("NET À DÉDUIRE : ") + net + QStringLiteral(" €"));
        break;
    case Title::Quote:
        QCOMPARE(block[at++], QStringLiteral(". . .    "));
        QCOMPARE(block[at++], net);
        break;
    }
    // Three empty lines close every block.
    QCOMPARE(block.mid(at), QStringList(3, QString()));
}

// A line at amount "0,00" is an empty slot, but in a one-line entry, and an amount "0" or
// "0,0" is not "0,00".
void TstJournalEntry::lineAtZero_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("itemSlots");
    const QString full = QStringLiteral("0 × 5,00 € = %1 €");
    // With N = 1 the zero line is written in full. The amount is copied as typed, so "0" and "0,0"
    // give "= 0 €" and "= 0,0 €".
    QTest::newRow("N=1, written in full") << 1 << "0,00" << QStringList{full.arg("0,00"), ". . ."};
    QTest::newRow("N=2, empty slot") << 2 << "0,00" << QStringList{". . .", "3 × 1,00 € = 3,00 €"};
    QTest::newRow("N=2, amount 0") << 2 << "0" << QStringList{full.arg("0"), "3 × 1,00 € = 3,00 €"};
    QTest::newRow("N=2, amount 0,0") << 2 << "0,0" << QStringList{full.arg("0,0"), "3 × 1,00 € = 3,00 €"};
}

void TstJournalEntry::lineAtZero()
{
    QFETCH(int, n);
    QFETCH(QString, amount);
    QFETCH(QStringList, itemSlots);
    EcritureJournal entry = workshopInvoice();
    entry.descriptions = false;
    // Quantity 0 and price "5" give "0 × 5,00 €". Only the amount text "0,00" turns a slot into ".
    // . .", and only when N > 1.
    entry.lines[0] = {QStringLiteral("Pose"), {}, QStringLiteral("0"), QStringLiteral("5"), amount};
    entry.lines[1] = {QStringLiteral("Vis"), {}, QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("3,00")};
    QCOMPARE(Journal::EcrireJournalLignes(entry, n).mid(7, 2), itemSlots);
}

// The unit price is the typed number, exact, in the amount form: grouped by U+00A0, two
// decimals, a half cent going away from zero.
void TstJournalEntry::unitPriceAsTyped_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("shown");
    QTest::newRow("999999,99") << "999999,99" << "999\u00A0999,99";
    QTest::newRow("cents above 131072") << "131072,01" << "131\u00A0072,01";
    QTest::newRow("cents above 262144") << "262144,01" << "262\u00A0144,01";
    QTest::newRow("one decimal") << "12,5" << "12,50";
    QTest::newRow("trailing comma") << "7," << "7,00";
    QTest::newRow("leading comma") << ",5" << "0,50";
    // Blanks around the price are trimmed and the sign is kept.
    QTest::newRow("blanks and sign") << " -3,25 " << "-3,25";
    // Half a cent goes up in magnitude, so 0,125 gives 0,13. 1,005 still gives 1,01, though a
    // binary double holds it just below.
    QTest::newRow("half a cent away from zero") << "0,125" << "0,13";
    QTest::newRow("half a cent above one") << "1,005" << "1,01";
}

void TstJournalEntry::unitPriceAsTyped()
{
    QFETCH(QString, price);
    QFETCH(QString, shown);
    EcritureJournal entry = workshopInvoice();
    entry.descriptions = false;
    entry.lines[0].unitPrice = price;
    QCOMPARE(Journal::EcrireJournalLignes(entry, 1)[7], QStringLiteral("2 × ") + shown + QStringLiteral(" € = 240,00 €"));
}

// TOTAL HT and NET as the validation left them, to the cent.
void TstJournalEntry::totalsToTheCent_data()
{
    QTest::addColumn<QString>("totalHT");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("totalLine");
    QTest::addColumn<QString>("netLine");
    QTest::newRow("a cent above 131072") << "131072,07" << "131022,07" << "TOTAL HT : 131\u00A0072,07 €"
                                         << "NET À PAYER : 131\u00A0022,07 €";
    // 99,995 rounds half away from zero to 100,00.
    QTest::newRow("a NET with half a cent") << "100" << "99,995" << "TOTAL HT : 100,00 €" << "NET À PAYER : 100,00 €";
    // Grouping goes on every three digits however long the whole part is: these 47 digits give 16
    // groups.
    QTest::newRow("largest")
        << "34028234323570539343563895731209614603428298752" << "34028234323570539343563895731209614603428298752"
        << "TOTAL HT : 34\u00A0028\u00A0234\u00A0323\u00A0570\u00A0539\u00A0343\u00A0563\u00A0895\u00A0731\u00A0209"
           "\u00A0614\u00A0603\u00A0428\u00A0298\u00A0752,00 €"
        << "NET À PAYER : 34\u00A0028\u00A0234\u00A0323\u00A0570\u00A0539\u00A0343\u00A0563\u00A0895\u00A0731\u00A0209"
           "\u00A0614\u00A0603\u00A0428\u00A0298\u00A0752,00 €";
}

void TstJournalEntry::totalsToTheCent()
{
    QFETCH(QString, totalHT);
    QFETCH(QString, net);
    QFETCH(QString, totalLine);
    QFETCH(QString, netLine);
    EcritureJournal entry = workshopInvoice();
    entry.descriptions = false;
    entry.totalHT = exactValue(totalHT);
    entry.net = exactValue(net);
    const QStringList block = Journal::EcrireJournalLignes(entry, 2);
    // With descriptions off and N = 2, header + 6 client lines + 48 slots put TOTAL HT at 55, the
    // deposit at 56 and NET at 57.
    QCOMPARE(block[55], totalLine);
    QCOMPARE(block[57], netLine);
}

// A price of lines 1 to N that does not convert stops the entry, also where the slot shows
// ". . ."; the first refused price (in line order) is the one named.
void TstJournalEntry::refusedPrice_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    const QString refused = QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte");
    QTest::newRow("lone comma, N=1") << 1 << 1 << "," << "240,00" << refused.arg(",");
    QTest::newRow("lone comma, N=2, empty slot") << 2 << 1 << "," << "0,00" << refused.arg(",");
    QTest::newRow("lone comma, N=28, line 28") << 28 << 28 << "," << "240,00" << refused.arg(",");
    QTest::newRow("lone comma, N=29") << 29 << 29 << "," << "240,00" << refused.arg(",");
    QTest::newRow("lone comma, N=48, empty slot") << 48 << 30 << "," << "0,00" << refused.arg(",");
    // An empty price is refused too, and named as ''.
    QTest::newRow("empty, N=1") << 1 << 1 << "" << "240,00" << refused.arg("");
    QTest::newRow("empty, N=48, line 48") << 48 << 48 << "" << "0,00" << refused.arg("");
    QTest::newRow("full stop") << 2 << 2 << "1.5" << "35,00" << refused.arg("1.5");
    // Blanks around a price are trimmed, but a blank inside is refused, as are a full stop and a
    // second comma.
    QTest::newRow("grouped") << 2 << 2 << "1 000" << "35,00" << refused.arg("1 000");
    QTest::newRow("sign alone") << 2 << 2 << "-" << "35,00" << refused.arg("-");
    QTest::newRow("two commas") << 2 << 2 << "1,2,3" << "35,00" << refused.arg("1,2,3");
    QTest::newRow("letters") << 2 << 2 << "abc" << "35,00" << refused.arg("abc");
}

void TstJournalEntry::refusedPrice()
{
    QFETCH(int, n);
    QFETCH(int, line);
    QFETCH(QString, price);
    QFETCH(QString, amount);
    QFETCH(QString, message);
    EcritureJournal entry = workshopInvoice();
    entry.lines[line - 1].unitPrice = price;
    entry.lines[line - 1].amount = amount;
    // A later refused price is not the one named.
    if (line < n)
        entry.lines[n - 1].unitPrice = QStringLiteral("x");
    QCOMPARE(refusalOf([&] { Journal::EcrireJournalLignes(entry, n); }), message);
}

// Lines after N are not read: refused prices there, or no such lines at all.
void TstJournalEntry::pricesAfterTheLastLineNeverRead()
{
    EcritureJournal entry = workshopInvoice();
    for (int k = 2; k < Journal::LineCount; ++k)
        entry.lines[k].unitPrice = k % 2 ? QStringLiteral(",") : QString();
    const QStringList block = Journal::EcrireJournalLignes(entry, 2);
    QCOMPARE(Journal::entryBytes(block), workshopInvoiceBytes(true));

    // With only 2 lines given, N = 2 reads nothing past them and gives the same block.
    entry.lines.resize(2);
    QCOMPARE(Journal::EcrireJournalLignes(entry, 2), block);
}

void TstJournalEntry::lastLineOutOfRange_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("message");
    // The named index is N - 1: 0 gives -1, 49 gives 48, and N = 3 over 2 lines gives 2.
    QTest::newRow("zero") << 0 << 48 << "Indice de liste hors limites (-1)";
    QTest::newRow("49") << 49 << 48 << "Indice de liste hors limites (48)";
    QTest::newRow("past the lines given") << 3 << 2 << "Indice de liste hors limites (2)";
}

void TstJournalEntry::lastLineOutOfRange()
{
    QFETCH(int, n);
    QFETCH(int, lines);
    QFETCH(QString, message);
    EcritureJournal entry = workshopInvoice();
    entry.lines.resize(lines);
    QCOMPARE(refusalOf([&] { Journal::EcrireJournalLignes(entry, n); }), message);
}

// A value holding a line break (which the page's edits never let in) still gives one line: the
// block keeps the shape that the view and the export cut it by.
void TstJournalEntry::valuesStayOnOneLine()
{
    EcritureJournal entry = workshopInvoice();
    // Each CR LF pair, lone LF or lone CR becomes one blank. "Atelier\r\nBleu" reads "Atelier
    // Bleu", and the block keeps 64 lines.
    entry.client[0] = QStringLiteral("Atelier\r\nBleu");
    entry.lines[1].descriptionA = QStringLiteral("Dé\nplacement");
    entry.depositLabel = QStringLiteral("versé\rà la commande");
    const QStringList block = Journal::EcrireJournalLignes(entry, 2);
    QCOMPARE(block.size(), 64);
    QCOMPARE(block[1], QStringLiteral("Atelier Bleu"));
    QCOMPARE(block[10], QStringLiteral("* Dé placement"));
    // 11 lines + 46 empty slots put TOTAL HT at 58 and the deposit line at 59.
    QCOMPARE(block[59], QStringLiteral("Acompte : 100,00 €    versé à la commande"));
}

void TstJournalEntry::headerDateIsFrenchWhateverTheLocale()
{
    // The default locale is saved, and the scope guard restores it even when a QCOMPARE returns
    // early.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([&saved] { QLocale::setDefault(saved); });
    EcritureJournal entry = workshopInvoice();
    entry.day = QDate(2027, 2, 3);
    // The date stays dd/MM/yyyy with its zeros under the English default.
    QCOMPARE(Journal::EcrireJournalLignes(entry, 2).first(), QStringLiteral("FACTURE N° 2026-12-7 du 03/02/2027"));
}

// A line reads as a header exactly when it is one as the entry writes it: an invoice kind's title,
// " du " and the short date, and nothing more; it tells its title's frame.
void TstJournalEntry::headerReadsAsWritten_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("frame");  // the start of the titles of its frame; empty: no header
    // Builds the header exactly as EcrireJournalLignes writes it, then encodes it to Windows-1252
    // as the file holds it.
    const auto written = [](const char *title, QDate day) {
        EcritureJournal entry = workshopInvoice();
        entry.title = QString::fromUtf8(title);
        entry.day = day;
        return Cp1252::encode(Journal::EcrireJournalLignes(entry, 2).first());
    };
    const auto line = [](const char *text) { return Cp1252::encode(QString::fromUtf8(text)); };
    QTest::newRow("an invoice's") << written("FACTURE N° 2026-12-7", QDate(2026, 12, 13)) << "FACTURE N°";
    QTest::newRow("a deposit invoice's, the first number, on 1 January")
        << written("FACTURE D'ACOMPTE N° 2027-01-1", QDate(2027, 1, 1)) << "FACTURE D'ACOMPTE";
    // 32500 is read as a number here, while a 6-digit number below is refused.
    QTest::newRow("a credit note's, the last number") << written("FACTURE D'AVOIR N° 2026-12-32500", QDate(2026, 12, 31))
                                                      << "FACTURE D'AVOIR";
    QTest::newRow("a title alone") << line("FACTURE N° 2026-12-40") << "";
    QTest::newRow("a title and other words") << line("FACTURE N° 2026-12-40 payée") << "";
    QTest::newRow("a header and other words") << line("FACTURE N° 2026-12-40 du 01/12/2026 payée") << "";
    // One trailing blank after the date is enough to refuse the line.
    QTest::newRow("a header and a blank") << line("FACTURE N° 2026-12-40 du 01/12/2026 ") << "";
    QTest::newRow("a long date") << line("FACTURE N° 2026-12-40 du 1 décembre 2026") << "";
    // The date must be dd/MM/yyyy: "1/12/2026" and "01/12/202" are refused.
    QTest::newRow("a date without its zeros") << line("FACTURE N° 2026-12-40 du 1/12/2026") << "";
    QTest::newRow("a date cut short") << line("FACTURE N° 2026-12-40 du 01/12/202") << "";
    QTest::newRow("no number") << line("FACTURE N° 2026-12- du 01/12/2026") << "";
    QTest::newRow("more digits than the last number") << line("FACTURE N° 2026-12-123456 du 01/12/2026") << "";
    // The month must have two digits.
    QTest::newRow("no year-month") << line("FACTURE N° 2026-1-40 du 01/12/2026") << "";
    // A quote's title is no invoice kind, so the line reads as no header.
    QTest::newRow("a quote's title") << line("DEVIS N° 2026-12-40 du 01/12/2026") << "";
    // A leading "* " makes it a description line, not a header.
    QTest::newRow("a description") << line("* FACTURE N° 2026-12-40 du 01/12/2026") << "";
}

void TstJournalEntry::headerReadsAsWritten()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, frame);
    const Journal::TitleFrame *read = Journal::headerFrame(line);
    // A null frame compares as an empty start.
    QCOMPARE(read ? read->start : QString(), frame);
}

// The last filled line: from line 48 down, the first whose price text is not exactly "0,00" or
// whose description A begins with "$".
void TstJournalEntry::lastFilledLine_data()
{
    QTest::addColumn<QList<int>>("priced");   // lines given the price text below
    QTest::addColumn<QString>("price");
    QTest::addColumn<QList<int>>("titles");   // lines whose description A is given below
    QTest::addColumn<QString>("descriptionA");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("last");            // 0: none

    // Every price is "0,00" and no description starts with "$", so no line is filled.
    QTest::newRow("untouched page") << QList<int>{} << "" << QList<int>{} << "" << 48 << 0;
    // Description A alone fills no line unless it begins with "$".
    QTest::newRow("description only on line 1") << QList<int>{} << "" << QList<int>{1} << "Pose" << 48 << 0;
    QTest::newRow("priced line 24") << QList<int>{3, 24} << "12,50" << QList<int>{} << "" << 48 << 24;
    // A "$" title after the last priced line becomes the last filled line.
    QTest::newRow("title after the priced line") << QList<int>{24} << "12,50" << QList<int>{30} << "$ Fournitures" << 48 << 30;
    QTest::newRow("$ inside is no title") << QList<int>{24} << "12,50" << QList<int>{30} << "Lot $2" << 48 << 24;
    // A blank before "$" is enough for it not to count as a title.
    QTest::newRow("blank before $ is no title") << QList<int>{24} << "12,50" << QList<int>{30} << " $" << 48 << 24;
    // Only the exact text "0,00" counts as untouched: "0", "0,0", "" and "," all fill their line.
    QTest::newRow("price 0 counts") << QList<int>{5} << "0" << QList<int>{} << "" << 48 << 5;
    QTest::newRow("price 0,0 counts") << QList<int>{6} << "0,0" << QList<int>{} << "" << 48 << 6;
    QTest::newRow("empty price counts") << QList<int>{7} << "" << QList<int>{} << "" << 48 << 7;
    QTest::newRow("lone comma counts") << QList<int>{8} << "," << QList<int>{} << "" << 48 << 8;
    QTest::newRow("line 1 only") << QList<int>{1} << "5" << QList<int>{} << "" << 48 << 1;
    QTest::newRow("line 48") << QList<int>{1, 48} << "5" << QList<int>{} << "" << 48 << 48;
    QTest::newRow("title on line 48") << QList<int>{} << "" << QList<int>{48} << "$" << 48 << 48;
    QTest::newRow("fewer lines given") << QList<int>{2} << "5" << QList<int>{} << "" << 3 << 2;
}

void TstJournalEntry::lastFilledLine()
{
    QFETCH(QList<int>, priced);
    QFETCH(QString, price);
    QFETCH(QList<int>, titles);
    QFETCH(QString, descriptionA);
    QFETCH(int, lineCount);
    QFETCH(int, last);
    QList<JournalLine> lines = untouchedLines();
    // resize drops the lines beyond lineCount, or keeps all 48.
    lines.resize(lineCount);
    for (const int k : priced)
        lines[k - 1].unitPrice = price;
    for (const int k : titles)
        lines[k - 1].descriptionA = descriptionA;
    // The expected 0 stands for no line, which is std::nullopt.
    QCOMPARE(Journal::lastFilledLine(lines), last ? std::optional<int>(last) : std::nullopt);
}

QTEST_GUILESS_MAIN(TstJournalEntry)
#include "tst_journal_entry.moc"
