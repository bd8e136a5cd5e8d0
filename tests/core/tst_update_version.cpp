/*
 * Tests the helpers of the update check. The separator functions cut text before, after or between
 * separators; TexteVersion removes a fixed caption prefix, and NumeroVersion packs the dotted
 * version into one integer or throws ProgramError. availableVersion reads the dispo key of the
 * version section of an IniFile, and outcome compares that value with the program's own number.
 * infoLines and newsLines build a list of lines from the info section, two functions format
 * notices, and WebAddress decides which addresses may be fetched and joins a site with a path. All
 * expected strings, French messages included, are matched exactly.
 */
#include "core/program_error.h"
#include "core/text/ini_file.h"
#include "core/update/version_file.h"
#include "core/update/version_number.h"
#include "core/update/web_address.h"

#include <QtTest>

using Update::Outcome;

// Lets an optional int be a data column, because availableVersion gives no value when the file
// yields no version.
Q_DECLARE_METATYPE(std::optional<int>)

class TstUpdateVersion : public QObject
{
    Q_OBJECT

private slots:
    void separators_data();
    void separators();
    void versionText();
    void versionNumber_data();
    void versionNumber();
    void versionNumberRefused();
    void dispo_data();
    void dispo();
    void newsLines();
    void newsLinesOfAFileWithOnlyDispo();
    void notices();
    void fetchable_data();
    void fetchable();
    void onSite();
};

void TstUpdateVersion::separators_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    // An absent separator gives empty text for before and after, not the whole text.
    QTest::newRow("before, absent") << "avant" << "." << "abc" << 0 << "";
    QTest::newRow("before") << "avant" << "." << "ab.c.d" << 0 << "ab";
    QTest::newRow("before, first character") << "avant" << "." << ".abc" << 0 << "";
    QTest::newRow("after, absent") << "apres" << "." << "abc" << 0 << "";
    // After cuts only at the first occurrence, so the rest keeps the later separators.
    QTest::newRow("after, two-character separator") << "apres" << "--" << "a--b--c" << 0 << "b--c";
    QTest::newRow("after, last character") << "apres" << "." << "abc." << 0 << "";
    QTest::newRow("field 0") << "champ" << "." << "a.b.c" << 0 << "a";
    QTest::newRow("field 1") << "champ" << "." << "a.b.c" << 1 << "b";
    QTest::newRow("field 2") << "champ" << "." << "a.b.c" << 2 << "c";
    QTest::newRow("field 3") << "champ" << "." << "a.b.c" << 3 << "";
    QTest::newRow("field -1 is field 0") << "champ" << "." << "a.b.c" << -1 << "a";
    // Without a separator, the whole text is field 0.
    QTest::newRow("field of a text without separator") << "champ" << "." << "abc" << 0 << "abc";
    QTest::newRow("rest 0") << "reste" << "." << "a.b.c" << 0 << "a.b.c";
    QTest::newRow("rest 1") << "reste" << "." << "a.b.c" << 1 << "b.c";
    QTest::newRow("rest 2") << "reste" << "." << "a.b.c" << 2 << "c";
    QTest::newRow("rest 3") << "reste" << "." << "a.b.c" << 3 << "";
    // A negative n for rest behaves like 0 and gives the whole text.
    QTest::newRow("rest -2") << "reste" << "." << "a.b.c" << -2 << "a.b.c";
}

void TstUpdateVersion::separators()
{
    QFETCH(QString, function);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QString result;
    // The function column picks the call by its French name; n is used only by ChampSepare and
    // ResteApresSeparateurs.
    if (function == u"avant")
        result = Update::AvantSeparateur(separator, text);
    else if (function == u"apres")
        result = Update::ApresSeparateur(separator, text);
    else if (function == u"champ")
        result = Update::ChampSepare(separator, text, n);
    else
        result = Update::ResteApresSeparateurs(separator, text, n);
    QCOMPARE(result, expected);
}

void TstUpdateVersion::versionText()
{
    // The prefix is removed and the space before the version stays.
    QCOMPARE(Update::TexteVersion(QStringLiteral("Tambourelle v 0.9.10")), QStringLiteral(" 0.9.10"));
    // Only the first occurrence goes, and it is matched with case.
    QCOMPARE(Update::TexteVersion(QStringLiteral("Tambourelle v 1.Tambourelle v2.3")), QStringLiteral(" 1.Tambourelle v2.3"));
    // A lower-case prefix does not match, and the text comes back whole.
    QCOMPARE(Update::TexteVersion(QStringLiteral("tambourelle v 0.9.10")), QStringLiteral("tambourelle v 0.9.10"));
}

void TstUpdateVersion::versionNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");

    // The parts are trimmed, the later two are padded to three digits, and the joined text is read
    // as one integer: 0, 009 and 010 give 9010.
    QTest::newRow("the program's caption") << " 0.9.10" << 9010;
    QTest::newRow("1.2.3") << "1.2.3" << 1002003;
    QTest::newRow("10.20.300") << "10.20.300" << 10020300;
    // A part wider than three digits is not cut: 1, 2345 and 006 join to 12345006.
    QTest::newRow("a part longer than its width stays whole") << "1.2345.6" << 12345006;
    // Tabs, spaces, \x01 and CR around a part are dropped before the padding.
    QTest::newRow("blanks and controls around the parts") << "\t 2 .\x01 7\r. 15 " << 2007015;
    QTest::newRow("two-digit patch") << "0.0.42" << 42;
}

void TstUpdateVersion::versionNumber()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(Update::NumeroVersion(text), number);
}

void TstUpdateVersion::versionNumberRefused()
{
    // "a" is padded to "0a" and followed by "009" and "010": the joined text is no integer.
    try {
        Update::NumeroVersion(QStringLiteral("a.9.10"));
        QFAIL("no error");
    } catch (const ProgramError &e) {
        // The error message quotes the joined text that failed to read as an integer.
        QCOMPARE(e.message(), QStringLiteral("'0a009010' n'est pas une valeur entière correcte"));
    }
}

void TstUpdateVersion::dispo_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<std::optional<int>>("version");
    QTest::addColumn<Outcome>("outcome");  // against 9010

    // Each row gives the file's bytes, the value availableVersion should read and the outcome
    // against 9010.
    const auto row = [](const char *name, const QByteArray &file, std::optional<int> version, Outcome outcome) {
        QTest::newRow(name) << file << version << outcome;
    };
    row("same version", "[version]\r\ndispo=9010\r\n", 9010, Outcome::UpToDate);
    row("newer", "[version]\r\ndispo=9011\r\n", 9011, Outcome::NewVersion);
    // An older server version counts as up to date, not as a failure.
    row("older", "[version]\r\ndispo=9009\r\n", 9009, Outcome::UpToDate);
    // 0x2333 is 9011 in hexadecimal.
    row("hexadecimal 0x", "[version]\r\ndispo=0x2333\r\n", 9011, Outcome::NewVersion);
    // A $ prefix is hexadecimal too, and the section and key match regardless of case.
    row("hexadecimal $", "[VERSION]\r\nDispo=$2333\r\n", 9011, Outcome::NewVersion);
    row("negative", "[version]\r\ndispo=-1\r\n", -1, Outcome::UpToDate);
    row("blanks around", "[version]\r\ndispo =  9011  \r\n", 9011, Outcome::NewVersion);
    row("largest", "[version]\r\ndispo=2147483647\r\n", 2147483647, Outcome::NewVersion);
    // 2147483648 does not fit in a 32-bit int, so there is no value and the outcome is Failed.
    row("beyond 32 bits", "[version]\r\ndispo=2147483648\r\n", std::nullopt, Outcome::Failed);
    row("letters", "[version]\r\ndispo=abc\r\n", std::nullopt, Outcome::Failed);
    row("decimal comma", "[version]\r\ndispo=9,11\r\n", std::nullopt, Outcome::Failed);
    row("empty value", "[version]\r\ndispo=\r\n", std::nullopt, Outcome::Failed);
    row("missing key", "[version]\r\nversion=9011\r\n", std::nullopt, Outcome::Failed);
    row("other section", "[info]\r\ndispo=9011\r\n", std::nullopt, Outcome::Failed);
    row("empty file", "", std::nullopt, Outcome::Failed);
    // A page that comes back in place of the version file has no version section, so the check
    // fails.
    row("a web page", "<html><body>Portail captif</body></html>", std::nullopt, Outcome::Failed);
    // Lone LF line ends are read like CR LF.
    row("lone LF line ends", "[version]\ndispo=9011\n", 9011, Outcome::NewVersion);
}

void TstUpdateVersion::dispo()
{
    QFETCH(QByteArray, file);
    QFETCH(std::optional<int>, version);
    QFETCH(Outcome, outcome);
    const IniFile ini(file);
    QCOMPARE(Update::availableVersion(ini), version);
    // outcome takes the optional itself: no value gives Failed, a greater value NewVersion, and
    // any other value UpToDate.
    QCOMPARE(Update::outcome(Update::availableVersion(ini), 9010), outcome);
}

void TstUpdateVersion::newsLines()
{
    const IniFile file("[version]\r\ndispo=9011\r\n[info]\r\nline1=0.9.11\r\nline2=a\r\nline3=b\r\nline4=c\r\n"
                       "line5=d\r\nline6=e\r\nline7=f\r\nline8=<b>g</b> \x80\r\n");
    // infoLines reads line1 to line8 of the info section in order.
    const QStringList info = Update::infoLines(file);
    QCOMPARE(info, (QStringList{"0.9.11", "a", "b", "c", "d", "e", "f", QStringLiteral("<b>g</b> €")}));
    // newsLines replaces line1 with an empty line, keeps line2 to line8, then adds two empty lines
    // and a fixed closing text of four lines, 14 in all.
    QCOMPARE(Update::newsLines(info),
             (QStringList{"", "a", "b", "c", "d", "e", "f", QStringLiteral("<b>g</b> €"), "", "",
                          QStringLiteral("L'auteur vous souhaite un agréable et utile usage de Tambourelle,"),
                          QStringLiteral("Zébulor"), "", "Mirabelune"}));
}

void TstUpdateVersion::newsLinesOfAFileWithOnlyDispo()
{
    const QStringList info = Update::infoLines(IniFile("[version]\r\ndispo=9011\r\n"));
    // Missing keys give empty strings, so the list still has eight entries.
    QCOMPARE(info, QStringList(8, QString()));
    const QStringList lines = Update::newsLines(info);
    QCOMPARE(lines.size(), 14);
    // The first ten lines are empty: the eight missing ones and the two blank lines after them.
    QCOMPARE(lines.mid(0, 10), QStringList(10, QString()));
    QCOMPARE(lines.last(), QStringLiteral("Mirabelune"));
}

void TstUpdateVersion::notices()
{
    // The sentence starts with CR LF, and the version text is inserted as given, its leading space
    // included, which is why two spaces appear.
    QCOMPARE(Update::upToDateText(Update::TexteVersion(QStringLiteral("Tambourelle v 0.9.10"))),
             QStringLiteral("\r\nCette version  0.9.10 de Tambourelle est à jour"));
    // Both numbers are written without padding, and a negative one keeps its sign.
    QCOMPARE(Update::versionsText(9010, 9011), QStringLiteral("Progr9010 - Serv9011"));
    QCOMPARE(Update::versionsText(9010, -1), QStringLiteral("Progr9010 - Serv-1"));
}

void TstUpdateVersion::fetchable_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url");  // empty: refused

    QTest::newRow("https") << "https://tambourelle.example/version/v_tambourelle.txt"
                           << "https://tambourelle.example/version/v_tambourelle.txt";
    // The scheme and the host are lowered in case, and the path is kept.
    QTest::newRow("https, upper-case scheme") << "HTTPS://Tambourelle.example/" << "https://tambourelle.example/";
    QTest::newRow("www. over https") << "www.tambourelle.example/a" << "https://www.tambourelle.example/a";
    QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8080/v" << "http://127.0.0.1:8080/v";
    QTest::newRow("http to ::1") << "http://[::1]:8080/v" << "http://[::1]:8080/v";
    QTest::newRow("http to localhost") << "http://localhost/v" << "http://localhost/v";
    QTest::newRow("http elsewhere") << "http://tambourelle.example/v" << "";
    QTest::newRow("http to another loopback address") << "http://127.0.0.2/v" << "";
    // The host must be exactly localhost, not a name that starts with it.
    QTest::newRow("http to a name that begins like localhost") << "http://localhost.example/v" << "";
    // Schemes other than https and http are refused whatever the host.
    QTest::newRow("file") << "file:///etc/passwd" << "";
    QTest::newRow("file with a host") << "file://localhost/etc/passwd" << "";
    QTest::newRow("javascript") << "javascript:alert(1)" << "";
    QTest::newRow("ftp") << "ftp://tambourelle.example/v" << "";
    QTest::newRow("no scheme") << "tambourelle.example/v" << "";
    QTest::newRow("no host") << "https:///v" << "";
    QTest::newRow("empty") << "" << "";
}

void TstUpdateVersion::fetchable()
{
    QFETCH(QString, address);
    QFETCH(QString, url);
    // An empty url column means refusal and is compared with an empty QUrl.
    QCOMPARE(WebAddress::fetchable(address), url.isEmpty() ? QUrl() : QUrl(url));
}

void TstUpdateVersion::onSite()
{
    QCOMPARE(WebAddress::onSite(QStringLiteral("https://tambourelle.example"), QStringLiteral("/version/v_tambourelle.txt")),
             QStringLiteral("https://tambourelle.example/version/v_tambourelle.txt"));
    // Extra slashes at the end of the site are dropped, so the join has a single slash.
    QCOMPARE(WebAddress::onSite(QStringLiteral("http://127.0.0.1:8080//"), QStringLiteral("/tambourelle_update.php")),
             QStringLiteral("http://127.0.0.1:8080/tambourelle_update.php"));
}

QTEST_GUILESS_MAIN(TstUpdateVersion)
#include "tst_update_version.moc"
