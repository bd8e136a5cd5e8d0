/*
 * Checks oneLineText against a table of inputs and the strings it must return, one row per case,
 * each compared exactly by kept(). The rows set the rules: each CR LF pair, lone CR, lone LF or
 * tab becomes one blank; arrows, emoji, the narrow no-break space, NUL, other C0 controls and DEL
 * are removed; accented letters, the euro sign, the no-break space and the C1 characters U+0081
 * and U+009D are kept.
 */
#include "core/text/one_line_text.h"

#include <QtTest>

class TstOneLineText : public QObject
{
    Q_OBJECT

private slots:
    void kept_data();
    void kept();
};

void TstOneLineText::kept_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain text") << "Pose de parquet" << "Pose de parquet";
    QTest::newRow("accents, euro and oe ligature stay") << "Œuvre à 5 € — été" << "Œuvre à 5 € — été";
    QTest::newRow("CR LF is one blank") << "ligne 1\r\nligne 2" << "ligne 1 ligne 2";
    QTest::newRow("lone LF") << "a\nb" << "a b";
    QTest::newRow("lone CR") << "a\rb" << "a b";
    // Only the order CR then LF joins into one break, so LF then CR gives two blanks.
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << "a  b";
    QTest::newRow("trailing break") << "fin\r\n" << "fin ";
    QTest::newRow("arrow dropped") << "a→b" << "ab";
    // The emoji takes two UTF-16 units and both must go, leaving no lone surrogate between x and
    // y.
    QTest::newRow("emoji dropped whole") << QString::fromUtf8("x\xF0\x9F\x98\x80y") << "xy";
    QTest::newRow("narrow no-break space dropped") << QString::fromUtf8("1\xE2\x80\xAF" "000") << "1000";
    QTest::newRow("no-break space stays") << QString::fromUtf8("1\xC2\xA0" "000") << QString::fromUtf8("1\xC2\xA0" "000");
    QTest::newRow("tab is one blank") << "a\tb" << "a b";
    QTest::newRow("NUL dropped") << QStringLiteral("Nul") + QChar(0) + QStringLiteral("Apres") << "NulApres";
    QTest::newRow("other C0 controls dropped") << QStringLiteral("a\x01" "b\x1B" "c\x1F") << "abc";
    QTest::newRow("DEL dropped") << QStringLiteral("a\x7F" "b") << "ab";
    // U+0081 has its byte in Windows-1252: a field read from a file keeps it when written back.
    QTest::newRow("C1 characters of Windows-1252 stay") << QString(QChar(0x81)) + QStringLiteral("a") + QChar(0x9D)
                                                        << QString(QChar(0x81)) + QStringLiteral("a") + QChar(0x9D);
    QTest::newRow("empty") << "" << "";
}

void TstOneLineText::kept()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QCOMPARE(oneLineText(text), kept);
}

QTEST_GUILESS_MAIN(TstOneLineText)
#include "tst_one_line_text.moc"
