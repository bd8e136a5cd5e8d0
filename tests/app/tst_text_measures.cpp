// The text measures shared by the entry page and the print: pixels on the screen, and printed
// widths in tenths of a millimetre from the fonts of the SERVICE page's measure edits.

#include "testkit/test_app.h"

#include "controls/events.h"
#include "controls/fonts.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "entry/text_measures.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace {

// A printed width from Qt's metrics of the font and the screen's logical resolution.
float printedWidth(const QString &text, const QFont &font, double factor)
{
    const double pixelsPerMillimetre = float(MainForm->logicalDpiX() / 25.4);
    return float(QFontMetrics(font).horizontalAdvance(text) / pixelsPerMillimetre * factor);
}

} // namespace

class TestTextMeasures : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void pixels_data();
    void pixels();
    void pixelsInTheApplicationFont();
    void printedWidths_data();
    void printedWidths();
    void emptyTextsMeasureNothing();
};

void TestTextMeasures::pixels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widest");  // the widest line once its tabs are expanded ("\t": one tab stop)
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << "Pose de parquet" << "Pose de parquet" << 1;
    // CR LF counts as one line break, and a lone LF or a lone CR as one more each, which gives
    // four lines.
    QTest::newRow("lines of CR LF, LF and CR") << "ab\r\nabcdefgh\nx\ry" << "abcdefgh" << 4;
    // Empty text still takes one line's height, with no width.
    QTest::newRow("empty") << "" << "" << 1;
    QTest::newRow("tab at the start") << "\tx" << "\tx" << 1;
    // The short word lies within the first tab stop, so the line is as wide as a leading tab
    // followed by "x".
    QTest::newRow("tab after a short word") << "ab\tx" << "\tx" << 1;
}

void TestTextMeasures::pixels()
{
    QFETCH(QString, text);
    QFETCH(QString, widest);
    QFETCH(int, lines);
    TestApp app;
    QVERIFY(app.start());
    const QFont font = Fonts::font(QStringLiteral("MS Sans Serif"), 15);
    const QFontMetrics metrics(font);
    // The tab stop is eight average character widths: with an average of 6 pixels, a tab ends at
    // 48 pixels.
    const int tabStop = 8 * metrics.averageCharWidth();
    // A leading tab counts as one whole tab stop, and only the text after it is measured by its
    // advance.
    const int expectedWidth = widest.startsWith(u'\t') ? tabStop + metrics.horizontalAdvance(widest.mid(1))
                                                        : metrics.horizontalAdvance(widest);
    // The height is one font height per line, so the CR LF row of four lines expects four heights.
    QCOMPARE(StringToPixels(text, font), QSize(expectedWidth, lines * metrics.height()));
}

void TestTextMeasures::pixelsInTheApplicationFont()
{
    TestApp app;
    QVERIFY(app.start());
    const QString text = QStringLiteral("Tambourelle");
    const QFontMetrics metrics(QGuiApplication::font());
    // Without a font, the text is measured in the application's font.
    QCOMPARE(StringToPixels(text), QSize(metrics.horizontalAdvance(text), metrics.height()));
    // Passing a font must change the result, so that the font argument is shown to be used.
    QVERIFY(StringToPixels(text) != StringToPixels(text, Fonts::font(QStringLiteral("Verdana"), 21)));
}

void TestTextMeasures::printedWidths_data()
{
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("text");
    // Each text is measured both ways, which gives four rows.
    for (const char *measure : {"line", "amount in words"}) {
        QTest::addRow("%s, short", measure) << measure << "1 250,00";
        QTest::addRow("%s, long", measure) << measure << "Mille deux cent cinquante euros et trente centimes";
    }
}

void TestTextMeasures::printedWidths()
{
    QFETCH(QString, measure);
    QFETCH(QString, text);
    TestApp app;
    QVERIFY(app.start());
    EntryPage &entry = app.entry();
    ServicePage &service = app.service();
    float width = 0, expected = 0;
    // The line measure reads the SERVICE page's measure edit, while the amount measure reads the
    // entry page's lblSomme.
    if (measure == u"line") {
        Events::setText(service.edtMesureText, text);
        width = entry.StringToMM();
        expected = printedWidth(text, Fonts::font(QStringLiteral("MS Sans Serif"), 15), 6.2);
    } else {
        entry.lblSomme->setText(text);
        width = entry.StringToMM_lblSomme();
        expected = printedWidth(text, Fonts::font(QStringLiteral("MS Sans Serif"), 15), 5);
    }
    // The width must be above zero, so that two zero results cannot pass as equal.
    QVERIFY(width > 0);
    QCOMPARE(width, expected);
}

void TestTextMeasures::emptyTextsMeasureNothing()
{
    TestApp app;
    QVERIFY(app.start());
    EntryPage &entry = app.entry();
    ServicePage &service = app.service();
    Events::setText(service.edtMesureText, QString());
    entry.lblSomme->setText(QString());
    // An empty text must measure exactly zero in both measures.
    QCOMPARE(entry.StringToMM(), 0.0f);
    QCOMPARE(entry.StringToMM_lblSomme(), 0.0f);
}

QTEST_MAIN(TestTextMeasures)
#include "tst_text_measures.moc"
