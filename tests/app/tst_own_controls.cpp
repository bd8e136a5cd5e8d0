// The program's own small controls: the divider line, the two hover buttons and the page
// buttons of the navigation bars, checked on the pixels they paint and the signals they send;
// and the colour a control is given as its own.

#include "controls/bouton.h"
#include "controls/colours.h"
#include "controls/dline.h"
#include "controls/rb_button.h"
#include "controls/speed_bouton.h"

#include <QEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// The two rail colours runAt recognises; grey is also the page buttons' border colour.
const QRgb grey = qRgb(128, 128, 128);
const QRgb white = qRgb(255, 255, 255);

QImage grabbed(QWidget *widget)
{
    // Converted to ARGB32 so pixel() gives alpha too, and plain colours compare exactly to qRgb
    // values, which carry full alpha.
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// What one row (or column) of a grabbed divider holds: '.' nothing painted, 'G' the grey
// line, 'W' the white line, '?' anything else.
char runAt(const QImage &image, TDLine::Direction direction, int index)
{
    // The whole row or column must be one colour, else '?'. Example: on a 200×50 horizontal line,
    // row 24 is grey over all 200 pixels and gives 'G'.
    const bool horizontal = direction == TDLine::drHoriz;
    const int length = horizontal ? image.width() : image.height();
    std::optional<QRgb> colour;
    for (int i = 0; i < length; ++i) {
        const QRgb pixel = horizontal ? image.pixel(i, index) : image.pixel(index, i);
        if (colour && *colour != pixel)
            return '?';
        colour = pixel;
    }
    // An empty run or a fully transparent colour counts as nothing painted.
    if (!colour || qAlpha(*colour) == 0)
        return '.';
    if (*colour == grey)
        return 'G';
    return *colour == white ? 'W' : '?';
}

QString runsOf(const QImage &image, TDLine::Direction direction)
{
    // One character per row for a horizontal line (as many as its height), one per column for a
    // vertical one.
    const int count = direction == TDLine::drHoriz ? image.height() : image.width();
    QString runs;
    for (int i = 0; i < count; ++i)
        runs.append(QLatin1Char(runAt(image, direction, i)));
    return runs;
}

// Every row (or column) of the divider: the grey one at greyAt, the white one at whiteAt
// (-1: none), and nothing painted elsewhere.
QString expectedRuns(int count, int greyAt, int whiteAt)
{
    // greyAt must lie inside 0..count-1; whiteAt -1 leaves no white.
    QString runs(count, QLatin1Char('.'));
    runs[greyAt] = QLatin1Char('G');
    if (whiteAt >= 0)
        runs[whiteAt] = QLatin1Char('W');
    return runs;
}

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject
{
public:
    QHash<QObject *, int> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        // False lets every paint event go on to the widget.
        return false;
    }
};

std::unique_ptr<QAbstractButton> makeButton(const QByteArray &className, QWidget *parent)
{
    // The name built here is checked again in buttonsClick.
    const QString name = QStringLiteral("btn") + QString::fromLatin1(className);
    if (className == "TBouton")
        return std::make_unique<TBouton>(name, parent);
    if (className == "TSpeedBouton")
        return std::make_unique<TSpeedBouton>(name, parent);
    // Any other class name gives a page button captioned "Devis".
    return std::make_unique<TRbButton>(name, QStringLiteral("Devis"), parent);
}

void sendEnter(QWidget *widget)
{
    // The centre of the widget, used as both local and scene position. The event is sent straight
    // to the widget, not through the pointer.
    const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
    QEnterEvent enter(inside, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &enter);
}

void sendLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

// Channels within two units: the gradient is drawn through a colour table.
bool near(QRgb actual, const QColor &expected)
{
    // Alpha is ignored; each channel may be off by up to 2.
    return qAbs(qRed(actual) - expected.red()) <= 2 && qAbs(qGreen(actual) - expected.green()) <= 2
        && qAbs(qBlue(actual) - expected.blue()) <= 2;
}

QByteArray describe(QRgb pixel)
{
    // Gives "r,g,b" for failure messages.
    return QByteArray::number(qRed(pixel)) + ',' + QByteArray::number(qGreen(pixel)) + ','
        + QByteArray::number(qBlue(pixel));
}

int countPixels(const QImage &image, int fromRow, const std::function<bool(QRgb)> &test)
{
    int count = 0;
    // Skips the first and last column and the last row, the one-pixel border; fromRow 1 skips the
    // top border too.
    for (int y = fromRow; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

} // namespace

// Each test builds its own parent widget on the stack, so every control is destroyed at the end of
// its test.
class TestOwnControls : public QObject
{
    Q_OBJECT

private slots:
    void dividerDefaults();
    void dividerPaintsItsRail_data();
    void dividerPaintsItsRail();
    void dividerRepaintsOnlyOnChange_data();
    void dividerRepaintsOnlyOnChange();
    void hoverButtonsReportThePointer_data();
    void hoverButtonsReportThePointer();
    void buttonsClick_data();
    void buttonsClick();
    void pageButtonGradient_data();
    void pageButtonGradient();
    void pageButtonCaption_data();
    void pageButtonCaption();
    void colourRoleIsTheControlsOwn();
};

void TestOwnControls::dividerDefaults()
{
    QWidget parent;
    TDLine line(QStringLiteral("DLine1"), &parent);
    QCOMPARE(line.objectName(), QStringLiteral("DLine1"));
    // Defaults: 200×50, horizontal, sunken, giving the grey row at 24 and the white row just below
    // at 25.
    QCOMPARE(line.size(), QSize(200, 50));
    QCOMPARE(line.direction(), TDLine::drHoriz);
    QCOMPARE(line.railStyle(), TDLine::stSunken);
    QCOMPARE(runsOf(grabbed(&line), TDLine::drHoriz), expectedRuns(50, 24, 25));
}

// The grey rail lies at (n-1)/2 for n rows (or columns). The white one sits 1 past it for sunken,
// 2 past for sunken plus, 1 before for raised and 2 before for raised plus. It is dropped when it
// falls outside: for 3 high, sunken plus, 1+2 = 3 is beyond row 2.
void TestOwnControls::dividerPaintsItsRail_data()
{
    QTest::addColumn<TDLine::Direction>("direction");
    QTest::addColumn<TDLine::RailStyle>("railStyle");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("greyAt");
    QTest::addColumn<int>("whiteAt");

    QTest::newRow("1 high, sunken: white falls outside")
        << TDLine::drHoriz << TDLine::stSunken << QSize(355, 1) << 0 << -1;
    QTest::newRow("1 high, raised: white falls outside")
        << TDLine::drHoriz << TDLine::stRaised << QSize(355, 1) << 0 << -1;
    // Flat draws the grey rail only.
    QTest::newRow("1 high, flat") << TDLine::drHoriz << TDLine::stNone << QSize(355, 1) << 0 << -1;
    QTest::newRow("50 high, flat") << TDLine::drHoriz << TDLine::stNone << QSize(200, 50) << 24 << -1;
    QTest::newRow("50 high, sunken") << TDLine::drHoriz << TDLine::stSunken << QSize(200, 50) << 24 << 25;
    QTest::newRow("50 high, sunken plus")
        << TDLine::drHoriz << TDLine::stSunkenPlus << QSize(200, 50) << 24 << 26;
    QTest::newRow("50 high, raised") << TDLine::drHoriz << TDLine::stRaised << QSize(200, 50) << 24 << 23;
    QTest::newRow("50 high, raised plus")
        << TDLine::drHoriz << TDLine::stRaisedPlus << QSize(200, 50) << 24 << 22;
    QTest::newRow("2 high, raised: white falls above")
        << TDLine::drHoriz << TDLine::stRaised << QSize(10, 2) << 0 << -1;
    QTest::newRow("3 high, sunken plus: white falls below")
        << TDLine::drHoriz << TDLine::stSunkenPlus << QSize(10, 3) << 1 << -1;
    QTest::newRow("3 high, sunken") << TDLine::drHoriz << TDLine::stSunken << QSize(10, 3) << 1 << 2;
    QTest::newRow("vertical 200 wide, sunken")
        << TDLine::drVert << TDLine::stSunken << QSize(200, 50) << 99 << 100;
    QTest::newRow("vertical 200 wide, raised plus")
        << TDLine::drVert << TDLine::stRaisedPlus << QSize(200, 50) << 99 << 97;
    QTest::newRow("vertical 200 wide, flat") << TDLine::drVert << TDLine::stNone << QSize(200, 50) << 99 << -1;
    QTest::newRow("vertical 7 wide, sunken plus")
        << TDLine::drVert << TDLine::stSunkenPlus << QSize(7, 30) << 3 << 5;
    QTest::newRow("vertical 1 wide, sunken: white falls outside")
        << TDLine::drVert << TDLine::stSunken << QSize(1, 30) << 0 << -1;
}

void TestOwnControls::dividerPaintsItsRail()
{
    QFETCH(TDLine::Direction, direction);
    QFETCH(TDLine::RailStyle, railStyle);
    QFETCH(QSize, size);
    QFETCH(int, greyAt);
    QFETCH(int, whiteAt);

    QWidget parent;
    TDLine line(QStringLiteral("DLine"), &parent);
    line.setDirection(direction);
    line.setRailStyle(railStyle);
    // Resized after the properties are set; the grab must match the new size exactly.
    line.resize(size);
    const QImage image = grabbed(&line);
    QCOMPARE(image.size(), size);
    const int count = direction == TDLine::drHoriz ? size.height() : size.width();
    QCOMPARE(runsOf(image, direction), expectedRuns(count, greyAt, whiteAt));
}

void TestOwnControls::dividerRepaintsOnlyOnChange_data()
{
    // Setting a property to the value it already holds must cause no repaint, and another value
    // must cause exactly one.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("paints");

    QTest::newRow("same rail style") << QByteArray("railStyle") << int(TDLine::stSunken) << 0;
    QTest::newRow("other rail style") << QByteArray("railStyle") << int(TDLine::stRaised) << 1;
    QTest::newRow("same direction") << QByteArray("direction") << int(TDLine::drHoriz) << 0;
    QTest::newRow("other direction") << QByteArray("direction") << int(TDLine::drVert) << 1;
}

void TestOwnControls::dividerRepaintsOnlyOnChange()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(int, paints);

    QWidget parent;
    parent.resize(300, 150);
    TDLine line(QStringLiteral("DLine"), &parent);
    // A second line, apart from the first, whose own repaint marks the end of a paint pass.
    TDLine marker(QStringLiteral("Marker"), &parent);
    marker.move(0, 100);
    PaintCounter counter;
    line.installEventFilter(&counter);
    marker.installEventFilter(&counter);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Waits for the first paint, so later counts do not include the show.
    QTRY_VERIFY(counter.paints.value(&line) > 0);

    const auto flushPaints = [&] {
        const int markerPaints = counter.paints.value(&marker);
        marker.update();
        return QTest::qWaitFor([&] { return counter.paints.value(&marker) > markerPaints; });
    };
    // Drains any pending paint before the count is reset to zero.
    QVERIFY(flushPaints());
    counter.paints[&line] = 0;

    // setProperty returns true only for a declared property; the int is converted to the enum.
    QVERIFY(line.setProperty(property.constData(), value));
    QCOMPARE(line.property(property.constData()).toInt(), value);
    // After this pass, any repaint the change asked for has arrived.
    QVERIFY(flushPaints());
    QCOMPARE(counter.paints.value(&line), paints);
}

void TestOwnControls::hoverButtonsReportThePointer_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::newRow("TBouton") << QByteArray("TBouton");
    QTest::newRow("TSpeedBouton") << QByteArray("TSpeedBouton");
}

void TestOwnControls::hoverButtonsReportThePointer()
{
    QFETCH(QByteArray, className);

    QWidget parent;
    const auto button = makeButton(className, &parent);
    // String-based spies; isValid fails when the class lacks the signal.
    QSignalSpy over(button.get(), SIGNAL(mouseOver()));
    QSignalSpy out(button.get(), SIGNAL(mouseOut()));
    QVERIFY(over.isValid());
    QVERIFY(out.isValid());

    sendEnter(button.get());
    QCOMPARE(over.count(), 1);
    QCOMPARE(out.count(), 0);
    sendLeave(button.get());
    QCOMPARE(over.count(), 1);
    QCOMPARE(out.count(), 1);
    // A second enter emits mouseOver again: entering is not counted only once.
    sendEnter(button.get());
    QCOMPARE(over.count(), 2);
    QCOMPARE(out.count(), 1);
}

void TestOwnControls::buttonsClick_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<bool>("autoRaise");
    QTest::newRow("TBouton") << QByteArray("TBouton") << false;
    // Only the speed button is a tool button with auto-raise; for the others the cast gives null
    // and the check reads false.
    QTest::newRow("TSpeedBouton") << QByteArray("TSpeedBouton") << true;
    QTest::newRow("TRbButton") << QByteArray("TRbButton") << false;
}

void TestOwnControls::buttonsClick()
{
    QFETCH(QByteArray, className);
    QFETCH(bool, autoRaise);

    QWidget parent;
    parent.resize(200, 100);
    const auto button = makeButton(className, &parent);
    button->resize(137, 37);
    // The class name shows makeButton built the class asked for.
    QCOMPARE(QByteArray(button->metaObject()->className()), className);
    QCOMPARE(button->objectName(), QStringLiteral("btn") + QString::fromLatin1(className));
    const auto *toolButton = qobject_cast<QToolButton *>(button.get());
    QCOMPARE(toolButton && toolButton->autoRaise(), autoRaise);

    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicked(button.get(), &QAbstractButton::clicked);
    QTest::mouseClick(button.get(), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // A right click does not count as a click.
    QTest::mouseClick(button.get(), Qt::RightButton);
    QCOMPARE(clicked.count(), 1);
}

void TestOwnControls::pageButtonGradient_data()
{
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("hot");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");

    // The hex comments give each colour as $00BBGGRR, e.g. $00D1BEAF is blue 209, green 190, red
    // 175.
    const QColor start(255, 255, 255);
    const QColor normalEnd(175, 190, 209);   // $00D1BEAF
    const QColor currentEnd(255, 128, 0);    // $000080FF
    const QColor hotEnd(118, 148, 190);      // $00BE9476
    const QColor pressedStart(214, 207, 198); // $00C6CFD6
    const QColor pressedEnd(247, 243, 235);  // $00EBF3F7

    QTest::newRow("normal") << false << false << false << start << normalEnd;
    QTest::newRow("current page") << true << false << false << start << currentEnd;
    QTest::newRow("under the mouse") << false << true << false << start << hotEnd;
    // Under the mouse wins over the current-page colour, and pressed wins over both.
    QTest::newRow("current page under the mouse") << true << true << false << start << hotEnd;
    QTest::newRow("pressed") << false << false << true << pressedStart << pressedEnd;
    QTest::newRow("current page pressed") << true << true << true << pressedStart << pressedEnd;
}

void TestOwnControls::pageButtonGradient()
{
    QFETCH(bool, current);
    QFETCH(bool, hot);
    QFETCH(bool, pressed);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);

    QWidget parent;
    TRbButton button(QStringLiteral("btnPageDevis"), QStringLiteral("Devis"), &parent);
    // Default size 137×37; a new page button is not current.
    QCOMPARE(button.size(), QSize(137, 37));
    QCOMPARE(button.text(), QStringLiteral("Devis"));
    QVERIFY(!button.isCurrent());
    button.setCurrent(current);
    QCOMPARE(button.isCurrent(), current);
    if (hot)
        sendEnter(&button);
    // setDown paints the pressed look without any click.
    button.setDown(pressed);

    const QImage image = grabbed(&button);
    const int middle = image.width() / 2;
    // Rows 1 and height-2 lie just inside the one-pixel border, where the gradient starts and
    // ends.
    const QRgb topPixel = image.pixel(middle, 1);
    const QRgb bottomPixel = image.pixel(middle, image.height() - 2);
    QVERIFY2(near(topPixel, top), describe(topPixel).constData());
    QVERIFY2(near(bottomPixel, bottom), describe(bottomPixel).constData());
    // The border is grey at the middle of each of the four sides.
    for (const QPoint &border : {QPoint(middle, 0), QPoint(middle, image.height() - 1),
                                 QPoint(0, image.height() / 2), QPoint(image.width() - 1, image.height() / 2)})
        QCOMPARE(image.pixel(border), grey);
}

void TestOwnControls::pageButtonCaption_data()
{
    QTest::addColumn<bool>("hot");
    QTest::newRow("normal: black caption") << false;
    QTest::newRow("under the mouse: blue caption") << true;
}

void TestOwnControls::pageButtonCaption()
{
    QFETCH(bool, hot);

    QWidget parent;
    TRbButton button(QStringLiteral("btnPageSaisie"), QStringLiteral("Page de saisie"), &parent);
    // The caption font is Liberation Sans at 13 pixels.
    QCOMPARE(button.font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(button.font().pixelSize(), 13);
    if (hot) {
        sendEnter(&button);
        // Row 35 is just above the bottom border. Its colour switches between the hover end and
        // the normal end, so leaving restores the gradient before the caption is checked under the
        // mouse again.
        QVERIFY2(near(grabbed(&button).pixel(68, 35), QColor(118, 148, 190)), "hover end");
        sendLeave(&button);
        QVERIFY2(near(grabbed(&button).pixel(68, 35), QColor(175, 190, 209)), "normal end");
        sendEnter(&button);
    }

    const QImage image = grabbed(&button);
    // A mostly blue pixel counts as blue caption, a dark pixel as black caption; the two tests
    // never match the same pixel.
    const int blue = countPixels(image, 1, [](QRgb p) {
        return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
    });
    const int black = countPixels(image, 1, [](QRgb p) {
        return qBlue(p) < 60 && qRed(p) < 60 && qGreen(p) < 60;
    });
    // Below the middle the gradient is well short of white: white pixels there are the shadow.
    const int shadow = countPixels(image, image.height() / 2, [](QRgb p) {
        return qRed(p) > 250 && qGreen(p) > 250 && qBlue(p) > 250;
    });
    QCOMPARE(blue > 0, hot);
    QCOMPARE(black > 0, !hot);
    QVERIFY(shadow > 0);
}

// A colour given to a role is the control's own in every state, even when it equals the colour
// the control had from its parent and even when given again: a later change of the parent's
// palette leaves it.
void TestOwnControls::colourRoleIsTheControlsOwn()
{
    QWidget parent;
    QPalette white = parent.palette();
    white.setColor(QPalette::Base, Qt::white);
    parent.setPalette(white);
    auto *field = new QLineEdit(&parent);
    // The field inherits its Base colour from the parent in every group, here white.
    QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
    // Given twice with the very colour it already inherits, to check it still becomes the field's
    // own.
    Colours::setRole(field, QPalette::Base, Qt::white);
    Colours::setRole(field, QPalette::Base, Qt::white);
    QPalette red = parent.palette();
    red.setColor(QPalette::Base, Qt::red);
    red.setColor(QPalette::Text, Qt::red);
    parent.setPalette(red);
    // Base keeps the field's own white, while Text, never given, follows the parent's red.
    QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::red));

    // Given twice again, now with a new colour; all three colour groups must take it.
    Colours::setRole(field, QPalette::Base, Qt::blue);
    Colours::setRole(field, QPalette::Base, Qt::blue);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(field->palette().color(group, QPalette::Base), QColor(Qt::blue));
}

// QTEST_MAIN builds the application object the widgets need and runs every test slot.
QTEST_MAIN(TestOwnControls)
#include "tst_own_controls.moc"
