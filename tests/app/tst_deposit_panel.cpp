// The deposit panel of an invoice: opening and closing it, its amount's key filter, the refusal
// of a deposit above TOTAL HT, the deposit kinds, and the dragging of the two panels.

#include "testkit/entry_page_setup.h"
#include "testkit/test_app.h"

#include "archive/archive_page.h"
#include "controls/cues.h"
#include "controls/events.h"
#include "decimal_text.h"
#include "entry/entry_page.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>

namespace {

// Drives the invoice page through a TestApp with simulated mouse and key events, and checks the
// deposit panel pnlAcompte against the totals panel pnlValiderMove. Each case builds its own
// TestApp, most through startInvoice, and opens the panel with openPanel. Boxes, queued answers
// and cues pass through app.seam(); each case clears or counts those lists just before the step
// under test, so only that step's effects are compared. document().bRecord is set to true before
// an action, so a false value afterwards shows that the action marked the document modified.
// DepositQuestion is the exact text expected when no client is chosen.
const QString DepositQuestion = QStringLiteral(
    "Avant de saisir et gérer cet acompte,\r\nfaut sélectionner une ligne en liste des clients.\r\n"
    "(Cette liste est située en haut à droite)\r\n\r\nSouhaitez-vous y aller directement ?");

// The deposit amount field; a refused deposit resets it to "0,00", and the key filter rows type
// over that text.
QLineEdit *amountField(TestApp &app)
{
    return app.control<QLineEdit>("edtPanelSaisieSommeAcompte");
}

QLineEdit *labelField(TestApp &app)
{
    return app.control<QLineEdit>("edtPanelSaisieLibelleAcompte");
}

// Takes a plain const char * and wraps it in QLatin1String for control's lookup, so callers can
// pass literals such as "pnlAcompte".
QFrame *panel(TestApp &app, const char *name)
{
    return app.control<QFrame>(QLatin1String(name));
}

// An invoice with a client on the page and its first line at `price`, validated.
void startInvoice(TestApp &app, const QString &price)
{
    // QVERIFY returns only from this void helper on failure, so the calling case goes on and shows
    // further failures.
    QVERIFY(app.start());
    // The invoice kind must be the checked one; opensOnInvoicesOnly shows that the panel stays
    // closed for the other kinds.
    QVERIFY(app.archive(Kind::Facture).rbKind->isChecked());
    putClient();
    typeOver(app.control<QLineEdit>("edtPrixUnit1"), price);
    QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
}

void openPanel(TestApp &app)
{
    // The double-click on the deposit indication is the only opening gesture used; it opens the
    // panel only on an invoice with a client.
    QTest::mouseDClick(app.control<QLabel>("lblIndicAcompte"), Qt::LeftButton);
}

// A point of the deposit panel's own surface, away from its fields and rounded corners.
const QPoint BareSurface(415, 190);

// Drags a widget's panel with the left button: pressed at `from`, then moved (the first move
// begins the drag) to `to`, both in global coordinates, then released.
void drag(QWidget *grip, const QPoint &from, const QPoint &to)
{
    // The press lands exactly at `from`; both moves carry the same (1,1) offset, so the net
    // movement is to - from. For example, from (100,100) to (140,130) moves to (101,101) and then
    // to (141,131), a shift of (40,30).
    QTest::mousePress(grip, Qt::LeftButton, {}, grip->mapFromGlobal(from));
    QTest::mouseMove(grip, grip->mapFromGlobal(from + QPoint(1, 1)));
    QTest::mouseMove(grip, grip->mapFromGlobal(to + QPoint(1, 1)));
    // The release is at the last move's point, so the release adds no movement of its own.
    QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFromGlobal(to + QPoint(1, 1)));
}

} // namespace

// Each slot is a Qt Test case, and a *_data slot supplies the rows of the slot with the same name.
// The TestEnvironment member is built with the test object, before any case runs.
class TestDepositPanel : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void opensOnInvoicesOnly();
    void opensOnlyWithAClient_data();
    void opensOnlyWithAClient();
    void opensInTheTotalsPanelsPlace();
    void closing_data();
    void closing();
    void depositAgainstTotal_data();
    void depositAgainstTotal();
    void loneCommaInTheAmount_data();
    void loneCommaInTheAmount();
    void amountKeyFilter_data();
    void amountKeyFilter();
    void everyKeyMarksTheDocumentModified_data();
    void everyKeyMarksTheDocumentModified();
    void depositKinds_data();
    void depositKinds();
    void depositKindPhraseOfACaption_data();
    void depositKindPhraseOfACaption();
    void kindChooserDrawing();
    void totalsPanelFollowsTheMouse();
    void depositPanelFollowsTheMouseFromItsSurfaceOnly();
};

void TestDepositPanel::opensOnInvoicesOnly()
{
    TestApp app;
    startInvoice(app, QStringLiteral("100"));
    // Leaves only Devis checked; the next check confirms that the invoice kind is off.
    for (Kind kind : {Kind::Devis, Kind::Facture, Kind::FactureAc, Kind::FactureAv})
        Events::setChecked(app.archive(kind).rbKind, kind == Kind::Devis);
    QVERIFY(!app.archive(Kind::Facture).rbKind->isChecked());
    // The cue count is recorded rather than cleared, so the last comparison proves that the
    // double-click added no cue.
    const int cues = int(app.seam().cues.size());
    // Any box raised by the kind change is dropped, so the empty check below covers only the
    // double-click.
    app.seam().messages.clear();
    openPanel(app);
    QVERIFY(panel(app, "pnlAcompte")->isHidden());
    QVERIFY(!panel(app, "pnlValiderMove")->isHidden());
    QVERIFY(app.seam().messages.isEmpty());
    QCOMPARE(app.seam().cues.size(), cues);
}

void TestDepositPanel::opensOnlyWithAClient_data()
{
    // `answer` is queued for the question box; `page` is where the app must stand afterwards.
    QTest::addColumn<Ui::Button>("answer");
    QTest::addColumn<Page::Index>("page");
    QTest::newRow("yes: to the client book") << Ui::Button::Yes << Page::Clients;
    QTest::newRow("no: stays") << Ui::Button::No << Page::Saisie;
}

void TestDepositPanel::opensOnlyWithAClient()
{
    QFETCH(Ui::Button, answer);
    QFETCH(Page::Index, page);

    TestApp app;
    QVERIFY(app.start());
    // With no client chosen, lblRefClient is hidden; this is the state in which the panel refuses
    // to open.
    QVERIFY(app.control<QLabel>("lblRefClient")->isHidden());
    app.seam().cues.clear();
    // The queued answer is taken by the box that the double-click raises.
    app.seam().answers << answer;
    openPanel(app);

    // The refusal plays exactly one cue, Son001.
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son001)});
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Liste des clients"));
    QCOMPARE(box.text, DepositQuestion);
    QCOMPARE(box.icon, Ui::Icon::Question);
    QCOMPARE(box.buttons, Ui::Button::Yes | Ui::Button::No);
    // Yes leads to the clients page and No stays on Saisie; in both cases the deposit panel stays
    // hidden.
    QCOMPARE(app.currentPage(), page);
    QVERIFY(panel(app, "pnlAcompte")->isHidden());
}

void TestDepositPanel::opensInTheTotalsPanelsPlace()
{
    TestApp app;
    startInvoice(app, QStringLiteral("100"));
    // Moves the totals panel to an unusual place first, so the check below shows that the deposit
    // panel copies that place.
    panel(app, "pnlValiderMove")->move(80, 260);
    openPanel(app);
    QVERIFY(!panel(app, "pnlAcompte")->isHidden());
    QVERIFY(panel(app, "pnlValiderMove")->isHidden());
    QCOMPARE(panel(app, "pnlAcompte")->pos(), QPoint(80, 260));
    // The amount field takes the focus, ready for typing.
    QCOMPARE(app.form()->focusWidget(), amountField(app));
    QVERIFY(app.seam().messages.isEmpty());
}

void TestDepositPanel::closing_data()
{
    // The three ways to close differ: only Enter in the amount leaves the totals panel at its old
    // place, and only the click leaves the document unmarked.
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("totalsFollow");  // the totals panel comes back where the deposit panel stood
    QTest::addColumn<bool>("modified");      // the closing itself marks the document modified

    QTest::newRow("Enter in the amount") << "amount" << false << true;
    QTest::newRow("Enter in the label") << "label" << true << true;
    QTest::newRow("click on the panel") << "click" << true << false;
}

void TestDepositPanel::closing()
{
    QFETCH(QString, way);
    QFETCH(bool, totalsFollow);
    QFETCH(bool, modified);

    TestApp app;
    startInvoice(app, QStringLiteral("100"));
    const QPoint totalsPlace = panel(app, "pnlValiderMove")->pos();
    openPanel(app);
    QFrame *deposit = panel(app, "pnlAcompte");
    // Drags the deposit panel by (-40,30) so that its place differs from the totals' place;
    // otherwise totalsFollow could not be observed.
    drag(deposit, deposit->mapToGlobal(BareSurface), deposit->mapToGlobal(BareSurface) + QPoint(-40, 30));
    const QPoint depositPlace = deposit->pos();
    // The panel opened at totalsPlace, so after the drag it stands at totalsPlace + (-40,30).
    QCOMPARE(depositPlace, totalsPlace + QPoint(-40, 30));
    QVERIFY(!deposit->isHidden());

    typeOver(amountField(app), QStringLiteral("12,5"));
    QTest::keyClicks(labelField(app), QStringLiteral("Verse le 3 mars"));
    // Reset after the typing, so a false value afterwards comes from the closing itself.
    app.document().bRecord = true;
    if (way == u"amount")
        QTest::keyClick(amountField(app), Qt::Key_Return);
    else if (way == u"label")
        QTest::keyClick(labelField(app), Qt::Key_Return);
    else
        QTest::mouseClick(deposit, Qt::LeftButton, {}, BareSurface);

    QVERIFY(deposit->isHidden());
    QVERIFY(!panel(app, "pnlValiderMove")->isHidden());
    QCOMPARE(panel(app, "pnlValiderMove")->pos(), totalsFollow ? depositPlace : totalsPlace);
    // Every way enters the amount: 12,5 against a TOTAL HT of 100 leaves 87,5, shown as 87,50 €
    // and spelled out in words.
    QCOMPARE(app.document().MontantAcompte.value(), decimal(QStringLiteral("12,5")));
    QCOMPARE(labelText(app, "lblAcompte"), QStringLiteral("12,50 €"));
    QCOMPARE(labelText(app, "lblNetAPayer"), QStringLiteral("87,50 €"));
    QCOMPARE(app.document().MontantNet, decimal(QStringLiteral("87,5")));
    QCOMPARE(labelText(app, "lblSomme"), QStringLiteral("Quatre-vingt sept euros et cinquante centimes"));
    // edtAcompteMesur also shows the deposit with two decimals and the euro sign.
    QCOMPARE(app.control<QLineEdit>("edtAcompteMesur")->text(), QStringLiteral("12,50 €"));
    QCOMPARE(labelField(app)->text(), QStringLiteral("Verse le 3 mars"));
    QCOMPARE(app.document().bRecord, !modified);
    QVERIFY(app.seam().messages.isEmpty());
}

// The deposit against TOTAL HT, both exact: equal is accepted, a cent more is refused, also
// where single precision could not tell them apart (above 131 072 €).
void TestDepositPanel::depositAgainstTotal_data()
{
    QTest::addColumn<QString>("price");    // the one line's price, and so TOTAL HT
    QTest::addColumn<QString>("deposit");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("total");    // TOTAL HT and the deposit in the amount form
    // `typed` is the deposit as the refusal box quotes it; `acompte`, `net` and `words` are the
    // totals labels afterwards.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("acompte");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("words");

    // The displayed amounts use a non-breaking space between thousands, so 1234,5 shows as 1
    // 234,50.
    const QString total = QStringLiteral("1\u00a0234,50");
    QTest::newRow("equal to the total") << "1234,5" << "1234,5" << false << total << total << total + " €" << "0,00 €"
                                        << "Zéro euro";
    // A refused deposit leaves the deposit at 0,00 € and the net equal to the total, so the words
    // spell out the total.
    QTest::newRow("one cent above") << "1234,5" << "1234,51" << true << total << QStringLiteral("1\u00a0234,51") << "0,00 €"
                                    << total + " €" << "Mille deux cent trente quatre euros et cinquante centimes";
    const QString large = QStringLiteral("131\u00a0072,01");
    // 131 072 is 2^17; from there up to 2^18, a float's step is 2^-6 = 0,015625, larger than a
    // cent, so 131072,01 and 131072,02 could round to the same value.
    QTest::newRow("equal above 131 072") << "131072,01" << "131072,01" << false << large << large << large + " €" << "0,00 €"
                                         << "Zéro euro";
    QTest::newRow("one cent above 131 072") << "131072,01" << "131072,02" << true << large << QStringLiteral("131\u00a0072,02")
                                            << "0,00 €" << large + " €"
                                            << "Cent trente et un mille soixante douze euros et un centime";
}

void TestDepositPanel::depositAgainstTotal()
{
    QFETCH(QString, price);
    QFETCH(QString, deposit);
    QFETCH(bool, refused);
    QFETCH(QString, total);
    QFETCH(QString, typed);
    QFETCH(QString, acompte);
    QFETCH(QString, net);
    QFETCH(QString, words);

    TestApp app;
    startInvoice(app, price);
    openPanel(app);
    typeOver(amountField(app), deposit);
    // Enter in the amount validates the deposit and closes the panel.
    QTest::keyClick(amountField(app), Qt::Key_Return);

    if (refused) {
        QCOMPARE(app.seam().messages.size(), 1);
        const Ui::MessageBox &box = app.seam().messages.first();
        QCOMPARE(box.caption, QStringLiteral("Tambourelle - Erreur sur acompte"));
        QCOMPARE(box.icon, Ui::Icon::Warning);
        QCOMPARE(box.buttons, Ui::Buttons(Ui::Button::Ok));
        // The box quotes the typed deposit first and TOTAL HT second.
        QCOMPARE(box.text, QStringLiteral("Le montant de cet acompte est supérieur au TOTAL HT.\r\n\r\n"
                                          "Vous avez saisi un acompte de %1 €.\r\n"
                                          "Tandis que le TOTAL HT ne représente que %2 €.\r\n\r\n"
                                          "Veuillez ressaisir cet acompte.")
                               .arg(typed, total));
        // On refusal the field returns to "0,00" and no deposit is held.
        QCOMPARE(amountField(app)->text(), QStringLiteral("0,00"));
        QCOMPARE(app.document().MontantAcompte.value(), Decimal());
    } else {
        QVERIFY(app.seam().messages.isEmpty());
        QCOMPARE(app.document().MontantAcompte.value(), decimal(deposit));
    }
    // These checks hold for both branches: the panel is closed, the totals are shown, and
    // btnImprimer is visible.
    QCOMPARE(labelText(app, "lblTotalHT"), total + " €");
    QCOMPARE(labelText(app, "lblAcompte"), acompte);
    QCOMPARE(labelText(app, "lblNetAPayer"), net);
    QCOMPARE(labelText(app, "lblSomme"), words);
    QVERIFY(panel(app, "pnlAcompte")->isHidden());
    QVERIFY(!panel(app, "pnlValiderMove")->isHidden());
    QVERIFY(!app.control<QWidget>("btnImprimer")->isHidden());
}

void TestDepositPanel::loneCommaInTheAmount_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::newRow("Enter in the amount") << false;
    QTest::newRow("click on the panel") << true;
}

void TestDepositPanel::loneCommaInTheAmount()
{
    QFETCH(bool, byClick);

    TestApp app;
    startInvoice(app, QStringLiteral("100"));
    openPanel(app);
    QLineEdit *amount = amountField(app);
    // Typing "5," and then deleting the leading 5 leaves a lone comma, which is not a number.
    typeOver(amount, QStringLiteral("5,"));
    QTest::keyClick(amount, Qt::Key_Home);
    QTest::keyClick(amount, Qt::Key_Delete);
    QCOMPARE(amount->text(), QStringLiteral(","));
    // Cleared so that the empty check below sees only what the closing attempt played.
    app.seam().cues.clear();
    if (byClick)
        QTest::mouseClick(panel(app, "pnlAcompte"), Qt::LeftButton, {}, BareSurface);
    else
        QTest::keyClick(amount, Qt::Key_Return);

    // Both ways raise the same single conversion error box, captioned with the application name
    // alone.
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.seam().messages.first().caption, QStringLiteral("Tambourelle"));
    QCOMPARE(app.seam().messages.first().text, QStringLiteral("',' n'est pas une valeur en virgule flottante correcte."));
    // Nothing was validated; through the click the panels had already changed places.
    QVERIFY(app.seam().cues.isEmpty());
    QCOMPARE(app.document().MontantAcompte.value(), Decimal());
    QCOMPARE(labelText(app, "lblAcompte"), QStringLiteral("0,00 €"));
    // By click, the panels had already swapped before the error, so the deposit panel is hidden;
    // by Enter, it stays open.
    QCOMPARE(panel(app, "pnlAcompte")->isHidden(), byClick);
    QCOMPARE(panel(app, "pnlValiderMove")->isHidden(), !byClick);
}

void TestDepositPanel::amountKeyFilter_data()
{
    QTest::addColumn<QString>("start");   // typed over the field's "0,00"
    QTest::addColumn<int>("caret");       // from the start; -1 leaves it at the end
    QTest::addColumn<QString>("keys");    // "\b" is Backspace
    QTest::addColumn<QString>("result");

    // Taken together, the rows show the rules: at most two decimals, no insertion right after the
    // comma once two decimals exist, a point becomes a comma, and only one comma is allowed.
    QTest::newRow("third decimal refused") << "12,34" << -1 << "5" << "12,34";
    QTest::newRow("digit in the integer part") << "12,34" << 1 << "5" << "152,34";
    QTest::newRow("digit just before the comma") << "12,34" << 2 << "5" << "125,34";
    // Caret 3 sits just after the comma of "12,34"; a digit there would make three decimals.
    QTest::newRow("digit just after the comma refused") << "12,34" << 3 << "5" << "12,34";
    QTest::newRow("backspace after two decimals refused") << "12,34" << -1 << "\b" << "12,34";
    // Backspace is refused at the end of "12,34", but from "12,3" it removes the last decimal.
    QTest::newRow("backspace with one decimal") << "12,3" << -1 << "\b" << "12,";
    QTest::newRow("point becomes comma") << "12" << -1 << "." << "12,";
    QTest::newRow("second comma refused") << "12," << -1 << ",." << "12,";
    QTest::newRow("letters and signs refused") << "7" << -1 << "a-+ e" << "7";
    QTest::newRow("two decimals typed") << "8" << -1 << ".25" << "8,25";
}

void TestDepositPanel::amountKeyFilter()
{
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, result);

    TestApp app;
    startInvoice(app, QStringLiteral("100"));
    openPanel(app);
    QLineEdit *amount = amountField(app);
    typeOver(amount, start);
    QCOMPARE(amount->text(), start);
    // Home, then `caret` presses of Right, place the caret; -1 skips this and leaves the caret
    // after the text typed by typeOver.
    if (caret >= 0) {
        QTest::keyClick(amount, Qt::Key_Home);
        for (int step = 0; step < caret; ++step)
            QTest::keyClick(amount, Qt::Key_Right);
    }
    for (QChar key : keys) {
        // A "\b" in the row is sent as a Backspace key; every other character is typed as text.
        if (key == u'\b')
            QTest::keyClick(amount, Qt::Key_Backspace);
        else
            QTest::keyClicks(amount, QString(key));
    }
    QCOMPARE(amount->text(), result);
    // Typing alone enters nothing into the totals.
    QCOMPARE(app.document().MontantAcompte.value(), Decimal());
    QVERIFY(!panel(app, "pnlAcompte")->isHidden());
}

void TestDepositPanel::everyKeyMarksTheDocumentModified_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("key");
    QTest::newRow("refused letter in the amount") << "edtPanelSaisieSommeAcompte" << "x";
    QTest::newRow("refused third decimal") << "edtPanelSaisieSommeAcompte" << "9";
    QTest::newRow("letter in the label") << "edtPanelSaisieLibelleAcompte" << "x";
}

void TestDepositPanel::everyKeyMarksTheDocumentModified()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, key);

    TestApp app;
    startInvoice(app, QStringLiteral("100"));
    openPanel(app);
    auto *edit = app.control<QLineEdit>(fieldName);
    const QString before = edit->text();
    // Starts from bRecord true and calls EnabledsGrisesDirect before the key, so the two checks
    // that follow reflect the key.
    app.document().bRecord = true;
    app.entry().EnabledsGrisesDirect();
    // The caret goes to the end, so a "9" after "0,00" would be a third decimal.
    edit->end(false);
    QTest::keyClicks(edit, key);
    QVERIFY(!app.document().bRecord);
    QVERIFY(app.form()->mmEnregistrer->isEnabled());
    // Only the label takes the key. In the amount, both keys are refused and the text is
    // unchanged, yet the document is still marked modified.
    QCOMPARE(edit->text(), fieldName == u"edtPanelSaisieLibelleAcompte" ? before + key : before);
}

void TestDepositPanel::depositKinds_data()
{
    // `entry` is the row in ListBoxAcompte; the other columns are the indication label, the sum
    // caption and GetTextAcompte's phrase for that kind.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("indication");
    QTest::addColumn<QString>("sumCaption");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("0") << 0 << "Acompte" << "Somme de l'acompte" << "un acompte";
    QTest::newRow("1") << 1 << "Avoir" << "Somme de l'avoir" << "un avoir";
    QTest::newRow("2") << 2 << "Acompte et avoir" << "Somme de l'acompte et de l'avoir" << "un acompte et un avoir";
    QTest::newRow("3") << 3 << "Acomptes et avoir" << "Somme des acomptes et de l'avoir" << "des acomptes et un avoir";
    QTest::newRow("4") << 4 << "Acompte et avoirs" << "Somme de l'acompte et des avoirs" << "un acompte et des avoirs";
    QTest::newRow("5") << 5 << "Acomptes et avoirs" << "Somme des acomptes et avoirs" << "des acomptes et des avoirs";
}

void TestDepositPanel::depositKinds()
{
    QFETCH(int, entry);
    QFETCH(QString, indication);
    QFETCH(QString, sumCaption);
    QFETCH(QString, phrase);

    TestApp app;
    startInvoice(app, QStringLiteral("100"));
    openPanel(app);
    auto *list = app.control<QComboBox>("ListBoxAcompte");
    // The kind list stays hidden until lblAcompteSomme is double-clicked.
    QVERIFY(list->isHidden());
    QCOMPARE(list->itemText(entry), indication);

    QTest::mouseDClick(app.control<QLabel>("lblAcompteSomme"), Qt::LeftButton);
    QVERIFY(!list->isHidden());
    QAbstractItemView *view = list->view();
    // QTRY_VERIFY polls while events are processed, because the popup does not show at once.
    QTRY_VERIFY(view->isVisible());

    app.document().bRecord = true;
    app.seam().cues.clear();
    const QModelIndex index = view->model()->index(entry, 0);
    // Clicks the centre of the chosen row in the popup's viewport.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());

    QTRY_VERIFY(!view->isVisible());
    QVERIFY(list->isHidden());
    QCOMPARE(labelText(app, "lblIndicAcompte"), indication);
    QCOMPARE(labelText(app, "lblAcompteSomme"), sumCaption);
    QCOMPARE(app.entry().GetTextAcompte(), phrase);
    // Choosing a kind plays Son011 and marks the document modified.
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son011)});
    QVERIFY(!app.document().bRecord);
    // The deposit panel stays open for the amount.
    QVERIFY(!panel(app, "pnlAcompte")->isHidden());
}

void TestDepositPanel::depositKindPhraseOfACaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("phrase");

    // The rows show that the longest matching beginning wins, text after the kind is ignored, the
    // match is case-sensitive, and no match gives an empty phrase.
    QTest::newRow("longest beginning") << "Acomptes et avoirs du 3 mars" << "des acomptes et des avoirs";
    QTest::newRow("shorter kind than another") << "Acompte et avoir" << "un acompte et un avoir";
    QTest::newRow("credit with a number") << "Avoir n° 12" << "un avoir";
    QTest::newRow("no kind") << "Remise" << "";
    QTest::newRow("case counts") << "acompte" << "";
}

void TestDepositPanel::depositKindPhraseOfACaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, phrase);

    TestApp app;
    QVERIFY(app.start());
    // With the caption at its start value, the phrase is "un acompte".
    QCOMPARE(app.entry().GetTextAcompte(), QStringLiteral("un acompte"));
    // The caption is set directly, without the panel, and GetTextAcompte reads it back.
    app.control<QLabel>("lblIndicAcompte")->setText(caption);
    QCOMPARE(app.entry().GetTextAcompte(), phrase);
}

void TestDepositPanel::kindChooserDrawing()
{
    TestApp app;
    startInvoice(app, QStringLiteral("100"));
    openPanel(app);
    auto *list = app.control<QComboBox>("ListBoxAcompte");
    QTest::mouseDClick(app.control<QLabel>("lblAcompteSomme"), Qt::LeftButton);
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    // Makes row 2 the current row, so that it is drawn as the selected entry.
    view->setCurrentIndex(view->model()->index(2, 0));

    const QImage image = view->viewport()->grab().toImage();
    // Samples one pixel 2 pixels inside the row's right edge at mid-height, away from the text.
    const auto background = [&](int row) {
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        return image.pixelColor(rect.right() - 2, rect.center().y());
    };
    // Rows are 20 pixels high. Rows 0 and 4 share one colour and rows 1 and 3 another, while the
    // current row 2 is drawn in navy.
    QCOMPARE(view->visualRect(view->model()->index(0, 0)).height(), 20);
    QCOMPARE(background(0), QColor(223, 217, 179));
    QCOMPARE(background(1), QColor(240, 225, 255));
    QCOMPARE(background(2), QColor(0, 0, 128));
    QCOMPARE(background(3), QColor(240, 225, 255));
    QCOMPARE(background(4), QColor(223, 217, 179));
    // The selected entry's text is white.
    const QRect selected = view->visualRect(view->model()->index(2, 0));
    bool white = false;
    // Scans the first 60 pixels of the selected row, over its full height, for any white pixel of
    // text.
    for (int x = selected.left(); x < selected.left() + 60; ++x)
        for (int y = selected.top(); y <= selected.bottom(); ++y)
            white = white || image.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY(white);
    list->hidePopup();
    QVERIFY(list->isHidden());
}

void TestDepositPanel::totalsPanelFollowsTheMouse()
{
    TestApp app;
    startInvoice(app, QStringLiteral("100"));
    QFrame *totals = panel(app, "pnlValiderMove");
    const QPoint start = totals->pos();

    // Moving without a button moves nothing.
    auto *caption = app.control<QLabel>("lblDocEnCours");
    // A move with no button held must leave the panel in place.
    QTest::mouseMove(caption, caption->rect().center() + QPoint(30, 40));
    QCOMPARE(totals->pos(), start);

    // Over the kind name and over an amount label, the panel follows the held button.
    const QPoint grip = caption->mapToGlobal(caption->rect().center());
    // A drag by (30,40) from the document caption moves the panel by the same amount.
    drag(caption, grip, grip + QPoint(30, 40));
    QCOMPARE(totals->pos(), start + QPoint(30, 40));
    auto *amount = app.control<QLabel>("lblTotalHT");
    const QPoint other = amount->mapToGlobal(amount->rect().center());
    // A second drag by (-20,10) from lblTotalHT adds to the first, giving (10,50) in all.
    drag(amount, other, other + QPoint(-20, 10));
    QCOMPARE(totals->pos(), start + QPoint(10, 50));

    // The mouse stays inside the visible part of the scroll area.
    const QWidget *view = app.control<QScrollArea>("ScrollBox")->viewport();
    // The bottom-right pixel of the scroll area's viewport, in global coordinates.
    const QPoint corner = view->mapToGlobal(QPoint(view->width() - 1, view->height() - 1));
    const QPoint before = totals->pos();
    const QPoint from = amount->mapToGlobal(amount->rect().center());
    // A 3000-pixel drag is limited: the pointer stops at the viewport's corner, so the panel moves
    // only from the first move point, from + (1,1), to that corner.
    drag(amount, from, from + QPoint(3000, 3000));
    QCOMPARE(totals->pos(), before + corner - (from + QPoint(1, 1)));

    // The panel's button is no grip.
    const QPoint placed = totals->pos();
    auto *button = app.control<QPushButton>("btnValider");
    const QPoint onButton = button->mapToGlobal(button->rect().center());
    // Press, move by (25,25) and release on btnValider itself; the panel must not move.
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    QTest::mouseMove(button, button->mapFromGlobal(onButton + QPoint(25, 25)));
    QTest::mouseRelease(button, Qt::LeftButton, {}, button->mapFromGlobal(onButton + QPoint(25, 25)));
    QCOMPARE(totals->pos(), placed);
}

void TestDepositPanel::depositPanelFollowsTheMouseFromItsSurfaceOnly()
{
    TestApp app;
    startInvoice(app, QStringLiteral("100"));
    openPanel(app);
    QFrame *deposit = panel(app, "pnlAcompte");
    const QPoint start = deposit->pos();

    // Its captions are no grip, and a click on them validates nothing.
    auto *caption = app.control<QLabel>("lblAcompteLibelle");
    const QPoint onCaption = caption->mapToGlobal(caption->rect().center());
    // A drag started on a caption must leave the panel in place.
    drag(caption, onCaption, onCaption + QPoint(30, 30));
    QCOMPARE(deposit->pos(), start);
    // A click on a caption must not close the panel.
    QTest::mouseClick(caption, Qt::LeftButton);
    QVERIFY(!deposit->isHidden());

    // Dragged from its surface, it moves and stays open.
    drag(deposit, deposit->mapToGlobal(BareSurface), deposit->mapToGlobal(BareSurface) + QPoint(25, -15));
    QCOMPARE(deposit->pos(), start + QPoint(25, -15));
    QVERIFY(!deposit->isHidden());
    QCOMPARE(app.document().MontantAcompte.value(), Decimal());
}

QTEST_MAIN(TestDepositPanel)
#include "tst_deposit_panel.moc"
