// The letterhead logo chosen on the En-tête page.

#include "testkit/test_app.h"

#include "controls/rb_button.h"

#include <QImage>
#include <QLabel>

namespace {

QString picture(const QString &folder, const QString &name, QSize size)
{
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
};

void TestLogo::chosenLogoIsShownMeasuredAndKept()
{
    TestApp app;
    const QString logo = picture(environment.root(), QStringLiteral("logo société.bmp"), QSize(200, 80));
    QVERIFY(app.start());
    app.seam().chosenFiles << logo << logo;
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);

    QCOMPARE(app.seam().fileFilters, QStringList{"Bitmaps (*.bmp)"});
    QCOMPARE(app.control<QLabel>("sPathLogo")->text(), logo);
    QCOMPARE(app.control<QLabel>("imgLogo")->size(), QSize(200, 80));
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Dimensions logo BMP"));
    QCOMPARE(box.icon, Ui::Icon::Information);
    QCOMPARE(box.text, QStringLiteral("Les dimensions de votre logo sont :\r\n\r\nlongueur 200 pixels et\r\nlargeur 80 pixels"));
    const QString kept = app.dataPath(QStringLiteral("SavLogo/logo société.bmp"));
    QFile original(logo), copy(kept);
    QVERIFY(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), original.readAll());

    // The same picture again replaces the kept copy without a question.
    picture(environment.root(), QStringLiteral("logo société.bmp"), QSize(120, 60));
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);
    QCOMPARE(app.seam().messages.size(), 2);
    QCOMPARE(QImage(kept).size(), QSize(120, 60));

    app.closeWithEscape();
    QVERIFY(app.readData(QStringLiteral("Data.ini")).contains("PathLogo=" + cp1252(logo) + "\r\n"));
    QVERIFY(app.start());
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
    const QString kept = app.dataPath(QStringLiteral("SavLogo/logo.bmp"));
    QVERIFY(app.start());
    app.seam().chosenFiles << logo << kept;
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);

    QCOMPARE(app.seam().captions(), QStringList(2, QStringLiteral("Tambourelle - Dimensions logo BMP")));
    QCOMPARE(app.control<QLabel>("sPathLogo")->text(), kept);
    QFile copy(kept);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), bytes);
    QCOMPARE(QDir(app.dataPath(QStringLiteral("SavLogo"))).entryList(QDir::Files | QDir::Hidden), QStringList{"logo.bmp"});
}

void TestLogo::cancelledOrRefusedChoiceChangesNothing_data()
{
    QTest::addColumn<QByteArray>("chosen");  // empty: the dialog is cancelled
    QTest::addColumn<QString>("message");
    QTest::newRow("cancelled") << QByteArray() << "";
    QTest::newRow("not a picture") << QByteArray("pas une image") << "Le fichier \"faux.bmp\" n'est pas une image bitmap valide.";
}

void TestLogo::cancelledOrRefusedChoiceChangesNothing()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QString, message);
    TestApp app;
    QVERIFY(app.start());
    if (!chosen.isEmpty()) {
        const QString fake = environment.root() + QStringLiteral("/faux.bmp");
        QFile file(fake);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(chosen);
        app.seam().chosenFiles << fake;
    }
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);
    QCOMPARE(app.control<QLabel>("sPathLogo")->text(), QString());
    QCOMPARE(app.control<QLabel>("imgLogo")->size(), QSize(273, 169));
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
    const qsizetype before = app.seam().messages.size();
    QTest::mouseClick(app.control<TRbButton>("btnChangerLogo"), Qt::LeftButton);
    QVERIFY(app.seam().fileFilters.isEmpty());
    QCOMPARE(app.seam().messages.size(), before + 1);
    QCOMPARE(app.seam().messages.last().caption, QStringLiteral("Tambourelle"));
    QCOMPARE(app.seam().messages.last().text,
             QStringLiteral("Fichier INI absent en INI_Write_Close/ECRITURE : ") + app.dataPath(QStringLiteral("Data.ini")));
}

QTEST_MAIN(TestLogo)
#include "tst_logo.moc"
