// Closing the main window ends the program, whatever other window of the program is open. (The
// test runs the application's event loop and ends it: it stands alone in its process.)

#include "testkit/test_app.h"

#include "dialogs/infos.h"

#include <QTimer>

class TestQuit : public QObject
{
    Q_OBJECT
private slots:
    void closingTheMainWindowEndsTheProgramWithTheHelpViewerOpen();
};

void TestQuit::closingTheMainWindowEndsTheProgramWithTheHelpViewerOpen()
{
    TestApp app;
    QVERIFY(app.start());
    app.form()->btnToolBarInfoClick();
    QVERIFY(Infos && Infos->isVisible());

    QTimer::singleShot(0, app.form(), [form = app.form()] { form->close(); });
    // Left running, the loop is ended by this timer with another code.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!app.form()->isVisible());
}

QTEST_MAIN(TestQuit)
#include "tst_quit.moc"
