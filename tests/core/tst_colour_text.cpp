/*
 * Checks ColourText, which reads a colour from a name or a number and writes it back as text.
 * Names match whatever their case, and each maps to a fixed 32-bit value. Numbers are read in '$'
 * or '0x' hexadecimal or in decimal, and any other text is refused with a ProgramError. A colour
 * without a name is written as '$' and eight upper-case hex digits, which read back to the same
 * value.
 */
#include "core/format/colour_text.h"
#include "core/program_error.h"

#include <QtTest>

using ColourText::Colour;

class TstColourText : public QObject
{
    Q_OBJECT

private slots:
    void namedColours_data();
    void namedColours();
    void namesIgnoreCase_data();
    void namesIgnoreCase();
    void numbers_data();
    void numbers();
    void refused_data();
    void refused();
    void unnamedText_data();
    void unnamedText();
    void components();
    void systemColours();
};

void TstColourText::namedColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Colour>("colour");

    // Each row's tag is the name itself, so a failing row reports which name broke.
    const auto row = [](const char *name, quint32 value) {
        QTest::newRow(name) << QString::fromLatin1(name) << Colour(value);
    };
    // Red sits in the lowest byte and blue in the third: clRed is 0x0000FF and clBlue is 0xFF0000.
    row("clBlack", 0x000000);
    row("clMaroon", 0x000080);
    row("clGreen", 0x008000);
    row("clOlive", 0x008080);
    row("clNavy", 0x800000);
    row("clPurple", 0x800080);
    row("clTeal", 0x808000);
    row("clGray", 0x808080);
    row("clSilver", 0xC0C0C0);
    row("clRed", 0x0000FF);
    row("clLime", 0x00FF00);
    row("clYellow", 0x00FFFF);
    row("clBlue", 0xFF0000);
    row("clFuchsia", 0xFF00FF);
    row("clAqua", 0xFFFF00);
    row("clWhite", 0xFFFFFF);
    row("clMoneyGreen", 0xC0DCC0);
    row("clSkyBlue", 0xF0CAA6);
    row("clCream", 0xF0FBFF);
    row("clMedGray", 0xA4A0A0);
    // clNone and clDefault have bits above the three colour bytes and are outside the system
    // range, yet both still have names.
    row("clNone", 0x1FFFFFFF);
    row("clDefault", 0x20000000);
    // System colours carry 0xFF in the top byte and their index below it, from 0 for clScrollBar
    // up to 0x1E.
    row("clScrollBar", 0xFF000000);
    row("clBackground", 0xFF000001);
    row("clActiveCaption", 0xFF000002);
    row("clInactiveCaption", 0xFF000003);
    row("clMenu", 0xFF000004);
    row("clWindow", 0xFF000005);
    row("clWindowFrame", 0xFF000006);
    row("clMenuText", 0xFF000007);
    row("clWindowText", 0xFF000008);
    row("clCaptionText", 0xFF000009);
    row("clActiveBorder", 0xFF00000A);
    row("clInactiveBorder", 0xFF00000B);
    row("clAppWorkSpace", 0xFF00000C);
    row("clHighlight", 0xFF00000D);
    row("clHighlightText", 0xFF00000E);
    row("clBtnFace", 0xFF00000F);
    row("clBtnShadow", 0xFF000010);
    row("clGrayText", 0xFF000011);
    row("clBtnText", 0xFF000012);
    row("clInactiveCaptionText", 0xFF000013);
    row("clBtnHighlight", 0xFF000014);
    row("cl3DDkShadow", 0xFF000015);
    row("cl3DLight", 0xFF000016);
    row("clInfoText", 0xFF000017);
    row("clInfoBk", 0xFF000018);
    // No name has index 0x19, so 0xFF000019 is written as a number in unnamedText.
    row("clHotLight", 0xFF00001A);
    row("clGradientActiveCaption", 0xFF00001B);
    row("clGradientInactiveCaption", 0xFF00001C);
    row("clMenuHighlight", 0xFF00001D);
    row("clMenuBar", 0xFF00001E);
}

// Each name reads as its value and each value writes as its name.
void TstColourText::namedColours()
{
    QFETCH(QString, name);
    QFETCH(Colour, colour);
    QCOMPARE(ColourText::toColour(name), colour);
    // colourOfName knows names only, and it must agree with toColour on each of them.
    QCOMPARE(ColourText::colourOfName(name), std::optional<Colour>(colour));
    QCOMPARE(ColourText::fromColour(colour), name);
}

void TstColourText::namesIgnoreCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Colour>("colour");

    QTest::newRow("lower case") << "clwhite" << Colour(0xFFFFFF);
    QTest::newRow("upper case") << "CLNAVY" << Colour(0x800000);
    QTest::newRow("mixed case system colour") << "ClBtnFACE" << Colour(0xFF00000F);
}

void TstColourText::namesIgnoreCase()
{
    QFETCH(QString, name);
    QFETCH(Colour, colour);
    QCOMPARE(ColourText::toColour(name), colour);
}

void TstColourText::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Colour>("colour");

    QTest::newRow("hexadecimal") << "$00FF8000" << Colour(0x00FF8000);
    QTest::newRow("lower-case hexadecimal") << "$00ff8000" << Colour(0x00FF8000);
    // 16744448 is 255 × 65536 + 128 × 256, the same value as 0x00FF8000.
    QTest::newRow("decimal") << "16744448" << Colour(0x00FF8000);
    QTest::newRow("design text") << "$00000000" << Colour(0);
    // Eight F digits compare equal to Colour(-1), because the text sets all 32 bits.
    QTest::newRow("all bits") << "$FFFFFFFF" << Colour(-1);
    QTest::newRow("0x") << "0x80FF" << Colour(0x80FF);
    // Blanks around a number are dropped before the number is read.
    QTest::newRow("blanks around") << " $10 " << Colour(16);
}

void TstColourText::numbers()
{
    QFETCH(QString, text);
    QFETCH(Colour, colour);
    QCOMPARE(ColourText::toColour(text), colour);
}

void TstColourText::refused_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("unknown name") << "clOrange";
    // Unlike a number, a name with a blank before it is not recognised.
    QTest::newRow("name with blanks") << " clWhite";
    QTest::newRow("grey alias") << "clLtGray";
    QTest::newRow("hash sign") << "#FF8000";
    // Nine hex digits exceed 32 bits and are refused, not cut down.
    QTest::newRow("beyond 32 bits") << "$100000000";
    QTest::newRow("dollar alone") << "$";
}

void TstColourText::refused()
{
    QFETCH(QString, text);
    // For these texts colourOfName returns no value, while toColour must throw; reaching QFAIL
    // means the text was read.
    QCOMPARE(ColourText::colourOfName(text), std::optional<Colour>());
    try {
        const Colour colour = ColourText::toColour(text);
        QFAIL(qPrintable(QStringLiteral("read as %1").arg(colour)));
    } catch (const ProgramError &error) {
        // The message quotes the text exactly as given, blanks included.
        QCOMPARE(error.message(), "'" + text + "' n'est pas une valeur entière correcte");
    }
}

void TstColourText::unnamedText_data()
{
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<QString>("text");

    QTest::newRow("orange") << Colour(0x00FF8000) << "$00FF8000";
    QTest::newRow("small value") << Colour(0x0000000A) << "$0000000A";
    QTest::newRow("upper-case digits") << Colour(0x00ABCDEF) << "$00ABCDEF";
    QTest::newRow("all bits") << Colour(-1) << "$FFFFFFFF";
    // A set top bit alone does not make a named system colour, so 0x80000005 is written as a
    // number.
    QTest::newRow("high bit without a name") << Colour(0x80000005) << "$80000005";
    QTest::newRow("unused system index") << Colour(0xFF000019) << "$FF000019";
}

void TstColourText::unnamedText()
{
    QFETCH(Colour, colour);
    QFETCH(QString, text);
    QCOMPARE(ColourText::fromColour(colour), text);
    QCOMPARE(ColourText::toColour(text), colour);
}

void TstColourText::components()
{
    // rgb(255, 128, 0) puts 255 in the low byte and 128 in the next, giving 0x000080FF.
    const Colour orange = ColourText::rgb(255, 128, 0);
    QCOMPARE(orange, Colour(0x000080FF));
    QCOMPARE(ColourText::red(orange), 255);
    QCOMPARE(ColourText::green(orange), 128);
    QCOMPARE(ColourText::blue(orange), 0);
}

void TstColourText::systemColours()
{
    const Colour window = ColourText::toColour(QStringLiteral("clWindow"));
    QVERIFY(ColourText::isSystemColour(window));
    // clWindow is 0xFF000005, so its index is the low byte, 5.
    QCOMPARE(ColourText::systemColourIndex(window), 5);
    QVERIFY(!ColourText::isSystemColour(ColourText::toColour(QStringLiteral("clWhite"))));
    // clNone has a top byte of 0x1F: it is named but is not a system colour.
    QVERIFY(!ColourText::isSystemColour(ColourText::toColour(QStringLiteral("clNone"))));
}

QTEST_GUILESS_MAIN(TstColourText)
#include "tst_colour_text.moc"
