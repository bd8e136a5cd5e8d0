/*
 * Tests EnMajuscules, which raises only ASCII a to z and the Latin-1 letters from à to ö. Every
 * other character, ø to ÿ and letters outside Latin-1 such as œ and š included, is left as it is.
 */
#include "core/text/upper_case.h"

#include <QtTest>

class TstUpperCase : public QObject
{
    Q_OBJECT

private slots:
    void upperCase_data();
    void upperCase();
    void everyCharacterOfTheCodePage();
};

void TstUpperCase::upperCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::newRow("circumflex") << "fenêtre" << "FENÊTRE";
    QTest::newRow("acute accents") << "été" << "ÉTÉ";
    // ù lies past ö, so it is kept.
    QTest::newRow("u grave is kept") << "où" << "Où";
    QTest::newRow("oe ligature is kept") << "œuvre" << "œUVRE";
    QTest::newRow("s caron is kept") << "šapka" << "šAPKA";
    QTest::newRow("a grave, first of the range") << "à" << "À";
    QTest::newRow("o diaeresis, last of the range") << "ö" << "Ö";
    // ÷ lies between ö and ø and is not a letter; it is kept.
    QTest::newRow("division sign is kept") << "÷" << "÷";
    QTest::newRow("o stroke to y diaeresis are kept") << "øùúûüýþÿ" << "øùúûüýþÿ";
    QTest::newRow("c cedilla and i diaeresis") << "garçon naïf" << "GARÇON NAÏF";
    QTest::newRow("digits, signs and capitals are kept") << "$Lot 12 : 3,50 €" << "$LOT 12 : 3,50 €";
    QTest::newRow("empty") << "" << "";
}

void TstUpperCase::upperCase()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QCOMPARE(EnMajuscules(text), upper);
}

// Over the 256 characters of Latin-1: exactly 'a'-'z' and 224-246 move, by 32.
void TstUpperCase::everyCharacterOfTheCodePage()
{
    int moved = 0;
    for (char16_t code = 0; code < 256; ++code) {
        // Each code is tested alone, and front takes its single result back.
        const QChar result = EnMajuscules(QString(QChar(code))).front();
        if (result.unicode() != code) {
            ++moved;
            // A moved character must land exactly 32 below, as à (224) does on À (192).
            QCOMPARE(int(result.unicode()), int(code) - 32);
        }
    }
    // 26 ASCII letters plus the 23 codes from 224 to 246.
    QCOMPARE(moved, 26 + 23);
}

QTEST_GUILESS_MAIN(TstUpperCase)
#include "tst_upper_case.moc"
