// The help text box: web addresses become links, a release of the left button over a link
// reports it, and the pointer entering and leaving is reported while the box is enabled.

#include "controls/rich_xp.h"
#include "testkit/files.h"
#include "testkit/rich_text.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// Builds the path of an RTF fixture kept in the test fixtures' rtf folder.
QString fixture(const QString &name) { return QStringLiteral(TAMBOURELLE_FIXTURES "/rtf/") + name; }

// Every link of the document in order, as "text => target".
QStringList links(const QTextDocument &document)
{
    QStringList result;
    QString text;
    QString target;
    // Emits the gathered link only when a target is open, then starts over; fragments without a
    // target are never collected.
    const auto close = [&] {
        if (!target.isEmpty())
            result << text + QStringLiteral(" => ") + target;
        text.clear();
        target.clear();
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QString href = format.isAnchor() ? format.anchorHref() : QString();
            // A change of target, including from a link to plain text, ends the previous link
            // before the new fragment is counted.
            if (href != target)
                close();
            target = href;
            if (!href.isEmpty())
                text += it.fragment().text();
        }
        // Each block end closes the open link, so a link never runs from one paragraph into the
        // next.
        close();
    }
    return result;
}

// The middle of the first character of `text` in the box, in viewport coordinates.
// A detected address and a hyperlink field.
const QByteArray clickPage = "{\\rtf1 Cliquez www.exemple.fr ou "
                             "{\\field{\\*\\fldinst HYPERLINK \"https://www.exemple.fr/aide\"}"
                             "{\\fldrslt l'aide}} merci}";

} // namespace

// Tests the help text box on its own: its setup, link detection and link format when a page is
// loaded, loading over an earlier page, mouse reports and the link-to-address rule.
class TestRichXP : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void creation();
    void detection_data();
    void detection();
    void detectedLinkFormat();
    void showsTheTop();
    void loadReplacesThePage_data();
    void loadReplacesThePage();
    void click_data();
    void click();
    void pressThenRelease();
    void moveOverLink();
    void enterLeave_data();
    void enterLeave();
    void urlForLink_data();
    void urlForLink();

private:
    // Shows the page of links in the box, on the screen.
    bool showClickPage(TRichXP &box);

    // One folder serves every test function and is removed along with the test object; each test
    // writes its page into it.
    QTemporaryDir m_folder;
    QString m_page;  // the RTF file of the current test
};

// Runs before each test function and each data row; removing the page keeps a row from reading the
// file that an earlier row left behind.
void TestRichXP::init()
{
    QVERIFY(m_folder.isValid());
    m_page = m_folder.filePath(QStringLiteral("page.rtf"));
    QFile::remove(m_page);
}

// The box must come out read-only with Qt's own link following turned off, so a link is only
// reported through the box's own signal.
void TestRichXP::creation()
{
    QWidget window;
    TRichXP box(QStringLiteral("richEdInfos"), &window);
    QCOMPARE(box.objectName(), QStringLiteral("richEdInfos"));
    QCOMPARE(box.parentWidget(), &window);
    QVERIFY(box.isReadOnly());
    QVERIFY(!box.openLinks());
    QVERIFY(!box.openExternalLinks());
    QCOMPARE(box.frameShape(), QFrame::StyledPanel);
    QCOMPARE(box.frameShadow(), QFrame::Sunken);
}

void TestRichXP::detection_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("expected");

    // Wraps a body in the smallest RTF group, so each row shows only the text being tested.
    const auto page = [](const char *body) { return QByteArray("{\\rtf1 ") + body + '}'; };
    // An unreadable fixture gives empty bytes; an empty file loads with no links, so the row fails
    // on its comparison rather than earlier.
    const auto file = [](const QString &name) {
        QFile f(fixture(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // An address found in the text links to itself, as written.
    const auto found = [](const char *address) {
        return QString::fromUtf8(address) + QStringLiteral(" => ") + QString::fromUtf8(address);
    };

    // Query characters such as "?", "=" and "&" stay part of the address.
    QTest::newRow("http") << page("Voir http://www.exemple.fr/page.html?a=1&b=2 pour")
                          << QStringList{found("http://www.exemple.fr/page.html?a=1&b=2")};
    QTest::newRow("https, final dot excluded") << page("Allez sur https://exemple.fr.")
                                               << QStringList{found("https://exemple.fr")};
    QTest::newRow("www, comma excluded") << page("visitez www.exemple.fr, merci")
                                         << QStringList{found("www.exemple.fr")};
    QTest::newRow("mailto, semicolon excluded") << page("mailto:contact@exemple.fr;")
                                                << QStringList{found("mailto:contact@exemple.fr")};
    QTest::newRow("ftp, closing bracket excluded") << page("(ftp://ftp.exemple.fr/pub)")
                                                   << QStringList{found("ftp://ftp.exemple.fr/pub")};
    // Trailing punctuation is dropped one mark after another until the "/", which stays.
    QTest::newRow("several marks excluded") << page("Vu www.exemple.fr/?!:].")
                                            << QStringList{found("www.exemple.fr/")};
    // A closing bracket is kept when the address holds its opening one; the dot after it is still
    // dropped.
    QTest::newRow("bracket closing one of the address kept")
        << page("https://fr.wikipedia.org/wiki/Tambour_(instrument).")
        << QStringList{found("https://fr.wikipedia.org/wiki/Tambour_(instrument)")};
    QTest::newRow("written case kept") << page("WWW.Exemple.FR et HTTPS://EXEMPLE.FR")
                                       << QStringList{found("WWW.Exemple.FR"), found("HTTPS://EXEMPLE.FR")};
    // The \'ab and \'bb escapes next to the second address end it as the straight quotes end the
    // first.
    QTest::newRow("quotes and guillemets end it") << page("\"www.a.fr\" \\'abwww.b.fr\\'bb")
                                                  << QStringList{found("www.a.fr"), found("www.b.fr")};
    QTest::newRow("blanks end it")
        << page("www.a.fr\\tab www.b.fr\\~x www.c.fr\\line y")
        << QStringList{found("www.a.fr"), found("www.b.fr"), found("www.c.fr")};
    QTest::newRow("one per paragraph") << page("www.a.fr\\par www.b.fr")
                                       << QStringList{found("www.a.fr"), found("www.b.fr")};
    QTest::newRow("across a format change") << page("{\\b www.exem}ple.fr")
                                            << QStringList{found("www.exemple.fr")};
    // A prefix with nothing after it, or with only punctuation after it, is not an address.
    QTest::newRow("prefix alone") << page("http:// et www. et mailto: rien (www.) http://.")
                                  << QStringList{};
    // A prefix preceded by a letter is not detected, so "swww." and "xhttp:" stay plain.
    QTest::newRow("inside a word") << page("swww.exemple.fr xhttp://exemple.fr") << QStringList{};
    QTest::newRow("other schemes") << page("file:///etc/passwd javascript:alert(1) exemple.fr")
                                   << QStringList{};
    // Text already under a hyperlink field keeps the field's target and is not linked a second
    // time, while a later address in the same page still is.
    QTest::newRow("hyperlink field not doubled")
        << page("{\\field{\\*\\fldinst HYPERLINK \"https://www.exemple.fr/\"}"
                "{\\fldrslt www.exemple.fr}} et www.autre.fr")
        << QStringList{"www.exemple.fr => https://www.exemple.fr/", found("www.autre.fr")};
    // The same fixtures are read in the RTF reader test, where these addresses stay plain, so
    // detection is added by the box after reading.
    QTest::newRow("LibreOffice page with addresses")
        << file(QStringLiteral("mise_en_forme.rtf"))
        << QStringList{found("mailto:contact@exemple.fr"), found("www.exemple.fr")};
    QTest::newRow("LibreOffice page with a hyperlink")
        << file(QStringLiteral("liste_lien.rtf")) << QStringList{"notre site => https://www.exemple.fr/"};
}

void TestRichXP::detection()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, expected);

    QVERIFY(writeFile(m_page, rtf));
    TRichXP box(QStringLiteral("richEdInfos"), nullptr);
    QVERIFY(box.loadFile(m_page));
    QCOMPARE(links(*box.document()), expected);
}

// The position of the cursor's format is that of the character before it: position 6 reads index
// 5, the "w" of "voir www".
void TestRichXP::detectedLinkFormat()
{
    QVERIFY(writeFile(m_page, "{\\rtf1 voir www.exemple.fr.}"));
    TRichXP box(QStringLiteral("richEdInfos"), nullptr);
    QVERIFY(box.loadFile(m_page));
    QTextCursor cursor(box.document());
    cursor.setPosition(6);  // on the "w"
    QVERIFY(cursor.charFormat().fontUnderline());
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::blue));
    // The text is 20 characters long, so position 20 reads index 19, the final dot, which
    // detection leaves outside the link.
    cursor.setPosition(int(QStringLiteral("voir www.exemple.fr.").size()));  // on the final dot
    QVERIFY(!cursor.charFormat().isAnchor());
    QVERIFY(!cursor.charFormat().fontUnderline());
}

// 200 paragraphs in a 150-pixel box overflow it; after loading, the view must be at the top, with
// the cursor at the start.
void TestRichXP::showsTheTop()
{
    QByteArray page("{\\rtf1 ");
    for (int i = 1; i <= 200; ++i)
        page += "Ligne " + QByteArray::number(i) + "\\par ";
    QVERIFY(writeFile(m_page, page + '}'));
    TRichXP box(QStringLiteral("richEdInfos"), nullptr);
    box.resize(300, 150);
    // The box is shown and exposed before the load, so the load happens in a laid-out view that
    // has a scroll bar.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.loadFile(m_page));
    // Lets the layout run so the scroll bar's range is up to date before it is checked.
    QCoreApplication::processEvents();
    QVERIFY(box.verticalScrollBar()->maximum() > 0);
    QCOMPARE(box.verticalScrollBar()->value(), 0);
    QCOMPARE(box.textCursor().position(), 0);
}

void TestRichXP::loadReplacesThePage_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");

    // A missing file makes the load fail, and the old page must still be gone.
    QTest::newRow("missing file") << false << QByteArray() << false << QString() << QStringList();
    QTest::newRow("empty file") << true << QByteArray() << true << QString() << QStringList();
    // A page that is not RTF shows as plain Windows-1252 text, its addresses linked.
    QTest::newRow("plain text file") << true << QByteArray("www.exemple.fr") << true << "www.exemple.fr"
                                     << QStringList{"www.exemple.fr => www.exemple.fr"};
    QTest::newRow("plain text with its line ends")
        << true << QByteArray("Premi\xe8re ligne\r\nDeuxi\xe8me\rTroisi\xe8me {\\b non} \x80\n") << true
        << QStringLiteral("Première ligne\nDeuxième\nTroisième {\\b non} €") << QStringList();
}

void TestRichXP::loadReplacesThePage()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loaded);
    QFETCH(QString, text);
    QFETCH(QStringList, links);

    // Loading an earlier page first shows that each row's load replaces, or clears, what was
    // shown.
    TRichXP box(QStringLiteral("richEdInfos"), nullptr);
    QVERIFY(writeFile(m_page, "{\\rtf1 ancienne page}"));
    QVERIFY(box.loadFile(m_page));
    QCOMPARE(box.toPlainText(), QStringLiteral("ancienne page"));
    // Removing the file makes the "missing file" row meet no file at all.
    QVERIFY(QFile::remove(m_page));
    if (exists)
        QVERIFY(writeFile(m_page, bytes));
    QCOMPARE(box.loadFile(m_page), loaded);
    QCOMPARE(box.toPlainText(), text);
    // The global qualifier reaches the helper, which the local variable of the same name hides.
    QCOMPARE(::links(*box.document()), links);
}

void TestRichXP::click_data()
{
    QTest::addColumn<QString>("on");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("reported");

    QTest::newRow("left on an address") << "exemple" << Qt::LeftButton
                                        << QStringList{"www.exemple.fr"};
    QTest::newRow("left on the first character") << "www" << Qt::LeftButton
                                                 << QStringList{"www.exemple.fr"};
    QTest::newRow("left on a hyperlink field") << "aide" << Qt::LeftButton
                                               << QStringList{"https://www.exemple.fr/aide"};
    // Only the left button reports a link; the right and middle buttons report nothing.
    QTest::newRow("right on an address") << "exemple" << Qt::RightButton << QStringList{};
    QTest::newRow("middle on an address") << "exemple" << Qt::MiddleButton << QStringList{};
    QTest::newRow("left beside the links") << "Cliquez" << Qt::LeftButton << QStringList{};
    // "merci" follows the field's text, so the link must end exactly where its text ends.
    QTest::newRow("left just after a link") << "merci" << Qt::LeftButton << QStringList{};
}

// The pointer lands on the first character of the given word; the spy gathers every report, so a
// doubled report would also fail.
void TestRichXP::click()
{
    QFETCH(QString, on);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, reported);

    TRichXP box(QStringLiteral("richEdInfos"), nullptr);
    QVERIFY(showClickPage(box));
    QSignalSpy spy(&box, &TRichXP::linkClicked);

    QTest::mouseClick(box.viewport(), button, {}, pointOn(box, on));
    QStringList actual;
    for (const QList<QVariant> &arguments : spy)
        actual << arguments.at(0).toString();
    QCOMPARE(actual, reported);
    // A click must leave the page's text as it was.
    QCOMPARE(box.toPlainText(), QStringLiteral("Cliquez www.exemple.fr ou l'aide merci"));
}

// The box is sized before loading, so the page is laid out at its final width; every failure
// returns false, so the caller's check fails.
bool TestRichXP::showClickPage(TRichXP &box)
{
    if (!writeFile(m_page, clickPage))
        return false;
    box.resize(500, 200);
    if (!box.loadFile(m_page))
        return false;
    box.show();
    return QTest::qWaitForWindowExposed(&box);
}

// The report comes on the release of the button, not on the press.
void TestRichXP::pressThenRelease()
{
    TRichXP box(QStringLiteral("richEdInfos"), nullptr);
    QVERIFY(showClickPage(box));
    QSignalSpy spy(&box, &TRichXP::linkClicked);
    const QPoint point = pointOn(box, QStringLiteral("exemple"));

    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(spy.count(), 0);
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("www.exemple.fr"));
}

// Moving over text, links included, never reports a click.
void TestRichXP::moveOverLink()
{
    TRichXP box(QStringLiteral("richEdInfos"), nullptr);
    QVERIFY(showClickPage(box));
    QSignalSpy spy(&box, &TRichXP::linkClicked);

    QTest::mouseMove(box.viewport(), pointOn(box, QStringLiteral("Cliquez")));
    QTest::mouseMove(box.viewport(), pointOn(box, QStringLiteral("exemple")));
    QTest::mouseMove(box.viewport(), pointOn(box, QStringLiteral("aide")));
    QCOMPARE(spy.count(), 0);
}

void TestRichXP::enterLeave_data()
{
    QTest::addColumn<bool>("boxEnabled");
    QTest::addColumn<bool>("windowEnabled");
    QTest::addColumn<int>("reported");

    // A disabled box, or a disabled window around it, reports neither the pointer entering nor it
    // leaving.
    QTest::newRow("enabled") << true << true << 1;
    QTest::newRow("box disabled") << false << true << 0;
    QTest::newRow("window disabled") << true << false << 0;
}

// The events are sent straight to a box that is never shown, so the enabled state alone decides
// the reports.
void TestRichXP::enterLeave()
{
    QFETCH(bool, boxEnabled);
    QFETCH(bool, windowEnabled);
    QFETCH(int, reported);

    QWidget window;
    TRichXP box(QStringLiteral("richEdInfos"), &window);
    box.setEnabled(boxEnabled);
    window.setEnabled(windowEnabled);
    QSignalSpy entered(&box, &TRichXP::mouseEntered);
    QSignalSpy left(&box, &TRichXP::mouseLeft);

    // Local, scene and global positions, all set to the same point inside the box.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&box, &enter);
    QCOMPARE(entered.count(), reported);
    QCOMPARE(left.count(), 0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&box, &leave);
    QCOMPARE(entered.count(), reported);
    QCOMPARE(left.count(), reported);
}

// Only http, https and mailto give an address to open; an empty result means there is nothing to
// open.
void TestRichXP::urlForLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("url");  // empty: nothing to open

    QTest::newRow("http") << "http://www.exemple.fr/page.html" << "http://www.exemple.fr/page.html";
    QTest::newRow("https with a query") << "https://exemple.fr/a?b=c" << "https://exemple.fr/a?b=c";
    QTest::newRow("www over https") << "www.exemple.fr" << "https://www.exemple.fr";
    QTest::newRow("www with a path") << "www.exemple.fr/aide" << "https://www.exemple.fr/aide";
    QTest::newRow("www in capitals") << "WWW.Exemple.fr" << "https://www.exemple.fr";
    QTest::newRow("scheme in capitals") << "HTTPS://exemple.fr" << "https://exemple.fr";
    QTest::newRow("mailto") << "mailto:contact@exemple.fr" << "mailto:contact@exemple.fr";
    QTest::newRow("ftp") << "ftp://ftp.exemple.fr/pub" << "";
    QTest::newRow("file") << "file:///etc/passwd" << "";
    QTest::newRow("javascript") << "javascript:alert(1)" << "";
    QTest::newRow("bookmark") << "#haut" << "";
    QTest::newRow("relative") << "aide.rtf" << "";
    QTest::newRow("empty") << "" << "";
    // A scheme with no host or no address behind it gives nothing to open.
    QTest::newRow("http without host") << "http://" << "";
    QTest::newRow("mailto without address") << "mailto:" << "";
}

// Checks both the text of the address and that an empty address matches an empty expected string,
// so a non-empty address that prints as empty still fails.
void TestRichXP::urlForLink()
{
    QFETCH(QString, link);
    QFETCH(QString, url);

    const QUrl result = TRichXP::urlForLink(link);
    QCOMPARE(result.toString(), url);
    QCOMPARE(result.isEmpty(), url.isEmpty());
}

QTEST_MAIN(TestRichXP)
#include "tst_rich_xp.moc"
