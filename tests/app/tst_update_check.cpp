// The update check against small HTTP servers on 127.0.0.1: the probe, the version file, the
// three outcomes and the failures, the new-version dialog.

#include "testkit/http_server.h"
#include "testkit/test_app.h"
#include "testkit/when_shown.h"

#include "controls/cues.h"
#include "dialogs/dialog_services.h"
#include "dialogs/update_version.h"
#include "dialogs/verif_maj.h"
#include "seam/notice_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Path the check requests on the site; tests install answers for it on m_site and compare the
// recorded request path with it.
const QByteArray VersionPath = "/version/v_tambourelle.txt";
const QString NoticeCaption = QStringLiteral("Service de mise à jour de Mirabelune");
const QString NotConnected = QStringLiteral("Cette machine n'est pas connectée à Internet");
const QString Failed = QStringLiteral("La vérification de la mise à jour a échoué.");
// Exact text of the up-to-date notice, with its leading CRLF and double space; the comparisons are
// exact, so any change to the notice wording must be made here too.
const QString UpToDate = QStringLiteral("\r\nCette version  0.9.10 de Tambourelle est à jour");
// A marker, not a notice text: check() returns it when the new-version dialog appeared, so one
// result column can hold both kinds of outcome.
const QString NewVersion = QStringLiteral("new version");  // the new-version dialog opened

// Builds an INI version file: dispo under [version] is the number compared with the program's
// 9010, and under [info] line1 is the version shown and line2 to line8 are news lines; e.g.
// versionFile("9011") announces a newer release.
QByteArray versionFile(const QByteArray &dispo)
{
    return "[version]\r\ndispo=" + dispo + "\r\n\r\n[info]\r\nline1=0.9.11\r\nline2=a\r\nline3=b\r\nline4=c\r\n"
           "line5=d\r\nline6=e\r\nline7=f\r\nline8=g\r\n";
}

// Reads a whole file, or gives an empty array when it cannot be opened, so a missing file compares
// equal to an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Registers Answer with the meta-type system so QTest data columns can carry it.
Q_DECLARE_METATYPE(TestHttpServer::Answer)

class TestUpdateCheck : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

    // Recording seam installed anew by init(); notices and opened URLs are recorded in it and read
    // back by the tests.
    RecordingInteraction *m_seam = nullptr;
    // Cue numbers passed to playCue during the current test, in call order.
    QList<int> m_cues;
    // Probe server answering /index.html; m_site below serves the version file; both are replaced
    // in init() so their request lists start empty.
    std::unique_ptr<TestHttpServer> m_probe;
    std::unique_ptr<TestHttpServer> m_site;

    // Points the check at the two local servers: the probe address is the probe's /index.html,
    // while the site address is bare and the check appends VersionPath to it.
    DialogServices services()
    {
        DialogServices s;
        s.programFolder = QStringLiteral("/nowhere/");
        s.siteAddress = m_site->address();
        s.mailAddress = QStringLiteral("contact@tambourelle.example");
        s.probeAddress = m_probe->address() + QStringLiteral("/index.html");
        s.programCaption = QStringLiteral("Tambourelle v 0.9.10");
        // Cues are recorded rather than played; the lambda captures this, so it must not outlive
        // the test object.
        s.playCue = [this](int cue) { m_cues.append(cue); };
        return s;
    }

    // Runs a check in a fresh, shown dialog; the new-version dialog, when one opens, is closed
    // with "Plus tard...". What the check ended with: a notice's text or NewVersion.
    QString check(const DialogServices &s, TVerifMAJ::Deadlines deadlines = {5000, 5000})
    {
        // The dialog lives on the stack and is destroyed when check() returns, so each call starts
        // with fresh dialog state.
        TVerifMAJ dialog(s);
        dialog.setDeadlines(deadlines);
        dialog.show();
        // Armed before the click, because the click blocks until the check ends and the
        // new-version dialog opens and must be closed inside it.
        WhenShown later(QStringLiteral("UpdateVersion"), [](QWidget *w) {
            static_cast<TUpdateVersion *>(w)->btnCancelDownload->click();
        });
        // The click runs the whole check synchronously: it returns only after the notice or the
        // new-version dialog has been dealt with.
        dialog.btnVerifMaJ->click();
        // A leaked wait cursor only warns here; the tests that must fail on it verify it
        // themselves.
        if (QGuiApplication::overrideCursor())
            qWarning("the wait cursor is still shown");
        if (later.seen())
            return NewVersion;
        // Only the last notice counts; an empty string means no notice was shown.
        return m_seam->notices.isEmpty() ? QString() : m_seam->notices.last().text;
    }

private slots:
    // QtTest runs initTestCase once, init before each test, and each *_data slot feeds the test of
    // the same name row by row.
    void initTestCase();
    void init();
    void outcomes_data();
    void outcomes();
    void notices_data();
    void notices();
    void notConnected_data();
    void notConnected();
    void siteAddressSchemes_data();
    void siteAddressSchemes();
    void userAgentsAndStoredFile();
    void storedFileIsCreatedAnew();
    void storedFileCannotBeCreated();
    void endlessAnswerIsCutAtTheCap();
    void checkDialog();
    void selfSignedHttpsIsRefused();
    void proxyFromTheEnvironment();
    void newVersionDialog();
    void newVersionButtons_data();
    void newVersionButtons();
    void newsLinesArePlainText();
    void noNestedCheck();
    void okHidesTheNoticeAtOnce();
    void throughTheMenu();
};

// Clears lower- and upper-case proxy variables once for the run, since the check honours
// http_proxy (see proxyFromTheEnvironment), which sets it itself and unsets it afterwards.
void TestUpdateCheck::initTestCase()
{
    // The tests reach their servers directly unless one sets a proxy itself.
    for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "no_proxy", "HTTP_PROXY", "HTTPS_PROXY",
                             "ALL_PROXY", "NO_PROXY"})
        qunsetenv(name);
}

// Runs before each test: a fresh seam, cleared cues, two new servers, and removal of any stored
// version file so a file left by an earlier test cannot make a later one pass.
void TestUpdateCheck::init()
{
    m_seam = &installRecording();
    m_cues.clear();
    m_probe = std::make_unique<TestHttpServer>();
    // The probe only needs a 200 answer; the site gets no answer here, so a test that installs
    // none receives a 404 for VersionPath.
    m_probe->answer("/index.html", 200, "<html></html>");
    m_probe->start();
    m_site = std::make_unique<TestHttpServer>();
    m_site->start();
    QFile::remove(TVerifMAJ::versionFilePath());
}

void TestUpdateCheck::outcomes_data()
{
    QTest::addColumn<TestHttpServer::Answer>("answer");
    QTest::addColumn<QString>("result");

    // A complete reply with a status and a body.
    const auto whole = [](int status, const QByteArray &body) {
        TestHttpServer::Answer a;
        a.status = status;
        a.body = body;
        return a;
    };
    // A 302 reply carrying only a Location header.
    const auto redirect = [](const QByteArray &to) {
        TestHttpServer::Answer a;
        a.status = 302;
        a.headers = {{"Location", to}};
        return a;
    };
    // dispo is compared with the running 9010: equal or lower is up to date, higher opens the
    // new-version dialog.
    QTest::newRow("same version") << whole(200, versionFile("9010")) << UpToDate;
    QTest::newRow("older version") << whole(200, versionFile("9009")) << UpToDate;
    QTest::newRow("newer version") << whole(200, versionFile("9011")) << NewVersion;
    // dispo accepts a 0x prefix; 0x2333 is 9011, so this row reads as newer.
    QTest::newRow("hexadecimal 0x2333 is 9011") << whole(200, versionFile("0x2333")) << NewVersion;
    // A negative value is accepted and simply counts as older.
    QTest::newRow("-1 is an older version") << whole(200, versionFile("-1")) << UpToDate;
    QTest::newRow("abc") << whole(200, versionFile("abc")) << Failed;
    // 2147483648 is one past the largest signed 32-bit value; a dispo that does not fit fails
    // instead of wrapping.
    QTest::newRow("beyond 32 bits") << whole(200, versionFile("2147483648")) << Failed;
    QTest::newRow("no dispo") << whole(200, QByteArray("[info]\r\nline1=0.9.11\r\n")) << Failed;
    QTest::newRow("not INI") << whole(200, QByteArray("<html><body>Portail captif</body></html>")) << Failed;
    QTest::newRow("empty") << whole(200, QByteArray()) << Failed;
    QTest::newRow("404") << whole(404, QByteArray("Not Found")) << Failed;
    // Any status other than 200 fails, even when the body is a valid version file.
    QTest::newRow("500 with a version file") << whole(500, versionFile("9010")) << Failed;
    // The body limit is 1 MiB: padded with ';' to exactly 1024 * 1024 bytes the file is still
    // read, and one byte more fails.
    QTest::newRow("10 MB") << whole(200, versionFile("9010") + QByteArray(10 * 1024 * 1024, ';')) << Failed;
    QTest::newRow("exactly 1 MiB") << whole(200, versionFile("9010").leftJustified(1024 * 1024, ';')) << UpToDate;
    QTest::newRow("1 MiB and one byte") << whole(200, versionFile("9010").leftJustified(1024 * 1024 + 1, ';'))
                                        << Failed;
    TestHttpServer::Answer silent;
    silent.kind = TestHttpServer::Answer::Silent;
    // The silent server accepts the connection and sends nothing; the 1000 ms site deadline used
    // by outcomes() must end it.
    QTest::newRow("accepts and never answers") << silent << Failed;
    // Redirections are followed only on the same server: a file URL or another host fails, while
    // /moved.txt succeeds.
    QTest::newRow("redirection to a file") << redirect("file:///etc/passwd") << Failed;
    QTest::newRow("redirection to plain http elsewhere") << redirect("http://tambourelle.example/v") << Failed;
    QTest::newRow("redirection on the same server") << redirect("/moved.txt") << UpToDate;
}

void TestUpdateCheck::outcomes()
{
    QFETCH(TestHttpServer::Answer, answer);
    QFETCH(QString, result);
    m_site->answer(VersionPath, answer);
    // /moved.txt is always served so the same-server redirection row has a target.
    m_site->answer("/moved.txt", 200, versionFile("9010"));
    QElapsedTimer clock;
    clock.start();
    // The first deadline bounds the probe and the second the download (notConnected relies on the
    // first); 1000 ms keeps the silent row short.
    QCOMPARE(check(services(), {5000, 1000}), result);
    // Even the rows that hang on the server must finish well under the time a 5000 ms site
    // deadline would take.
    QVERIFY(clock.elapsed() < 4000);
    QVERIFY(!QGuiApplication::overrideCursor());
    // One cue per check: 1 for a new version, 11 for up to date, 4 for every failure.
    QCOMPARE(m_cues.value(0), result == NewVersion ? 1 : result == UpToDate ? 11 : 4);
    QCOMPARE(m_cues.size(), 1);
    // A new version shows its dialog and no notice; every other outcome shows exactly one notice.
    QCOMPARE(m_seam->notices.size(), result == NewVersion ? 0 : 1);
    // value(0) gives an empty request when the site was never asked, so that case fails the
    // comparison instead of crashing.
    QCOMPARE(m_probe->requests.size(), 1);
    QCOMPARE(m_site->requests.value(0).path, VersionPath);
}

void TestUpdateCheck::notices_data()
{
    QTest::addColumn<QString>("probe");  // "closed": a closed port
    QTest::addColumn<QByteArray>("file"); // empty: a 404
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("okTop");
    QTest::addColumn<int>("sleep");
    QTest::addColumn<bool>("navy");
    QTest::addColumn<bool>("checkStaysOpen");

    // Up to date uses a larger notice (360x140, OK at 70, navy text, 50 ms a pass) and closes the
    // check dialog; not connected and failed share 350x127, OK at 60, default colour, 20 ms, and
    // leave the check dialog open.
    QTest::newRow("not connected") << "closed" << QByteArray() << NotConnected << QSize(350, 127) << 60 << 20 << false << true;
    QTest::newRow("up to date") << "" << versionFile("9010") << UpToDate << QSize(360, 140) << 70 << 50 << true << false;
    QTest::newRow("failed") << "" << QByteArray() << Failed << QSize(350, 127) << 60 << 20 << false << true;
}

void TestUpdateCheck::notices()
{
    QFETCH(QString, probe);
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(int, okTop);
    QFETCH(int, sleep);
    QFETCH(bool, navy);
    QFETCH(bool, checkStaysOpen);
    // An empty file column installs no answer, so the site replies 404.
    if (!file.isEmpty())
        m_site->answer(VersionPath, 200, file);
    DialogServices s = services();
    // closedPort gives a local port with no listener, so the probe's connection is refused.
    if (probe == u"closed")
        s.probeAddress = QStringLiteral("http://127.0.0.1:%1/index.html").arg(TestHttpServer::closedPort());

    TVerifMAJ dialog(s);
    dialog.show();
    // Clicked directly rather than through check() so the dialog can be inspected afterwards.
    dialog.btnVerifMaJ->click();
    QCOMPARE(m_seam->notices.size(), 1);
    const Ui::Notice &notice = m_seam->notices.first();
    QCOMPARE(notice.text, text);
    QCOMPARE(notice.caption, NoticeCaption);
    QCOMPARE(notice.size, size);
    QVERIFY(notice.informationIcon);
    QVERIFY(notice.toolWindow);
    QVERIFY(!notice.background);
    QCOMPARE(notice.textColour, navy ? std::optional<QColor>(QColor(0, 0, 128)) : std::nullopt);
    QCOMPARE(notice.okButtonTop, okTop);
    QVERIFY(notice.okClicked);
    // Passes times sleepMs is how long the real notice stays: 101 × 50 = 5050 ms for up to date,
    // 101 × 20 = 2020 ms otherwise.
    QCOMPARE(notice.passes, 101);
    QCOMPARE(notice.sleepMs(), sleep);
    QCOMPARE(dialog.isVisible(), checkStaysOpen);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestUpdateCheck::notConnected_data()
{
    QTest::addColumn<QString>("probe");

    // Every row is a probe address that must count as not connected: a refused port, non-HTTP
    // schemes, a plain-http host other than the loopback, and a server that never answers.
    QTest::newRow("closed port") << QStringLiteral("http://127.0.0.1:%1/index.html").arg(TestHttpServer::closedPort());
    QTest::newRow("file scheme") << "file:///etc/hostname";
    QTest::newRow("javascript scheme") << "javascript:alert(1)";
    QTest::newRow("plain http elsewhere") << "http://tambourelle.example/index.html";
    QTest::newRow("silent server") << "silent";
}

void TestUpdateCheck::notConnected()
{
    QFETCH(QString, probe);
    // The site announces a newer version, so reaching it would yield NewVersion instead of
    // NotConnected.
    m_site->answer(VersionPath, 200, versionFile("9011"));
    DialogServices s = services();
    // Started for every row but used only by the "silent" one; it must outlive the check() call.
    TestHttpServer silent;
    TestHttpServer::Answer never;
    never.kind = TestHttpServer::Answer::Silent;
    silent.answer("/index.html", never);
    silent.start();
    s.probeAddress = probe == u"silent" ? silent.address() + QStringLiteral("/index.html") : probe;

    QElapsedTimer clock;
    clock.start();
    // A 500 ms probe deadline lets the silent row give up well within the 3000 ms bound checked
    // next.
    QCOMPARE(check(s, {500, 5000}), NotConnected);
    QVERIFY(clock.elapsed() < 3000);
    // Not connected plays cue 4, the same as a failed check.
    QCOMPARE(m_cues, QList<int>{4});
    // Nothing was asked of the site, and no file was made.
    QVERIFY(m_site->requests.isEmpty());
    QVERIFY(!QFile::exists(TVerifMAJ::versionFilePath()));
}

void TestUpdateCheck::siteAddressSchemes_data()
{
    QTest::addColumn<QString>("site");  // %1: the test server's port
    QTest::addColumn<QString>("result");

    QTest::newRow("file") << "file:///etc" << Failed;
    QTest::newRow("file on the loopback host") << "file://127.0.0.1:%1" << Failed;
    QTest::newRow("javascript") << "javascript:alert(1)" << Failed;
    QTest::newRow("plain http elsewhere") << "http://tambourelle.example" << Failed;
    // A scheme with no host must fail before any connection is tried.
    QTest::newRow("https without a host") << "https://" << Failed;
    // A loopback given by name, or with a trailing slash, still reaches the server and yields a
    // normal check.
    QTest::newRow("loopback by name") << "http://localhost:%1" << UpToDate;
    QTest::newRow("loopback, final slash") << "http://127.0.0.1:%1/" << UpToDate;
}

void TestUpdateCheck::siteAddressSchemes()
{
    QFETCH(QString, site);
    QFETCH(QString, result);
    m_site->answer(VersionPath, 200, versionFile("9010"));
    DialogServices s = services();
    // Only rows holding '%' get the test server's port filled in.
    s.siteAddress = site.contains(u'%') ? site.arg(m_site->serverPort()) : site;
    QCOMPARE(check(s), result);
    // A refused site address makes no request at all and leaves no stored file behind.
    QCOMPARE(m_site->requests.size(), result == Failed ? 0 : 1);
    if (result == Failed)
        QVERIFY(!QFile::exists(TVerifMAJ::versionFilePath()));
}

void TestUpdateCheck::userAgentsAndStoredFile()
{
    // Longer than a block, with every byte from 0x80 to 0xFF.
    QByteArray body = versionFile("9010") + "[autre]\r\n";
    for (int i = 0; i < 40; ++i) {
        body += "cle" + QByteArray::number(i) + '=';
        for (int c = 0x80; c <= 0xFF; ++c)
            body += char(c);
        body += "\r\n";
    }
    // Guards the premise that the body is larger than one block, so the stored copy below covers a
    // multi-block download.
    QVERIFY(body.size() > 5000);
    m_site->answer(VersionPath, 200, body);
    QCOMPARE(check(services()), UpToDate);
    QCOMPARE(m_probe->requests.size(), 1);
    // The probe sends this fixed User-Agent, while the download sends the application's name, here
    // the test binary's.
    QCOMPARE(m_probe->requests.first().userAgent, QByteArray("InetURL:/1.0"));
    QCOMPARE(m_site->requests.size(), 1);
    QCOMPARE(m_site->requests.first().method, QByteArray("GET"));
    QCOMPARE(m_site->requests.first().userAgent, QByteArray("app_tst_update_check"));
    // The stored file must equal the served body byte for byte, high bytes included.
    QCOMPARE(readFile(TVerifMAJ::versionFilePath()), body);
}

void TestUpdateCheck::storedFileIsCreatedAnew()
{
    // A file left there, and then a link to a file elsewhere: neither is written through.
    const QString path = TVerifMAJ::versionFilePath();
    {
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // The stale file is longer than the new one, so a write in place without truncation would
        // leave '#' bytes at the end.
        stale.write("[version]\r\ndispo=9999\r\n" + QByteArray(5000, '#'));
    }
    m_site->answer(VersionPath, 200, versionFile("9010"));
    QCOMPARE(check(services()), UpToDate);
    QCOMPARE(readFile(path), versionFile("9010"));

    const QString elsewhere = environment.root() + QStringLiteral("/home/precious.txt");
    {
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("keep me");
    }
    QVERIFY(QFile::remove(path));
    // On Unix, QFile::link makes path a symbolic link to the other file.
    QVERIFY(QFile::link(elsewhere, path));
    QCOMPARE(check(services()), UpToDate);
    QCOMPARE(readFile(elsewhere), QByteArray("keep me"));
    // The link is replaced by a regular file holding the new content, while its former target
    // keeps "keep me".
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(readFile(path), versionFile("9010"));
}

void TestUpdateCheck::storedFileCannotBeCreated()
{
    m_site->answer(VersionPath, 200, versionFile("9011"));
    // A temporary folder that is missing: nothing is written anywhere else.
    const QByteArray temporary = qgetenv("TMPDIR");
    // With TMPDIR at a missing folder the check must fail instead of creating the folder or
    // writing the file at the root.
    qputenv("TMPDIR", temporary + "/missing");
    const QString missing = check(services());
    // Restored before any assertion, so a failing compare cannot leave TMPDIR changed for the
    // following tests.
    qputenv("TMPDIR", temporary);
    QCOMPARE(missing, Failed);
    QVERIFY(!QFile::exists(QStringLiteral("/v_tambourelle.txt")));
    QVERIFY(!QFile::exists(QString::fromLocal8Bit(temporary) + QStringLiteral("/missing")));

    // A folder in the file's place, which cannot be removed.
    QVERIFY(QDir().mkpath(TVerifMAJ::versionFilePath() + QStringLiteral("/inside")));
    QCOMPARE(check(services()), Failed);
    QVERIFY(QFileInfo(TVerifMAJ::versionFilePath()).isDir());
    // Neither check asked the site: the stored file is prepared before the download starts.
    QVERIFY(m_site->requests.isEmpty());
    // Two failed checks, each with cue 4.
    QCOMPARE(m_cues, (QList<int>{4, 4}));
    QVERIFY(!QGuiApplication::overrideCursor());
    // Removed here because init() removes only a plain file.
    QDir(TVerifMAJ::versionFilePath()).removeRecursively();
}

void TestUpdateCheck::checkDialog()
{
    TVerifMAJ dialog(services());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vérification mise à jour"));
    QCOMPARE(dialog.size(), QSize(372, 278));
    QCOMPARE(dialog.gbDetectAuto->title(), QStringLiteral("  Vérifier si mise à jour disponible  "));
    QCOMPARE(dialog.btnVerifMaJ->text(), QStringLiteral("Vérification..."));
    // With neither flag set, Enter in the dialog does not press the check button.
    QVERIFY(!dialog.btnVerifMaJ->autoDefault() && !dialog.btnVerifMaJ->isDefault());
    QCOMPARE(dialog.mmInfoLonk->toPlainText().split(u'\n'),
             (QStringList{"Si une mise à jour est disponible :", "", "Vous permettre de directement vous rendre sur la ",
                          "page de ce programme.", "", "Tout en bas se situe la zone de téléchargement."}));
    QVERIFY(dialog.mmInfoLonk->isReadOnly());
    dialog.show();
    // Key clicks go to the focus widget, which exists only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Enter runs no check; Escape closes the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Enter reached the dialog and no probe request followed, so no check ran.
    QVERIFY(m_probe->requests.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void TestUpdateCheck::endlessAnswerIsCutAtTheCap()
{
    TestHttpServer::Answer endless;
    endless.kind = TestHttpServer::Answer::Endless;
    m_site->answer(VersionPath, endless);
    QElapsedTimer clock;
    clock.start();
    // The 20000 ms site deadline is far away, so only the size cap can end this download early.
    QCOMPARE(check(services(), {5000, 20000}), Failed);
    QVERIFY(clock.elapsed() < 15000);  // stopped at the cap, long before the deadline
    const qint64 stored = QFileInfo(TVerifMAJ::versionFilePath()).size();
    // The partial download is kept up to the cap: more than 512 KiB proves it ran close to 1 MiB,
    // and it never exceeds 1 MiB.
    QVERIFY2(stored <= 1024 * 1024 && stored > 512 * 1024, qPrintable(QString::number(stored)));
}

void TestUpdateCheck::selfSignedHttpsIsRefused()
{
    QTemporaryDir folder;
    const auto certificate = TestHttpServer::selfSignedCertificate(folder.path());
    // Skipped rather than failed when no certificate can be made.
    if (!certificate)
        QSKIP("openssl is not installed: the self-signed server cannot be made");
    TestHttpServer secure;
    secure.useTls(certificate->first, certificate->second);
    secure.answer(VersionPath, 200, versionFile("9011"));
    secure.answer("/index.html", 200, "<html></html>");
    secure.start();

    // The version file from a self-signed server: the check fails.
    DialogServices s = services();
    s.siteAddress = secure.address();
    QCOMPARE(check(s), Failed);
    // A connection was made but no request arrived: the check drops the TLS handshake with the
    // self-signed certificate.
    QVERIFY(secure.connections > 0);
    QVERIFY(secure.requests.isEmpty());  // refused before any request

    // The probe to a self-signed server: not connected.
    s = services();
    s.probeAddress = secure.address() + QStringLiteral("/index.html");
    // A TLS refusal on the probe counts as not connected, and the site is then never asked.
    QCOMPARE(check(s), NotConnected);
    QVERIFY(secure.requests.isEmpty());
    QVERIFY(m_site->requests.isEmpty());
}

void TestUpdateCheck::proxyFromTheEnvironment()
{
    // Probe and site at a closed port: only a proxy can answer for them.
    TestHttpServer proxy;
    proxy.answer("/index.html", 200, "<html></html>");
    proxy.answer(VersionPath, 200, versionFile("9010"));
    proxy.start();
    DialogServices s = services();
    // Both addresses name a closed port, so a direct connection is refused.
    const QString nowhere = QStringLiteral("http://localhost:%1").arg(TestHttpServer::closedPort());
    s.probeAddress = nowhere + QStringLiteral("/index.html");
    s.siteAddress = nowhere;

    // Proxied HTTP requests carry the full URL as their target, which the comparisons below check.
    qputenv("http_proxy", proxy.address().toLatin1());
    const QString result = check(s);
    qunsetenv("http_proxy");
    QCOMPARE(result, UpToDate);
    // The probe goes first and the version file second, both through the proxy.
    QCOMPARE(proxy.requests.size(), 2);
    QCOMPARE(proxy.requests[0].target, (nowhere + QStringLiteral("/index.html")).toLatin1());
    QCOMPARE(proxy.requests[1].target, (nowhere + QString::fromLatin1(VersionPath)).toLatin1());

    // Without the variable, the same check finds no machine there.
    m_seam->notices.clear();
    // Without the variable the closed port refuses the probe.
    QCOMPARE(check(s), NotConnected);
}

void TestUpdateCheck::newVersionDialog()
{
    m_site->answer(VersionPath, 200, versionFile("9011"));
    TVerifMAJ dialog(services());
    dialog.show();
    bool checked = false;
    WhenShown seen(QStringLiteral("UpdateVersion"), [&](QWidget *w) {
        auto *update = static_cast<TUpdateVersion *>(w);
        QCOMPARE(update->windowTitle(), NoticeCaption);
        QCOMPARE(update->size(), QSize(571, 326));
        QCOMPARE(update->lblTitle->text(), QStringLiteral("Nouvelle version de Tambourelle"));
        // The version label shows line1 of [info] as it stands.
        QCOMPARE(update->lblVersion->text(), QStringLiteral("0.9.11"));
        QCOMPARE(update->lblVersion->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(update->lblQouiNeuf->text(), QStringLiteral("Quoi de neuf :"));
        // The news box holds an empty line, line2 to line8, two empty lines and the fixed closing
        // lines.
        QCOMPARE(update->memoUpdate->toPlainText().split(u'\n'),
                 (QStringList{"", "a", "b", "c", "d", "e", "f", "g", "", "",
                              QStringLiteral("L'auteur vous souhaite un agréable et utile usage de Tambourelle,"),
                              QStringLiteral("Zébulor"), "", "Mirabelune"}));
        QVERIFY(update->memoUpdate->isReadOnly());
        QCOMPARE(update->memoUpdate->palette().color(QPalette::Base), QColor(225, 234, 205));
        // The info label joins the program's version and the server's dispo.
        QCOMPARE(update->lblInfoVersion->text(), QStringLiteral("Progr9010 - Serv9011"));
        QCOMPARE(update->btnUpdate->text(), QStringLiteral("Je vais sur la page de téléchargement"));
        QCOMPARE(update->btnCancelDownload->text(), QStringLiteral("Plus tard..."));
        for (QPushButton *b : {update->btnUpdate, update->btnCancelDownload})
            QVERIFY(!b->autoDefault() && !b->isDefault());
        // The new-version cue is played before the dialog appears.
        QCOMPARE(m_cues, QList<int>{1});
        // The wait cursor stays over the dialog while it is open.
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QVERIFY(QTest::qWaitForWindowActive(update));
        // Focus rests on pnlFocus, not a button, so the Enter that follows hits nothing.
        QTRY_COMPARE(QApplication::focusWidget(), update->pnlFocus);
        // Enter right away does nothing: no button is the default one.
        QTest::keyClick(update->pnlFocus, Qt::Key_Return);
        QVERIFY(update->isVisible());
        checked = true;
        // Closed with "Plus tard..." so the blocked click can return.
        update->btnCancelDownload->click();
    });
    dialog.btnVerifMaJ->click();
    // checked is set only after every comparison in the handler has passed.
    QVERIFY(checked);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestUpdateCheck::newVersionButtons_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("site");   // empty: the test server
    QTest::addColumn<QString>("opened"); // empty: nothing
    QTest::addColumn<bool>("checkCloses");

    // The download button opens the site address plus /tambourelle_update.php and closes the check
    // dialog; "Plus tard..." closes it without opening anything; Escape leaves it open.
    QTest::newRow("download page") << "btnUpdate" << "" << "/tambourelle_update.php" << true;
    QTest::newRow("later") << "btnCancelDownload" << "" << "" << true;
    QTest::newRow("Escape") << "Escape" << "" << "" << false;
}

void TestUpdateCheck::newVersionButtons()
{
    QFETCH(QString, action);
    QFETCH(QString, opened);
    QFETCH(bool, checkCloses);
    m_site->answer(VersionPath, 200, versionFile("9011"));
    TVerifMAJ dialog(services());
    dialog.show();
    WhenShown seen(QStringLiteral("UpdateVersion"), [&](QWidget *w) {
        auto *update = static_cast<TUpdateVersion *>(w);
        if (action == u"Escape")
            QTest::keyClick(update, Qt::Key_Escape);
        else
            update->findChild<QPushButton *>(action)->click();
    });
    dialog.btnVerifMaJ->click();
    QVERIFY(seen.seen());
    // URLs are opened through the seam, which records them.
    QCOMPARE(m_seam->urls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(m_site->address() + opened)});
    QCOMPARE(dialog.isVisible(), !checkCloses);
    QVERIFY(m_seam->notices.isEmpty());
}

void TestUpdateCheck::newsLinesArePlainText()
{
    const QByteArray longLine(5000, 'L');
    // News lines carrying markup, a 5000-character value and high bytes.
    m_site->answer(VersionPath, 200,
                   "[version]\r\ndispo=9011\r\n[info]\r\nline1=<b>0.9.11</b>\r\nline2=<img src=\"file:///etc/passwd\">\r\n"
                   "line3=" + longLine + "\r\nline4=\x80\x8c\x9f\xe9\xff\r\nline5=<a href=\"javascript:alert(1)\">x</a>\r\n");
    TVerifMAJ dialog(services());
    dialog.show();
    WhenShown seen(QStringLiteral("UpdateVersion"), [&](QWidget *w) {
        auto *update = static_cast<TUpdateVersion *>(w);
        QCOMPARE(update->lblVersion->text(), QStringLiteral("<b>0.9.11</b>"));
        // Plain-text format makes the markup in line1 show literally.
        QCOMPARE(update->lblVersion->textFormat(), Qt::PlainText);
        const QStringList lines = update->memoUpdate->toPlainText().split(u'\n');
        QCOMPARE(lines.value(1), QStringLiteral("<img src=\"file:///etc/passwd\">"));
        QCOMPARE(lines.value(2), QString(2047, u'L'));  // a value is cut at 2047 characters
        // Each of the five high bytes becomes one character.
        QCOMPARE(lines.value(3), QStringLiteral("€Œ\u0178éÿ"));
        QCOMPARE(lines.value(4), QStringLiteral("<a href=\"javascript:alert(1)\">x</a>"));
        update->btnCancelDownload->click();
    });
    dialog.btnVerifMaJ->click();
    QVERIFY(seen.seen());
    // None of the links in the news was opened.
    QVERIFY(m_seam->urls.isEmpty());
}

void TestUpdateCheck::noNestedCheck()
{
    // A press that arrives while the check runs (the notices handle events) starts nothing.
    TestHttpServer::Answer slow;
    // A silent site with a 500 ms site deadline keeps the check running long enough for repeated
    // presses.
    slow.kind = TestHttpServer::Answer::Silent;
    m_site->answer(VersionPath, slow);
    TVerifMAJ dialog(services());
    dialog.setDeadlines({5000, 500});
    dialog.show();
    int presses = 0;
    // This timer fires only because the running check processes events, so each press lands inside
    // the check.
    QTimer again;
    QObject::connect(&again, &QTimer::timeout, [&] {
        ++presses;
        dialog.btnVerifMaJ->click();
    });
    again.start(50);
    dialog.btnVerifMaJ->click();
    again.stop();
    // Several presses arrived during the check, yet one probe request, one site request and one
    // notice show they started nothing.
    QVERIFY(presses > 2);
    QCOMPARE(m_probe->requests.size(), 1);
    QCOMPARE(m_site->requests.size(), 1);
    QCOMPARE(m_seam->notices.size(), 1);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestUpdateCheck::okHidesTheNoticeAtOnce()
{
    m_site->answer(VersionPath, 200, versionFile("9010"));
    QCOMPARE(check(services()), UpToDate);
    // The recorded notice, shown for real over the modal check dialog as the check shows it: its
    // "OK", clicked through the window system, hides it at once; its wait goes on.
    const Ui::Notice notice = m_seam->notices.first();
    TVerifMAJ dialog(services());
    QElapsedTimer clock;
    qint64 hiddenAfter = -1;
    WhenShown ok(QStringLiteral("AvisTemporaire"), [&](QWidget *window) {
        QCOMPARE(window->windowTitle(), NoticeCaption);
        // The notice appears above the modal check dialog, which stays the active modal widget.
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
        const QPushButton *button = window->findChild<QPushButton *>(QStringLiteral("btnAvisOK"));
        QVERIFY(button);
        // Clicking through the window handle sends the event through the window system, as a
        // user's click would.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button->geometry().center());
        QVERIFY(!window->isVisible());
        hiddenAfter = clock.elapsed();
    });
    // A zero-delay shot runs once exec() has started the dialog's event loop.
    QTimer::singleShot(0, &dialog, [&] {
        clock.start();
        // run() returns only after all passes; the dialog is then closed to end exec().
        NoticeWindow::run(notice);
        dialog.close();
    });
    dialog.exec();
    QVERIFY(hiddenAfter >= 0 && hiddenAfter < 2000);
    // The wait continues after OK: 101 passes × 50 ms = 5050 ms at least.
    QVERIFY(clock.elapsed() >= 101 * 50);
}

void TestUpdateCheck::throughTheMenu()
{
    TestApp app;
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    // The copied data file's site and probe addresses are pointed at the local servers before the
    // application starts.
    replaceIn(ini, "AdresseSiteEditeur=https://tambourelle.example", "AdresseSiteEditeur=" + m_site->address().toLatin1());
    replaceIn(ini, "AdresseTestInternet=https://www.wikipedia.org/",
              "AdresseTestInternet=" + m_probe->address().toLatin1() + "/index.html");
    app.writeData(QStringLiteral("Data.ini"), ini);
    m_site->answer(VersionPath, 200, versionFile("9010"));
    QVERIFY(app.start());

    bool pressed = false;
    // The check dialog opened by the menu item is pressed as soon as it appears.
    WhenShown press(QStringLiteral("VerifMAJ"), [&](QWidget *w) {
        pressed = true;
        static_cast<TVerifMAJ *>(w)->btnVerifMaJ->click();
    });
    app.control<QAction>(QStringLiteral("itemMiseaJour"))->trigger();
    QVERIFY(pressed);
    QCOMPARE(app.seam().notices.size(), 1);
    QCOMPARE(app.seam().notices.first().text, UpToDate);
    // The application plays Son011 for the up-to-date outcome.
    QCOMPARE(app.seam().cues.last(), cuePath(Cue::Son011));
    QCOMPARE(m_site->requests.size(), 1);
    // No modal widget remains: the check dialog closed after the notice.
    QVERIFY(!QApplication::activeModalWidget());  // the check dialog closed after the notice
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_update_check.moc"
