// The main menu's commands, the maker's web pages, and the spoken cues.

#include "testkit/test_app.h"

#include "controls/cues.h"
#include "dialogs/infos.h"
#include "seam/wav.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QToolBar>
#include <QTimer>

namespace {

// Triggers a menu entry and closes the modal dialog it opens; the dialog's name, or nothing.
QString openAndClose(QAction *entry)
{
    QString seen;
    // A zero-delay timer runs inside the event loop of the modal dialog that trigger starts, so it
    // sees the dialog while trigger is still blocked, and rejecting the dialog lets trigger
    // return.
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // The result joins the object name and the class name, for example "Abou:TAbou".
            seen = modal->objectName() + u':' + QString::fromLatin1(modal->metaObject()->className());
            static_cast<QDialog *>(modal)->reject();
        }
    });
    entry->trigger();
    // The string stays empty when no modal widget was found.
    return seen;
}

QByteArray wavHeader(quint32 bytesPerSecond, quint32 dataSize, bool withList)
{
    // The RIFF size is left as filler; only the byte-rate field and the data chunk's size decide
    // the length, for example 44100 bytes per second and 22050 data bytes give 500 ms.
    QByteArray header("RIFF....WAVE");
    const auto le32 = [](quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; };
    header += "fmt " + le32(16) + QByteArray::fromHex("01000100") + le32(bytesPerSecond / 2) + le32(bytesPerSecond)
              + QByteArray::fromHex("02001000");
    if (withList)
        header += "LIST" + le32(5) + QByteArray("abcde") + QByteArray(1, 0);  // odd size, padded
    // Only the data chunk header is written, with no samples; the length comes from the declared
    // size.
    header += "data" + le32(dataSize);
    return header;
}

} // namespace

class TestMenuAndCues : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void dialogEntriesOpenAFreshModalDialog_data();
    void dialogEntriesOpenAFreshModalDialog();
    void generalHelpOpensOneViewer();
    void generalHelpMissingIsReported();
    void webPages_data();
    void webPages();
    void quitClosesThroughTheCloseQuery();
    void toolBarCannotBeHidden_data();
    void toolBarCannotBeHidden();
    void cues_data();
    void cues();
    void quitSoundIsInsideTheProgram();
    void wavLength_data();
    void wavLength();
};

void TestMenuAndCues::dialogEntriesOpenAFreshModalDialog_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("À propos...") << "APropos" << "Abou:TAbou";
    QTest::newRow("Licence") << "Licence" << "Licence:TLicence";
    QTest::newRow("Crédits") << "Credits" << "Credits:TCredits";
    QTest::newRow("Préférences") << "Preferences" << "Preferences:TPreferences";
    QTest::newRow("Vérification mise à jour") << "itemMiseaJour" << "VerifMAJ:TVerifMAJ";
}

void TestMenuAndCues::dialogEntriesOpenAFreshModalDialog()
{
    QFETCH(QString, entry);
    QFETCH(QString, dialog);
    TestApp app;
    QVERIFY(app.start());
    // The top-level widget count is taken before the dialogs open.
    const int dialogsBefore = QApplication::topLevelWidgets().size();
    QCOMPARE(openAndClose(app.control<QAction>(entry)), dialog);
    QCOMPARE(openAndClose(app.control<QAction>(entry)), dialog);
    // Deferred deletions are run so that dialogs released through deleteLater are really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::topLevelWidgets().size(), dialogsBefore);  // each use released its dialog
}

void TestMenuAndCues::generalHelpOpensOneViewer()
{
    TestApp app;
    QVERIFY(app.start());
    TInfos *created = Infos;
    // Deleting the viewer must leave the global Infos null.
    delete Infos;
    QVERIFY(!Infos);
    // With no viewer left, the help entry creates a new one and shows it.
    app.control<QAction>("Documentationgnrale1")->trigger();
    QVERIFY(Infos && Infos != created);
    TInfos *viewer = Infos;
    QVERIFY(viewer->isVisible());
    viewer->close();
    QVERIFY(!viewer->isVisible());
    // After it is closed, the same viewer is reused and shown again.
    app.control<QAction>("Documentationgnrale1")->trigger();
    QCOMPARE(Infos, viewer);
    QVERIFY(viewer->isVisible());

    // Asked for again while it lies open behind the main window, it comes to the front.
    app.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.form()));
    app.control<QAction>("Documentationgnrale1")->trigger();
    QCOMPARE(Infos, viewer);
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    // Opening the help shows no message box.
    QVERIFY(app.seam().messages.isEmpty());
}

void TestMenuAndCues::generalHelpMissingIsReported()
{
    TestApp app;
    // The documentation file is removed before the start, so the app starts without it.
    QFile::remove(app.programFolder() + QStringLiteral("/Doc/DocGenerale.rtf"));
    QVERIFY(app.start());
    app.control<QAction>("Documentationgnrale1")->trigger();
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - Fichier introuvable"});
    QCOMPARE(app.seam().messages.first().text,
             QStringLiteral("Le fichier nommé \"DocGenerale.rtf\" en dossier \"Doc\" est introuvable.\r\n\r\n"
                            "Veuillez vérifier en dossier \"Doc\"."));
    // The viewer stays hidden when its file is missing.
    QVERIFY(!Infos->isVisible());
}

void TestMenuAndCues::webPages_data()
{
    QTest::addColumn<QByteArray>("site");  // empty: the file's own
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("url");
    QTest::newRow("home page") << QByteArray() << "PagewebTambourelle1" << "https://tambourelle.example/";
    QTest::newRow("guest book") << QByteArray() << "LivredOr1" << "https://tambourelle.example/l_o_a7/message.php";
    QTest::newRow("contact") << QByteArray() << "Contacterlauteurt1" << "https://tambourelle.example/contact.php";
    // A site ending with a slash is joined to the page without a doubled slash.
    QTest::newRow("local site with a final slash") << QByteArray("http://127.0.0.1:8080/") << "Contacterlauteurt1"
                                                   << "http://127.0.0.1:8080/contact.php";
}

void TestMenuAndCues::webPages()
{
    QFETCH(QByteArray, site);
    QFETCH(QString, entry);
    QFETCH(QString, url);
    TestApp app;
    if (!site.isEmpty()) {
        QByteArray ini = app.readData(QStringLiteral("Data.ini"));
        // Only the site address in Data.ini is swapped, before the start reads it.
        replaceIn(ini, "AdresseSiteEditeur=https://tambourelle.example", "AdresseSiteEditeur=" + site);
        app.writeData(QStringLiteral("Data.ini"), ini);
    }
    QVERIFY(app.start());
    app.control<QAction>(entry)->trigger();
    // Exactly one URL was handed to the seam to open.
    QCOMPARE(app.seam().urls, QList<QUrl>{QUrl(url)});
}

void TestMenuAndCues::quitClosesThroughTheCloseQuery()
{
    TestApp app;
    QVERIFY(app.start());
    app.control<QLineEdit>("edtEntreprise4")->setText(QStringLiteral("Quitter par le menu"));
    // The Quit entry closes the form the same way close() does, so the edited field is written to
    // Data.ini.
    app.control<QAction>("mmQuitter")->trigger();
    QVERIFY(!app.form()->isVisible());
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains("Entreprise4=Quitter par le menu\r\n"));
}

void TestMenuAndCues::toolBarCannotBeHidden_data()
{
    QTest::addColumn<QString>("bar");
    QTest::newRow("tool bar") << "StandardToolBar";
    QTest::newRow("menu bar") << "MainMenu";
}

void TestMenuAndCues::toolBarCannotBeHidden()
{
    // A right click on the bare end of either bar opens no menu that could hide the tool bar,
    // and the tool bar cannot be dragged away.
    QFETCH(QString, bar);
    TestApp app;
    QVERIFY(app.start());
    auto *toolBar = app.control<QToolBar>("StandardToolBar");
    QWidget *clicked = app.control<QWidget>(bar);
    // The point lies 4 pixels from the bar's right end at half its height, mapped to form
    // coordinates because the click is sent to the window.
    const QPoint bareEnd = clicked->mapTo(app.form(), QPoint(clicked->width() - 4, clicked->height() / 2));
    QTest::mouseClick(app.form()->windowHandle(), Qt::RightButton, {}, bareEnd);
    QWidget *popup = QApplication::activePopupWidget();
    // Any popup is closed before the check, so a failure leaves nothing open for the next rows.
    if (popup)
        popup->close();
    QVERIFY(!popup);
    QVERIFY(toolBar->isVisible());
    QVERIFY(!toolBar->isMovable());
    QVERIFY(!toolBar->isFloatable());
}

void TestMenuAndCues::cues_data()
{
    QTest::addColumn<int>("cue");
    QTest::addColumn<bool>("present");
    // Each of the seven cue numbers gets one row with its file present and one with it removed.
    for (const int cue : {0, 1, 4, 6, 8, 9, 11}) {
        QTest::addRow("Son%03d", cue) << cue << true;
        QTest::addRow("Son%03d missing", cue) << cue << false;
    }
}

void TestMenuAndCues::cues()
{
    QFETCH(int, cue);
    QFETCH(bool, present);
    TestApp app;
    // The file name pads the cue number to three digits, so cue 4 gives Son004.wav.
    const QString file = app.programFolder() + QStringLiteral("/Syst/Ressources/Son%1.wav").arg(cue, 3, 10, QLatin1Char('0'));
    // The test setup provides every cue file; a missing row removes it afterwards.
    QVERIFY(QFile::exists(file));
    if (!present)
        QFile::remove(file);
    QVERIFY(app.start());
    const int beepsBefore = app.seam().beeps;
    const int stopsBefore = app.seam().stops;
    app.cues().JouerSon(Cue(cue));
    if (present) {
        QCOMPARE(app.seam().cues, QStringList{file});
        QCOMPARE(app.seam().beeps, beepsBefore);
        // The data folder lies in Syst/Data, so ../Ressources reaches the played file, whose WAV
        // length must be positive.
        QVERIFY(Wav::milliseconds(app.readData(QStringLiteral("../Ressources/") + QFileInfo(file).fileName())) > 0);
    } else {
        // The beep comes instead, and the cue still playing stops all the same.
        QVERIFY(app.seam().cues.isEmpty());
        QCOMPARE(app.seam().beeps, beepsBefore + 1);
        QCOMPARE(app.seam().stops, stopsBefore + 1);
    }
}

void TestMenuAndCues::quitSoundIsInsideTheProgram()
{
    QFile sound(QuitSound);
    QVERIFY(sound.open(QIODevice::ReadOnly));
    const int length = Wav::milliseconds(sound.readAll());
    // The quit sound must parse as WAV and last between 200 and 3000 ms.
    QVERIFY(length > 200 && length < 3000);
}

void TestMenuAndCues::wavLength_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("milliseconds");
    // 44100 data bytes at 44100 bytes per second give 1000 ms.
    QTest::newRow("one second") << wavHeader(44100, 44100, false) << 1000;
    QTest::newRow("half a second after a list chunk") << wavHeader(44100, 22050, true) << 500;
    // Input that does not start as a RIFF WAVE file gives -1.
    QTest::newRow("not a wave") << QByteArray("ID3 something") << -1;
    // chopped(8) removes the data chunk header, so no data chunk is found and the result is -1.
    QTest::newRow("no data chunk") << wavHeader(44100, 0, false).chopped(8) << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

void TestMenuAndCues::wavLength()
{
    QFETCH(QByteArray, header);
    QFETCH(int, milliseconds);
    QCOMPARE(Wav::milliseconds(header), milliseconds);
}

QTEST_MAIN(TestMenuAndCues)
#include "tst_menu_and_cues.moc"
