/*
 * Checks that an archive caption gives back its document title and date, along with the recovery
 * question and the origin-copy mode caption. A caption is "ARCHIVE", then title, " du ", date,
 * then the client lines, each joined by the separator below. fromAReloadedRecord builds its
 * caption from a snapshot through line, read and caption, so title and date must survive the whole
 * archive path.
 */
#include "core/records/archive_record.h"
#include "core/records/origin_copy.h"

#include <QtTest>

namespace {

// Two no-break spaces, a hyphen, two no-break spaces: the separator between the parts of a
// caption.
const QString Sep = QStringLiteral("\u00A0\u00A0-\u00A0\u00A0");

} // namespace

class TstArchiveOriginCopy : public QObject
{
    Q_OBJECT

private slots:
    void titleAndDate_data();
    void titleAndDate();
    void fromAReloadedRecord();
    void question();
    void modeCaption();
};

void TstArchiveOriginCopy::titleAndDate_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("date");
    // The title lies between the leading ARCHIVE and " du "; the date runs from after " du " to
    // the first separator.
    QTest::newRow("invoice") << "ARCHIVE FACTURE N° 2025-03-7 du 14 mars 2025" + Sep + "Dupont SA" + Sep + "12 rue Haute"
                             << "FACTURE N° 2025-03-7" << "14 mars 2025";
    QTest::newRow("longest month") << "ARCHIVE FACTURE D'ACOMPTE N° 2025-09-32500 du 30 septembre 2025" + Sep + "X" + Sep
                                   << "FACTURE D'ACOMPTE N° 2025-09-32500" << "30 septembre 2025";
    QTest::newRow("empty client lines") << "ARCHIVE DEVIS N° 2025-03-1 du 5 mars 2025" + Sep + Sep << "DEVIS N° 2025-03-1"
                                        << "5 mars 2025";
    QTest::newRow("ARCHIVE in the client name goes too")
        << "ARCHIVE DEVIS N° 2025-03-1 du 5 mars 2025" + Sep + "ARCHIVE SA" + Sep << "DEVIS N° 2025-03-1" << "5 mars 2025";
    // With no separator close enough, the date is cut at 30 characters: "5 mars 2025 et quelques
    // mots d" is exactly 30 long, so the cut falls mid-word.
    QTest::newRow("no separator within 30 characters")
        << "ARCHIVE DEVIS N° 1 du 5 mars 2025 et quelques mots de plus ici" << "DEVIS N° 1"
        << "5 mars 2025 et quelques mots d";
    // Without " du " neither part can be found, and both come back empty rather than as the whole
    // caption.
    QTest::newRow("no du") << "ARCHIVE DEVIS N° 1" << "" << "";
}

void TstArchiveOriginCopy::titleAndDate()
{
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, date);
    QCOMPARE(OriginCopy::title(caption), title);
    QCOMPARE(OriginCopy::date(caption), date);
}

void TstArchiveOriginCopy::fromAReloadedRecord()
{
    ArchiveRecord::Snapshot s;
    s.number = 7;
    s.title = QStringLiteral("FACTURE N° 2025-03-7");
    s.date = QStringLiteral("14 mars 2025");
    s.page.client[0] = QStringLiteral("Dupont SA");
    s.page.client[1] = QStringLiteral("12 rue Haute");
    // Snapshot to line, line to Archived, Archived to caption: the title and date set at the start
    // must come out of the caption unchanged.
    const QString caption = ArchiveRecord::caption(ArchiveRecord::read(ArchiveRecord::line(s)));
    QCOMPARE(OriginCopy::title(caption), s.title);
    QCOMPARE(OriginCopy::date(caption), s.date);
}

void TstArchiveOriginCopy::question()
{
    QCOMPARE(OriginCopy::question(QStringLiteral("FACTURE N° 2025-03-7"), QStringLiteral("14 mars 2025")),
             QStringLiteral("Souhaitez-vous récupérer cette copie d'origine :\r\n\r\nFACTURE N° 2025-03-7.\r\nDocument daté du "
                            "14 mars 2025.\r\n\r\nSi vous acceptez, vous pourrez imprimer directement ce document."));
}

void TstArchiveOriginCopy::modeCaption()
{
    const QString caption = OriginCopy::modeCaption();
    // The length is checked on its own as well as the full text, which must also begin with
    // ModePrefix.
    QCOMPARE(caption.size(), 105);
    QVERIFY(caption.startsWith(QStringView(OriginCopy::ModePrefix)));
    QCOMPARE(caption, QStringLiteral("[MODE COPIE D'ORIGINE, SUR CE MODE LE DOCUMENT NE PEUT ÊTRE MODIFIÉ. CE DOCUMENT EST "
                                     "PRÊT À ÊTRE IMPRIMÉ]"));
}

QTEST_GUILESS_MAIN(TstArchiveOriginCopy)
#include "tst_archive_origin_copy.moc"
