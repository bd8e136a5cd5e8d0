// The copy of origin of a reloaded document through the real window: the start's date comes back
// whichever way the mode ends, and the print carries the archived title and date.

#include "testkit/entry_page_setup.h"
#include "testkit/kind_setup.h"
#include "testkit/pdf_text.h"
#include "testkit/test_app.h"

#include "archive/archive_page.h"
#include "controls/bouton.h"
#include "controls/list_box.h"
#include "controls/nav_bar.h"
#include "core/records/archive_record.h"
#include "entry/document.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "frame/main_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

QWidget *copyButton(TestApp &app)
{
    return app.entry().pnlNav->findChild<QWidget *>(QStringLiteral("btnSaisieCopieDorigine"));
}

// The archived document of that kind reloaded from its list, then its copy of origin taken.
void reloadAndCopy(TestApp &app, Kind kind)
{
    app.form()->showPage(Page::archive(kind));
    TListBox *list = app.archive(kind).listVisible;
    app.seam().answers = {Ui::Button::Yes};
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    QVERIFY(!copyButton(app)->isHidden());
    app.seam().answers = {Ui::Button::Ok};
    QTest::mouseClick(copyButton(app), Qt::LeftButton);
    QVERIFY(app.entry().inCopyOfOriginMode());
    QCOMPARE(app.service().lblDate->text(), QStringLiteral("14 novembre 2023"));
}

enum class Command { Save, NewPage };

} // namespace

Q_DECLARE_METATYPE(Command)

class TestCopyOfOrigin : public QObject
{
    Q_OBJECT
    TestEnvironment environment;
    QTemporaryDir m_output;

private slots:
    void startDateComesBackWhenTheModeEnds_data();
    void startDateComesBackWhenTheModeEnds();
    void printCarriesTheArchivedTitleAndDate();
    void cancelOrNoArchiveChangesNothing();
};

void TestCopyOfOrigin::startDateComesBackWhenTheModeEnds_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Ui::Button>("answer");
    QTest::addColumn<int>("records");
    QTest::newRow("save") << Command::Save << Ui::Button::Yes << 2;
    QTest::newRow("clear") << Command::Save << Ui::Button::No << 1;
    QTest::newRow("new page, saved") << Command::NewPage << Ui::Button::Yes << 2;
    QTest::newRow("new page, cleared") << Command::NewPage << Ui::Button::No << 1;
}

// The mode ends by a save or a clear of the page (the page first changed by the Delete key, which
// the mode does not refuse): the date of the start is back for the next document.
void TestCopyOfOrigin::startDateComesBackWhenTheModeEnds()
{
    QFETCH(Command, command);
    QFETCH(Ui::Button, answer);
    QFETCH(int, records);
    TestApp app;
    app.writeData(QStringLiteral("Devis.tbq"), archivedRecord(Kind::Devis));
    QVERIFY(startWith(app, "Devis"));
    const QString today = app.service().lblDate->text();
    QVERIFY(today != u"14 novembre 2023");
    reloadAndCopy(app, Kind::Devis);
    QVERIFY(app.document().bRecord);

    line(1).edtDescripB->setFocus();
    line(1).edtDescripB->selectAll();
    QTest::keyClick(line(1).edtDescripB, Qt::Key_Delete);
    QCOMPARE(line(1).edtDescripB->text(), QString());
    QVERIFY(!app.document().bRecord);
    QVERIFY(app.entry().inCopyOfOriginMode());
    app.seam().answers = {answer};
    if (command == Command::Save)
        QTest::mouseClick(app.form()->btnToolBarEnregistrer, Qt::LeftButton);
    else
        QTest::mouseClick(app.form()->btnToolBarNewPage, Qt::LeftButton);

    QCOMPARE(app.seam().captions().last(), QStringLiteral("Tambourelle - Classement devis"));
    QCOMPARE(app.readData(QStringLiteral("Devis.tbq")).count("\r\n"), records);
    QVERIFY(!app.entry().inCopyOfOriginMode());
    QCOMPARE(line(1).edtDescripA->text(), QString());
    QCOMPARE(app.service().lblDate->text(), today);
    QVERIFY(copyButton(app)->isHidden());
}

// The copy of origin of an invoice, validated and printed to the built-in PDF entry: the PDF's
// title and its head carry the archived number and date, and the mode lasts past the print.
void TestCopyOfOrigin::printCarriesTheArchivedTitleAndDate()
{
    TestApp app;
    app.writeData(QStringLiteral("Factures.tbq"), archivedRecord(Kind::Facture));
    QVERIFY(startWith(app, "Factu"));
    const QString today = app.service().lblDate->text();
    reloadAndCopy(app, Kind::Facture);
    QCOMPARE(app.entry().lblNomDocu->text(), QStringLiteral("FACTURE N° 2023-11-3"));
    QCOMPARE(app.document().titre(Kind::Facture), QStringLiteral("FACTURE N° 2023-11-3"));

    // "Valider" acts in the mode and offers the print.
    QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    QVERIFY(!app.entry().btnImprimer->isHidden());
    const QString path = m_output.filePath(QStringLiteral("copie.pdf"));
    app.seam().chosenSaveFiles = {path};
    QTest::mouseClick(app.entry().btnImprimer, Qt::LeftButton);

    QVERIFY2(app.seam().messages.size() == 2, qPrintable(app.seam().captions().join(u", ")));
    QCOMPARE(app.seam().saveDialogs.size(), 1);
    QCOMPARE(app.seam().saveDialogs[0].proposedName, QStringLiteral("FACTURE N° 2023-11-3.pdf"));
    const PdfText pdf = readPdfText(path);
    QVERIFY(pdf.read);
    QCOMPARE(pdf.title, QStringLiteral("FACTURE N° 2023-11-3"));
    const QString head = pdf.pageText(1);
    QVERIFY2(head.contains(QStringLiteral("2023-11-3")), qPrintable(head));
    QVERIFY2(head.contains(QStringLiteral("14 novembre 2023")), qPrintable(head));
    QVERIFY2(!head.contains(today), qPrintable(head));
    QVERIFY(!head.contains(QStringLiteral("2024-03-7")));
    QVERIFY(app.entry().inCopyOfOriginMode());
    QCOMPARE(app.service().lblDate->text(), QStringLiteral("14 novembre 2023"));
}

// Cancel to the question changes nothing; once a client replaced the archive caption, the button
// only says that no document is open.
void TestCopyOfOrigin::cancelOrNoArchiveChangesNothing()
{
    TestApp app;
    app.writeData(QStringLiteral("Devis.tbq"), archivedRecord(Kind::Devis));
    QVERIFY(startWith(app, "Devis"));
    const QString today = app.service().lblDate->text();
    app.form()->showPage(Page::Devis);
    TListBox *list = app.archive(Kind::Devis).listVisible;
    app.seam().answers = {Ui::Button::Yes};
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    const QString caption = app.entry().lblRefClient->text();
    QVERIFY(caption.startsWith(QStringLiteral("ARCHIVE ")));

    app.seam().messages.clear();
    app.seam().cues.clear();
    app.seam().answers = {Ui::Button::Cancel};
    QTest::mouseClick(copyButton(app), Qt::LeftButton);
    QCOMPARE(app.seam().messages.size(), 1);
    const Ui::MessageBox &box = app.seam().messages.first();
    QCOMPARE(box.caption, QStringLiteral("Tambourelle - Copie d'origine"));
    QCOMPARE(box.text, QStringLiteral("Souhaitez-vous récupérer cette copie d'origine :\r\n\r\nDEVIS N° 2023-11-3.\r\nDocument daté du "
                                      "14 novembre 2023.\r\n\r\nSi vous acceptez, vous pourrez imprimer directement ce document."));
    QCOMPARE(box.icon, Ui::Icon::Question);
    QCOMPARE(box.buttons, Ui::Button::Ok | Ui::Button::Cancel);
    QCOMPARE(app.seam().cues, QStringList{cuePath(Cue::Son001)});
    QCOMPARE(app.entry().lblNomDocu->text(), QStringLiteral("DEVIS N° 2024-03-4"));
    QCOMPARE(app.service().lblDate->text(), today);
    QCOMPARE(app.entry().lblRefClient->text(), caption);
    QVERIFY(!copyButton(app)->isHidden());
    QVERIFY(app.seam().notices.isEmpty());

    putClient();
    app.seam().messages.clear();
    QTest::mouseClick(copyButton(app), Qt::LeftButton);
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.seam().messages.first().caption, QStringLiteral("Tambourelle - Copie d'origine"));
    QCOMPARE(app.seam().messages.first().text, QStringLiteral("Aucun document n'est encore ouvert"));
    QCOMPARE(app.seam().messages.first().icon, Ui::Icon::Information);
    QCOMPARE(app.seam().messages.first().buttons, Ui::Buttons(Ui::Button::Ok));
    QCOMPARE(app.entry().lblNomDocu->text(), QStringLiteral("DEVIS N° 2024-03-4"));
    QVERIFY(!app.entry().inCopyOfOriginMode());
}

QTEST_MAIN(TestCopyOfOrigin)
#include "tst_copy_of_origin.moc"
