/*
 * Checks how an archive record is laid out as one line of bar-quoted fields and read back. A
 * Snapshot is flattened by fields() into 267 fields and joined by line() into a single line,
 * stored as Windows-1252 bytes. read() takes such a line back into an Archived heading and page,
 * using fields 2 to 259 only and refusing shorter lines with a ProgramError. invoice() supplies a
 * snapshot with awkward text in chosen fields, readField() maps a field number onto the Archived
 * members, and numberedLine() builds lines whose fields name their own positions, so a misplaced
 * field shows by its text.
 */
#include "core/program_error.h"
#include "core/records/archive_record.h"
#include "core/text/cp1252.h"
#include "core/text/text_file.h"

#include <QtTest>

using namespace ArchiveRecord;

namespace {

// An invoice with lines 1, 2 and 48 filled, client lines 5 and 6 empty, a client line of blanks,
// a bar and a line break inside fields, and letters of the upper half of Windows-1252.
Snapshot invoice()
{
    Snapshot s;
    s.number = 7;
    s.title = QStringLiteral("FACTURE N° 2025-03-7");
    s.date = QStringLiteral("14 mars 2025");
    // Six client lines; the line of two blanks must come back as two blanks, not trimmed to empty.
    s.page.client = {"Dupont SA", "12 rue de l'Église", "75011 Paris", "  ", "", ""};
    // The bar inside description B is doubled when written and read back as one bar.
    s.page.lines[0] = {"Pose de parquet", "chêne massif | huilé", "12,5", "m²", "45,00"};
    s.page.lines[1] = {"Plinthes", "  ", "3", "ml", "8,50"};
    // lines[47] is the 48th and last line; its CR LF is written as a single blank, so this field
    // does not read back as set.
    s.page.lines[47] = {"Nettoyage\r\nfin de chantier", "", "1", "Forf", "120,00"};
    // The memo holds the euro sign and ÿ, which are bytes 0x80 and 0xFF in Windows-1252.
    s.page.clientExtras = {"01 02 03 04 05", "", "contact@dupont.fr", "", "Mémo € ÿ"};
    s.page.object = QStringLiteral("OBJET : Rénovation");
    s.page.reference = QStringLiteral("RÉF : 2025/12");
    s.page.depositAmount = QStringLiteral("150,00");
    s.page.depositLabel = QStringLiteral("Acompte versé le 2 mars");
    s.page.depositKind = QStringLiteral("Acompte");
    s.page.depositSumCaption = QStringLiteral("Somme de l'acompte");
    // Eight centred lines: three under the amount (fields 260 to 262), then five footer lines (263
    // to 267).
    s.centredLines = {"Merci de votre confiance", "", "Règlement à 30 jours", "Tambourelle SARL", "", "", "", "SIRET 123"};
    return s;
}

// Field `field` (1 to 259) of the record as the reader gave it back, by the record's field map.
QString readField(const Archived &a, int field)
{
    const Page &p = a.page;
    // Field 1, the number, has no branch here, so callers start at field 2.
    if (field == 2)
        return a.heading;
    if (field >= 3 && field <= 8)
        return p.client[std::size_t(field - 3)];
    // Fields 9 to 248 are 48 lines of five: for field 244, (244 - 9) / 5 = 47 picks lines[47] and
    // (244 - 9) % 5 = 0 picks descriptionA.
    if (field >= 9 && field <= 248) {
        const Line &l = p.lines[std::size_t((field - 9) / 5)];
        const QString parts[] = {l.descriptionA, l.descriptionB, l.quantity, l.unit, l.unitPrice};
        return parts[(field - 9) % 5];
    }
    if (field >= 249 && field <= 253)
        return p.clientExtras[std::size_t(field - 249)];
    // The six fields 254 to 259; field must be at most 259, or the index runs past this array.
    const QString rest[] = {p.object, p.reference, p.depositAmount, p.depositLabel, p.depositKind, p.depositSumCaption};
    return rest[field - 254];
}

// A line of `count` fields "F1", "F2"...
QString numberedLine(int count)
{
    QStringList fields;
    for (int i = 1; i <= count; ++i)
        fields << QStringLiteral("F%1").arg(i);
    // numberedLine(3) gives "|F1| |F2| |F3|": every field between bars, and the fields joined by
    // bar, blank, bar.
    return QStringLiteral("|") + fields.join(QStringLiteral("| |")) + QStringLiteral("|");
}

} // namespace

class TstArchiveRecord : public QObject
{
    Q_OBJECT

private slots:
    void fieldMap_data();
    void fieldMap();
    void writtenLine();
    void untouchedPageLine();
    void readBack_data();
    void readBack();
    void readerOnFieldCounts_data();
    void readerOnFieldCounts();
    void shortRecordIsRefused_data();
    void shortRecordIsRefused();
    void olderRecordWithABar();
    void upperHalfBytes();
    void captionBytes();
};

void TstArchiveRecord::fieldMap_data()
{
    // The rows walk the whole map; 19 to 23, 148, 149 and 242 show the defaults of untouched
    // lines, and 244 shows the line break still present before writing.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("1 number") << 1 << "7";
    QTest::newRow("2 title du date") << 2 << "FACTURE N° 2025-03-7 du 14 mars 2025";
    QTest::newRow("3 client name") << 3 << "Dupont SA";
    QTest::newRow("4 client line 2") << 4 << "12 rue de l'Église";
    QTest::newRow("5 client line 3") << 5 << "75011 Paris";
    QTest::newRow("6 blanks kept") << 6 << "  ";
    QTest::newRow("7 empty client line") << 7 << "";
    QTest::newRow("8 empty client line") << 8 << "";
    QTest::newRow("9 line 1 description A") << 9 << "Pose de parquet";
    QTest::newRow("10 line 1 description B") << 10 << "chêne massif | huilé";
    QTest::newRow("11 line 1 quantity") << 11 << "12,5";
    QTest::newRow("12 line 1 unit") << 12 << "m²";
    QTest::newRow("13 line 1 price") << 13 << "45,00";
    QTest::newRow("14 line 2 description A") << 14 << "Plinthes";
    QTest::newRow("15 line 2 blanks") << 15 << "  ";
    QTest::newRow("16 line 2 quantity") << 16 << "3";
    QTest::newRow("17 line 2 unit") << 17 << "ml";
    QTest::newRow("18 line 2 price") << 18 << "8,50";
    QTest::newRow("19 line 3 description A") << 19 << "";
    QTest::newRow("20 line 3 description B") << 20 << "";
    QTest::newRow("21 line 3 quantity") << 21 << "1";
    QTest::newRow("22 line 3 unit") << 22 << "Unit";
    QTest::newRow("23 line 3 price") << 23 << "0,00";
    QTest::newRow("148 line 28 price") << 148 << "0,00";
    QTest::newRow("149 line 29 description A") << 149 << "";
    QTest::newRow("242 line 47 unit") << 242 << "Unit";
    QTest::newRow("244 line 48 description A") << 244 << "Nettoyage\r\nfin de chantier";
    QTest::newRow("245 line 48 description B") << 245 << "";
    QTest::newRow("246 line 48 quantity") << 246 << "1";
    QTest::newRow("247 line 48 unit") << 247 << "Forf";
    QTest::newRow("248 line 48 price") << 248 << "120,00";
    QTest::newRow("249 landline") << 249 << "01 02 03 04 05";
    QTest::newRow("250 mobile") << 250 << "";
    QTest::newRow("251 e-mail") << 251 << "contact@dupont.fr";
    QTest::newRow("252 web site") << 252 << "";
    QTest::newRow("253 memo") << 253 << "Mémo € ÿ";
    QTest::newRow("254 object") << 254 << "OBJET : Rénovation";
    QTest::newRow("255 reference") << 255 << "RÉF : 2025/12";
    QTest::newRow("256 deposit amount") << 256 << "150,00";
    QTest::newRow("257 deposit label") << 257 << "Acompte versé le 2 mars";
    QTest::newRow("258 deposit kind") << 258 << "Acompte";
    QTest::newRow("259 deposit sum caption") << 259 << "Somme de l'acompte";
    QTest::newRow("260 first line under the amount") << 260 << "Merci de votre confiance";
    QTest::newRow("261 second line under the amount") << 261 << "";
    QTest::newRow("262 third line under the amount") << 262 << "Règlement à 30 jours";
    QTest::newRow("263 first footer line") << 263 << "Tambourelle SARL";
    QTest::newRow("266 fourth footer line") << 266 << "";
    QTest::newRow("267 fifth footer line") << 267 << "SIRET 123";
}

void TstArchiveRecord::fieldMap()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    const QStringList fields = ArchiveRecord::fields(invoice());
    // 267 = 1 number + 1 heading + 6 client lines + 48 × 5 line fields + 5 client extras + 6
    // object and deposit fields + 8 centred lines.
    QCOMPARE(fields.size(), 267);
    QCOMPARE(fields[field - 1], text);
}

void TstArchiveRecord::writtenLine()
{
    // Compared as Windows-1252 bytes, so each accented letter and sign must be its single byte.
    const QByteArray line = Cp1252::encode(ArchiveRecord::line(invoice()));
    const QByteArray start = "|7| |FACTURE N\xB0 2025-03-7 du 14 mars 2025| |Dupont SA| |12 rue de l'\xC9glise| |75011 Paris| "
                             "|  | || || |Pose de parquet| |ch\xEAne massif || huil\xE9| |12,5| |m\xB2| |45,00| "
                             "|Plinthes| |  | |3| |ml| |8,50| || || |1| |Unit| |0,00| || || |1| |Unit| |0,00| |";
    // The string is broken after \xC9 so that the F is not read as part of the hex escape.
    const QByteArray end = "| || || |1| |Unit| |0,00| |Nettoyage fin de chantier| || |1| |Forf| |120,00| "
                           "|01 02 03 04 05| || |contact@dupont.fr| || |M\xE9mo \x80 \xFF| |OBJET : R\xE9novation| "
                           "|R\xC9" "F : 2025/12| |150,00| |Acompte vers\xE9 le 2 mars| |Acompte| |Somme de l'acompte| "
                           "|Merci de votre confiance| || |R\xE8glement \xE0 30 jours| |Tambourelle SARL| || || || "
                           "|SIRET 123|";
    QVERIFY2(line.startsWith(start), line.left(start.size()).constData());
    QVERIFY2(line.endsWith(end), line.right(end.size()).constData());
    // 45 untouched lines (3 to 47) between; the separators of the 267 fields.
    QCOMPARE(line.count("| || || |1| |Unit| |0,00| |"), 45);
    // One separator fewer than the 267 fields.
    QCOMPARE(line.count("| |"), 266);
    // No CR or LF may remain, since either would split the record across two lines of the file.
    QVERIFY(!line.contains('\r') && !line.contains('\n'));
}

void TstArchiveRecord::untouchedPageLine()
{
    // A snapshot of an untouched page: the whole line, with its 800 characters of bars.
    Snapshot s;
    // Only title and date are set; the number comes out as 1, and the deposit amount as 0,00.
    s.title = QStringLiteral("DEVIS N° 2025-03-1");
    s.date = QStringLiteral("5 mars 2025");
    const QString separator = QStringLiteral("| |");
    // After the heading, six separators cross the client lines, each untouched line has five,
    // seven more cross fields 249 to 255 to the deposit amount, and eleven reach field 267.
    const QString expected = QStringLiteral("|1| |DEVIS N° 2025-03-1 du 5 mars 2025") + separator.repeated(6)
        + QStringLiteral("| || || |1| |Unit| |0,00").repeated(48) + separator.repeated(7) + QStringLiteral("| |0,00")
        + separator.repeated(3 + 8) + QStringLiteral("|");
    QCOMPARE(ArchiveRecord::line(s), expected);
    // 800 counts the bars and blanks of 267 fields: 2 outer bars plus 3 per separator, 2 + 266 ×
    // 3. Then 1 for the number, 33 for the heading, 9 per untouched line (1, Unit, 0,00) and 4 for
    // the deposit amount.
    QCOMPARE(expected.size(), 800 + 1 + 33 + 48 * 9 + 4);
}

void TstArchiveRecord::readBack_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("2 heading") << 2 << "FACTURE N° 2025-03-7 du 14 mars 2025";
    QTest::newRow("3 client name") << 3 << "Dupont SA";
    QTest::newRow("6 blanks kept") << 6 << "  ";
    QTest::newRow("8 empty") << 8 << "";
    QTest::newRow("10 bar inside comes back") << 10 << "chêne massif | huilé";
    QTest::newRow("12 unit") << 12 << "m²";
    QTest::newRow("15 blanks kept") << 15 << "  ";
    QTest::newRow("21 untouched quantity") << 21 << "1";
    QTest::newRow("244 line break became a blank") << 244 << "Nettoyage fin de chantier";
    QTest::newRow("248 line 48 price") << 248 << "120,00";
    QTest::newRow("253 memo") << 253 << "Mémo € ÿ";
    QTest::newRow("255 reference") << 255 << "RÉF : 2025/12";
    QTest::newRow("256 deposit amount") << 256 << "150,00";
    QTest::newRow("259 deposit sum caption") << 259 << "Somme de l'acompte";
}

void TstArchiveRecord::readBack()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    // Through the file's encoding, as a reload meets it.
    const Archived a = ArchiveRecord::read(Cp1252::decode(Cp1252::encode(ArchiveRecord::line(invoice()))));
    QCOMPARE(readField(a, field), text);
}

void TstArchiveRecord::readerOnFieldCounts_data()
{
    QTest::addColumn<int>("count");
    // 259 fields is exactly enough; lines with more, even past 267, give the same first 259
    // fields.
    QTest::newRow("259, the last field read") << 259;
    QTest::newRow("266") << 266;
    QTest::newRow("267") << 267;
    QTest::newRow("300") << 300;
}

void TstArchiveRecord::readerOnFieldCounts()
{
    QFETCH(int, count);
    const Archived a = ArchiveRecord::read(numberedLine(count));
    // Each field must hold its own number, so any shift by one place fails at once.
    for (int field = 2; field <= 259; ++field)
        QCOMPARE(readField(a, field), QStringLiteral("F%1").arg(field));
}

void TstArchiveRecord::shortRecordIsRefused_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    // The message names the first zero-based index the line lacks: ten fields hold indices 0 to 9,
    // so 10. A blank line, which has no field, reports 1, so index 0 is not the first one checked.
    QTest::newRow("10 fields") << numberedLine(10) << "Indice de liste hors limites (10)";
    QTest::newRow("258 fields") << numberedLine(258) << "Indice de liste hors limites (258)";
    QTest::newRow("1 field") << numberedLine(1) << "Indice de liste hors limites (1)";
    QTest::newRow("blanks only") << "   " << "Indice de liste hors limites (1)";
    // A NUL in place of the blank before F20 ends the line after F19, leaving 19 fields.
    QTest::newRow("NUL cuts the line") << QString(numberedLine(267)).replace(QStringLiteral("| |F20|"), QStringLiteral("|\u0000|F20|"))
                                       << "Indice de liste hors limites (19)";
}

void TstArchiveRecord::shortRecordIsRefused()
{
    QFETCH(QString, line);
    QFETCH(QString, message);
    try {
        ArchiveRecord::read(line);
        QFAIL("the short record was read");
    } catch (const ProgramError &e) {
        QCOMPARE(e.message(), message);
    }
}

void TstArchiveRecord::olderRecordWithABar()
{
    // Its client name "Martin|Fils" was written with a single bar: the name splits in two and
    // every later field reads one place on, as the lists and the reload always read it.
    const std::optional<QStringList> lines = TextFile::load(QStringLiteral(TAMBOURELLE_FIXTURES "/core/old_archive.tbq"));
    QVERIFY(lines);
    QCOMPARE(lines->size(), 1);
    const Archived a = ArchiveRecord::read(lines->first());
    QCOMPARE(a.heading, QStringLiteral("FACTURE N° 2024-11-4 du 8 novembre 2024"));
    const std::array<QString, 6> client = {"Martin", "Fils|", "3 place Verte", "44000 Nantes", "", ""};
    QCOMPARE(a.page.client, client);
    // Each member now holds the field one place before it: description A holds the last client
    // line, which is empty, and description B holds what was meant for description A.
    QCOMPARE(a.page.lines[0].descriptionA, QString());
    QCOMPARE(a.page.lines[0].descriptionB, QStringLiteral("Rénovation cuisine"));
    QCOMPARE(a.page.lines[0].quantity, QStringLiteral("Meubles € poser"));
    QCOMPARE(a.page.lines[0].unitPrice, QStringLiteral("Forf"));
    QCOMPARE(a.page.lines[1].descriptionA, QStringLiteral("1250,00"));
    QCOMPARE(a.page.lines[1].descriptionB, QStringLiteral("Plan de travail"));
    QCOMPARE(a.page.clientExtras[0], QStringLiteral("0,00"));
    QCOMPARE(a.page.clientExtras[1], QStringLiteral("02 40 00 00 00"));
    QCOMPARE(a.page.object, QStringLiteral("Accès par la cour"));
    QCOMPARE(a.page.depositKind, QString());
    QCOMPARE(a.page.depositSumCaption, QStringLiteral("Acompte"));
    // The caption shows only the first two client lines, here the two halves of the name.
    QCOMPARE(ArchiveRecord::caption(a), QStringLiteral("ARCHIVE FACTURE N° 2024-11-4 du 8 novembre 2024\u00A0\u00A0-\u00A0\u00A0Martin"
                                                       "\u00A0\u00A0-\u00A0\u00A0Fils|"));
}

void TstArchiveRecord::upperHalfBytes()
{
    // Every byte from 0x80 to 0xFF is text of its field, written and read back as itself; the
    // no-break space 0xA0 separates nothing.
    QByteArray upper;
    // All 128 bytes of the upper half in a row, 0x80 first and 0xFF last.
    for (int b = 0x80; b <= 0xFF; ++b)
        upper.append(char(b));
    Snapshot s = invoice();
    s.page.client[0] = Cp1252::decode(upper);
    s.page.lines[47].descriptionB = Cp1252::decode(upper);
    const QByteArray bytes = Cp1252::encode(ArchiveRecord::line(s));
    // The bytes must sit unchanged between their bars, with 0xA0 among them taken as text, not as
    // a separator.
    QVERIFY(bytes.contains("| |" + upper + "| |12 rue de l'\xC9glise|"));
    QVERIFY(bytes.contains("|Nettoyage fin de chantier| |" + upper + "| |1| |Forf|"));

    const Archived a = ArchiveRecord::read(Cp1252::decode(bytes));
    QCOMPARE(a.page.client[0], Cp1252::decode(upper));
    // The index is the byte less 0x80: 0x80 reads as the euro sign U+20AC, 0x8C as Œ U+0152, 0x81,
    // which Windows-1252 leaves undefined, as U+0081, and 0xA0 as the no-break space.
    QCOMPARE(a.page.client[0].front(), QChar(0x20AC));
    QCOMPARE(a.page.client[0][0x8C - 0x80], QChar(0x0152));
    QCOMPARE(a.page.client[0][0x81 - 0x80], QChar(0x0081));
    QCOMPARE(a.page.client[0][0xA0 - 0x80], QChar(0x00A0));
    QCOMPARE(a.page.client[0].back(), QChar(0x00FF));
    QCOMPARE(a.page.lines[47].descriptionB, Cp1252::decode(upper));
    // The field after the upper-half text still reads 1, so nothing was shifted.
    QCOMPARE(a.page.lines[47].quantity, QStringLiteral("1"));
}

void TstArchiveRecord::captionBytes()
{
    // Read straight from the line, with no encoding step in between.
    const Archived a = ArchiveRecord::read(ArchiveRecord::line(invoice()));
    // ARCHIVE, the heading and the first two client lines, joined by the separator, whose no-break
    // spaces become 0xA0 bytes.
    QCOMPARE(Cp1252::encode(ArchiveRecord::caption(a)),
             QByteArray("ARCHIVE FACTURE N\xB0 2025-03-7 du 14 mars 2025\xA0\xA0-\xA0\xA0" "Dupont SA\xA0\xA0-\xA0\xA0"
                        "12 rue de l'\xC9glise"));
}

QTEST_GUILESS_MAIN(TstArchiveRecord)
#include "tst_archive_record.moc"
