// The document kind: chosen with the radios of the archive pages; its title, number, colours and
// totals lines on the entry page.

#include "testkit/kind_setup.h"
#include "testkit/test_app.h"

#include "controls/gradient_menu_bar.h"
#include "controls/nav_bar.h"
#include "controls/rb_button.h"
#include "controls/up_down.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Both lists are indexed by kind, in the order quote, invoice, deposit invoice, credit note: the
// NavBar of each archive page and the suffix of each kind's colour labels.
const QStringList archiveBars = {"Panel6", "Panel5", "Panel4", "Panel3"};
const QStringList colourSuffixes = {"Devis", "Facture", "FactureAc", "FactureAv"};

// Clicks the kind's radio on its archive page, on its round button.
void clickKind(TestApp &app, int kind)
{
    app.form()->showPage(Page::archive(Kind(kind)));
    auto *radio = app.control<QRadioButton>(KindRadios[kind]);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

// Goes back to the entry page with the archive page's own "Page de saisie" button.
void backToTheEntryPage(TestApp &app, int kind)
{
    QTest::mouseClick(app.control<NavBar>(archiveBars[kind])->button(QStringLiteral("btnPageSaisie")), Qt::LeftButton);
    // On failure QCOMPARE returns only from this helper, so the calling test carries on after it.
    QCOMPARE(app.currentPage(), Page::Saisie);
}

QColor colourOf(QWidget *control, QPalette::ColorRole role)
{
    return control->palette().color(role);
}

// The colours of the drawn caption bar at its left and right ends, halfway down.
std::pair<QColor, QColor> captionBarEnds(TestApp &app)
{
    // Renders the menu bar to an image; x = 1 and width − 2 read one pixel in from each edge.
    const QImage bar = app.form()->MainMenu->grab().toImage();
    const int middle = bar.height() / 2;
    return {bar.pixelColor(1, middle), bar.pixelColor(bar.width() - 2, middle)};
}

// The colours are the same but for the rounding of a gradient's steps.
bool near(const QColor &a, const QColor &b)
{
    // Each channel may differ by up to 3 before two colours count as different.
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

} // namespace

class TestDocumentKinds : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void radioSelectsTheKind_data();
    void radioSelectsTheKind();
    void typedInvoiceNumberIsCopiedAtOnce();
    void radioClickBeforeTheFirstPaintChangesNothing();
    void clickOnTheCheckedRadioKeepsItAndRunsNothing();
    void colourTextThatDoesNotConvertStopsTheKind();
    void unknownKindCodeLeavesTheTotalsBlock();
    void titleStandsOverItsShadow();
    void captionBarRunsFromTheWindowColour();
    void menuBarKeepsItsFontAndHeight();
};

void TestDocumentKinds::radioSelectsTheKind_data()
{
    QTest::addColumn<QByteArray>("startCode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("depositLine");
    // The remaining columns are the expected code, name and title labels, whether the deposit
    // lines show, and, back on the entry page, the places of TOTAL HT and the Valider button.
    QTest::addColumn<QString>("netCaption");  // empty: the NET line is hidden
    QTest::addColumn<QPoint>("totalHT");
    QTest::addColumn<QPoint>("valider");

    // The quote keeps its own number (2024-03-4), while the three invoice kinds all show
    // 2024-03-7.
    QTest::newRow("invoice into quote: only TOTAL HT") << QByteArray("Factu") << 0 << "Devis" << "Devis"
                                                      << "DEVIS N° 2024-03-4" << false << QString() << QPoint(271, 60)
                                                      << QPoint(26, 58);
    QTest::newRow("credit note into invoice: NET  À  PAYER and the deposit come back")
        << QByteArray("FactAv") << 1 << "Factu" << "Facture" << "FACTURE N° 2024-03-7" << true
        << QStringLiteral("NET  À  PAYER") << QPoint(271, 46) << QPoint(26, 54);
    QTest::newRow("invoice into deposit invoice: the shared number") << QByteArray("Factu") << 2 << "FactAc"
                                                                    << "Facture d'acompte"
                                                                    << "FACTURE D'ACOMPTE N° 2024-03-7" << false
                                                                    << QString() << QPoint(271, 60) << QPoint(26, 58);
    QTest::newRow("quote into credit note: NET  À  DÉDUIRE") << QByteArray("Devis") << 3 << "FactAv"
                                                            << "Facture d'avoir" << "FACTURE D'AVOIR N° 2024-03-7"
                                                            << false << QStringLiteral("NET  À  DÉDUIRE")
                                                            << QPoint(271, 56) << QPoint(26, 67);
}

void TestDocumentKinds::radioSelectsTheKind()
{
    QFETCH(QByteArray, startCode);
    QFETCH(int, kind);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(bool, depositLine);
    QFETCH(QString, netCaption);
    QFETCH(QPoint, totalHT);
    QFETCH(QPoint, valider);

    TestApp app;
    QVERIFY(startWith(app, startCode));
    // The expected colours below show the text's lowest byte becoming red: $00112233 gives red
    // 0x33, green 0x22, blue 0x11.
    app.control<QLabel>("lblColorFont" + colourSuffixes[kind])->setText(QStringLiteral("$00112233"));
    app.control<QLabel>("lblColorPage" + colourSuffixes[kind])->setText(QStringLiteral("$00445566"));
    const QColor font(0x33, 0x22, 0x11);
    const QColor page(0x66, 0x55, 0x44);

    clickKind(app, kind);

    // Exactly one radio, the clicked kind's, is checked afterwards.
    QCOMPARE(checkedRadios(app), QStringList{KindRadios[kind]});
    QCOMPARE(app.control<QLabel>("lblCheckedDocu")->text(), code);
    QCOMPARE(app.control<QLabel>("lblDocEnCours")->text(), name);
    QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), title);
    QCOMPARE(colourOf(app.control<QLabel>("lblNomDocu"), QPalette::WindowText), font);
    QCOMPARE(colourOf(app.control<QLineEdit>("edtSommeEnLettres"), QPalette::Text), font);
    QCOMPARE(colourOf(app.control<QLineEdit>("edtSommeEnLettres"), QPalette::Base), page);
    QCOMPARE(colourOf(app.control<QFrame>("pnlCorpsDePage"), QPalette::Window), page);
    // The menu bar's gradient ends in the page colour and draws its titles in the font colour.
    QCOMPARE(app.form()->MainMenu->endColour(), page);
    QCOMPARE(app.form()->MainMenu->fontColour(), font);
    // The deposit lines are shown exactly when the row expects them, and the NET lines exactly
    // when it gives a caption.
    for (const char *line : {"lblAcompte", "lblIndicAcompte"})
        QCOMPARE(!app.control<QLabel>(line)->isHidden(), depositLine);
    for (const char *line : {"lblNetAPayer", "lblIndicNetAPayer"})
        QCOMPARE(!app.control<QLabel>(line)->isHidden(), !netCaption.isEmpty());
    QVERIFY(app.seam().messages.isEmpty());

    // The entry page lays out the totals block for the kind.
    backToTheEntryPage(app, kind);
    QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), title);
    QCOMPARE(app.control<QLabel>("lblTotalHT")->pos(), totalHT);
    QCOMPARE(app.control<QPushButton>("btnValider")->pos(), valider);
    // The kind's name label lines up with the TOTAL HT caption.
    QCOMPARE(app.control<QLabel>("lblDocEnCours")->x(), app.control<QLabel>("lblIndicTotalHT")->x());
    if (!netCaption.isEmpty())
        QCOMPARE(app.control<QLabel>("lblIndicNetAPayer")->text(), netCaption);
}

void TestDocumentKinds::typedInvoiceNumberIsCopiedAtOnce()
{
    TestApp app;
    QVERIFY(startWith(app, "Factu"));
    app.form()->showPage(Page::Factures);
    auto *number = app.control<QLineEdit>("edtNumFacture");
    number->setFocus();
    // Selecting everything first makes the first key replace the old number, so the copies read
    // "1" rather than having a digit appended.
    number->selectAll();
    QTest::keyClick(number, Qt::Key_1);
    QCOMPARE(app.control<QLineEdit>("edtNumFactureAc")->text(), QStringLiteral("1"));
    QTest::keyClick(number, Qt::Key_2);
    QCOMPARE(app.control<QLineEdit>("edtNumFactureAc")->text(), QStringLiteral("12"));
    QCOMPARE(app.control<QLineEdit>("edtNumFactureAv")->text(), QStringLiteral("12"));
    // The counter's arrow changes the copies too.
    QTest::keyClick(number, Qt::Key_Up);
    QCOMPARE(app.control<QLineEdit>("edtNumFactureAc")->text(), QStringLiteral("13"));
    QCOMPARE(app.control<QLineEdit>("edtNumFactureAv")->text(), QStringLiteral("13"));

    // The next kind applied takes the new number.
    clickKind(app, 3);
    // The kind applied afterwards builds its title from the latest number: 13 gives "FACTURE
    // D'AVOIR N° 2024-03-13".
    QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), QStringLiteral("FACTURE D'AVOIR N° 2024-03-13"));
}

void TestDocumentKinds::radioClickBeforeTheFirstPaintChangesNothing()
{
    TestApp app;
    QVERIFY(startWith(app, "Factu"));
    const QString title = app.control<QLabel>("lblNomDocu")->text();
    // With the document's FormeAffichee flag cleared, the click on the quote radio must leave the
    // invoice's code, name, title, radio and deposit line as they were.
    app.document().FormeAffichee = false;
    clickKind(app, 0);
    QCOMPARE(app.control<QLabel>("lblCheckedDocu")->text(), QStringLiteral("Factu"));
    QCOMPARE(app.control<QLabel>("lblDocEnCours")->text(), QStringLiteral("Facture"));
    QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), title);
    QVERIFY(app.control<QRadioButton>("rbFacture")->isChecked());
    QVERIFY(!app.control<QLabel>("lblAcompte")->isHidden());
}

void TestDocumentKinds::clickOnTheCheckedRadioKeepsItAndRunsNothing()
{
    TestApp app;
    QVERIFY(startWith(app, "Factu"));
    const QString title = app.control<QLabel>("lblNomDocu")->text();
    // Setting clRed on the invoice's own page colour shows whether the kind gets applied again: a
    // panel that stays non-red proves it did not.
    app.control<QLabel>("lblColorPageFacture")->setText(QStringLiteral("clRed"));
    clickKind(app, 1);
    QCOMPARE(checkedRadios(app), QStringList{"rbFacture"});
    QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), title);
    QVERIFY(colourOf(app.control<QFrame>("pnlCorpsDePage"), QPalette::Window) != QColor(Qt::red));
}

void TestDocumentKinds::colourTextThatDoesNotConvertStopsTheKind()
{
    TestApp app;
    QVERIFY(startWith(app, "Factu"));
    const QString title = app.control<QLabel>("lblNomDocu")->text();
    const QColor page = colourOf(app.control<QFrame>("pnlCorpsDePage"), QPalette::Window);
    app.form()->showPage(Page::Devis);
    // Changed once the page is shown, which colours its panel with it too.
    app.control<QLabel>("lblColorPageDevis")->setText(QStringLiteral("vert"));
    clickKind(app, 0);

    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    // The error reports the text that failed to convert, quoted as it was typed.
    QCOMPARE(box.caption, QStringLiteral("Tambourelle"));
    QCOMPARE(box.icon, Ui::Icon::Error);
    QCOMPARE(box.text, QStringLiteral("'vert' n'est pas une valeur entière correcte."));
    // The steps before applying the kind were done; applying it stopped at the conversion.
    QCOMPARE(app.control<QLabel>("lblCheckedDocu")->text(), QStringLiteral("Devis"));
    QCOMPARE(app.control<QLabel>("lblDocEnCours")->text(), QStringLiteral("Devis"));
    QCOMPARE(checkedRadios(app), QStringList{"rbDevis"});
    QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), title);
    QCOMPARE(colourOf(app.control<QFrame>("pnlCorpsDePage"), QPalette::Window), page);
}

void TestDocumentKinds::unknownKindCodeLeavesTheTotalsBlock()
{
    // From the invoice, whose block differs from the quote's: an unknown code falling back on
    // any kind would move it.
    TestApp app;
    QVERIFY(startWith(app, "Factu"));
    app.form()->showPage(Page::Factures);
    backToTheEntryPage(app, 1);
    // Starting point: the invoice's Valider place, which matches its row in
    // radioSelectsTheKind_data.
    QCOMPARE(app.control<QPushButton>("btnValider")->pos(), QPoint(26, 54));

    // "Autre" matches none of the four kind codes; returning to the entry page must keep the
    // invoice's totals block where it was.
    app.control<QLabel>("lblCheckedDocu")->setText(QStringLiteral("Autre"));
    app.form()->showPage(Page::Factures);
    backToTheEntryPage(app, 1);
    QCOMPARE(app.control<QPushButton>("btnValider")->pos(), QPoint(26, 54));
    QCOMPARE(app.control<QLabel>("lblTotalHT")->pos(), QPoint(271, 46));
    QCOMPARE(app.control<QLabel>("lblIndicTotalHT")->pos(), QPoint(176, 48));
}

void TestDocumentKinds::titleStandsOverItsShadow()
{
    TestApp app;
    QVERIFY(startWith(app, "Factu"));
    QLabel *title = app.control<QLabel>("lblNomDocu");
    const QRgb ink = colourOf(title, QPalette::WindowText).rgb();
    const QRgb silver = qRgb(192, 192, 192);
    // Where the caption's own pixels and those of its silver shadow lie.
    const QImage image = title->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect caption, shadow;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == ink)
                caption |= QRect(x, y, 1, 1);
            else if (image.pixel(x, y) == silver)
                shadow |= QRect(x, y, 1, 1);
        }
    QVERIFY(!caption.isEmpty());
    QVERIFY(!shadow.isEmpty());
    // The shadow is the caption again, 2 pixels right and down, in the centred title's box.
    QCOMPARE(shadow, caption.translated(2, 2));
    // The label's box and centring are fixed, so a changed shadow cannot be hidden by a moved
    // title.
    QCOMPARE(title->geometry(), QRect(20, 8, 777, 24));
    QCOMPARE(title->alignment(), Qt::AlignCenter);
}

void TestDocumentKinds::captionBarRunsFromTheWindowColour()
{
    // The start applied the kind once; each change of kind and each return to the entry page
    // paints the bar again, from the window colour to the kind's page colour.
    TestApp app;
    QVERIFY(startWith(app, "Factu"));
    app.control<QLabel>("lblColorPageDevis")->setText(QStringLiteral("$00445566"));
    // The start colour of the bar is read from the application palette's Base role.
    const QColor window = QApplication::palette().color(QPalette::Base);
    const QColor page(0x66, 0x55, 0x44);
    // What is wrong with the drawn bar, or nothing.
    const auto barFault = [&] {
        const auto [left, right] = captionBarEnds(app);
        if (!near(left, window))
            return QStringLiteral("starts in ") + left.name();
        if (!near(right, page))
            return QStringLiteral("ends in ") + right.name();
        return QString();
    };
    clickKind(app, 0);
    QCOMPARE(barFault(), QString());
    backToTheEntryPage(app, 0);
    QCOMPARE(barFault(), QString());
}

void TestDocumentKinds::menuBarKeepsItsFontAndHeight()
{
    // Each change of kind styles the bar again: its titles keep the window's font, the bar its
    // height, and the pages stay where they were.
    TestApp app;
    QVERIFY(startWith(app, "Factu"));
    QMenuBar *bar = app.form()->MainMenu;
    const auto looks = [&] {
        // A one-line summary of the bar: font family and pixel size, bar height, the page
        // control's y in form coordinates, then each title's text and width.
        QStringList parts{QFontInfo(bar->font()).family(), QString::number(QFontInfo(bar->font()).pixelSize()),
                          QStringLiteral("bar %1 high").arg(bar->height()),
                          QStringLiteral("pages at %1").arg(app.form()->PageCrtl->mapTo(app.form(), QPoint()).y())};
        for (QAction *title : bar->actions())
            parts << QStringLiteral("%1 %2 wide").arg(title->text()).arg(bar->actionGeometry(title).width());
        return parts.join(u", ");
    };
    const QString atStart = looks();
    // QVERIFY2 prints the whole summary when the font at start is not Liberation Sans at 13
    // pixels.
    QVERIFY2(atStart.startsWith(QStringLiteral("Liberation Sans, 13, ")), qPrintable(atStart));
    // Both the quote and the credit note are tried, each once by its radio and once on returning
    // to the entry page.
    for (int kind : {0, 3}) {
        clickKind(app, kind);
        QCOMPARE(looks(), atStart);
        backToTheEntryPage(app, kind);
        QCOMPARE(looks(), atStart);
    }
}

QTEST_MAIN(TestDocumentKinds)
#include "tst_document_kinds.moc"
