// The letterhead logo chosen on the En-tête page.

#include "testkit/test_app.h"

#include "controls/rb_button.h"

#include <QImage>
#include <QLabel>

namespace {

QString picture(const QString &folder, const QString &name, QSize size)
{
    QDir().mkpath(folder);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    const QString path = folder + u'/' + name;
    image.save(path, "BMP");
    return path;
}

} // namespace

class TestLogo : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void chosenLogoIsShownMeasuredAndKept();
    void choosingTheKeptCopyKeepsIt();
    void cancelledOrRefusedChoiceChangesNothing_data();
    void cancelledOrRefusedChoiceChangesNothing();
    void withoutSettingsFileTheDialogNeverOpens();
    void logoUnderAPathDataIniCannotHoldSurvivesARestart_data();
    void logoUnderAPathDataIniCannotHoldSurvivesARestart();
    void differentNamesNeverShareAKeptCopy();
    void choiceThatCannotBeKept_data();
    void choiceThatCannotBeKept();
};

// Two answers are queued because the button is clicked twice in this test; each click takes the
// next queued file.
void TestLogo::chosenLogoIsShownMeasuredAndKept()
{
    TestApp app;
    const QString logo = picture(environment.root(), QStringLiteral("logo société.bmp"), QSize(200, 80));
    QVERIFY(app.start());
    app.seam().chosenFiles << logo << logo;
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);

    // The file dialog was asked to offer BMP files and nothing else.
    QCOMPARE(app.seam().fileFilters, QStringList{"Bitmaps (*.bmp)"});
    QCOMPARE(app.control<QLabel>("sPathLogo")->text(), logo);
    // The logo label takes the picture's own pixel size, 200 by 80 here.
    QCOMPARE(app.control<QLabel>("imgLogo")->size(), QSize(200, 80));
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Dimensions logo BMP"));
    QCOMPARE(box.icon, Ui::Icon::Information);
    // The box gives the width as "longueur" and the height as "largeur", so a 200 by 80 picture
    // reads 200 then 80.
    QCOMPARE(box.text, QStringLiteral("Les dimensions de votre logo sont :\r\n\r\nlongueur 200 pixels et\r\nlargeur 80 pixels"));
    // The kept copy keeps the chosen name with its accented letters, since é is one Data.ini can
    // hold.
    const QString kept = app.dataPath(QStringLiteral("SavLogo/logo société.bmp"));
    QFile original(logo), copy(kept);
    QVERIFY(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    // The copy must match the chosen file byte for byte.
    QCOMPARE(copy.readAll(), original.readAll());

    // The same picture again replaces the kept copy without a question.
    picture(environment.root(), QStringLiteral("logo société.bmp"), QSize(120, 60));
    // The queued second answer is the same path, now holding a 120 by 60 picture.
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);
    // A second dimensions box appears and no other box is added.
    QCOMPARE(app.seam().messages.size(), 2);
    // The kept copy was overwritten with the new picture.
    QCOMPARE(QImage(kept).size(), QSize(120, 60));

    app.closeWithEscape();
    // The stored path is the chosen file's own path, written in Windows-1252 through cp1252, and
    // not the kept copy's path.
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains("PathLogo=" + cp1252(logo) + "\r\n"));
    QVERIFY(app.start());
    // After a restart the label again takes the 120 by 60 size saved under that path.
    QCOMPARE(app.control<QLabel>("imgLogo")->size(), QSize(120, 60));
}

// The kept copy chosen as the logo is its own copy: it stays, and so does the path to it.
void TestLogo::choosingTheKeptCopyKeepsIt()
{
    TestApp app;
    const QString logo = picture(environment.root(), QStringLiteral("logo.bmp"), QSize(90, 40));
    QFile original(logo);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    // The kept copy's path is computed before the start; the file exists only after the first
    // click copies the logo there.
    const QString kept = app.dataPath(QStringLiteral("SavLogo/logo.bmp"));
    QVERIFY(app.start());
    // The first click copies the chosen logo into SavLogo, and the second picks that copy itself.
    app.seam().chosenFiles << logo << kept;
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);

    // Both choices are measured, and choosing the copy brings no other box.
    QCOMPARE(app.seam().captions(), QStringList(2, QStringLiteral("Tambourelle - Dimensions logo BMP")));
    QCOMPARE(app.control<QLabel>("sPathLogo")->text(), kept);
    QFile copy(kept);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), bytes);
    // Hidden files are listed too, so no extra file of any kind may stand beside the single copy.
    QCOMPARE(QDir(app.dataPath(QStringLiteral("SavLogo"))).entryList(QDir::Files | QDir::Hidden), QStringList{"logo.bmp"});
}

void TestLogo::cancelledOrRefusedChoiceChangesNothing_data()
{
    QTest::addColumn<QByteArray>("chosen");  // empty: the dialog is cancelled
    QTest::addColumn<QString>("message");
    QTest::newRow("cancelled") << QByteArray() << "";
    // The file has a .bmp name but no picture data, and the refusal box names it by its file name.
    QTest::newRow("not a picture") << QByteArray("pas une image") << "Le fichier \"faux.bmp\" n'est pas une image bitmap valide.";
}

void TestLogo::cancelledOrRefusedChoiceChangesNothing()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QString, message);
    TestApp app;
    QVERIFY(app.start());
    // For the cancelled row nothing is queued, so the dialog returns no file, just as when it is
    // cancelled.
    if (!chosen.isEmpty()) {
        const QString fake = environment.root() + QStringLiteral("/faux.bmp");
        QFile file(fake);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(chosen);
        app.seam().chosenFiles << fake;
    }
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);
    QCOMPARE(app.control<QLabel>("sPathLogo")->text(), QString());
    // The label keeps the 273 by 169 size it has before any logo is chosen.
    QCOMPARE(app.control<QLabel>("imgLogo")->size(), QSize(273, 169));
    // Not even the SavLogo folder is created when a choice is cancelled or refused.
    QVERIFY(!QFileInfo::exists(app.dataPath(QStringLiteral("SavLogo"))));
    if (message.isEmpty()) {
        QVERIFY(app.seam().messages.isEmpty());
    } else {
        QCOMPARE(app.seam().messages.size(), 1);
        QCOMPARE(app.seam().messages.first().icon, Ui::Icon::Error);
        QCOMPARE(app.seam().messages.first().text, message);
    }
}

void TestLogo::withoutSettingsFileTheDialogNeverOpens()
{
    TestApp app;
    app.removeData(QStringLiteral("Data.ini"));
    QVERIFY(app.start());
    // The start may already have shown boxes about the missing Data.ini, so only the boxes after
    // the click are counted.
    const qsizetype before = app.seam().messages.size();
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);
    // No filter was ever set, so the file dialog was never asked for.
    QVERIFY(app.seam().fileFilters.isEmpty());
    // Exactly one more box appears, and it names the full path of the absent Data.ini.
    QCOMPARE(app.seam().messages.size(), before + 1);
    QCOMPARE(app.seam().messages.last().caption, QStringLiteral("Tambourelle"));
    QCOMPARE(app.seam().messages.last().text,
             QStringLiteral("Fichier INI absent en INI_Write_Close/ECRITURE : ") + app.dataPath(QStringLiteral("Data.ini")));
}

// Data.ini is Windows-1252: a logo whose path it cannot hold is kept through its copy in
// Syst/Data/SavLogo, whose name it can hold.
void TestLogo::logoUnderAPathDataIniCannotHoldSurvivesARestart_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keptName");
    // Only the folder lies outside Windows-1252, so the copy keeps the file name unchanged.
    QTest::newRow("Polish folder") << QStringLiteral("Łódź") << "logo.bmp" << "logo.bmp";
    QTest::newRow("Cyrillic folder and name")
        << QStringLiteral("Логотип") << QStringLiteral("лого.bmp") << "%D0%BB%D0%BE%D0%B3%D0%BE.bmp";
    QTest::newRow("emoji") << QStringLiteral("\U0001F3A8 logos") << QStringLiteral("logo \U0001F3A8.bmp")
                           << "logo %F0%9F%8E%A8.bmp";
    // A literal percent sign becomes %25, so escapes and real percent signs cannot be confused,
    // while ó, which Windows-1252 holds, stays as it is.
    QTest::newRow("Polish name with a percent sign")
        << "logos" << QStringLiteral("żółw 100%.bmp") << QStringLiteral("%C5%BCó%C5%82w 100%25.bmp");
    // A blank at the end of the name is escaped as %20 as well.
    QTest::newRow("blank ending the name") << "logos" << QStringLiteral("logo ") << "logo%20";
}

void TestLogo::logoUnderAPathDataIniCannotHoldSurvivesARestart()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, keptName);
    TestApp app;
    const QString place = environment.root() + u'/' + folder;
    const QString logo = picture(place, name, QSize(150, 70));
    QFile original(logo);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    QVERIFY(app.start());
    app.seam().chosenFiles << logo;
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);

    // The label shows the copy's path rather than the chosen path, since Data.ini could not store
    // the chosen one.
    const QString kept = app.dataPath(QStringLiteral("SavLogo/") + keptName);
    QCOMPARE(app.control<QLabel>("sPathLogo")->text(), kept);
    QCOMPARE(app.control<QLabel>("imgLogo")->size(), QSize(150, 70));
    QCOMPARE(app.seam().captions(), QStringList{"Tambourelle - Dimensions logo BMP"});
    QFile copy(kept);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), bytes);

    app.closeWithEscape();
    // The leading CRLF makes the match start at the beginning of the line, so it must be the
    // PathLogo key itself that holds the copy's path.
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains("\r\nPathLogo=" + cp1252(kept) + "\r\n"));
    // The logo comes back from its copy, even once the chosen file is gone.
    QVERIFY(QDir(place).removeRecursively());
    QVERIFY(app.start());
    QCOMPARE(app.control<QLabel>("sPathLogo")->text(), kept);
    QCOMPARE(app.control<QLabel>("imgLogo")->size(), QSize(150, 70));
}

void TestLogo::differentNamesNeverShareAKeptCopy()
{
    TestApp app;
    const QString folder = environment.root() + QStringLiteral("/Łódź");
    // Both names lie outside Windows-1252, so each would turn to escapes; they must still give two
    // distinct copies.
    const QString first = picture(folder, QStringLiteral("ł.bmp"), QSize(90, 40));
    const QString second = picture(folder, QStringLiteral("ż.bmp"), QSize(60, 30));
    QVERIFY(app.start());
    app.seam().chosenFiles << first << second;
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);

    const QDir kept(app.dataPath(QStringLiteral("SavLogo")));
    // Each name keeps its own escaped copy, and the list comes back sorted by name.
    QCOMPARE(kept.entryList(QDir::Files), (QStringList{"%C5%82.bmp", "%C5%BC.bmp"}));
    QCOMPARE(QImage(kept.filePath(QStringLiteral("%C5%82.bmp"))).size(), QSize(90, 40));
    QCOMPARE(QImage(kept.filePath(QStringLiteral("%C5%BC.bmp"))).size(), QSize(60, 30));
    // The label shows the copy of the last file chosen.
    QCOMPARE(app.control<QLabel>("sPathLogo")->text(), kept.filePath(QStringLiteral("%C5%BC.bmp")));
}

// A logo that Data.ini could not keep is refused with a box that says why, and changes nothing;
// one whose chosen path it holds is taken even when its copy cannot be made.
void TestLogo::choiceThatCannotBeKept_data()
{
    QTest::addColumn<QString>("programIn");    // the folder holding the program folder; "" the usual one
    QTest::addColumn<bool>("copyBlocked");     // a file stands where Syst/Data/SavLogo should be
    QTest::addColumn<QString>("logoFolder");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("lastText");     // %1: the folder Syst/Data/SavLogo, %2: the program folder
    QTest::addColumn<bool>("taken");

    // Captions and texts shared by the rows below.
    const QString dimensions = QStringLiteral("Tambourelle - Dimensions logo BMP");
    const QString copyFailed = QStringLiteral("Tambourelle - Échec copie silencieuse");
    const QString copyFailedText = QStringLiteral(
        "Échec procédure SavLogo.\r\n\r\nÉchec copie de sauvegarde de votre logo en \"Syst/Data/SavLogo\"");
    const QString notChanged = QStringLiteral("Votre logo n'a pas été changé : le chemin de \"logo.bmp\" contient des "
                                              "caractères que le fichier \"Data.ini\" ne peut pas enregistrer");
    // The logo's own path is no more at fault than the program folder, which every copy shares.
    QTest::newRow("program folder and logo folder outside Windows-1252")
        << QStringLiteral("Wrocław") << false << QStringLiteral("Zdjęcia") << QStringList{"Tambourelle - Logo non retenu"}
        << QStringLiteral("Votre logo n'a pas été changé : le chemin du dossier du programme contient des caractères que "
                          "le fichier \"Data.ini\" ne peut pas enregistrer. La copie de sauvegarde de votre logo, rangée "
                          "dans ce dossier, ne peut donc pas remplacer le chemin de \"logo.bmp\", qui en contient "
                          "aussi.\r\n\r\nVeuillez installer le programme dans un dossier dont le chemin n'en contient pas, "
                          "ou choisir un logo rangé dans un tel dossier. Dossier du programme :\r\n%2")
        << false;
    // The chosen path itself can be stored, so the logo is taken directly and only the dimensions
    // box appears, for 40 by 20.
    QTest::newRow("program folder outside Windows-1252, logo folder within")
        << QStringLiteral("Wrocław") << false << "Photos" << QStringList{dimensions}
        << "Les dimensions de votre logo sont :\r\n\r\nlongueur 40 pixels et\r\nlargeur 20 pixels" << true;
    // The copy fails because a file stands in its place, and the chosen path cannot be stored, so
    // the copy-failure text goes on to say why the logo was not changed.
    QTest::newRow("copy refused, the logo kept only through it")
        << "" << true << QStringLiteral("Zdjęcia") << QStringList{copyFailed}
        << copyFailedText + "\r\n\r\n" + notChanged + ", et seule sa copie de sauvegarde pouvait le garder." << false;
    // The copy fails but the chosen path can be stored, so the logo is taken: the dimensions box
    // comes first, then the copy-failure box.
    QTest::newRow("copy refused, the logo kept by its own path")
        << "" << true << "Photos" << QStringList{dimensions, copyFailed} << copyFailedText << true;
}

void TestLogo::choiceThatCannotBeKept()
{
    QFETCH(QString, programIn);
    QFETCH(bool, copyBlocked);
    QFETCH(QString, logoFolder);
    QFETCH(QStringList, captions);
    QFETCH(QString, lastText);
    QFETCH(bool, taken);

    // TestApp builds its program folder under TMPDIR, as the check below shows, so TMPDIR points
    // at the chosen folder only while the TestApp is created and is then put back for the tests
    // that follow.
    const QByteArray temporary = qgetenv("TMPDIR");
    if (!programIn.isEmpty()) {
        const QString folder = environment.root() + u'/' + programIn;
        QVERIFY(QDir().mkpath(folder));
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    TestApp app;
    qputenv("TMPDIR", temporary);
    // The row's folder name must appear in the program folder path; an empty name matches any
    // path.
    QVERIFY(app.programFolder().contains(programIn));
    if (copyBlocked)
        app.writeData(QStringLiteral("SavLogo"), "not a folder");
    const QString logo = picture(environment.root() + u'/' + logoFolder, QStringLiteral("logo.bmp"), QSize(40, 20));
    QVERIFY(app.start());
    app.seam().chosenFiles << logo;
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);

    QCOMPARE(app.seam().captions(), captions);
    // The %1 and %2 markers in the row's text are filled in with the real folders before
    // comparing.
    QCOMPARE(app.seam().messages.last().text,
             QString(lastText).replace(QStringLiteral("%1"), app.dataPath(QStringLiteral("SavLogo")))
                 .replace(QStringLiteral("%2"), app.programFolder()));
    QCOMPARE(app.control<QLabel>("sPathLogo")->text(), taken ? logo : QString());
    QCOMPARE(app.control<QLabel>("imgLogo")->size(), taken ? QSize(40, 20) : QSize(273, 169));
    // The SavLogo folder exists only when the logo was taken and nothing blocked the copy.
    QCOMPARE(QFileInfo(app.dataPath(QStringLiteral("SavLogo"))).isDir(), taken && !copyBlocked);
    app.closeWithEscape();
    // When the logo is refused the PathLogo line stays empty; when it is taken it holds the chosen
    // path.
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains("\r\nPathLogo=" + cp1252(taken ? logo : QString()) + "\r\n"));
}

QTEST_MAIN(TestLogo)
#include "tst_logo.moc"
