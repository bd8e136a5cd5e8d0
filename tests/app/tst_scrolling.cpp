// Scrolling the entry page with the wheel, and the two panels that float over its lines.

#include "testkit/test_app.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

namespace {

// The vertical bar of the scroll box. Its value is how many pixels the content is scrolled, and
// every position the tests set or expect is read or written through it.
QScrollBar *scrollBar(TestApp &app)
{
    return app.control<QScrollArea>("ScrollBox")->verticalScrollBar();
}

// A control's top below the visible top edge of the scroll box.
int visibleTop(TestApp &app, const char *control)
{
    // Subtracting the bar value turns a content y into a visible y. A panel at content y 528 with
    // the bar at 278 shows at 250.
    return app.control<QWidget>(control)->y() - scrollBar(app)->value();
}

// A point of the scroll box's own surface, in the visible part, under no control.
QPoint bareSurface(TestApp &app)
{
    auto *surface = app.control<QWidget>("ScrollBoxContent");
    // The points are in ScrollBoxContent coordinates, so the scan starts from the bar value to
    // stay inside the visible rows.
    const int scroll = scrollBar(app)->value();
    // The scan goes from 580 pixels below the visible top upward, and from x 980 leftward, in
    // steps of 10. It takes the first point where childAt finds nothing. The row at the bar value
    // itself is never tried.
    for (int y = scroll + 580; y > scroll; y -= 10)
        for (int x = 980; x > 0; x -= 10)
            if (!surface->childAt(x, y))
                return {x, y};
    // qFatal ends the whole run, since every caller needs a bare point to aim at.
    qFatal("no bare point on the entry page");
}

// The point of the window over `position` of `control`.
QPoint inWindow(QWidget *control, QPoint position)
{
    // mapTo climbs the parent chain up to MainForm, so `control` must lie inside the main form.
    return control->mapTo(MainForm, position);
}

// A wheel turn as the window system gives it, with the pointer at `at` in the window: a
// spontaneous event, which Qt passes on from the control under the pointer to its parents.
void turnWheel(int delta, QPoint at)
{
    QWindow *window = MainForm->windowHandle();
    // The turn travels in the angle delta, where 120 is one notch. The pixel delta stays null, and
    // the final false marks the delta as not inverted.
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // The event is sent through notify to the window rather than to a widget, so the widget under
    // `at` is found from the position, as for a turn coming from the window system.
    qApp->notify(window, &wheel);
}

// The turn is always given over a bare point, so it reaches the scroll box through no child
// control.
void turnWheelOverTheEntryLines(TestApp &app, int delta)
{
    turnWheel(delta, inWindow(app.control<QWidget>("ScrollBoxContent"), bareSurface(app)));
}

// Moves the pointer from the document title onto the bare surface (a pointer that does not move
// gives no event).
void movePointerOverTheBareSurface(TestApp &app)
{
    auto *title = app.control<QWidget>("lblNomDocu");
    // This first move goes to the title's centre, so that the move onto the surface is a real
    // change of position.
    QTest::mouseMove(MainForm->windowHandle(), inWindow(title, title->rect().center()));
    QTest::mouseMove(MainForm->windowHandle(), inWindow(app.control<QWidget>("ScrollBoxContent"), bareSurface(app)));
}

} // namespace

class TestScrolling : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void wheelWithTheFocusInTheBox_data();
    void wheelWithTheFocusInTheBox();
    void wheelWithTheFocusElsewhere_data();
    void wheelWithTheFocusElsewhere();
    void pointerOverTheSurfacePlacesThePanels_data();
    void pointerOverTheSurfacePlacesThePanels();
    void pointerOverAControlMovesNothing_data();
    void pointerOverAControlMovesNothing();
    void sameScrollPositionRunsNothingAgain();
    void navigationBarComesBackWithTheWheel();
    void typedPositionOnTheServicePage();
    void droppedDownListKeepsTheWheel();
};

void TestScrolling::wheelWithTheFocusInTheBox_data()
{
    QTest::addColumn<int>("from");  // -1: the bottom of the page
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("position");  // -1: the bottom of the page
    QTest::addColumn<int>("panelTop");
    // With the focus in the box, delta / 10 is truncated toward zero and subtracted from the bar.
    // From 275, -120 gives 287. The panel's visible top is that position held between 250 and 300:
    // 287 stays 287, 307 becomes 300, and 0 becomes 250.
    QTest::newRow("at the top, a notch away") << 0 << 120 << 0 << 250;
    QTest::newRow("from 275, a notch toward") << 275 << -120 << 287 << 287;
    QTest::newRow("from 295, a notch toward") << 295 << -120 << 307 << 300;
    QTest::newRow("at the bottom, a notch toward") << -1 << -120 << -1 << 300;
    QTest::newRow("from 600, a notch away") << 600 << 120 << 588 << 300;
    QTest::newRow("half a notch: 6 pixels") << 260 << -60 << 266 << 266;
    QTest::newRow("the tenth is truncated toward zero, down") << 270 << -19 << 271 << 271;
    QTest::newRow("the tenth is truncated toward zero, up") << 270 << 19 << 269 << 269;
    // -9 / 10 truncates to 0, so the bar stays at 100 and the panel sits at the lower limit, 250.
    QTest::newRow("less than a tenth moves nothing") << 100 << -9 << 100 << 250;
}

void TestScrolling::wheelWithTheFocusInTheBox()
{
    QFETCH(int, from);
    QFETCH(int, delta);
    QFETCH(int, position);
    QFETCH(int, panelTop);
    TestApp app;
    QVERIFY(app.start());
    QScrollBar *bar = scrollBar(app);
    // The page must be long enough for 600 and the bottom row to be distinct positions inside the
    // range.
    QVERIFY(bar->maximum() > 2000);
    // -1 stands for the maximum. It is read only here, because it depends on the page loaded.
    bar->setValue(from < 0 ? bar->maximum() : from);
    // A control inside the box. Its focus is what selects the 12-pixels-per-notch rule tested by
    // these rows.
    app.control<QLineEdit>("edtDescrip1A")->setFocus();

    turnWheelOverTheEntryLines(app, delta);

    QCOMPARE(bar->value(), position < 0 ? bar->maximum() : position);
    QCOMPARE(visibleTop(app, "pnlValiderMove"), panelTop);
    QCOMPARE(app.control<QWidget>("pnlValiderMove")->x(), 66);
    // The navigation bar comes along, without waiting for the pointer to move.
    QCOMPARE(visibleTop(app, "pnlNav"), panelTop - 162);
    // The bar's left is fixed at 829 after every placement, just as the panel's is at 66.
    QCOMPARE(app.control<QWidget>("pnlNav")->x(), 829);
}

void TestScrolling::wheelWithTheFocusElsewhere_data()
{
    QTest::addColumn<Page::Index>("page");
    QTest::addColumn<QString>("focus");  // empty: no control has the focus
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("position");
    // Without the focus in the box, any turn moves 30 pixels in the direction of its sign,
    // whatever its size. From 300, -1 and -120 both give 330, while 120 and 600 both give 270. The
    // panels keep their positions.
    QTest::newRow("a notch away") << Page::Saisie << QString() << 120 << 270;
    QTest::newRow("a notch toward") << Page::Saisie << QString() << -120 << 330;
    QTest::newRow("a tiny turn still moves 30") << Page::Saisie << QString() << -1 << 330;
    QTest::newRow("five notches move 30") << Page::Saisie << QString() << 600 << 270;
    QTest::newRow("another page shown") << Page::Devis << "edtNumDevis" << -120 << 330;
    QTest::newRow("the SERVICE page") << Page::Service << "edtCptSav" << 240 << 270;
}

void TestScrolling::wheelWithTheFocusElsewhere()
{
    QFETCH(Page::Index, page);
    QFETCH(QString, focus);
    QFETCH(int, delta);
    QFETCH(int, position);
    TestApp app;
    QVERIFY(app.start());
    QScrollBar *bar = scrollBar(app);
    bar->setValue(300);
    app.form()->showPage(page);
    // The bar is set again after showPage, so the turn starts from 300 whatever the page change
    // did to it.
    bar->setValue(300);
    // The panels' positions before the turn, which the checks below expect unchanged.
    const QPoint panel = app.control<QWidget>("pnlValiderMove")->pos();
    const QPoint nav = app.control<QWidget>("pnlNav")->pos();
    if (focus.isEmpty()) {
        // The focus is cleared from whichever control holds it, and the next line proves none
        // does, so the row takes the focus-elsewhere path.
        if (QWidget *focused = app.form()->focusWidget())
            focused->clearFocus();
        QCOMPARE(app.form()->focusWidget(), nullptr);
        turnWheelOverTheEntryLines(app, delta);
    } else {
        auto *control = app.control<QWidget>(focus);
        control->setFocus();
        // The turn is given over the focused control itself, not over the entry lines.
        turnWheel(delta, inWindow(control, control->rect().center()));
    }

    QCOMPARE(bar->value(), position);
    QCOMPARE(app.control<QWidget>("pnlValiderMove")->pos(), panel);
    QCOMPARE(app.control<QWidget>("pnlNav")->pos(), nav);

    // At the ends the bar keeps its range.
    bar->setValue(10);
    // From 10, a notch away would pass the top, so the bar stops at its minimum, 0.
    turnWheel(120, QPoint(500, 300));
    QCOMPARE(bar->value(), 0);
}

void TestScrolling::pointerOverTheSurfacePlacesThePanels_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("panelTop");
    // The pointer over the bare surface writes the bar value into edtMove, then places the panels
    // at that value held between 250 and 300. 120 gives 250, 275 gives 275, and 1500 gives 300.
    QTest::newRow("at the top") << 0 << 250;
    QTest::newRow("scrolled less than 250") << 120 << 250;
    QTest::newRow("at 250") << 250 << 250;
    QTest::newRow("between 250 and 300") << 275 << 275;
    QTest::newRow("at 300") << 300 << 300;
    QTest::newRow("further") << 1500 << 300;
}

void TestScrolling::pointerOverTheSurfacePlacesThePanels()
{
    QFETCH(int, position);
    QFETCH(int, panelTop);
    TestApp app;
    QVERIFY(app.start());
    scrollBar(app)->setValue(position);
    movePointerOverTheBareSurface(app);
    QCOMPARE(app.control<QLineEdit>("edtMove")->text(), QString::number(position));
    QCOMPARE(visibleTop(app, "pnlValiderMove"), panelTop);
    QCOMPARE(visibleTop(app, "pnlNav"), panelTop - 162);
    QCOMPARE(app.control<QWidget>("pnlValiderMove")->x(), 66);
    QCOMPARE(app.control<QWidget>("pnlNav")->x(), 829);
    // Placing the panels raises no message box.
    QVERIFY(app.seam().messages.isEmpty());
}

void TestScrolling::pointerOverAControlMovesNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("document title") << "lblNomDocu" << QPoint(380, 10);
    QTest::newRow("object line") << "edtDivers1" << QPoint(200, 10);
    QTest::newRow("totals panel") << "pnlValiderMove" << QPoint(420, 120);
    QTest::newRow("TOTAL HT") << "lblTotalHT" << QPoint(100, 8);
    QTest::newRow("navigation bar between its buttons") << "pnlNav" << QPoint(60, 46);
    QTest::newRow("page button of the navigation bar") << "pnlNav" << QPoint(60, 70);
}

void TestScrolling::pointerOverAControlMovesNothing()
{
    QFETCH(QString, control);
    QFETCH(QPoint, position);
    TestApp app;
    QVERIFY(app.start());
    scrollBar(app)->setValue(0);
    auto *title = app.control<QWidget>("lblNomDocu");
    // Starting with the pointer on the title's corner makes the move onto the target a real
    // change.
    QTest::mouseMove(MainForm->windowHandle(), inWindow(title, QPoint(5, 5)));
    auto *target = app.control<QWidget>(control);
    QVERIFY(target->isVisible());
    QTest::mouseMove(MainForm->windowHandle(), inWindow(target, position));
    QCOMPARE(app.control<QLineEdit>("edtMove")->text(), QString());
    // These are the panels' design positions, so no placement ran. A placement at bar 0 would have
    // put the panel's top at 250, not 221.
    QCOMPARE(app.control<QWidget>("pnlValiderMove")->pos(), QPoint(66, 221));
    QCOMPARE(app.control<QWidget>("pnlNav")->pos(), QPoint(829, 88));
}

void TestScrolling::sameScrollPositionRunsNothingAgain()
{
    TestApp app;
    QVERIFY(app.start());
    scrollBar(app)->setValue(280);
    movePointerOverTheBareSurface(app);
    QCOMPARE(visibleTop(app, "pnlValiderMove"), 280);
    // The panel dragged away stays where it is while the position does not change.
    auto *panel = app.control<QWidget>("pnlValiderMove");
    // Content y 680 is visible y 400 at bar 280, well away from where a placement would put it.
    panel->move(120, 280 + 400);
    auto *surface = app.control<QWidget>("ScrollBoxContent");
    // A point ten pixels above the first bare point: a different spot, with the same bar value.
    const QPoint elsewhere = bareSurface(app) - QPoint(0, 10);
    QVERIFY(!surface->childAt(elsewhere));
    QTest::mouseMove(MainForm->windowHandle(), inWindow(surface, elsewhere));
    QCOMPARE(panel->pos(), QPoint(120, 680));
    // A new position moves it again, keeping its left.
    scrollBar(app)->setValue(290);
    movePointerOverTheBareSurface(app);
    QCOMPARE(visibleTop(app, "pnlValiderMove"), 290);
    // The new placement changes only the top. The left keeps the 120 set by hand instead of going
    // back to 66.
    QCOMPARE(panel->x(), 120);
}

void TestScrolling::navigationBarComesBackWithTheWheel()
{
    TestApp app;
    QVERIFY(app.start());
    auto *nav = app.control<QWidget>("pnlNav");
    // The bar's rectangle in window coordinates, taken before any scroll. Its pixels are compared
    // after the wheel brings the page back.
    const QRect navInWindow(inWindow(nav, QPoint()), nav->size());
    const QImage drawnAtStart = app.drawnWindow().copy(navInWindow);
    scrollBar(app)->setValue(1200);
    movePointerOverTheBareSurface(app);
    // At 1200 the panel is held at 300, so the bar, 162 higher, shows at 138.
    QCOMPARE(visibleTop(app, "pnlNav"), 138);

    // The page scrolled back to its top with the wheel, the pointer still: the bar is on the
    // screen at once, where it stood at the start.
    app.control<QLineEdit>("edtDescrip1A")->setFocus();
    // With the focus in the box each notch lifts the page 12 pixels, so from 1200 the loop turns
    // the wheel 100 times.
    while (scrollBar(app)->value() > 0)
        turnWheelOverTheEntryLines(app, 120);
    QCOMPARE(visibleTop(app, "pnlValiderMove"), 250);
    QCOMPARE(visibleTop(app, "pnlNav"), 88);
    QVERIFY(!nav->isHidden());
    // drawnWindow gives the painted window. Equal pixels show the bar was drawn again at its
    // place, not merely moved there.
    QVERIFY(app.drawnWindow().copy(navInWindow) == drawnAtStart);

    // The pointer's next move finds it in its place.
    movePointerOverTheBareSurface(app);
    // The move writes the bar value, 0, into edtMove and finds both panels already in place.
    QCOMPARE(app.control<QLineEdit>("edtMove")->text(), QStringLiteral("0"));
    QCOMPARE(visibleTop(app, "pnlNav"), 88);
}

void TestScrolling::typedPositionOnTheServicePage()
{
    TestApp app;
    QVERIFY(app.start());
    scrollBar(app)->setValue(0);
    // The hidden service view reveals the edit.
    auto *edit = app.control<QLineEdit>("edtMove");
    edit->show();
    // The edit is shown before the page change, and the focus is given after it.
    app.form()->showPage(Page::Service);
    edit->setFocus();

    // "27" is below the limits, so the panel stays at 250. Adding "8" makes 278, which is within
    // the limits, so the panel goes there and the bar goes 162 above, to 116.
    QTest::keyClicks(edit, QStringLiteral("27"));
    QCOMPARE(visibleTop(app, "pnlValiderMove"), 250);
    QTest::keyClick(edit, Qt::Key_8);
    QCOMPARE(visibleTop(app, "pnlValiderMove"), 278);
    QCOMPARE(visibleTop(app, "pnlNav"), 116);

    // An empty text only applies the limits again.
    auto *panel = app.control<QWidget>("pnlValiderMove");
    // At bar 0 this puts the panel's visible top at 420, beyond the upper limit.
    panel->move(66, 420);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString());
    // The empty text sets no position but holds the panel at 300, and the bar follows at 138.
    QCOMPARE(visibleTop(app, "pnlValiderMove"), 300);
    QCOMPARE(visibleTop(app, "pnlNav"), 138);
    QVERIFY(app.seam().messages.isEmpty());

    // A text that is not a whole number is reported; the panels stay.
    QTest::keyClick(edit, Qt::Key_X);
    // The "x" typed into the empty edit is reported once, in an error box that quotes the text.
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle"));
    QCOMPARE(box.icon, Ui::Icon::Error);
    QCOMPARE(box.text, QStringLiteral("'x' n'est pas une valeur entière correcte."));
    QCOMPARE(visibleTop(app, "pnlValiderMove"), 300);
    QCOMPARE(visibleTop(app, "pnlNav"), 138);
}

void TestScrolling::droppedDownListKeepsTheWheel()
{
    TestApp app;
    QVERIFY(app.start());
    scrollBar(app)->setValue(40);
    auto *edit = app.control<QLineEdit>("edtDivers1");
    // Double-clicking the object line drops ListBoxOBJET down. Its visible view is the
    // precondition for the loop.
    QTest::mouseDClick(MainForm->windowHandle(), Qt::LeftButton, {}, inWindow(edit, QPoint(4, 10)));
    auto *list = app.control<QComboBox>("ListBoxOBJET");
    QVERIFY(list->view()->isVisible());
    // Both focus states are tried, so the dropped list keeps the wheel whichever scroll rule would
    // otherwise apply.
    for (bool focusInTheBox : {true, false}) {
        if (focusInTheBox)
            edit->setFocus();
        else
            edit->clearFocus();
        turnWheel(-120, inWindow(app.control<QWidget>("lblNomDocu"), QPoint(5, 5)));
        QCOMPARE(scrollBar(app)->value(), 40);
        // 221 is the panel's design top, which shows at 181 with the bar at 40. So neither the bar
        // nor the panel moved.
        QCOMPARE(visibleTop(app, "pnlValiderMove"), 221 - 40);
    }
    // The popup is closed by hand, since the wheel never closed it.
    list->hidePopup();
}

QTEST_MAIN(TestScrolling)
#include "tst_scrolling.moc"
