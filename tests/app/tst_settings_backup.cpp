// The rotating double backup of Data.ini, appended at every start.

#include "testkit/test_app.h"

#include "controls/up_down.h"
#include "core/format/french_date.h"
#include "file_size_limit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Rewrites the [SAVAUTO] section, matched byte for byte in its CRLF form with Num=0 and Checked=1,
// to the given counter and flag; the ini is taken by value, so the caller's copy is left as it
// was.
QByteArray setSavAuto(QByteArray ini, int num, bool checked)
{
    replaceIn(ini, "[SAVAUTO]\r\nNum=0\r\nChecked=1\r\n",
                "[SAVAUTO]\r\nNum=" + QByteArray::number(num) + "\r\nChecked=" + (checked ? "1" : "0") + "\r\n");
    return ini;
}

// The snapshot of these Data.ini lines for a start at one of the two given minutes.
QList<QByteArray> snapshots(const QByteArray &iniWithCrLf, const QDateTime &before, const QDateTime &after)
{
    QList<QByteArray> result;
    // The title line of each snapshot sits between two rules of 59 '=' characters.
    const QByteArray rule(59, '=');
    // The title shows the time only to the minute, and a start may cross a minute boundary, so one
    // candidate is built for the minute before the start and one for the minute after; a test
    // passes if the file matches either. Each candidate is the ini, a rule, the title, a rule,
    // then three blank lines.
    for (const QDateTime &when : {before, after})
        result << iniWithCrLf + rule + "\r\n"
                      + cp1252(QStringLiteral("Paramètres sauvegardés issus du fichier Data.ini le ")
                               + FrenchDate::format(when, QStringLiteral("dddddd hh:mm")))
                      + "\r\n" + rule + "\r\n\r\n\r\n\r\n";
    return result;
}

} // namespace

class TestSettingsBackup : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void firstStartAppendsOneSnapshot();
    void snapshotEndsEveryLineWithCrLf();
    void switchOfFile_data();
    void switchOfFile();
    void missingFileStopsTheBackup_data();
    void missingFileStopsTheBackup();
    void twoStartsGiveTwoSnapshots();
    void failedAppendIsReportedAndTheStartGoesOn();
};

// The default Data.ini holds Num=0 and Checked=1, so the first start moves the counter to 1, keeps
// SaveParam1 active and leaves SaveParam2 empty.
void TestSettingsBackup::firstStartAppendsOneSnapshot()
{
    TestApp app;
    const QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    // before and after bracket the start, so the snapshot's title minute is one of these two.
    const QDateTime before = QDateTime::currentDateTime();
    QVERIFY(app.start());
    const QDateTime after = QDateTime::currentDateTime();

    QCOMPARE(app.control<TUpDown>("UpDownCptSav")->position(), 1);
    QCOMPARE(app.control<QLineEdit>("edtCptSav")->text(), QStringLiteral("1"));
    QVERIFY(app.control<QRadioButton>("rbSav1")->isChecked());
    QVERIFY(snapshots(ini, before, after).contains(app.readData(QStringLiteral("SaveParam1.tbq"))));
    QCOMPARE(app.readData(QStringLiteral("SaveParam2.tbq")), QByteArray());
    // The working memo keeps the last snapshot.
    QVERIFY(app.control<QPlainTextEdit>("MemoSav")->toPlainText().startsWith(QStringLiteral("[DEVIS]\nSSL_Ligne1=\n")));
    app.closeWithEscape();
    // The new counter reaches Data.ini only when the window closes.
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains("[SAVAUTO]\r\nNum=1\r\nChecked=1\r\n"));
}

// Data.ini is rewritten with LF line ends only and without a final line end; the snapshot must
// still use CRLF throughout and end its last ini line.
void TestSettingsBackup::snapshotEndsEveryLineWithCrLf()
{
    TestApp app;
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    ini.replace("\r\n", "\n");
    ini.chop(1);  // and no final line end
    app.writeData(QStringLiteral("Data.ini"), ini);
    const QDateTime before = QDateTime::currentDateTime();
    QVERIFY(app.start());
    const QDateTime after = QDateTime::currentDateTime();
    QByteArray crlf = ini;
    crlf.replace("\n", "\r\n");
    // The appended CRLF is the final line end that the snapshot adds.
    QVERIFY(snapshots(crlf + "\r\n", before, after).contains(app.readData(QStringLiteral("SaveParam1.tbq"))));
}

void TestSettingsBackup::switchOfFile_data()
{
    QTest::addColumn<bool>("firstActive");
    QTest::newRow("from SaveParam1 to SaveParam2") << true;
    QTest::newRow("from SaveParam2 to SaveParam1") << false;
}

// With Num=59, the next start wraps the counter to 0 and flips the active file. The file that was
// active stays untouched. The other file loses its old content and gets a CRLF followed by the
// snapshot.
void TestSettingsBackup::switchOfFile()
{
    QFETCH(bool, firstActive);
    const QString active = firstActive ? QStringLiteral("SaveParam1.tbq") : QStringLiteral("SaveParam2.tbq");
    const QString other = firstActive ? QStringLiteral("SaveParam2.tbq") : QStringLiteral("SaveParam1.tbq");
    TestApp app;
    // The snapshot records this rewritten ini, with Num=59, as it was read at start.
    const QByteArray ini = setSavAuto(app.readData(QStringLiteral("Data.ini")), 59, firstActive);
    app.writeData(QStringLiteral("Data.ini"), ini);
    app.writeData(active, "sixty snapshots of this turn\r\n");
    app.writeData(other, "sixty snapshots of the turn before\r\n");
    const QDateTime before = QDateTime::currentDateTime();
    QVERIFY(app.start());
    const QDateTime after = QDateTime::currentDateTime();

    QCOMPARE(app.control<TUpDown>("UpDownCptSav")->position(), 0);
    QCOMPARE(app.control<QRadioButton>("rbSav1")->isChecked(), !firstActive);
    QCOMPARE(app.control<QRadioButton>("rbSav2")->isChecked(), firstActive);
    QCOMPARE(app.readData(active), QByteArray("sixty snapshots of this turn\r\n"));
    QList<QByteArray> expected;
    // The overwritten file starts with one CRLF before the snapshot, unlike an append to a fresh
    // file.
    for (const QByteArray &snapshot : snapshots(ini, before, after))
        expected << "\r\n" + snapshot;
    QVERIFY(expected.contains(app.readData(other)));
    app.closeWithEscape();
    // On close the wrapped counter 0 is saved together with the flipped flag.
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains(firstActive ? "[SAVAUTO]\r\nNum=0\r\nChecked=0\r\n"
                                                                          : "[SAVAUTO]\r\nNum=0\r\nChecked=1\r\n"));
}

// Either file missing stops the backup, even SaveParam2 when only SaveParam1 would be written.
void TestSettingsBackup::missingFileStopsTheBackup_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("text");
    QTest::newRow("SaveParam1") << "SaveParam1.tbq"
                                << "Le fichier \"SaveParam1.tbq\" gérant la double sauvegarde automatique du fichier INI de "
                                   "paramètres est absent.\r\n\r\nVeuillez vérifier en :\r\n";
    QTest::newRow("SaveParam2 while SaveParam1 is active")
        << "SaveParam2.tbq"
        << "Le fichier \"SaveParam2.tbq\" gérant la double sauvegarde automatique du fichier INI de paramètres est "
           "absent.\r\n\r\nVeuillez vérifier en :\r\n";
}

void TestSettingsBackup::missingFileStopsTheBackup()
{
    QFETCH(QString, missing);
    QFETCH(QString, text);
    TestApp app;
    app.removeData(missing);
    QVERIFY(app.start());
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Fichier introuvable"));
    QCOMPARE(box.icon, Ui::Icon::Warning);
    // The warning text ends with the full path of the missing file.
    QCOMPARE(box.text, text + app.dataPath(missing));
    // No snapshot anywhere, no file created; the counter was counted all the same.
    QCOMPARE(app.readData(QStringLiteral("SaveParam1.tbq")), QByteArray());
    QCOMPARE(app.readData(QStringLiteral("SaveParam2.tbq")), QByteArray());
    // The missing file is reported, not recreated.
    QVERIFY(!QFile::exists(app.dataPath(missing)));
    app.closeWithEscape();
    // Even though no snapshot was written, the counter still advanced to 1 and is saved on close.
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains("[SAVAUTO]\r\nNum=1\r\n"));
}

void TestSettingsBackup::twoStartsGiveTwoSnapshots()
{
    TestApp app;
    QVERIFY(app.start());
    app.closeWithEscape();
    const QByteArray first = app.readData(QStringLiteral("SaveParam1.tbq"));
    const QByteArray iniAfterFirstClose = app.readData(QStringLiteral("Data.ini"));
    const QDateTime before = QDateTime::currentDateTime();
    QVERIFY(app.start());
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(app.control<TUpDown>("UpDownCptSav")->position(), 2);
    const QByteArray both = app.readData(QStringLiteral("SaveParam1.tbq"));
    QVERIFY(both.startsWith(first));
    // Only the bytes after the first snapshot are compared, so the first snapshot must be kept
    // intact at the front.
    QVERIFY(snapshots(iniAfterFirstClose, before, after).contains(both.mid(first.size())));
}

void TestSettingsBackup::failedAppendIsReportedAndTheStartGoesOn()
{
    TestApp app;
    // Combined with the 1000-byte limit, the 600 bytes already present leave too little room, so
    // the append of the snapshot has to fail.
    app.writeData(QStringLiteral("SaveParam1.tbq"), QByteArray(600, 'x'));
    {
        // The backup cannot grow past a file-size limit: the system's signal for it would end the
        // program in the middle of the append, unless the program ignores it.
        const FileSizeLimit full(1000, FileSizeLimit::SystemSignal);
        // The limit must really be in force; otherwise the append would succeed and the test would
        // prove nothing.
        QVERIFY(full.isActive());
        // The start runs inside the scope, so the limit is lifted again before the file is read
        // back.
        QVERIFY(app.start());
    }
    // Nothing of the failed append is left, and the box tells the system's reason.
    QCOMPARE(app.readData(QStringLiteral("SaveParam1.tbq")), QByteArray(600, 'x'));
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Échec de sauvegarde"));
    QCOMPARE(box.icon, Ui::Icon::Error);
    QVERIFY(box.text.startsWith(QStringLiteral("La sauvegarde automatique de vos paramètres n'a pas pu être écrite "
                                               "dans le fichier \"SaveParam1.tbq\".")));
    QVERIFY(box.text.endsWith(app.dataPath(QStringLiteral("SaveParam1.tbq"))));
    // The system's text for EFBIG shows that the box reports the real error. The full text is
    // printed if the check fails.
    QVERIFY2(box.text.contains(qt_error_string(EFBIG)), qPrintable(box.text));
    // The start went on to the entry tab despite the failed append.
    QCOMPARE(app.control<QTabWidget>("PageCrtl")->currentWidget()->objectName(), QStringLiteral("TabSheetPageSaisie"));
    app.closeWithEscape();
    // The counter is still saved as 1 after the failed append.
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains("[SAVAUTO]\r\nNum=1\r\n"));
}

// Runs every private slot, each data-driven slot once per row.
QTEST_MAIN(TestSettingsBackup)
#include "tst_settings_backup.moc"
