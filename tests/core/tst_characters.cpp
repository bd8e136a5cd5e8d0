/*
 * Checks FiltrerCaracteres row by row: each row gives a text, a set of characters and the expected
 * result, which is the characters of the text found in the set, kept in the order they appear.
 */
#include "core/text/characters.h"

#include <QtTest>

class TstCharacters : public QObject
{
    Q_OBJECT

private slots:
    void filter_data();
    void filter();
};

void TstCharacters::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("kept");
    const QString digits = QStringLiteral("1234567890");
    QTest::newRow("line number of a price") << "edtPrixUnit12" << digits << "12";
    QTest::newRow("line number of a description") << "edtDescrip7A" << digits << "7";
    QTest::newRow("no digit") << "edtDescripA" << digits << "";
    QTest::newRow("digits apart stay in order") << "a1b2c3" << digits << "123";
    QTest::newRow("empty text") << "" << digits << "";
    QTest::newRow("empty set") << "abc" << "" << "";
    // Both é and É are kept and each keeps its case, so the set is matched one character at a time
    // and the letters outside it are dropped.
    QTest::newRow("accented set") << "Prénom Élodie" << "éÉ" << "éÉ";
}

void TstCharacters::filter()
{
    QFETCH(QString, text);
    QFETCH(QString, set);
    QFETCH(QString, kept);
    QCOMPARE(FiltrerCaracteres(text, set), kept);
}

QTEST_GUILESS_MAIN(TstCharacters)
#include "tst_characters.moc"
