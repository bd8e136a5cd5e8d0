/*
 * Checks two texts built by ClientRecord: the caption that joins a client's name, address and
 * city, and the sentence stating how many clients are stored, for none, one and several.
 */
#include "core/records/client_record.h"
#include "core/text/cp1252.h"

#include <QtTest>

class TstClientRecord : public QObject
{
    Q_OBJECT

private slots:
    void captionBytes();
    void countText_data();
    void countText();
};

void TstClientRecord::captionBytes()
{
    const QString caption = ClientRecord::caption(QStringLiteral("Dupont SA"), QStringLiteral("1 rue Haute"), QStringLiteral("Dijon"));
    // The check compares code page 1252 bytes, so the separator's exact characters count. The
    // literal is split where a hex escape would otherwise swallow the hex digit after it, '1' or
    // 'D'.
    QCOMPARE(Cp1252::encode(caption), QByteArray("Dupont SA\xA0\xA0-\xA0\xA0" "1 rue Haute\xA0\xA0-\xA0\xA0" "Dijon"));
}

void TstClientRecord::countText_data()
{
    QTest::addColumn<int>("clients");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "Aucun client n'est mémorisé";
    QTest::newRow("one") << 1 << "Un seul client mémorisé";
    QTest::newRow("two") << 2 << "2 clients mémorisés";
    QTest::newRow("no grouping") << 10000 << "10000 clients mémorisés";
}

void TstClientRecord::countText()
{
    QFETCH(int, clients);
    QFETCH(QString, text);
    QCOMPARE(ClientRecord::countText(clients), text);
}

QTEST_GUILESS_MAIN(TstClientRecord)
#include "tst_client_record.moc"
