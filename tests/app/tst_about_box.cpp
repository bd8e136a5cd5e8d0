// The about box with the figures of its machine and its two links, and the licence and credits
// windows.

#include "testkit/stand_in_machine.h"
#include "testkit/test_app.h"
#include "testkit/when_shown.h"

#include "controls/bouton.h"
#include "controls/text_fit.h"
#include "dialogs/about.h"
#include "dialogs/credits.h"
#include "dialogs/dialog_services.h"
#include "dialogs/licence.h"
#include "dialogs/link_label.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStorageInfo>

namespace {

// Puts a no-break space every three digits from the right. Example: 1234567 has size 7, so spaces
// go in at 4 and then at 1, giving 1 234 567; `at` then reaches -2 and the loop stops.
QString grouped(qint64 value)  // a count of bytes, never negative
{
    QString digits = QString::number(value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QChar(0x00A0));
    return digits;
}

// Services for a box whose program folder is `folder`; the tests pass it with a trailing slash,
// and the site and mail default to the values that layout checks.
DialogServices about(const QString &folder, const QString &site = QStringLiteral("https://tambourelle.example"),
                     const QString &mail = QStringLiteral("contact@tambourelle.example"))
{
    DialogServices s;
    s.programFolder = folder;
    s.siteAddress = site;
    s.mailAddress = mail;
    return s;
}

// The labels' texts of a window, by name.
QString text(QWidget *window, const QString &name)
{
    auto *label = window->findChild<QLabel *>(name);
    if (!label)
        qFatal("no label %s", qPrintable(name));
    return label->text();
}

} // namespace

// The environment member is built with the test object, so every test runs in the private folders
// and on the default fixture machine unless it sets another one.
class TestAboutBox : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    // Each test function gets a fresh recording seam, so m_seam holds only what that function
    // caused.
    void init() { m_seam = &installRecording(); }
    void figuresOfEachMachine_data();
    void figuresOfEachMachine();
    void diskOfTheProgramFolder();
    void unreadableDisk();
    void layout();
    void links_data();
    void links();
    void linkHover();
    void closesWithEscapeAndEnter_data();
    void closesWithEscapeAndEnter();
    void textWindows_data();
    void textWindows();
    void throughTheMenu();

private:
    RecordingInteraction *m_seam = nullptr;
};

// Each row names a fixture folder and the texts that the box must read from it; the last row names
// no folder and expects every field empty.
void TestAboutBox::figuresOfEachMachine_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("memory");  // '_' for the no-break space between digit groups
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("processors");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("model");  // the revision's hint

    QTest::newRow("Core i7-1260P") << "core-i7-1260p" << "15_999_332 Ko" << "33 %" << "16" << "9a03"
                                   << "12th Gen Intel(R) Core(TM) i7-1260P";
    QTest::newRow("Ryzen 9 5950X") << "ryzen-9-5950x" << "65_754_812 Ko" << "12 %" << "32" << "2100"
                                   << "AMD Ryzen 9 5950X 16-Core Processor";
    QTest::newRow("Xeon Platinum 8375C, a virtual machine") << "xeon-platinum-8375c" << "15_923_508 Ko" << "8 %" << "4" << "6a06"
                                                            << "Intel(R) Xeon(R) Platinum 8375C CPU @ 2.90GHz";
    QTest::newRow("Core i7-10750H") << "core-i7-10750h" << "16_130_328 Ko" << "57 %" << "12" << "a502"
                                    << "Intel(R) Core(TM) i7-10750H CPU @ 2.60GHz";
    // The ARM row has a revision but no model hint, and the RISC-V row lacks the stepping line and
    // so shows no revision.
    QTest::newRow("Raspberry Pi 5, ARM") << "raspberry-pi-5" << "8_245_632 Ko" << "7 %" << "4" << "0401" << "";
    QTest::newRow("VisionFive 2, RISC-V, no stepping line") << "visionfive-2" << "8_036_148 Ko" << "7 %" << "4" << "" << "";
    QTest::newRow("no file") << "no-such-machine" << "" << "" << "" << "" << "";
}

void TestAboutBox::figuresOfEachMachine()
{
    QFETCH(QString, machine);
    QFETCH(QString, memory);
    QFETCH(QString, load);
    QFETCH(QString, processors);
    QFETCH(QString, revision);
    QFETCH(QString, model);
    // The StandInMachine lives until the end of the test, so the box built below reads the
    // fixture's files.
    const StandInMachine standIn(machine);
    QTemporaryDir folder;
    TAbou box(about(folder.path() + u'/'));
    // The underscores of the expected text become no-break spaces before the comparison.
    QCOMPARE(box.PhysMem->text(), memory.replace(u'_', QChar(0x00A0)));
    QCOMPARE(box.FreeRes->text(), load);
    QCOMPARE(box.NbrProc->text(), processors);
    QCOMPARE(box.RevisProc->text(), revision);
    QCOMPARE(box.RevisProc->toolTip(), model);
    // The revision shows whole, at its own size.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Keeping the designed font and fitting the content width together show that the text was
    // neither shrunk nor cut.
    QCOMPARE(box.RevisProc->font(), TextFit::designedFont(box.RevisProc));
    QVERIFY(box.RevisProc->fontMetrics().horizontalAdvance(revision) <= box.RevisProc->contentsRect().width());
}

void TestAboutBox::diskOfTheProgramFolder()
{
    // The program's folder on a disk of its own, which the machine's mount table names.
    QTemporaryDir disk;
    // The canonical path is used because the box shows the mount point as the mount table names
    // it; the blank in the folder's name is written \040 in that table.
    const QString mountPoint = QFileInfo(disk.path()).canonicalFilePath() + QStringLiteral("/Clé USB");
    QVERIFY(QDir().mkpath(mountPoint + QStringLiteral("/Tambourelle")));
    StandInMachine standIn(QStringLiteral("core-i7-1260p"), mountPoint);
    TAbou box(about(mountPoint + QStringLiteral("/Tambourelle/")));
    // The box names the mount that holds its program folder.
    QCOMPARE(box.lblUnite->text(), QStringLiteral("Unité ") + mountPoint);

    // Its size and free space are those of the file system that holds it.
    const QStorageInfo storage(mountPoint);
    QVERIFY(storage.isValid());
    // arg with a width of 12 right-justifies the grouped count with blanks, so a short count is
    // padded to 12 characters.
    QCOMPARE(box.lblCapacite->text(),
             QStringLiteral("Capacité totale : %1 octets").arg(grouped(storage.bytesTotal()), 12));
    // The free space moves while the tests run: its form only, with every digit of a size
    // beyond 4 GB.
    const QRegularExpressionMatch free =
        QRegularExpression(QStringLiteral("^Espace libre    : ([ \\d\u00A0]{12,}) octets$")).match(box.lblHDDLibre->text());
    QVERIFY2(free.hasMatch(), qPrintable(box.lblHDDLibre->text()));
    // Blanks and no-break spaces are stripped before the digits are parsed.
    const qint64 freeBytes = free.captured(1).remove(u' ').remove(QChar(0x00A0)).toLongLong();
    // A tolerance of 512 MiB absorbs the free space that other processes use or release in the
    // meantime.
    QVERIFY(qAbs(freeBytes - storage.bytesAvailable()) < 512 * 1024 * 1024);
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^Espace utilisé  : \d{1,3} %$)")).match(box.lblUtilise->text()).hasMatch(),
             qPrintable(box.lblUtilise->text()));
    if (storage.bytesTotal() > Q_INT64_C(4294967296))
        QVERIFY(box.lblCapacite->text().remove(QChar(0x00A0)).contains(QString::number(storage.bytesTotal())));
}

void TestAboutBox::unreadableDisk()
{
    TAbou box(about(QStringLiteral("/no/such/folder/")));
    QCOMPARE(box.lblUnite->text(), QStringLiteral("Unité "));
    // With no disk found, both counts read -1, padded to 12 characters, and the used share is 0 %.
    QCOMPARE(box.lblCapacite->text(), QStringLiteral("Capacité totale :           -1 octets"));
    QCOMPARE(box.lblHDDLibre->text(), QStringLiteral("Espace libre    :           -1 octets"));
    QCOMPARE(box.lblUtilise->text(), QStringLiteral("Espace utilisé  : 0 %"));
}

void TestAboutBox::layout()
{
    TAbou box(about(QStringLiteral("/")));
    // The box keeps a fixed size and an empty title.
    QCOMPARE(box.size(), QSize(387, 434));
    QCOMPARE(box.windowTitle(), QString());
    QCOMPARE(text(&box, QStringLiteral("lblDate")), QStringLiteral("Janvier 2022"));
    QCOMPARE(text(&box, QStringLiteral("lblSysteme")), QStringLiteral("Système"));
    const QStringList captions = {QStringLiteral("Mémoire physique disponible  :"), QStringLiteral("Ressources système utilisées :"),
                                  QStringLiteral("Nombre de processeurs        :"), QStringLiteral("N° de révision processeur(s) :")};
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(text(&box, QStringLiteral("lblSysteme%1").arg(row + 1)), captions[row]);
        // Each caption keeps its trailing blanks: all four are exactly 30 characters long.
        QCOMPARE(captions[row].size(), 30);
    }
    QCOMPARE(box.lblSite->text(), QStringLiteral("https://tambourelle.example"));
    // The tooltips carry the site and the mail with a blank on each side.
    QCOMPARE(box.lblSite->toolTip(), QStringLiteral(" https://tambourelle.example "));
    QCOMPARE(box.lblEcrireAuteur->text(), QStringLiteral("Pour tout renseignement : écrire à l'auteur"));
    QCOMPARE(box.lblEcrireAuteur->toolTip(), QStringLiteral(" contact@tambourelle.example "));
    QCOMPARE(box.Bouton1->text(), QStringLiteral("OK"));
    QVERIFY(box.Bouton1->isDefault());
}

void TestAboutBox::links_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("mail");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("opened");  // empty: nothing

    QTest::newRow("site") << "https://tambourelle.example" << "a@b.fr" << "lblSite" << "https://tambourelle.example";
    QTest::newRow("local site") << "http://127.0.0.1:8080" << "a@b.fr" << "lblSite" << "http://127.0.0.1:8080";
    QTest::newRow("www. site over https") << "www.tambourelle.example" << "a@b.fr" << "lblSite"
                                          << "https://www.tambourelle.example";
    QTest::newRow("file site") << "file:///etc/passwd" << "a@b.fr" << "lblSite" << "";
    QTest::newRow("javascript site") << "javascript:alert(1)" << "a@b.fr" << "lblSite" << "";
    QTest::newRow("mail") << "https://tambourelle.example" << "contact@tambourelle.example" << "lblEcrireAuteur"
                          << "mailto:contact@tambourelle.example";
    QTest::newRow("no mail address") << "https://tambourelle.example" << "" << "lblEcrireAuteur" << "";
}

void TestAboutBox::links()
{
    QFETCH(QString, site);
    QFETCH(QString, mail);
    QFETCH(QString, label);
    QFETCH(QString, opened);
    TAbou box(about(QStringLiteral("/"), site, mail));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *link = box.findChild<LinkLabel *>(label);
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
    // The seam records at most the one expected URL; the mail link opens a mailto: URL.
    QCOMPARE(m_seam->urls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    // A site's address is shown as it is written, as plain text.
    QCOMPARE(box.lblSite->text(), site);
    QCOMPARE(box.lblSite->textFormat(), Qt::PlainText);
    // A right click opens nothing.
    m_seam->urls.clear();
    QTest::mouseClick(link, Qt::RightButton, {}, QPoint(2, 2));
    QVERIFY(m_seam->urls.isEmpty());
}

void TestAboutBox::linkHover()
{
    TAbou box(about(QStringLiteral("/")));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Both links rest in navy without an underline, turn blue and underlined while the mouse is
    // over them, and go back on Leave.
    for (LinkLabel *link : {box.lblSite, box.lblEcrireAuteur}) {
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(!link->font().underline());
        QTest::mouseMove(link, QPoint(3, 3));
        // QTRY_VERIFY polls because the hover may take turns of the event loop to reach the link;
        // the Leave sent directly takes effect at once, as the plain checks after it show.
        QTRY_VERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        QVERIFY(!link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
}

void TestAboutBox::closesWithEscapeAndEnter_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    // Six rows: each of the three windows, with Escape and with Return.
    for (const char *window : {"Abou", "Licence", "Credits"}) {
        QTest::addRow("%s, Escape", window) << window << int(Qt::Key_Escape);
        QTest::addRow("%s, Enter", window) << window << int(Qt::Key_Return);
    }
}

void TestAboutBox::closesWithEscapeAndEnter()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    std::unique_ptr<QDialog> dialog;
    if (window == u"Abou")
        dialog = std::make_unique<TAbou>(about(QStringLiteral("/")));
    else if (window == u"Licence")
        dialog = std::make_unique<TLicence>();
    else
        dialog = std::make_unique<TCredits>();
    dialog->show();
    // Waiting for activation puts the focus widget inside the dialog, which then gets the key;
    // with no focus widget, the dialog itself gets it.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get(), Qt::Key(key));
    // Either key must hide the dialog.
    QVERIFY(!dialog->isVisible());
}

void TestAboutBox::textWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<QRect>("button");
    QTest::addColumn<QString>("buttonCaption");

    // Only the licence wraps its text to the widget's width, and its button has no caption, while
    // the credits button reads OK.
    QTest::newRow("licence") << "Licence" << "Licence" << QSize(328, 288) << "CONTRAT DE LICENCE" << true
                             << QRect(124, 243, 81, 25) << "";
    QTest::newRow("credits") << "Credits" << "Credits" << QSize(385, 288) << "REMERCIEMENTS" << false
                             << QRect(148, 243, 89, 25) << "OK";
}

void TestAboutBox::textWindows()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QString, firstLine);
    QFETCH(bool, wrapped);
    QFETCH(QRect, button);
    QFETCH(QString, buttonCaption);
    std::unique_ptr<QDialog> dialog;
    if (window == u"Licence")
        dialog = std::make_unique<TLicence>();
    else
        dialog = std::make_unique<TCredits>();
    QCOMPARE(dialog->objectName(), window);
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->size(), size);
    auto *memo = dialog->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QVERIFY(memo);
    QVERIFY(memo->isReadOnly());
    const QStringList lines = memo->toPlainText().split(u'\n');
    // Both texts are 67 lines long; the first line is compared trimmed.
    QCOMPARE(lines.size(), 67);
    QCOMPARE(lines.first().trimmed(), firstLine);
    QCOMPARE(memo->lineWrapMode() == QPlainTextEdit::WidgetWidth, wrapped);
    auto *ok = dialog->findChild<TBouton *>(QStringLiteral("Bouton1"));
    QVERIFY(ok);
    QCOMPARE(ok->geometry(), button);
    QCOMPARE(ok->text(), buttonCaption);
    // The button is the default one, so Return presses it.
    QVERIFY(ok->isDefault());
}

void TestAboutBox::throughTheMenu()
{
    // The about box of the menu links to the addresses of Data.ini.
    TestApp app;
    // The program's folder is a disk of its own.
    StandInMachine standIn(QString::fromUtf8(TestEnvironment::DefaultMachine), QFileInfo(app.programFolder()).canonicalFilePath());
    // Data.ini is rewritten before start, so the program loads the changed site and mail.
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    replaceIn(ini, "AdresseSiteEditeur=https://tambourelle.example", "AdresseSiteEditeur=https://ailleurs.example");
    replaceIn(ini, "AdresseMailAuteur=contact@tambourelle.example", "AdresseMailAuteur=moi@ailleurs.example");
    app.writeData(QStringLiteral("Data.ini"), ini);
    QVERIFY(app.start());
    bool opened = false;
    // The watcher is set up before the menu action fires, so its 10 ms check is already running
    // when the box appears, also if the action returns only after the box closes.
    WhenShown shown(QStringLiteral("Abou"), [&](QWidget *w) {
        opened = true;
        auto *box = static_cast<TAbou *>(w);
        QCOMPARE(box->lblSite->text(), QStringLiteral("https://ailleurs.example"));
        // Calling the click handlers directly records both addresses in the seam without any mouse
        // events.
        box->lblSiteClick();
        box->lblEcrireAuteurClick();
        QCOMPARE(box->lblUnite->text(), QStringLiteral("Unité ") + QFileInfo(app.programFolder()).canonicalFilePath());
        // The revision comes from the default machine, whose files the StandInMachine copied.
        QCOMPARE(box->RevisProc->text(), QStringLiteral("9a03"));
        // Clicking OK closes the box, which ends any modal loop the action runs.
        box->Bouton1->click();
    });
    app.control<QAction>(QStringLiteral("APropos"))->trigger();
    QVERIFY(opened);
    // The URLs come in click order: the site, then the mailto.
    QCOMPARE(app.seam().urls, (QList<QUrl>{QUrl("https://ailleurs.example"), QUrl("mailto:moi@ailleurs.example")}));
}

QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"
