// Self-closing notices and the dated copy of the data folder on the desktop.

#include "testkit/test_app.h"

#include "controls/cues.h"
#include "controls/notices.h"
#include "core/format/french_date.h"
#include "file_size_limit.h"
#include "seam/notice_window.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

QMap<QString, QByteArray> contents(const QString &folder)
{
    QMap<QString, QByteArray> result;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        // Each key is the file's path with the folder's own length cut off, so it starts with "/"
        // and two trees compare equal only when their relative paths and bytes all match; a
        // missing folder gives an empty map.
        result.insert(it.filePath().mid(folder.size()), file.readAll());
    }
    return result;
}

QString desktop()
{
    return QDir::homePath() + QStringLiteral("/Desktop");
}

QString todaysCopy()
{
    // The name the program must give to the copy made today: "Data" directly followed by the
    // JourMoisAn text of the current date, with no separator added here.
    return desktop() + QStringLiteral("/Data") + JourMoisAn(QDate::currentDate());
}

NoticeWindow *shownNotice()
{
    // Returns the first visible NoticeWindow among the top-level widgets, or nullptr; a notice
    // that is hidden but not yet deleted is skipped.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *notice = qobject_cast<NoticeWindow *>(window); notice && notice->isVisible())
            return notice;
    return nullptr;
}

} // namespace

class TestDesktopCopy : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    // Runs before each test function, so every test starts with no desktop folder at all and finds
    // only what it writes there itself.
    void init() { QDir(desktop()).removeRecursively(); }

    void noticeClosesByItself();
    void noticeClosesEarlyOnOk();
    void noticesOfTheFrame();
    void firstCopyOfTheDay();
    void secondCopyAnsweredNoChangesNothing();
    void secondCopyAnsweredYesReplacesIt();
    void usersOwnDataFolderIsNeverTouched();
    void failedCopy_data();
    void failedCopy();
};

void TestDesktopCopy::noticeClosesByItself()
{
    TestApp app;
    QVERIFY(app.start());
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    // Ticks every 5 ms; counting them shows whether the event loop kept running while
    // NoticeWindow::run had control.
    clock.start(5);
    Ui::Notice notice;
    notice.text = QStringLiteral("Texte");
    notice.caption = QStringLiteral("Avis");
    notice.size = QSize(300, 200);
    notice.passes = 20;
    notice.sleepMs = [] { return 10; };
    bool seen = false;
    // Fires 50 ms in, well inside the roughly 200 ms the notice stays up, so the window is
    // inspected while run is still going.
    QTimer::singleShot(50, [&] {
        NoticeWindow *window = shownNotice();
        // The notice's size is its outer one, frame included.
        seen = window && window->windowTitle() == u"Avis" && window->frameGeometry().size() == QSize(300, 200)
               && window->size() == QSize(300, 200).shrunkBy(window->windowHandle()->frameMargins())
               && (window->windowFlags() & Qt::WindowStaysOnTopHint);
    });
    QElapsedTimer elapsed;
    elapsed.start();
    NoticeWindow::run(notice);
    // 20 passes of 10 ms each give about 200 ms; the bound of 180 leaves some room for timer
    // coarseness.
    QVERIFY(elapsed.elapsed() >= 180);
    QVERIFY(seen);
    QVERIFY(ticks > 5);  // the program kept handling its events meanwhile
    // Flushes pending deferred deletions so that a window scheduled for deletion is gone from the
    // top-level widgets before the last check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!shownNotice());
}

void TestDesktopCopy::noticeClosesEarlyOnOk()
{
    TestApp app;
    QVERIFY(app.start());
    int sleep = 20;
    Ui::Notice notice;
    notice.text = QStringLiteral("Sauvegarde");
    notice.size = QSize(500, 220);
    notice.toolWindow = true;
    notice.okButtonTop = 145;
    notice.okClicked = [&] { sleep = 0; };
    notice.passes = 1001;
    // The lambda reads sleep by reference on each call, so okClicked setting it to 0 shortens the
    // passes still to come: 1001 passes of 20 ms would take about 20 s.
    notice.sleepMs = [&] { return sleep; };
    QRect okPlace;
    QTimer::singleShot(100, [&] {
        NoticeWindow *window = shownNotice();
        // A failing QVERIFY here only leaves the lambda; okPlace then stays a null rectangle and
        // the final comparison fails too.
        QVERIFY(window);
        auto *ok = window->findChild<QPushButton *>(QStringLiteral("btnAvisOK"));
        QVERIFY(ok);
        okPlace = ok->geometry();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QElapsedTimer elapsed;
    elapsed.start();
    NoticeWindow::run(notice);
    QVERIFY(elapsed.elapsed() < 5000);  // instead of about 20 s
    // The 75×25 button sits at the given okButtonTop of 145, and its x of 212 puts its middle near
    // 250, half of the 500-wide notice.
    QCOMPARE(okPlace, QRect(212, 145, 75, 25));
}

void TestDesktopCopy::noticesOfTheFrame()
{
    TestApp app;
    QVERIFY(app.start());
    MsgOKExportCsv(app.cues());
    app.form()->MsgConfirmCopyDATA();
    app.form()->MsgConfirmEcrasDATA();
    // The test seam records each notice and each cue instead of showing or playing them, so three
    // calls give three entries of each.
    QCOMPARE(app.seam().notices.size(), 3);
    QCOMPARE(app.seam().cues, QStringList(3, cuePath(Cue::Son011)));

    const Ui::Notice &csv = app.seam().notices[0];
    QCOMPARE(csv.caption, QStringLiteral("Tambourelle - Gestion d'exportation"));
    QCOMPARE(csv.text, QStringLiteral("CONFIRMATION DE CRÉATION\r\n\r\nLe fichier classeur CSV nommé :\r\n\r\nJournal.csv\r\n\r\n"
                                      "vient d'être généré avec succès.\r\n\r\nCe fichier est disposé sur votre bureau."));
    QVERIFY(!csv.informationIcon);
    QCOMPARE(csv.size, QSize(300, 200));
    // background and textColour are dereferenced, so both must hold a value for these notices.
    QCOMPARE(*csv.background, QColor(0, 0, 255));
    QCOMPARE(*csv.textColour, QColor(255, 255, 0));
    QVERIFY(!csv.toolWindow);
    QCOMPARE(csv.okButtonTop, -1);
    // 401 passes of 10 ms keep the CSV notice up about 4 s, against 1001 passes of 20 ms, about 20
    // s, for the two backup notices.
    QCOMPARE(csv.passes, 401);
    QCOMPARE(csv.sleepMs(), 10);

    const QString suffix = JourMoisAn(QDate::currentDate());
    const QString tail = QStringLiteral("\r\n\r\nPar sécurité, vous pouvez copier ce dossier sur un support amovible.\r\n\r\n"
                                        "Une sauvegarde régulière peut éviter une perte importante de données.");
    const Ui::Notice &made = app.seam().notices[1];
    QCOMPARE(made.text, QStringLiteral("SAUVEGARDE RÉALISÉE AVEC SUCCÈS\r\n\r\nLe dossier nommé \"Data") + suffix
                            + QStringLiteral("\" vient d'être déposé sur votre bureau.") + tail);
    const Ui::Notice &replaced = app.seam().notices[2];
    QCOMPARE(replaced.text, QStringLiteral("REMPLACEMENT SAUVEGARDE RÉALISÉE AVEC SUCCÈS\r\n\r\nLe dossier nommé \"Data") + suffix
                                + QStringLiteral("\" vient d'être mis à jour sur votre bureau.") + tail);
    for (const Ui::Notice &notice : {made, replaced}) {
        QCOMPARE(notice.caption, QStringLiteral("Tambourelle - Sauvegarde"));
        QVERIFY(notice.informationIcon);
        QCOMPARE(notice.size, QSize(500, 220));
        QCOMPARE(*notice.background, QColor(0, 0, 128));
        QCOMPARE(*notice.textColour, QColor(255, 255, 0));
        QVERIFY(notice.toolWindow);
        QCOMPARE(notice.okButtonTop, 145);
        QCOMPARE(notice.passes, 1001);
    }
    // The two desktop-copy notices share their sleep: "OK" on one shortens the other.
    QCOMPARE(made.sleepMs(), 20);
    // Calling the replacement notice's okClicked changes what the other notice's sleepMs returns,
    // from 20 to 0.
    replaced.okClicked();
    QCOMPARE(made.sleepMs(), 0);
    QCOMPARE(app.form()->TimerCMDialog, 0);
}

void TestDesktopCopy::firstCopyOfTheDay()
{
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"), "|Dupont| |Rue|\r\n");
    // An older dated copy on the desktop, which the day's copy must leave in place.
    QVERIFY(writeFile(desktop() + QStringLiteral("/Data_01-01-20/Data.ini"), "older copy"));
    QVERIFY(app.start());
    app.control<QToolButton>("ToolButtonSaveData")->click();

    QVERIFY(app.seam().messages.isEmpty());
    // The desktop copy must hold exactly the files and bytes of the program's Syst/Data folder,
    // including the client file written above.
    QCOMPARE(contents(todaysCopy()), contents(app.programFolder() + QStringLiteral("/Syst/Data")));
    QCOMPARE(app.seam().notices.size(), 1);
    QVERIFY(app.seam().notices.first().text.startsWith(QStringLiteral("SAUVEGARDE RÉALISÉE AVEC SUCCÈS")));
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son011)});
    // Nothing else is left on the desktop: the older copy stays, no working folder remains.
    QStringList expected = {"Data" + JourMoisAn(QDate::currentDate()), "Data_01-01-20"};
    // Sorted so that the list matches entryList's QDir::Name order.
    expected.sort();
    QCOMPARE(QDir(desktop()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), expected);
}

void TestDesktopCopy::secondCopyAnsweredNoChangesNothing()
{
    TestApp app;
    QVERIFY(writeFile(todaysCopy() + QStringLiteral("/marker.txt"), "copy of this morning"));
    // Snapshot of this morning's copy, with its marker file, to prove that answering No leaves it
    // byte for byte.
    const auto before = contents(todaysCopy());
    QVERIFY(app.start());
    // Queued before the click, because the question is asked while the click is being handled.
    app.seam().answers << Ui::Button::No;
    app.control<QToolButton>("ToolButtonSaveData")->click();

    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &question = app.seam().messages.first();
    QCOMPARE(question.caption, QStringLiteral("Tambourelle - Sauvegarde présente"));
    QCOMPARE(question.icon, Ui::Icon::Question);
    QCOMPARE(question.buttons, Ui::Button::Yes | Ui::Button::No);
    QCOMPARE(question.defaultButton, Ui::Button::No);
    QCOMPARE(question.text, QStringLiteral("Un dossier sauvegardé ce jour même, nommé :\r\nData") + JourMoisAn(QDate::currentDate())
                                + QStringLiteral("\r\n\r\nest présent sur votre Bureau.\r\n\r\nDésirez-vous le remplacer ?"));
    // The question plays Son001 and no notice follows, so Son011 never appears.
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son001)});
    QCOMPARE(contents(todaysCopy()), before);
    QVERIFY(app.seam().notices.isEmpty());
}

void TestDesktopCopy::secondCopyAnsweredYesReplacesIt()
{
    TestApp app;
    QVERIFY(writeFile(todaysCopy() + QStringLiteral("/marker.txt"), "copy of this morning"));
    QVERIFY(app.start());
    app.seam().answers << Ui::Button::Yes;
    app.control<QToolButton>("ToolButtonSaveData")->click();

    // An exact match means the marker file of this morning's copy is gone, not merged with the new
    // files.
    QCOMPARE(contents(todaysCopy()), contents(app.programFolder() + QStringLiteral("/Syst/Data")));
    QCOMPARE(app.seam().notices.size(), 1);
    QVERIFY(app.seam().notices.first().text.startsWith(QStringLiteral("REMPLACEMENT SAUVEGARDE")));
    // Only the replaced copy remains: no second dated folder, and nothing else beside it on the
    // desktop.
    QCOMPARE(QDir(desktop()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

void TestDesktopCopy::usersOwnDataFolderIsNeverTouched()
{
    TestApp app;
    // A plain "Data" folder on the desktop, with no date suffix, that the backup must neither
    // overwrite nor delete.
    QVERIFY(writeFile(desktop() + QStringLiteral("/Data/Data.ini"), "the user's own folder"));
    const auto own = contents(desktop() + QStringLiteral("/Data"));
    QVERIFY(app.start());
    app.control<QToolButton>("ToolButtonSaveData")->click();
    QCOMPARE(contents(desktop() + QStringLiteral("/Data")), own);
    QCOMPARE(contents(todaysCopy()), contents(app.programFolder() + QStringLiteral("/Syst/Data")));
}

void TestDesktopCopy::failedCopy_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // The caption and the wording of the error differ between a first copy and the replacement of
    // the day's copy.
    QTest::newRow("first copy") << false << "Tambourelle - Échec à la sauvegarde"
                                << "Échec à cette procédure de sauvegarde.\r\n\r\nLe dossier \"Data\" n'a pas été copié.";
    QTest::newRow("replacing the day's copy") << true << "Tambourelle - Échec copie de sauvegarde"
                                              << "Échec à cette procédure de sauvegarde.\r\n\r\nLe dossier nommé \"Data\", n'a pas été copié.";
}

void TestDesktopCopy::failedCopy()
{
    QFETCH(bool, replacing);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    TestApp app;
    if (replacing)
        QVERIFY(writeFile(todaysCopy() + QStringLiteral("/marker.txt"), "copy of this morning"));
    // Snapshot of the whole desktop: empty for a first copy, this morning's copy when replacing.
    const auto before = contents(desktop());
    // A 64 KiB file, four times the 16 KiB limit set below, so the copy cannot complete.
    app.writeData(QStringLiteral("Journal.txt"), QByteArray(64 * 1024, 'j'));
    QVERIFY(app.start());
    app.seam().answers << Ui::Button::Yes;
    {
        const FileSizeLimit full(16 * 1024);  // the desktop fills up during the copy
        // Checked so that the test cannot pass without the limit really in force; the limit ends
        // with this block, before the checks.
        QVERIFY(full.isActive());
        app.control<QToolButton>("ToolButtonSaveData")->click();
    }
    // last() is used because, when replacing, the replace question is recorded before the error
    // message.
    QCOMPARE(app.seam().messages.last().caption, caption);
    QCOMPARE(app.seam().messages.last().icon, Ui::Icon::Error);
    QCOMPARE(app.seam().messages.last().text, text);
    QVERIFY(app.seam().notices.isEmpty());
    // The earlier copy of the day, if any, stays as it was; nothing half-copied is left.
    QCOMPARE(contents(desktop()), before);
    // One entry, this morning's copy, when replacing; otherwise the desktop stays empty.
    QCOMPARE(QDir(desktop()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), replacing ? 1 : 0);
}

QTEST_MAIN(TestDesktopCopy)
#include "tst_desktop_copy.moc"
