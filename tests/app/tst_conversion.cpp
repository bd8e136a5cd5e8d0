// Converting the document being written into another kind with the entry page's context menu.

#include "testkit/entry_page_setup.h"
#include "testkit/kind_setup.h"
#include "testkit/test_app.h"

#include "controls/cues.h"
#include "controls/up_down.h"
#include "decimal_text.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The position of each name is the kind number used everywhere in this file: 0 quote, 1 invoice, 2
// deposit invoice, 3 credit note. `choose`, `removeAt` and the data rows all index this list, and
// `enabledItems` reports names in this same order.
const QStringList items = {"itemDevis", "itemFacture", "itemFactureAc", "itemFactureAv"};

// Starts as startWith does, then shows the entry page again after a visit to the quotes page.
[[nodiscard]] bool startOnTheEntryPage(TestApp &app, const QByteArray &code)
{
    // A failed start returns false, so the caller's QVERIFY stops the test before any widget is
    // looked up.
    if (!startWith(app, code))
        return false;
    app.form()->showPage(Page::Devis);
    app.form()->showPage(Page::Saisie);
    return true;
}

// A right click through the window, as the mouse gives it, on `control` at `position`.
void rightClick(QWidget *control, QPoint position = {})
{
    // A null point means no position was given, so the centre is used. An explicit click at (0, 0)
    // therefore cannot be asked for: it lands on the centre instead.
    if (position.isNull())
        position = control->rect().center();
    // The click goes to the main window's handle at the point mapped into MainForm's coordinates.
    // The window then routes it to whatever widget lies there, as a real mouse would. `control`
    // must sit inside MainForm for mapTo to work.
    QTest::mouseClick(MainForm->windowHandle(), Qt::RightButton, {}, control->mapTo(MainForm, position));
}

// A point of the scroll area's own surface, under no control.
QPoint bareSurface(TestApp &app)
{
    auto *surface = app.control<QWidget>("ScrollBoxContent");
    // Content coordinates are shifted by the vertical scroll value, so the search below starts
    // inside the part of the content that is in view.
    const int scroll = app.control<QScrollArea>("ScrollBox")->verticalScrollBar()->value();
    // The scan runs bottom-right to top-left in steps of 10, from y = scroll+580 down to scroll+10
    // and x = 980 down to 10. With no scroll, the first point tried is (980, 580). The first point
    // with no child widget under it wins.
    for (int y = scroll + 580; y > scroll; y -= 10)
        for (int x = 980; x > 0; x -= 10)
            if (!surface->childAt(x, y))
                return {x, y};
    // qFatal ends the whole test run, not just this test, if every probed point lies under a
    // control.
    qFatal("no bare point on the entry page");
}

QMenu *openMenu(TestApp &app)
{
    // The menu is returned whether or not it opened, so callers check isVisible themselves.
    rightClick(app.control<QWidget>("ScrollBoxContent"), bareSurface(app));
    return app.control<QMenu>("ppmChoixDocument");
}

// Chooses a menu entry with the mouse.
void choose(TestApp &app, int kind)
{
    QMenu *menu = openMenu(app);
    // A failing check inside this helper only returns from the helper; the calling test goes on.
    QVERIFY(menu->isVisible());
    QAction *item = app.control<QAction>(items[kind]);
    // The click lands at the centre of the entry's rectangle inside the menu, so the entry is
    // chosen through the mouse rather than triggered directly.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // The conversion runs from the click, and the menu closes asynchronously, so this waits until
    // it is gone.
    QTRY_VERIFY(!menu->isVisible());
}

QStringList enabledItems(TestApp &app)
{
    // Disabled names are skipped; the result keeps the order of `items`, which lets tests compare
    // it with `items` minus one entry.
    QStringList enabled;
    for (const QString &name : items)
        if (app.control<QAction>(name)->isEnabled())
            enabled << name;
    return enabled;
}

// An invoice that carries a deposit of 150,00 of kind "Avoir" with its label, after a validation.
void putDeposit(TestApp &app)
{
    // The edits, the labels and the document's stored amount are set by hand and must agree: the
    // text "150,00" matches MontantAcompte 150.
    app.control<QLineEdit>("edtPanelSaisieSommeAcompte")->setText(QStringLiteral("150,00"));
    app.control<QLineEdit>("edtPanelSaisieLibelleAcompte")->setText(QStringLiteral("Versé le 3 mars"));
    // The "Avoir" label is what makes the warning say "un avoir" in the test further down.
    app.control<QLabel>("lblIndicAcompte")->setText(QStringLiteral("Avoir"));
    app.control<QLabel>("lblAcompte")->setText(QStringLiteral("150,00 €"));
    app.document().MontantAcompte = Money::fromText(QStringLiteral("150"));
}

// This is the shared tail of the warning's text. It names the amount as lblAcompte shows it and
// the invoice's title, whose number 2024-03-7 is the one the invoice page shows. Paragraphs are
// separated by CR LF pairs.
const QString questionEnd = QStringLiteral(
    " d'une somme égale à 150,00 €.\r\n\r\nPour raison de compatibilité d'impression cette indication sera "
    "supprimée, ainsi que son éventuel libellé correspondant.\r\n\r\nAcceptez-vous cette adaptation ?\r\n\r\n"
    "NOTA : Cette adaptation concerne exclusivement la FACTURE N° 2024-03-7 en cours de saisie devant être "
    "transformée.");

} // namespace

// Each test builds a fresh TestApp of its own; only the environment field lives for the whole run.
class TestConversion : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void menuOffersTheOtherKinds_data();
    void menuOffersTheOtherKinds();
    void menuOpensOverControlsWithoutAMenuOfTheirOwn_data();
    void menuOpensOverControlsWithoutAMenuOfTheirOwn();
    void unknownKindCodeKeepsTheEntries();
    void copyOfOriginModeRefusesTheMenu();
    void invoiceWithoutDepositBecomesACreditNoteWithoutQuestion();
    void quoteBecomesAnInvoiceWithItsNumberAndKeepsItsTotals();
    void depositIsDroppedOnlyWithTheUsersAgreement_data();
    void depositIsDroppedOnlyWithTheUsersAgreement();
};

void TestConversion::menuOffersTheOtherKinds_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // Columns: the kind code passed to startWith, the kind's index in `items`, and the name
    // expected in lblDocEnCours once the menu opens.
    QTest::newRow("quote") << QByteArray("Devis") << 0 << "Devis";
    QTest::newRow("invoice") << QByteArray("Factu") << 1 << "Facture";
    QTest::newRow("deposit invoice") << QByteArray("FactAc") << 2 << "Facture d'acompte";
    QTest::newRow("credit note") << QByteArray("FactAv") << 3 << "Facture d'avoir";
}

void TestConversion::menuOffersTheOtherKinds()
{
    QFETCH(QByteArray, code);
    QFETCH(int, kind);
    QFETCH(QString, name);
    TestApp app;
    QVERIFY(startOnTheEntryPage(app, code));
    // A placeholder is set first so the check below proves that opening the menu writes the kind's
    // name.
    app.control<QLabel>("lblDocEnCours")->setText(QStringLiteral("Document en cours"));
    QMenu *menu = openMenu(app);
    QVERIFY(menu->isVisible());
    QStringList others = items;
    // Every entry but the current kind's is enabled. For "FactAc", kind 2, the expected list is
    // itemDevis, itemFacture, itemFactureAv.
    others.removeAt(kind);
    QCOMPARE(enabledItems(app), others);
    QCOMPARE(app.control<QLabel>("lblDocEnCours")->text(), name);
    // The disabled entry of the current kind still carries its label; the menu's actions are taken
    // to be in the order of `items`.
    QCOMPARE(menu->actions().at(kind)->text(), QStringList({"Transformer en devis", "Transformer en facture",
                                                            "Transformer en facture d'acompte",
                                                            "Tranformer en facture d'avoir"})[kind]);
    menu->close();
}

void TestConversion::menuOpensOverControlsWithoutAMenuOfTheirOwn_data()
{
    QTest::addColumn<QString>("control");
    // Each row names a control on the entry page; a right click over it must reach the page's
    // conversion menu.
    QTest::newRow("document title") << "lblNomDocu";
    QTest::newRow("totals panel") << "pnlValiderMove";
    QTest::newRow("TOTAL HT") << "lblTotalHT";
    QTest::newRow("Valider button") << "btnValider";
    QTest::newRow("line number") << "lbl1";
}

void TestConversion::menuOpensOverControlsWithoutAMenuOfTheirOwn()
{
    QFETCH(QString, control);
    TestApp app;
    QVERIFY(startOnTheEntryPage(app, "Factu"));
    auto *menu = app.control<QMenu>("ppmChoixDocument");
    // The menu is checked hidden first, so the next check proves this right click opened it.
    QVERIFY(!menu->isVisible());
    rightClick(app.control<QWidget>(control));
    QVERIFY(menu->isVisible());
    // The start was an invoice, so only itemFacture is disabled.
    QCOMPARE(enabledItems(app), QStringList({"itemDevis", "itemFactureAc", "itemFactureAv"}));
    menu->close();
}

void TestConversion::unknownKindCodeKeepsTheEntries()
{
    // From the invoice: an unknown code falling back on the quote would change the entries.
    TestApp app;
    QVERIFY(startOnTheEntryPage(app, "Factu"));
    // Opening and closing once fills the menu from the invoice before the kind code is changed.
    openMenu(app)->close();
    // "Autre" is not one of the kind codes used in this file.
    app.control<QLabel>("lblCheckedDocu")->setText(QStringLiteral("Autre"));
    app.control<QLabel>("lblDocEnCours")->setText(QStringLiteral("Document en cours"));
    QMenu *menu = openMenu(app);
    QVERIFY(menu->isVisible());
    QCOMPARE(enabledItems(app), QStringList({"itemDevis", "itemFactureAc", "itemFactureAv"}));
    // With an unknown code, the name label is left as it was rather than rewritten.
    QCOMPARE(app.control<QLabel>("lblDocEnCours")->text(), QStringLiteral("Document en cours"));
    menu->close();
}

void TestConversion::copyOfOriginModeRefusesTheMenu()
{
    TestApp app;
    QVERIFY(startOnTheEntryPage(app, "Factu"));
    putCopyOfOrigin();
    // Cues are cleared so the check below sees only the refusal's cue.
    app.seam().cues.clear();
    // The document title is one of the controls that otherwise opens the menu.
    rightClick(app.control<QWidget>("lblNomDocu"));
    QVERIFY(!app.control<QMenu>("ppmChoixDocument")->isVisible());
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son004)});
    // The kind radio stays on the invoice: nothing was converted.
    QCOMPARE(checkedRadios(app), QStringList{"rbFacture"});
}

void TestConversion::invoiceWithoutDepositBecomesACreditNoteWithoutQuestion()
{
    TestApp app;
    QVERIFY(startOnTheEntryPage(app, "Factu"));
    // Text is typed in first so the end of the test can show it survives the conversion.
    app.control<QLineEdit>("edtDivers1")->setText(QStringLiteral("OBJET : Toiture"));
    app.control<QLineEdit>("edtDescrip1A")->setText(QStringLiteral("Tuiles"));
    // These colour texts are read with red in the lowest byte. "$00445566" gives red 0x66, green
    // 0x55, blue 0x44, as the page colour check below expects; "$00112233" gives the font colour
    // (0x33, 0x22, 0x11).
    app.control<QLabel>("lblColorPageFactureAv")->setText(QStringLiteral("$00445566"));
    app.control<QLabel>("lblColorFontFactureAv")->setText(QStringLiteral("$00112233"));
    QVERIFY(app.document().bRecord);

    // Kind 3 is the credit note entry. With no deposit on the invoice, no question is asked.
    choose(app, 3);

    QVERIFY(app.seam().messages.isEmpty());
    QCOMPARE(checkedRadios(app), QStringList{"rbFactureAv"});
    QCOMPARE(app.control<QLabel>("lblCheckedDocu")->text(), QStringLiteral("FactAv"));
    QCOMPARE(app.control<QLabel>("lblDocEnCours")->text(), QStringLiteral("Facture d'avoir"));
    // The credit note keeps the invoice's number 2024-03-7.
    QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), QStringLiteral("FACTURE D'AVOIR N° 2024-03-7"));
    QCOMPARE(app.control<QLabel>("lblNomDocu")->palette().color(QPalette::WindowText), QColor(0x33, 0x22, 0x11));
    QCOMPARE(app.control<QFrame>("pnlCorpsDePage")->palette().color(QPalette::Window), QColor(0x66, 0x55, 0x44));
    QCOMPARE(app.control<QLineEdit>("edtSommeEnLettres")->palette().color(QPalette::Base), QColor(0x66, 0x55, 0x44));
    // The totals block of a credit note.
    QCOMPARE(app.control<QLabel>("lblIndicNetAPayer")->text(), QStringLiteral("NET  À  DÉDUIRE"));
    QVERIFY(!app.control<QLabel>("lblIndicNetAPayer")->isHidden());
    QVERIFY(app.control<QLabel>("lblIndicAcompte")->isHidden());
    // In the credit note's layout, the Valider button sits at y 67; for an invoice it sits at 54,
    // as the next test shows.
    QCOMPARE(app.control<QPushButton>("btnValider")->pos(), QPoint(26, 67));
    QCOMPARE(app.control<QLabel>("lblNetAPayer")->pos(), QPoint(271, 81));
    // The document itself stays, and is not marked modified by the conversion.
    QCOMPARE(app.control<QLineEdit>("edtDivers1")->text(), QStringLiteral("OBJET : Toiture"));
    QCOMPARE(app.control<QLineEdit>("edtDescrip1A")->text(), QStringLiteral("Tuiles"));
    QVERIFY(app.document().bRecord);
}

void TestConversion::quoteBecomesAnInvoiceWithItsNumberAndKeepsItsTotals()
{
    TestApp app;
    QVERIFY(startOnTheEntryPage(app, "Devis"));
    // The quote carries its own number, 2024-03-4; after the conversion the title takes the
    // invoice number 2024-03-7 instead.
    QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), QStringLiteral("DEVIS N° 2024-03-4"));
    // Set by hand; since no validation runs, the same text must still be there afterwards.
    app.control<QLabel>("lblTotalHT")->setText(QStringLiteral("1 250,00 €"));
    // Cleared so the final check shows the conversion played no cue.
    app.seam().cues.clear();

    // Kind 1 is the invoice entry.
    choose(app, 1);

    QVERIFY(app.seam().messages.isEmpty());
    QCOMPARE(checkedRadios(app), QStringList{"rbFacture"});
    QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), QStringLiteral("FACTURE N° 2024-03-7"));
    QCOMPARE(app.control<QLabel>("lblIndicNetAPayer")->text(), QStringLiteral("NET  À  PAYER"));
    // The deposit indicator is shown for an invoice, whereas the credit note hides it.
    QVERIFY(!app.control<QLabel>("lblIndicAcompte")->isHidden());
    QCOMPARE(app.control<QPushButton>("btnValider")->pos(), QPoint(26, 54));
    // No validation: the totals and the cues are those of before.
    QCOMPARE(app.control<QLabel>("lblTotalHT")->text(), QStringLiteral("1 250,00 €"));
    QCOMPARE(app.seam().cues, QStringList());
    // The print button stays hidden because only a validation shows it.
    QVERIFY(app.control<QPushButton>("btnImprimer")->isHidden());
}

void TestConversion::depositIsDroppedOnlyWithTheUsersAgreement_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("agree");
    // Columns: the target kind, the warning's caption, the title expected after an agreed
    // conversion, and the answer given. There is no invoice row, since that entry is disabled from
    // an invoice. A quote's title takes the quote number 2024-03-4; the other kinds take
    // 2024-03-7.
    QTest::newRow("into a quote, yes") << 0 << "Tambourelle - Adaptation pour devis" << "DEVIS N° 2024-03-4" << true;
    QTest::newRow("into a quote, no") << 0 << "Tambourelle - Adaptation pour devis" << QString() << false;
    QTest::newRow("into a deposit invoice, yes") << 2 << "Tambourelle - Adaptation pour facture d'acompte"
                                                 << "FACTURE D'ACOMPTE N° 2024-03-7" << true;
    QTest::newRow("into a credit note, no") << 3 << "Tambourelle - Adaptation pour facture d'avoir" << QString() << false;
    QTest::newRow("into a credit note, yes") << 3 << "Tambourelle - Adaptation pour facture d'avoir"
                                             << "FACTURE D'AVOIR N° 2024-03-7" << true;
}

void TestConversion::depositIsDroppedOnlyWithTheUsersAgreement()
{
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(bool, agree);
    TestApp app;
    QVERIFY(startOnTheEntryPage(app, "Factu"));
    putDeposit(app);
    // One queued answer is consumed by the single warning box.
    app.seam().answers = {agree ? Ui::Button::Yes : Ui::Button::No};
    // Cleared so only the validation's cue is counted below.
    app.seam().cues.clear();
    QVERIFY(app.control<QPushButton>("btnImprimer")->isHidden());

    choose(app, kind);

    // Exactly one box is shown, whatever the answer.
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, caption);
    QCOMPARE(box.icon, Ui::Icon::Warning);
    QCOMPARE(box.buttons, Ui::Buttons(Ui::Button::Yes | Ui::Button::No));
    QCOMPARE(box.text, QStringLiteral("Cette facture en cours de saisie comporte\r\nun avoir") + questionEnd);

    auto *amount = app.control<QLineEdit>("edtPanelSaisieSommeAcompte");
    auto *label = app.control<QLineEdit>("edtPanelSaisieLibelleAcompte");
    // The validation shows the print button and says its cue.
    QCOMPARE(!app.control<QPushButton>("btnImprimer")->isHidden(), agree);
    QCOMPARE(app.seam().cues.size(), agree ? 1 : 0);
    // On No, the test returns here; the title column is unused for those rows.
    if (!agree) {
        // Nothing changes.
        QCOMPARE(checkedRadios(app), QStringList{"rbFacture"});
        QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), QStringLiteral("FACTURE N° 2024-03-7"));
        QCOMPARE(amount->text(), QStringLiteral("150,00"));
        QCOMPARE(label->text(), QStringLiteral("Versé le 3 mars"));
        QCOMPARE(app.control<QLabel>("lblIndicAcompte")->text(), QStringLiteral("Avoir"));
        QCOMPARE(app.control<QLabel>("lblAcompte")->text(), QStringLiteral("150,00 €"));
        QCOMPARE(app.document().MontantAcompte.value(), Decimal(150));
        return;
    }
    // The deposit is dropped, the page validated, then converted.
    QCOMPARE(amount->text(), QStringLiteral("0,00"));
    QCOMPARE(label->text(), QString());
    QCOMPARE(app.control<QLabel>("lblIndicAcompte")->text(), QStringLiteral("Acompte"));
    // Only the start of this label is checked.
    QVERIFY(app.control<QLabel>("lblAcompte")->text().startsWith(QStringLiteral("0,00")));
    // With a zero deposit, the net equals the total before tax, both on screen and in the
    // document.
    QCOMPARE(app.control<QLabel>("lblNetAPayer")->text(), app.control<QLabel>("lblTotalHT")->text());
    QCOMPARE(app.document().MontantAcompte.value(), Decimal());
    QCOMPARE(app.document().MontantNet, app.document().MontantTotalHT);
    // The checked radio is the chosen kind's.
    QCOMPARE(checkedRadios(app), QStringList{KindRadios[kind]});
    QCOMPARE(app.control<QLabel>("lblNomDocu")->text(), title);
}

QTEST_MAIN(TestConversion)
#include "tst_conversion.moc"
