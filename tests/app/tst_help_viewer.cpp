// The help viewer: the general help page, reloaded at each showing, and its links.

#include "testkit/test_app.h"

#include "controls/rich_xp.h"
#include "dialogs/infos.h"
#include "testkit/rich_text.h"

#include <QAction>

namespace {

// The middle of the first character of `text` in the box, in viewport coordinates.
const QByteArray linksPage = "{\\rtf1\\ansi Voir https://tambourelle.example/aide, www.exemple.fr, "
                             "mailto:contact@tambourelle.example, ftp://exemple.fr/f et "
                             "{\\field{\\*\\fldinst HYPERLINK \"javascript:alert(1)\"}{\\fldrslt ce lien}} ou "
                             "{\\field{\\*\\fldinst HYPERLINK \"file:///etc/passwd\"}{\\fldrslt celui-ci}}.\\par}";

} // namespace

// Each slot creates its own TestApp and starts it itself. `environment` is a member, so it lasts
// as long as the test object that Qt Test runs.
class TestHelpViewer : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void reopeningShowsTheEditedPage();
    void links_data();
    void links();
    void textCannotBeChanged();
    void pageThatIsNotRtfShowsAsPlainText();
    void viewerHasItsMinimiseBox();
};

void TestHelpViewer::reopeningShowsTheEditedPage()
{
    TestApp app;
    // The path is built before the start so that the later `writeFile` rewrites the very file the
    // help entry loads.
    const QString page = app.programFolder() + QStringLiteral("/Doc/DocGenerale.rtf");
    QVERIFY(app.start());
    QAction *entry = app.control<QAction>(QStringLiteral("Documentationgnrale1"));
    entry->trigger();
    QVERIFY(Infos->isVisible());
    QVERIFY(Infos->richEdInfos->toPlainText().contains(QStringLiteral("Tambourelle")));
    QCOMPARE(Infos->richEdInfos->palette().color(QPalette::Text), QColor(0, 0, 128));

    // Shown again while open: not reloaded.
    QVERIFY(writeFile(page, "{\\rtf1\\ansi Page modifi\\'e9e.\\par}"));
    // The window is still visible here, so triggering again keeps the text already shown, and the
    // edited wording must not appear yet.
    entry->trigger();
    QVERIFY(!Infos->richEdInfos->toPlainText().contains(QStringLiteral("Page modifiée")));
    // Closed, then shown again: the edited page.
    Infos->close();
    entry->trigger();
    // `trimmed()` drops whitespace around the text, such as the paragraph end that `\par` leaves,
    // so only the sentence itself is compared.
    QCOMPARE(Infos->richEdInfos->toPlainText().trimmed(), QStringLiteral("Page modifiée."));
}

// Each row names text in `linksPage` to click on, and the one URL expected in the seam's list, or
// empty when the click must open nothing.
void TestHelpViewer::links_data()
{
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("opened");  // empty: nothing

    QTest::newRow("https address") << "tambourelle.example/aide" << "https://tambourelle.example/aide";
    QTest::newRow("www. address over https") << "exemple.fr," << "https://www.exemple.fr";
    QTest::newRow("mail address") << "contact@" << "mailto:contact@tambourelle.example";
    // The ftp address, the javascript and file hyperlinks, and plain text all expect an empty
    // list.
    QTest::newRow("ftp address") << "ftp:" << "";
    QTest::newRow("javascript link") << "ce lien" << "";
    QTest::newRow("file link") << "celui-ci" << "";
    QTest::newRow("plain text") << "Voir" << "";
}

void TestHelpViewer::links()
{
    QFETCH(QString, on);
    QFETCH(QString, opened);
    TestApp app;
    QVERIFY(writeFile(app.programFolder() + QStringLiteral("/Doc/DocGenerale.rtf"), linksPage));
    QVERIFY(app.start());
    app.control<QAction>(QStringLiteral("Documentationgnrale1"))->trigger();
    // Waiting for exposure lets the click reach a viewport that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(Infos));
    TRichXP *box = Infos->richEdInfos;
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, pointOn(*box, on));
    // The whole list is compared, so a second opened URL fails the row as surely as a wrong one.
    QCOMPARE(app.seam().urls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
}

void TestHelpViewer::textCannotBeChanged()
{
    TestApp app;
    QVERIFY(app.start());
    app.control<QAction>(QStringLiteral("Documentationgnrale1"))->trigger();
    TRichXP *box = Infos->richEdInfos;
    const QString before = box->toPlainText();
    // Beyond the read-only flag, typing, Delete and Backspace are sent with focus set, and the
    // text must still equal what it was before.
    QVERIFY(box->isReadOnly());
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("xyz"));
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->toPlainText(), before);
}

void TestHelpViewer::pageThatIsNotRtfShowsAsPlainText()
{
    TestApp app;
    QVERIFY(writeFile(app.programFolder() + QStringLiteral("/Doc/DocGenerale.rtf"),
                      "Aide en texte simple\r\nVoir www.exemple.fr pour la suite.\r\n"));
    QVERIFY(app.start());
    app.control<QAction>(QStringLiteral("Documentationgnrale1"))->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(Infos));
    TRichXP *box = Infos->richEdInfos;
    QCOMPARE(box->toPlainText(), QStringLiteral("Aide en texte simple\nVoir www.exemple.fr pour la suite."));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, pointOn(*box, QStringLiteral("exemple")));
    QCOMPARE(app.seam().urls, QList<QUrl>{QUrl(QStringLiteral("https://www.exemple.fr"))});
}

void TestHelpViewer::viewerHasItsMinimiseBox()
{
    TestApp app;
    QVERIFY(app.start());
    app.control<QAction>(QStringLiteral("Documentationgnrale1"))->trigger();
    // The frame offers minimise, close and the system menu, and must not offer maximise.
    const Qt::WindowFlags frame = Infos->windowFlags();
    QVERIFY(frame.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(frame.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(frame.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!frame.testFlag(Qt::WindowMaximizeButtonHint));
}

// `QTEST_MAIN` supplies `main`. The `.moc` include is needed because the `Q_OBJECT` class is
// declared in this `.cpp`.
QTEST_MAIN(TestHelpViewer)
#include "tst_help_viewer.moc"
