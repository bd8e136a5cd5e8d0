// The lines of a file read from its end, in blocks: every block size gives the same lines as the
// file read from its start, empty ones included, the last first, each cut to its first bytes; the
// reading stops where the reader says.

#include "core/text/lines_from_end.h"
#include "core/text/text_file.h"
#include "file_bytes.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

// Block sizes that cut the lines and their ends everywhere, and the program's own.
const QList<qint64> BlockSizes = {1, 2, 3, 7, LinesFromEnd::BlockSize};

} // namespace

class TstLinesFromEnd : public QObject
{
    Q_OBJECT
    QTemporaryDir folder;

    QString fileWith(const QByteArray &bytes)
    {
        const QString path = folder.filePath(QStringLiteral("lines.txt"));
        if (!writeAll(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void lines_data();
    void lines();
    void sameLinesAsFromTheStart();
    void stopsWhereTold();
    void missingFile();
};

void TstLinesFromEnd::lines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("headSize");
    QTest::addColumn<QByteArrayList>("heads");  // the last line first
    QTest::newRow("empty file") << QByteArray() << 10 << QByteArrayList();
    QTest::newRow("one line without end") << QByteArray("abc") << 10 << QByteArrayList{"abc"};
    QTest::newRow("CR LF") << QByteArray("abc\r\ndef\r\n") << 10 << QByteArrayList{"def", "abc"};
    QTest::newRow("CR, LF and CR LF mixed") << QByteArray("a\rb\nc\r\nd") << 10 << QByteArrayList{"d", "c", "b", "a"};
    // An entry's three empty lines, then the next one's header.
    QTest::newRow("empty lines given") << QByteArray("NET\r\n\r\n\r\n\r\nFACTURE\r\n") << 10
                                       << QByteArrayList{"FACTURE", "", "", "", "NET"};
    QTest::newRow("empty lines of every end") << QByteArray("\r\n\r\nabc\r\n\n\r\r\n\r\n") << 10
                                              << QByteArrayList{"", "", "", "", "abc", "", ""};
    QTest::newRow("line ends only") << QByteArray("\r\n") << 10 << QByteArrayList{""};
    QTest::newRow("LF then CR") << QByteArray("\n\r") << 10 << QByteArrayList{"", ""};
    QTest::newRow("a lone CR before CR LF") << QByteArray("a\r\r\nb") << 10 << QByteArrayList{"b", "", "a"};
    QTest::newRow("lines cut to their heads") << QByteArray("FACTURE N\xB0 2026-12-7 du 15/12/2026\r\nAtelier Bleu\r\n") << 12
                                              << QByteArrayList{"Atelier Bleu", "FACTURE N\xB0 2"};
    QTest::newRow("a long first line") << QByteArray(20000, 'x') + "\r\nyz" << 4 << QByteArrayList{"yz", "xxxx"};
    QTest::newRow("a long line without end, over a short one")
        << QByteArray("ab\n") + QByteArray("0123456789").repeated(2000) << 5 << QByteArrayList{"01234", "ab"};
    QTest::newRow("bytes of every value") << QByteArray("\x00\x80\xFF\r\n\x01", 6) << 3
                                          << QByteArrayList{QByteArray("\x01"), QByteArray("\x00\x80\xFF", 3)};
}

void TstLinesFromEnd::lines()
{
    QFETCH(QByteArray, text);
    QFETCH(int, headSize);
    QFETCH(QByteArrayList, heads);
    const QString path = fileWith(text);
    for (const qint64 blockSize : BlockSizes) {
        QByteArrayList read;
        QString error;
        QVERIFY(LinesFromEnd::read(path, headSize, [&](QByteArrayView head) { read.append(head.toByteArray()); return true; },
                                   &error, blockSize));
        QCOMPARE(read, heads);
        QVERIFY(error.isEmpty());
    }
}

// Texts of every mix of CR, LF and one letter, up to six bytes: read from the end in blocks of
// every size, they give the lines that TextFile reads from their start, in the other order.
void TstLinesFromEnd::sameLinesAsFromTheStart()
{
    const QByteArray alphabet = "\r\na";
    for (int length = 0; length <= 6; ++length) {
        int texts = 1;
        for (int i = 0; i < length; ++i)
            texts *= int(alphabet.size());
        for (int index = 0; index < texts; ++index) {
            QByteArray text;
            for (int i = 0, rest = index; i < length; ++i, rest /= int(alphabet.size()))
                text += alphabet[rest % alphabet.size()];
            QByteArrayList expected;
            TextFile::forEachLine(QByteArrayView(text), [&](QByteArrayView line, QByteArrayView) { expected.prepend(line.toByteArray()); });
            const QString path = fileWith(text);
            for (const qint64 blockSize : BlockSizes) {
                QByteArrayList read;
                QVERIFY(LinesFromEnd::read(path, 10, [&](QByteArrayView head) { read.append(head.toByteArray()); return true; },
                                           nullptr, blockSize));
                QVERIFY2(read == expected, text.toPercentEncoding().constData());
            }
        }
    }
}

// The reader's false ends the reading: no line before that one is given.
void TstLinesFromEnd::stopsWhereTold()
{
    const QString path = fileWith("un\r\ndeux\r\ntrois\r\nquatre\r\n");
    for (const qint64 blockSize : BlockSizes) {
        QByteArrayList read;
        QVERIFY(LinesFromEnd::read(path, 10, [&](QByteArrayView head) {
            read.append(head.toByteArray());
            return head != "trois";
        }, nullptr, blockSize));
        QCOMPARE(read, QByteArrayList({"quatre", "trois"}));
    }
}

void TstLinesFromEnd::missingFile()
{
    const QString path = folder.filePath(QStringLiteral("absent.txt"));
    QString error;
    bool called = false;
    QVERIFY(!LinesFromEnd::read(path, 10, [&](QByteArrayView) { return called = true; }, &error));
    QVERIFY(!called);
    QCOMPARE(error, QStringLiteral("Impossible d'ouvrir le fichier « %1 » : %2").arg(path, qt_error_string(ENOENT)));
}

QTEST_GUILESS_MAIN(TstLinesFromEnd)
#include "tst_lines_from_end.moc"
