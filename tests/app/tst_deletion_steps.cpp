// A deletion from the client book or an archive whose rewrite fails at a step, through the real
// window. Once the new file has taken the old one's place the deletion is done, even when the
// disk then fails to flush the file's folder: the lists and the count show the file as it now
// is, the success cue plays, and a box beside tells the disk's error. A rewrite that fails before
// it takes the old file's place leaves the file and the lists as they were, with the error alone.

#include "testkit/test_app.h"

#include "controls/list_box.h"
#include "controls/pages.h"
#include "core/records/archive_record.h"
#include "core/text/cp1252.h"
#include "core/text/write_steps.h"

#include <QLabel>
#include <QRadioButton>

#include <cerrno>

namespace {

using WriteSteps::Step;

// Three lines of the file of the list on that page, in the record order.
QList<QByteArray> threeLines(Page::Index page)
{
    if (page == Page::Clients)
        return {"|Bernard| |2 rue Basse| |69000 Lyon| || || || || || || || ||\r\n",
                "|Chevalier| |3 quai Vert| |44000 Nantes| || || || || || || || ||\r\n",
                "|Dupont| |1 rue Haute| |21000 Dijon| || || || || || || || ||\r\n"};
    QList<QByteArray> lines;
    for (int number = 1; number <= 3; ++number) {
        ArchiveRecord::Snapshot snapshot;
        snapshot.number = number;
        snapshot.title = DocumentKinds::of(Kind(page - Page::Devis)).title(QStringLiteral("2024-03-"), number);
        snapshot.date = QStringLiteral("5 mars 2024");
        snapshot.page.client[0] = QStringLiteral("Client %1").arg(number);
        lines << cp1252(ArchiveRecord::line(snapshot)) + "\r\n";
    }
    return lines;
}

// The raw lines of those bytes, as the hidden list holds them.
QStringList rawLines(const QList<QByteArray> &lines)
{
    QStringList raw;
    for (const QByteArray &line : lines)
        raw << Cp1252::decode(line.chopped(2));
    return raw;
}

} // namespace

Q_DECLARE_METATYPE(Page::Index)
Q_DECLARE_METATYPE(WriteSteps::Step)

class TestDeletionSteps : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    void deletionFailingAtAStep_data();
    void deletionFailingAtAStep();
};

void TestDeletionSteps::deletionFailingAtAStep_data()
{
    QTest::addColumn<Page::Index>("page");
    QTest::addColumn<QString>("controls");  // the end of the names of the list's controls
    QTest::addColumn<QString>("file");
    QTest::addColumn<Step>("step");          // the step that fails (EIO)
    QTest::addColumn<QString>("caption");    // the deletion question's
    QTest::addColumn<QString>("what");       // the line, as the box names it
    QTest::addColumn<QString>("twoRows");    // the count once the line is deleted
    // The folder's flush is the call that follows the rename.
    QTest::newRow("client, after the rename") << Page::Clients << "Clients" << "Clients.tbq" << Step::Renamed
                                              << "Tambourelle - Supprimer un client" << "Ce client" << "2 clients mémorisés";
    QTest::newRow("quote, after the rename") << Page::Devis << "Devis" << "Devis.tbq" << Step::Renamed
                                             << "Tambourelle - Supprimer un devis archivé" << "Ce document" << "2 devis classés";
    QTest::newRow("invoice, after the rename") << Page::Factures << "Fact" << "Factures.tbq" << Step::Renamed
                                               << "Tambourelle - Supprimer une facture archivée" << "Ce document"
                                               << "2 factures classées";
    QTest::newRow("deposit invoice, after the rename")
        << Page::FacturesAc << "FactAc" << "FacturesAc.tbq" << Step::Renamed
        << "Tambourelle - Supprimer une facture d'acompte archivée" << "Ce document" << "2 factures d'acomptes classées";
    QTest::newRow("credit note, after the rename")
        << Page::FacturesAv << "FactAv" << "FacturesAv.tbq" << Step::Renamed
        << "Tambourelle - Supprimer une facture d'avoir archivée" << "Ce document" << "2 factures d'avoirs classées";
    // The new bytes' flush comes before the rename.
    QTest::newRow("client, before the rename") << Page::Clients << "Clients" << "Clients.tbq" << Step::Flushing
                                               << "Tambourelle - Supprimer un client" << "Ce client" << "2 clients mémorisés";
    QTest::newRow("invoice, before the rename") << Page::Factures << "Fact" << "Factures.tbq" << Step::Flushing
                                                << "Tambourelle - Supprimer une facture archivée" << "Ce document"
                                                << "2 factures classées";
}

// The middle one of three lines deleted, Yes to the question, while the rewrite fails at a step.
void TestDeletionSteps::deletionFailingAtAStep()
{
    QFETCH(Page::Index, page);
    QFETCH(QString, controls);
    QFETCH(QString, file);
    QFETCH(Step, step);
    QFETCH(QString, caption);
    QFETCH(QString, what);
    QFETCH(QString, twoRows);
    TestApp app;
    const QList<QByteArray> lines = threeLines(page);
    const QByteArray before = lines.join();
    app.writeData(file, before);
    QVERIFY(app.start());
    app.form()->showPage(page);
    app.control<QRadioButton>(QStringLiteral("rb%1Suppr").arg(controls))->click();
    TListBox *visible = app.control<TListBox>(QStringLiteral("ListBoxVisible%1").arg(controls));
    TListBox *hidden = app.control<TListBox>(QStringLiteral("ListBoxHidden%1").arg(controls));
    QLabel *count = app.control<QLabel>(QStringLiteral("lblNbr%1").arg(controls));
    QCOMPARE(hidden->items(), rawLines(lines));
    const QString countBefore = count->text();
    const QString path = app.dataPath(file);
    WriteSteps::setTestHook([&](Step reached, const QString &at) { return reached == step && at == path ? EIO : 0; });
    const auto noHook = qScopeGuard([] { WriteSteps::setTestHook({}); });
    app.seam().messages.clear();
    app.seam().cues.clear();
    app.seam().answers = {Ui::Button::Yes};
    const QPoint row = visible->visualRect(visible->model()->index(1, 0)).center();
    QTest::mouseClick(visible->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(visible->viewport(), Qt::LeftButton, {}, row);

    const bool replaced = step == Step::Renamed;
    const QList<QByteArray> left = replaced ? QList<QByteArray>{lines[0], lines[2]} : lines;
    QCOMPARE(app.readData(file), left.join());
    QCOMPARE(hidden->items(), rawLines(left));
    QStringList shown = rawLines(left);
    shown.replaceInStrings(QStringLiteral("|"), QString());
    QCOMPARE(visible->items(), shown);
    QCOMPARE(count->text(), replaced ? twoRows : countBefore);
    QCOMPARE(app.seam().cues, replaced ? QStringList({cuePath(Cue::Son001), cuePath(Cue::Son011)}) : QStringList{cuePath(Cue::Son001)});
    QCOMPARE(app.seam().captions(), QStringList({caption, replaced ? caption : QStringLiteral("Tambourelle")}));
    const Ui::MessageBox &told = app.seam().messages.last();
    QCOMPARE(told.icon, replaced ? Ui::Icon::Warning : Ui::Icon::Error);
    QCOMPARE(told.buttons, Ui::Buttons(Ui::Button::Ok));
    const QString reason = qt_error_string(EIO);
    QCOMPARE(told.text, replaced ? QStringLiteral("%1 a bien été supprimé du fichier \"%2\".\r\n\r\n"
                                                  "Le disque n'a pas confirmé l'écriture du fichier « %3 » : %4.")
                                       .arg(what, file, path, reason)
                                 : QStringLiteral("Impossible d'écrire le fichier « %1 » : %2.").arg(path, reason));
}

QTEST_MAIN(TestDeletionSteps)
#include "tst_deletion_steps.moc"
