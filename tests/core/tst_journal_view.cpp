/*
 * Tests that Journal::view turns the journal's raw bytes into the text shown and a count of
 * entries, and that Journal::countText words that count in French. The view tests compare both
 * fields of the returned JournalView at once, so a row pins what is dropped, what is kept and what
 * is counted. twoEntries reads a stored fixture, while view_data builds small byte strings by
 * hand.
 */
#include "core/journal/journal_view.h"

#include <QFile>
#include <QtTest>

namespace {

// The path is the build's TAMBOURELLE_FIXTURES folder plus "core/". A fixture that cannot be
// opened gives an empty array, so the test fails on the size check below instead of stopping.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(TAMBOURELLE_FIXTURES "/core/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstJournalView : public QObject
{
    Q_OBJECT

private slots:
    void twoEntries();
    void view_data();
    void view();
    void countText_data();
    void countText();
};

// The empty fields go, the description lines and the closing empty lines stay.
void TstJournalView::twoEntries()
{
    const QByteArray journal = fixture(QStringLiteral("journal_two_entries.txt"));
    // Pinning the size makes a changed fixture fail here rather than as a text mismatch that is
    // hard to read.
    QCOMPARE(journal.size(), 1147);
    const JournalView shown = Journal::view(journal);
    const QString expected = QStringLiteral(
        "FACTURE N° 2026-12-7 du 13/12/2026\n"
        "Atelier Bleu\n"
        "12 rue des Lilas\n"
        "Lyon\n"
        "* Réparation du portail\n"
        "* pièces et main-d'œuvre\n"
        "2 × 120,00 € = 240,00 €\n"
        "* Déplacement\n"
        "1 × 35,00 € = 35,00 €\n"
        "TOTAL HT : 275,00 €\n"
        "Acompte : 100,00 €    versé \"à la commande\"\n"
        "NET À PAYER : 175,00 €\n"
        "\n\n\n"
        "FACTURE D'AVOIR N° 2026-12-8 du 14/12/2026\n"
        "=SOMME(A1)\n"
        "+33, Lyon\n"
        "-\n"
        "@atelier\n"
        "3 × 1\u00A0234,50 € = 3\u00A0703,50 €\n"
        "TOTAL HT : 3\u00A0703,50 €\n"
        "NET À DÉDUIRE : 3\u00A0703,50 €\n"
        "\n\n\n");
    QCOMPARE(shown.text, expected);
    QCOMPARE(shown.entries, 2);
}

void TstJournalView::view_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("entries");

    // In the expected text every line ends with "\n", whatever its end in the bytes, even a last
    // line that had none. Lines holding ". . ." are gone, and empty lines stay.
    QTest::newRow("0 bytes") << QByteArray() << QString() << 0;
    QTest::newRow("only empty lines") << QByteArray("\r\n\r\n\n") << QStringLiteral("\n\n\n") << 0;
    QTest::newRow("no final line end") << QByteArray("FACTURE N\xB0 1\r\n. . .\r\nNET") << QStringLiteral("FACTURE N° 1\nNET\n") << 1;
    QTest::newRow("user text holding the marker is dropped")
        << QByteArray("FACTURE N\xB0 1\r\nLe Clos. . .\r\n* Pose . . . vis\r\n") << QStringLiteral("FACTURE N° 1\n") << 1;
    // The count rests on a line that begins with "FACTURE" in capitals, whether it is a header or
    // a client's line.
    QTest::newRow("FACTURE in a client line counts")
        << QByteArray("FACTURE N\xB0 1\r\nFACTURES ET CIE\r\n") << QStringLiteral("FACTURE N° 1\nFACTURES ET CIE\n") << 2;
    QTest::newRow("lower case does not count")
        << QByteArray("FACTURE N\xB0 1\r\nfacture\r\nFacture\r\n") << QStringLiteral("FACTURE N° 1\nfacture\nFacture\n") << 1;
    // The marker line is removed before lines are counted, so it counts as no entry.
    QTest::newRow("dropped before counted") << QByteArray("FACTURE . . .\r\n") << QString() << 0;
    QTest::newRow("description alone stays") << QByteArray("* \r\n") << QStringLiteral("* \n") << 0;
    QTest::newRow("LF and CR lines") << QByteArray("a\nb\rc") << QStringLiteral("a\nb\nc\n") << 0;
    // The 5-byte length keeps the NUL in the array. 0x81 is expected back as U+0081.
    QTest::newRow("NUL and undefined bytes kept") << QByteArray("a\0\x81\r\n", 5) << QStringLiteral("a\u0000\u0081\n") << 0;
}

void TstJournalView::view()
{
    QFETCH(QByteArray, journal);
    QFETCH(QString, text);
    QFETCH(int, entries);
    const JournalView shown = Journal::view(journal);
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.entries, entries);
}

void TstJournalView::countText_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("text");
    // Zero and one have their own phrases. From two on, the number is written in digits with no
    // grouping, as 10000 shows.
    QTest::newRow("none") << 0 << "Aucune écriture en ce journal";
    QTest::newRow("one") << 1 << "Ce journal contient une seule écriture";
    QTest::newRow("two") << 2 << "Ce journal contient 2 écritures";
    QTest::newRow("ten thousand") << 10000 << "Ce journal contient 10000 écritures";
}

void TstJournalView::countText()
{
    QFETCH(int, entries);
    QFETCH(QString, text);
    QCOMPARE(Journal::countText(entries), text);
}

QTEST_GUILESS_MAIN(TstJournalView)
#include "tst_journal_view.moc"
