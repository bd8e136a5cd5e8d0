// The 48 entry lines, the engine that shows and hides them, and the clearing of the page.

#include "testkit/entry_page_setup.h"
#include "testkit/test_app.h"

#include "controls/fonts.h"
#include "controls/list_box.h"
#include "controls/valid_edit.h"
#include "decimal_text.h"
#include "entry/entry_page.h"
#include "entry/navette.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// Lines as "first-last" runs: 1, 2, 3 and 5 are "1-3,5-5".
QString runs(const QList<int> &lines)
{
    // Each run is extended while the next number is one more than the current one. For example,
    // [1,2,3,5] gives "1-3" with i=0 and j=2, then "5-5" with i=3. An empty list gives an empty
    // string.
    QStringList texts;
    for (qsizetype i = 0; i < lines.size();) {
        qsizetype j = i;
        while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1)
            ++j;
        texts << QStringLiteral("%1-%2").arg(lines[i]).arg(lines[j]);
        i = j + 1;
    }
    return texts.join(u',');
}

QString markers()
{
    QString state;
    // The result is one character per marker, in the order page two, page three, end. "x" means
    // shown and "-" means hidden, so "x-x" means page two and end are shown.
    for (const QLabel *marker : {entryPage().lblDebPage2, entryPage().lblDebPage3, entryPage().lblIndicSaisieEnd})
        state += marker->isHidden() ? u'-' : u'x';
    return state;
}

// Fills lines 1 to k without running any handler, as typed text stands before a validation (each
// line having been revealed when the one before it was filled).
void fill(int k, const QString &price = QStringLiteral("12,50"))
{
    // The default price "12,50" is not "0,00", so every line filled here counts as filled. Each
    // line is shown first because lines past the first start hidden.
    for (int n = 1; n <= k; ++n) {
        line(n).show();
        line(n).edtDescripA->setText(QStringLiteral("Article %1").arg(n));
        line(n).edtPrixUnit->setText(price);
    }
}

// The engine's steps in the order of a validation, the prices being already in their
// rewritten form.
void runEngine()
{
    // The steps run in this order: reveal lines, hide title fields, show numbers, cut empty lines.
    // priceTypedAsZeroCountsAsFilledForTheReveal splits this sequence to show that the reveal pass
    // reads prices before the cut does.
    entryPage().navette().AfficherLignesSaisie();
    entryPage().navette().MasquerLignesTitre();
    entryPage().ShowNumLines();
    entryPage().navette().CouperLignesVides();
}

} // namespace

class TestEntryLines : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pageAtStart();
    void emptyLineRule_data();
    void emptyLineRule();
    void engineFinalStates_data();
    void engineFinalStates();
    void emptiedLineHidesTheLinesAfterIt();
    void dollarLineDoesNotEndTheDocument();
    void titleLineShowsItsDescriptionAndNumberOnly();
    void emptyFirstLineEndsNothing();
    void priceTypedAsZeroCountsAsFilledForTheReveal();
    void clearingLeavesTheDefaults();
    void waitHandlesEventsMeanwhile();
    void horizontalExtentIsTheWidestLine();
    void horizontalExtentOfKernedRecordRows();
    void horizontalExtentOfWindows1252Rows();

private:
    // app is created in initTestCase and deleted in cleanupTestCase. Every test shares its single
    // page, so a test sees whatever the test before it left there.
    TestApp *app = nullptr;
};

void TestEntryLines::initTestCase()
{
    app = new TestApp;
    // If start fails, initTestCase fails and QtTest skips the tests that follow.
    QVERIFY(app->start());
}

void TestEntryLines::cleanupTestCase()
{
    delete app;
}

void TestEntryLines::pageAtStart()
{
    QCOMPARE(runs(shownLines(*app, QStringLiteral("edtDescrip%1A"))), QStringLiteral("1-1"));
    QCOMPARE(runs(shownLines(*app, QStringLiteral("lbl%1"))), QStringLiteral("1-1"));
    // Each of the 48 lines starts with the same defaults, and its number label holds its own line
    // number.
    QCOMPARE(markers(), QStringLiteral("---"));
    for (int n = 1; n <= 48; ++n) {
        QCOMPARE(line(n).edtDescripA->objectName(), QStringLiteral("edtDescrip%1A").arg(n));
        QCOMPARE(line(n).edtQte->text(), QStringLiteral("1"));
        QCOMPARE(line(n).edtUnit->text(), QStringLiteral("Unit"));
        QCOMPARE(line(n).edtPrixUnit->text(), QStringLiteral("0,00"));
        QCOMPARE(line(n).lblSomme->text(), QStringLiteral("0,00"));
        QVERIFY(line(n).edtSomme->isHidden());
        QCOMPARE(line(n).lblNum->text(), QString::number(n));
    }
    // Three screen pages with their gaps, and the layout of a line.
    QCOMPARE(line(1).edtDescripA->y(), 168);
    QCOMPARE(line(9).edtDescripA->y() - line(8).edtDescripA->y(), 90);
    QCOMPARE(line(29).edtDescripA->y() - line(28).edtDescripA->y(), 88);
    // The expected position works out to 1802 + 1064 = 2866 pixels.
    QCOMPARE(line(48).edtDescripA->y(), 1802 + 56 * 19);
    QCOMPARE(line(5).edtDescripB->y(), line(5).edtDescripA->y() + 24);
    QCOMPARE(line(18).edtPrixUnit->x(), 653);
    QCOMPARE(line(19).edtPrixUnit->x(), 656);
    QCOMPARE(line(9).lblNum->x(), 10);
    QCOMPARE(line(10).lblNum->x(), 4);
    // QRect::right() is left + width − 1, so the + 1 gives the first pixel past the label: it ends
    // at 784.
    QCOMPARE(line(1).lblSomme->geometry().right() + 1, 784);
    // The focus chain: the free lines, then each line A, B, quantity, unit, price.
    QCOMPARE(entryPage().edtDivers2->nextInFocusChain(), line(1).edtDescripA);
    QCOMPARE(line(1).edtPrixUnit->nextInFocusChain(), line(2).edtDescripA);
    QCOMPARE(line(7).edtQte->nextInFocusChain(), line(7).edtUnit);
}

// The rule compares text and not value: only the exact text "0,00" makes a line empty. "0", "0,0"
// and "0,00" with a trailing blank all count as filled.
void TestEntryLines::emptyLineRule_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<bool>("empty");
    QTest::newRow("0,00") << "0,00" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("0,0") << "0,0" << false;
    QTest::newRow("0,01") << "0,01" << false;
    QTest::newRow("blank after") << "0,00 " << false;
    QTest::newRow("amount") << "15,00" << false;
}

void TestEntryLines::emptyLineRule()
{
    QFETCH(QString, price);
    QFETCH(bool, empty);
    line(30).edtPrixUnit->setText(price);
    QCOMPARE(line(30).isEmpty(), empty);
    line(30).edtPrixUnit->setText(QStringLiteral("0,00"));
}

void TestEntryLines::engineFinalStates_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("marks");  // page two, page three, end: x shown, - hidden
    QTest::newRow("1") << 1 << "1-2" << "---";
    QTest::newRow("7") << 7 << "1-8" << "---";
    QTest::newRow("8") << 8 << "1-9" << "x--";
    QTest::newRow("27") << 27 << "1-28" << "x--";
    QTest::newRow("28") << 28 << "1-29" << "xx-";
    QTest::newRow("47") << 47 << "1-48" << "xxx";
    QTest::newRow("48") << 48 << "1-48" << "xxx";
}

void TestEntryLines::engineFinalStates()
{
    QFETCH(int, filled);
    QFETCH(QString, lines);
    QFETCH(QString, marks);
    // The clear comes first so that lines left filled by an earlier row or test do not widen the
    // shown run.
    entryPage().navette().RAZSaisie();
    fill(filled);
    runEngine();
    QCOMPARE(runs(shownLines(*app, QStringLiteral("edtDescrip%1A"))), lines);
    QCOMPARE(runs(shownLines(*app, QStringLiteral("lbl%1"))), lines);
    QCOMPARE(markers(), marks);
    // A shown line shows all its fields.
    const int last = lines.section(u'-', 1).toInt();
    for (QWidget *field : line(last).fields())
        QVERIFY(!field->isHidden());
    QVERIFY(!line(last).lblSomme->isHidden());
}

void TestEntryLines::emptiedLineHidesTheLinesAfterIt()
{
    entryPage().navette().RAZSaisie();
    fill(12);
    runEngine();
    QCOMPARE(runs(shownLines(*app, QStringLiteral("edtDescrip%1A"))), QStringLiteral("1-13"));
    line(5).edtPrixUnit->setText(QStringLiteral("0,00"));
    runEngine();
    QCOMPARE(runs(shownLines(*app, QStringLiteral("edtDescrip%1A"))), QStringLiteral("1-5"));
    for (int n = 6; n <= 48; ++n)
        QCOMPARE(line(n).edtPrixUnit->text(), QStringLiteral("0,00"));
    // The hidden lines keep their descriptions.
    QCOMPARE(line(9).edtDescripA->text(), QStringLiteral("Article 9"));
    QCOMPARE(markers(), QStringLiteral("---"));
}

void TestEntryLines::dollarLineDoesNotEndTheDocument()
{
    entryPage().navette().RAZSaisie();
    fill(6);
    line(3).edtDescripA->setText(QStringLiteral("Prix en $"));
    line(3).edtPrixUnit->setText(QStringLiteral("0,00"));
    runEngine();
    QCOMPARE(runs(shownLines(*app, QStringLiteral("edtDescrip%1A"))), QStringLiteral("1-7"));
    QVERIFY(!line(3).edtQte->isHidden());  // not a title line: its fields stay
}

void TestEntryLines::titleLineShowsItsDescriptionAndNumberOnly()
{
    entryPage().navette().RAZSaisie();
    fill(4);
    line(2).edtDescripA->setText(QStringLiteral("$TRAVAUX"));
    line(2).edtPrixUnit->setText(QStringLiteral("0,00"));
    runEngine();
    QCOMPARE(runs(shownLines(*app, QStringLiteral("edtDescrip%1A"))), QStringLiteral("1-5"));
    QVERIFY(!line(2).edtDescripA->isHidden());
    QVERIFY(!line(2).lblNum->isHidden());
    for (QWidget *field : {static_cast<QWidget *>(line(2).edtDescripB), static_cast<QWidget *>(line(2).edtQte),
                           static_cast<QWidget *>(line(2).edtUnit), static_cast<QWidget *>(line(2).lblSomme)})
        QVERIFY(field->isHidden());
    // The price field is checked apart from the others because it is not part of the QWidget list
    // above.
    QVERIFY(line(2).edtPrixUnit->isHidden());
    // Line 1's number is never hidden, on a title line either.
    line(1).edtDescripA->setText(QStringLiteral("$INTRODUCTION"));
    // Only the first line's description changes, to a title, before the whole engine runs again.
    runEngine();
    QVERIFY(!line(1).lblNum->isHidden());
}

void TestEntryLines::emptyFirstLineEndsNothing()
{
    entryPage().navette().RAZSaisie();
    fill(5);
    line(1).edtPrixUnit->setText(QStringLiteral("0,00"));
    runEngine();
    QCOMPARE(runs(shownLines(*app, QStringLiteral("edtDescrip%1A"))), QStringLiteral("1-6"));
}

void TestEntryLines::priceTypedAsZeroCountsAsFilledForTheReveal()
{
    // With every line filled, "0" typed in line 20: the reveal and hide passes take it as filled;
    // once rewritten "0,00" it ends the document.
    entryPage().navette().RAZSaisie();
    fill(48);
    runEngine();
    // "0" is not the exact text "0,00", so by the empty-line rule the line still counts as filled.
    line(20).edtPrixUnit->setText(QStringLiteral("0"));
    entryPage().navette().AfficherLignesSaisie();
    QCOMPARE(runs(shownLines(*app, QStringLiteral("edtDescrip%1A"))), QStringLiteral("1-48"));
    line(20).edtPrixUnit->setText(QStringLiteral("0,00"));  // as the validation rewrites it
    entryPage().navette().MasquerLignesTitre();
    entryPage().ShowNumLines();
    entryPage().navette().CouperLignesVides();
    QCOMPARE(runs(shownLines(*app, QStringLiteral("edtDescrip%1A"))), QStringLiteral("1-20"));
    QCOMPARE(markers(), QStringLiteral("x-x"));
    runEngine();
    QCOMPARE(markers(), QStringLiteral("x--"));
}

// No clear runs first: fill(10) types over whatever the previous test left on the shared page.
void TestEntryLines::clearingLeavesTheDefaults()
{
    fill(10);
    for (int n = 1; n <= 10; ++n) {
        line(n).edtDescripB->setText(QStringLiteral("détail"));
        line(n).edtQte->setText(QStringLiteral("3"));
        line(n).edtUnit->setText(QStringLiteral("m"));
        line(n).edtSomme->setText(QStringLiteral("37,50"));
    }
    runEngine();
    entryPage().edtDivers1->setText(QStringLiteral("OBJET : toiture"));
    entryPage().lblTotalHT->setText(QStringLiteral("125,00 €"));
    entryPage().edtPanelSaisieSommeAcompte->setText(QStringLiteral("20,00"));
    entryPage().edtPanelSaisieLibelleAcompte->setText(QStringLiteral("versé le 2 mars"));
    // The deposit is set on the document itself as well as on the page, so the clear must reset
    // both.
    app->document().MontantAcompte = Money::fromText(QStringLiteral("20"));
    QCOMPARE(markers(), QStringLiteral("x--"));

    entryPage().navette().RAZSaisie();
    QCOMPARE(runs(shownLines(*app, QStringLiteral("edtDescrip%1A"))), QStringLiteral("1-1"));
    QCOMPARE(runs(shownLines(*app, QStringLiteral("lbl%1"))), QStringLiteral("1-1"));
    for (int n = 1; n <= 48; ++n) {
        const EntryLine &l = line(n);
        QCOMPARE(l.edtDescripA->text(), QString());
        QCOMPARE(l.edtDescripB->text(), QString());
        QCOMPARE(l.edtQte->text(), QStringLiteral("1"));
        QCOMPARE(l.edtUnit->text(), QStringLiteral("Unit"));
        QCOMPARE(l.edtPrixUnit->text(), QStringLiteral("0,00"));
        QCOMPARE(l.edtSomme->text(), QStringLiteral("0,00"));
        if (n > 1)
            QVERIFY(l.edtQte->isHidden() && l.edtPrixUnit->isHidden() && l.lblSomme->isHidden());
    }
    QVERIFY(!line(1).edtQte->isHidden());
    QCOMPARE(entryPage().edtDivers1->text(), QString());
    for (const QLabel *total : {entryPage().lblTotalHT, entryPage().lblAcompte, entryPage().lblNetAPayer})
        QCOMPARE(total->text(), QStringLiteral("0,00 €"));
    QCOMPARE(entryPage().edtPanelSaisieSommeAcompte->text(), QStringLiteral("0,00"));
    QCOMPARE(entryPage().edtPanelSaisieLibelleAcompte->text(), QString());
    // Decimal() is the default-constructed value that the cleared deposit must equal.
    QCOMPARE(app->document().MontantAcompte.value(), Decimal());
    // The markers keep their visibility until the next validation.
    QCOMPARE(markers(), QStringLiteral("x--"));

    // Clearing a cleared page changes nothing and asks nothing.
    const qsizetype boxes = app->seam().messages.size(), cues = app->seam().cues.size();
    // bRecord is set true beforehand, so a second clear that reset it would fail the check below.
    app->document().bRecord = true;
    entryPage().navette().RAZSaisie();
    // Clearing a page that is already clear adds neither a message box nor a cue.
    QCOMPARE(app->seam().messages.size(), boxes);
    QCOMPARE(app->seam().cues.size(), cues);
    QVERIFY(app->document().bRecord);
}

// A zero-delay timer is posted, and it only fires if events are processed.
void TestEntryLines::waitHandlesEventsMeanwhile()
{
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    // Waits of 0 and of a negative time return at once and do not process the posted timer.
    Navette::Attendre(0);
    Navette::Attendre(-5);
    QVERIFY(!handled);  // no wait, no event handled
    QElapsedTimer elapsed;
    elapsed.start();
    // A wait of 120 ms processes events meanwhile, so the timer fires. The wait also does not
    // return before 120 ms have passed.
    Navette::Attendre(120);
    QVERIFY(handled);
    QVERIFY(elapsed.elapsed() >= 120);
}

void TestEntryLines::horizontalExtentIsTheWidestLine()
{
    TListBox list(QStringLiteral("essai"), nullptr);
    Navette::ScrollHorizontalListBox(&list);
    // With no lines in the list, the extent is 0.
    QCOMPARE(list.horizontalExtent(), 0);
    list.setLines(RecordLines::fromTexts({QStringLiteral("court"), QStringLiteral("une ligne nettement plus longue"), QStringLiteral("moyen")}));
    Navette::ScrollHorizontalListBox(&list);
    QCOMPARE(list.horizontalExtent(), list.fontMetrics().horizontalAdvance(QStringLiteral("une ligne nettement plus longue")));
    const int extent = list.horizontalExtent();
    // The longer line is added without calling ScrollHorizontalListBox again. The extent keeps its
    // old value because it only changes on that call.
    list.setLines(RecordLines::fromTexts(list.items() << QStringLiteral("une ligne ajoutée plus tard, plus longue encore que toutes les autres")));
    QCOMPARE(list.horizontalExtent(), extent);
}

// Rows of an archive list, shown without their bars: a row of kerned pairs whose characters add
// up to more than a plain row that is laid out wider. The extent is the plain row's laid-out
// width, not the kerned one's.
void TestEntryLines::horizontalExtentOfKernedRecordRows()
{
    TListBox list(QStringLiteral("essai"), nullptr);
    list.setFont(Fonts::font(QStringLiteral("Arial"), 15));
    const QFontMetrics laidOut(list.font());
    const QFontMetricsF characters(list.font());
    const auto sum = [&characters](const QString &text) {
        qreal advance = 0;
        for (const QChar c : text)
            advance += characters.horizontalAdvance(c);
        return advance;
    };
    // The row holds 150 "AV" pairs, a bar, and 50 "To" pairs. kernedShown is that row with the bar
    // removed.
    const QString kerned = QStringLiteral("AV").repeated(150) + QStringLiteral("|") + QStringLiteral("To").repeated(50);
    const QString kernedShown = QString(kerned).remove(u'|');
    QString plain = QStringLiteral("Facture ");
    // Letters "i" are added until the plain row's laid-out width is more than 5 pixels past that
    // of the kerned row.
    while (laidOut.horizontalAdvance(plain) <= laidOut.horizontalAdvance(kernedShown) + 5)
        plain += u'i';
    // What the case shows: the kerned row's characters add up to more than the plain row's.
    QVERIFY(sum(kernedShown) > sum(plain));

    // The bars split "Facture iii…" into "Fact" and "ure iii…". Shown without bars, the row is
    // plain again, so its laid-out width is the expected extent.
    const QString plainRecord = QStringLiteral("|") + plain.left(4) + QStringLiteral("|") + plain.mid(4) + QStringLiteral("|");
    list.setLines(RecordLines::fromTexts({QStringLiteral("|1| |court|"), plainRecord, kerned, QStringLiteral("|3| |moyen|")}), TListBox::Shown::WithoutBars);
    Navette::ScrollHorizontalListBox(&list);
    QCOMPARE(list.horizontalExtent(), laidOut.horizontalAdvance(plain));
}

// Rows of an archive list are held as Windows-1252 bytes: the extent is the width of their
// characters, thirty dashes "—" (byte 0x97) wider than sixty "i", which take twice the bytes.
void TestEntryLines::horizontalExtentOfWindows1252Rows()
{
    TListBox list(QStringLiteral("essai"), nullptr);
    list.setFont(Fonts::font(QStringLiteral("Arial"), 15));
    // The row holds 30 em dashes (U+2014) against a row of 60 "i".
    const QString dashes = QString(30, QChar(0x2014));
    const QString narrow = QString(60, u'i');
    const QFontMetrics laidOut(list.font());
    // This checks that the dashes are more than 20 pixels wider than the "i" row, so the dash row
    // is the widest.
    QVERIFY(laidOut.horizontalAdvance(dashes) > laidOut.horizontalAdvance(narrow) + 20);
    list.setLines(RecordLines::fromTexts({QStringLiteral("|2| |") + narrow + u'|', QStringLiteral("|1| |") + dashes + u'|'}), TListBox::Shown::WithoutBars);
    Navette::ScrollHorizontalListBox(&list);
    // Shown without bars, "|1| |—…|" reads as "1 " followed by the dashes, and the extent is the
    // width of that text.
    QCOMPARE(list.horizontalExtent(), laidOut.horizontalAdvance(QStringLiteral("1 ") + dashes));
}

// QTEST_MAIN builds the application object and runs the private slots in the order they are
// declared. pageAtStart is declared first, so it runs first and sees the page as it starts.
QTEST_MAIN(TestEntryLines)
#include "tst_entry_lines.moc"
