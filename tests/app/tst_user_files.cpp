// The user's own files beside the program's: in Syst/Data and on the desktop, files whose names
// merely look like the program's temporaries stay byte for byte through a start, a save, a CSV
// export and a close, and so do the temporary files that Qt's safe write names after a file.

#include "testkit/entry_page_setup.h"
#include "testkit/kind_setup.h"
#include "testkit/test_app.h"

#include "controls/rb_button.h"
#include "file_bytes.h"
#include "journal/journal_page.h"

#include <QDir>
#include <QMap>
#include <QStandardPaths>
#include <QToolButton>

namespace {

QString desktop()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// The names of the plain files in the folder.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestUserFiles : public QObject
{
    Q_OBJECT

private slots:
    void stayThroughAStartASaveAnExportAndAClose();

private:
    TestEnvironment environment;
};

void TestUserFiles::stayThroughAStartASaveAnExportAndAClose()
{
    TestApp app;
    QVERIFY(QDir().mkpath(desktop()));
    const QStringList programFiles = {"Data.ini",     "SaveParam1.tbq", "SaveParam2.tbq", "Clients.tbq",
                                      "Devis.tbq",    "Factures.tbq",   "FacturesAc.tbq", "FacturesAv.tbq",
                                      "Journal.txt",  "Feuille.txt",    "Enregistrement.tbq", "AjoutClient.tbq"};
    // Every file planted, by its path, with its bytes.
    QMap<QString, QByteArray> planted;
    const auto plant = [&planted](const QString &path) {
        const QByteArray bytes = "kept by the user: " + path.toUtf8() + "\r\n";
        QVERIFY(writeAll(path, bytes));
        planted.insert(path, bytes);
    };
    for (const char *name : {"Clients.tbq.backup", "Data.ini.ancien", "Journal.txt.copies", "Factures.tbq.Archiv",
                             "Devis.tbq.uUYZDY", "Notes.txt"})
        plant(app.dataPath(QString::fromLatin1(name)));
    for (const char *name : {"Journal.csv.backup", "Journal.csv.ancien", "Journal.csv.uUYZDY"})
        plant(desktop() + u'/' + QString::fromLatin1(name));
    // Qt's own temporaries, named after each file that the program rewrites or appends to: the
    // program cannot tell them from the user's, so they stay too.
    for (const QString &file : programFiles) {
        const QString leftover = makeRewriteLeftover(app.dataPath(file));
        planted.insert(leftover, readAll(leftover));
    }
    const QString csvLeftover = makeRewriteLeftover(desktop() + QStringLiteral("/Journal.csv"));
    planted.insert(csvLeftover, readAll(csvLeftover));
    const QStringList dataFilesBefore = filesIn(app.dataPath(QString()));
    const QStringList desktopFilesBefore = filesIn(desktop());

    QVERIFY(startWith(app, "Factu"));
    writeUnsaved(app, Kind::Facture);
    app.seam().answers = {Ui::Button::Yes};
    app.form()->btnToolBarEnregistrer->click();
    QVERIFY(app.readData(QStringLiteral("Factures.tbq")).contains("FACTURE N\xB0 2024-03-7 du "));
    QVERIFY(app.readData(QStringLiteral("Journal.txt")).startsWith("FACTURE N\xB0 2024-03-7 du "));

    app.form()->showPage(Page::Journal);
    QTest::mouseClick(app.form()->journal->btnExporteFileCsv, Qt::LeftButton);
    QVERIFY(readAll(desktop() + QStringLiteral("/Journal.csv")).startsWith("FACTURE N\xB0 2024-03-7 du "));

    app.closeWithEscape();
    QVERIFY(app.start());
    app.closeWithEscape();

    for (auto file = planted.cbegin(); file != planted.cend(); ++file)
        QVERIFY2(readAll(file.key()) == file.value(), qPrintable(file.key()));
    // Nothing else went either: the program only added its own files.
    for (const QString &name : dataFilesBefore)
        QVERIFY2(filesIn(app.dataPath(QString())).contains(name), qPrintable(name));
    QStringList desktopFiles = desktopFilesBefore + QStringList{QStringLiteral("Journal.csv")};
    desktopFiles.sort();
    QCOMPARE(filesIn(desktop()), desktopFiles);
}

QTEST_MAIN(TestUserFiles)
#include "tst_user_files.moc"
