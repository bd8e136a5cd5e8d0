// The letter sheet in the running program, its page shown from the test (no menu reaches it):
// the text typed in its memo, appended to Feuille.txt with a dated separator line; the letter
// printed to the built-in PDF entry and read back with poppler's pdftotext; the shell's opening
// of Feuille.txt; and the cases that stop a save or a print.

#include "testkit/files.h"
#include "testkit/pdf_text.h"
#include "testkit/test_app.h"
#include "file_size_limit.h"

#include "controls/bouton.h"
#include "controls/pages.h"
#include "controls/speed_bouton.h"
#include "entry/service_page.h"
#include "frame/header_page.h"
#include "archive/clients_page.h"
#include "print/letter_memo.h"
#include "print/letter_page.h"
#include "print/printer_list.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const QByteArray Separator = "=================================== ";
const QByteArray SeparatorEnd = " ================================================";

// Starts the program with the PDF printer stored as `pdfPrinter` (and the logo's path) and shows
// the letter page.
bool startOnLetter(TestApp &app, const QString &pdfPrinter, const QString &logo = QString())
{
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    replaceIn(ini, "PrinterIndexPDF=\r\n", "PrinterIndexPDF=" + cp1252(pdfPrinter) + "\r\n");
    replaceIn(ini, "PathLogo=", "PathLogo=" + cp1252(logo));
    app.writeData(QStringLiteral("Data.ini"), ini);
    if (!app.start())
        return false;
    app.form()->showPage(Page::Feuille);
    return app.currentPage() == Page::Feuille;
}

QString pdfIndex()
{
    return QString::number(Printers::names().size() - 1);
}

// Types a text into the memo as the user does, one key at a time (Enter for a line break).
void typeText(QWidget *memo, const QString &text)
{
    memo->setFocus();
    for (const QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(memo, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::KeyAction::Click, memo, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// One block of a save: the text, two empty lines after it, the separator with the date.
QByteArray block(const QByteArray &text, const QString &date)
{
    return text + "\r\n\r\n\r\n" + Separator + cp1252(date) + SeparatorEnd + "\r\n\r\n\r\n";
}

} // namespace

class TestLetterPage : public QObject
{
    Q_OBJECT
    TestEnvironment environment;
    QTemporaryDir m_output;

private slots:
    void pageAsDesigned();
    void saveAppendsBlocks_data();
    void saveAppendsBlocks();
    void pastedControlCharactersAreDropped();
    void saveWithoutTheFile();
    void saveToReadOnlyFile();
    void saveToAFullDisk();
    void openTheFile();
    void printTheLetter();
    void printStoppedBeforeTheJob_data();
    void printStoppedBeforeTheJob();
};

void TestLetterPage::pageAsDesigned()
{
    TestApp app;
    QVERIFY(startOnLetter(app, pdfIndex()));
    LetterPage &page = *app.form()->feuille;
    QCOMPARE(page.mmFeuille->objectName(), QStringLiteral("mmFeuille"));
    QCOMPARE(page.mmFeuille->geometry(), QRect(42, 72, 738, 383));
    QCOMPARE(page.mmFeuille->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!page.mmFeuille->tabChangesFocus());
    QCOMPARE(page.edtLieu->geometry(), QRect(580, 40, 200, 21));
    QCOMPARE(page.edtLieu->toolTip(), QStringLiteral(" Lieu de votre entreprise "));
    QCOMPARE(page.btnFeuille->geometry(), QRect(346, 469, 129, 105));
    QCOMPARE(page.btnFeuilleVoir->geometry(), QRect(384, 16, 49, 49));
    QCOMPARE(page.btnFeuilleVoir->toolTip(), QStringLiteral("Voir, éditez et copiez le texte de votre choix déjà enregistré "));
    QCOMPARE(page.btnFeuilleEnregistrer->geometry(), QRect(42, 16, 49, 49));
    QCOMPARE(page.btnFeuilleEnregistrer->toolTip(),
             QStringLiteral(" Ajoutez le texte d'en-tête dans le fichier \"Feuille.txt\"  "));
    // Hidden until the memo's text changes; the place takes at most 85 characters.
    QVERIFY(page.btnFeuilleEnregistrer->isHidden());
    typeText(page.edtLieu, QString(90, u'a'));
    QCOMPARE(page.edtLieu->text().size(), 85);
    QVERIFY(app.seam().messages.isEmpty());
}

void TestLetterPage::saveAppendsBlocks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("one line") << "Bonjour" << QByteArray("Bonjour");
    QTest::newRow("two lines, accents") << "Cher Monsieur,\nVoilà l'été" << QByteArray("Cher Monsieur,\r\nVoil\xe0 l'\xe9t\xe9");
    QTest::newRow("ends with a line break") << "Fin\n" << QByteArray("Fin\r\n");
    QTest::newRow("euro sign") << "5 €" << QByteArray("5 \x80");
}

void TestLetterPage::saveAppendsBlocks()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);

    TestApp app;
    const QByteArray before = "texte d'avant\r\n";
    app.writeData(QStringLiteral("Feuille.txt"), before);
    QVERIFY(startOnLetter(app, pdfIndex()));
    LetterPage &page = *app.form()->feuille;
    typeText(page.mmFeuille, typed);
    QVERIFY(!page.btnFeuilleEnregistrer->isHidden());
    const qsizetype cues = app.seam().cues.size();
    const QString date = app.service().lblDate->text();

    QTest::mouseClick(page.btnFeuilleEnregistrer, Qt::LeftButton);
    QCOMPARE(app.readData(QStringLiteral("Feuille.txt")), before + block(saved, date));
    QVERIFY(page.btnFeuilleEnregistrer->isHidden());
    QCOMPARE(app.seam().cues.mid(cues), QStringList{cuePath(Cue::Son011)});

    // A second save of the same text appends a second block, with the date of that time.
    app.service().lblDate->setText(QStringLiteral("6 mars 2024"));
    typeText(page.mmFeuille, QStringLiteral("!"));
    QTest::mouseClick(page.btnFeuilleEnregistrer, Qt::LeftButton);
    QCOMPARE(app.readData(QStringLiteral("Feuille.txt")),
             before + block(saved, date) + block(saved + '!', QStringLiteral("6 mars 2024")));
    QVERIFY(app.seam().messages.isEmpty());
}

// A pasted text keeps its tabs and line breaks; NUL and the other control characters never reach
// the file.
void TestLetterPage::pastedControlCharactersAreDropped()
{
    TestApp app;
    app.writeData(QStringLiteral("Feuille.txt"), QByteArray());
    QVERIFY(startOnLetter(app, pdfIndex()));
    LetterPage &page = *app.form()->feuille;
    QGuiApplication::clipboard()->setText(QStringLiteral("a") + QChar(0) + QStringLiteral("b\x01" "c\td\x7F" "\ne\x1B"));
    page.mmFeuille->setFocus();
    page.mmFeuille->paste();
    const QString date = app.service().lblDate->text();
    QTest::mouseClick(page.btnFeuilleEnregistrer, Qt::LeftButton);
    QCOMPARE(app.readData(QStringLiteral("Feuille.txt")), block("abc\td\r\ne", date));
}

void TestLetterPage::saveWithoutTheFile()
{
    // The page reports the missing file when shown; the save only plays its cue, creates nothing
    // and keeps its button.
    TestApp app;
    app.removeData(QStringLiteral("Feuille.txt"));
    QVERIFY(startOnLetter(app, pdfIndex()));
    QCOMPARE(app.seam().captions(), QStringList{QStringLiteral("Tambourelle - Fichier absent")});
    LetterPage &page = *app.form()->feuille;
    typeText(page.mmFeuille, QStringLiteral("Bonjour"));
    const qsizetype cues = app.seam().cues.size();
    QTest::mouseClick(page.btnFeuilleEnregistrer, Qt::LeftButton);
    QCOMPARE(app.seam().cues.mid(cues), QStringList{cuePath(Cue::Son011)});
    QVERIFY(!QFile::exists(app.dataPath(QStringLiteral("Feuille.txt"))));
    QVERIFY(!page.btnFeuilleEnregistrer->isHidden());
    QCOMPARE(app.seam().messages.size(), 1);
}

void TestLetterPage::saveToReadOnlyFile()
{
    TestApp app;
    const QByteArray before = "ancien\r\n";
    app.writeData(QStringLiteral("Feuille.txt"), before);
    const QString path = app.dataPath(QStringLiteral("Feuille.txt"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(startOnLetter(app, pdfIndex()));
    LetterPage &page = *app.form()->feuille;
    typeText(page.mmFeuille, QStringLiteral("Bonjour"));
    QTest::mouseClick(page.btnFeuilleEnregistrer, Qt::LeftButton);

    // Reported; the file as it was; the button kept for another try.
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.seam().messages[0].caption, QStringLiteral("Tambourelle"));
    QCOMPARE(app.seam().messages[0].icon, Ui::Icon::Error);
    QCOMPARE(app.seam().messages[0].text,
             QStringLiteral("Impossible d'écrire le fichier « %1 » : le fichier est en lecture seule.").arg(path));
    QCOMPARE(app.readData(QStringLiteral("Feuille.txt")), before);
    QVERIFY(!page.btnFeuilleEnregistrer->isHidden());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void TestLetterPage::saveToAFullDisk()
{
    // The disk fills in the middle of the block: reported, nothing of the block left at the end
    // of the file, the button kept for another try.
    TestApp app;
    const QByteArray before = "ancien\r\n";
    app.writeData(QStringLiteral("Feuille.txt"), before);
    const QString path = app.dataPath(QStringLiteral("Feuille.txt"));
    QVERIFY(startOnLetter(app, pdfIndex()));
    LetterPage &page = *app.form()->feuille;
    typeText(page.mmFeuille, QString(200, u'a'));
    {
        const FileSizeLimit full(before.size() + 100);
        QVERIFY(full.isActive());
        QTest::mouseClick(page.btnFeuilleEnregistrer, Qt::LeftButton);
    }
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.seam().messages[0].caption, QStringLiteral("Tambourelle"));
    QCOMPARE(app.seam().messages[0].icon, Ui::Icon::Error);
    QVERIFY2(app.seam().messages[0].text.startsWith(QStringLiteral("Impossible d'écrire dans le fichier « %1 » : ").arg(path)),
             qPrintable(app.seam().messages[0].text));
    QCOMPARE(app.readData(QStringLiteral("Feuille.txt")), before);
    QVERIFY(!page.btnFeuilleEnregistrer->isHidden());
}

void TestLetterPage::openTheFile()
{
    TestApp app;
    QVERIFY(startOnLetter(app, pdfIndex()));
    const qsizetype cues = app.seam().cues.size();
    QTest::mouseClick(app.form()->feuille->btnFeuilleVoir, Qt::LeftButton);
    QCOMPARE(app.seam().cues.mid(cues), QStringList{cuePath(Cue::Son008)});
    QCOMPARE(app.seam().openedFiles, QStringList{app.dataPath(QStringLiteral("Feuille.txt"))});
}

void TestLetterPage::printTheLetter()
{
    // A letter of 10 000 lines prints one page: the lines from 2500 printer pixels down, 100
    // apart, as many as the page holds; the rest are dropped.
    TestApp app;
    QVERIFY(startOnLetter(app, pdfIndex()));
    LetterPage &page = *app.form()->feuille;
    page.edtLieu->setText(QStringLiteral("Nancy"));
    app.form()->enTete->edtEntreprise[1]->setText(QStringLiteral("Société Exemple"));
    app.clients().edtAdresseClient[1]->setText(QStringLiteral("Client Dupont"));
    QStringList lines;
    for (int i = 1; i <= 10000; ++i)
        lines << QStringLiteral("L%1 texte").arg(i);
    page.mmFeuille->setPlainText(lines.join(u'\n'));
    QVERIFY(!page.btnFeuilleEnregistrer->isHidden());

    const QString path = m_output.filePath(QStringLiteral("lettre.pdf"));
    app.seam().chosenSaveFiles = {path};
    const qsizetype cues = app.seam().cues.size();
    QTest::mouseClick(page.btnFeuille, Qt::LeftButton);
    QVERIFY2(app.seam().messages.isEmpty(), qPrintable(app.seam().captions().join(u", ")));
    QCOMPARE(app.seam().cues.mid(cues), QStringList{cuePath(Cue::Son011)});
    QCOMPARE(app.seam().saveDialogs.size(), 1);
    QCOMPARE(app.seam().saveDialogs[0].proposedName, QStringLiteral("Lettre.pdf"));

    const PdfText pdf = readPdfText(path);
    QVERIFY(pdf.read);
    QCOMPARE(pdf.pages, 1);
    QCOMPARE(pdf.title, QStringLiteral("Lettre"));
    const QString date = app.service().lblDate->text();
    QVERIFY(pdf.pageText(1).contains(QStringLiteral("Nancy ") + date));
    QVERIFY_AT(pdf.first(QStringLiteral("Nancy")).box.top(), 170);
    QVERIFY_AT(pdf.first(date.section(u' ', -1)).box.right(), 2020);
    QVERIFY_AT(pdf.first(QStringLiteral("Société")).box.left(), 100);
    QVERIFY_AT(pdf.first(QStringLiteral("Société")).box.top(), 300);
    QVERIFY_AT(pdf.first(QStringLiteral("Dupont")).box.top(), 500);
    QVERIFY_AT(pdf.first(QStringLiteral("Client")).box.left(), 1100);
    QVERIFY_AT(pdf.first(QStringLiteral("L1")).box.left(), 235 * 254.0 / 600);
    QVERIFY_AT(pdf.first(QStringLiteral("L1")).box.top(), 2500 * 254.0 / 600);
    QVERIFY_AT(pdf.first(QStringLiteral("L2")).box.top(), 2600 * 254.0 / 600);
    QVERIFY_AT(pdf.first(QStringLiteral("L45")).box.top(), 6900 * 254.0 / 600);
    QVERIFY(pdf.find(QStringLiteral("L47")).isEmpty());
    QVERIFY(pdf.find(QStringLiteral("L10000")).isEmpty());
    QVERIFY_AT(pdf.first(QStringLiteral("Page")).box.left(), 1880);
    QVERIFY_AT(pdf.first(QStringLiteral("Page")).box.top(), 2900);
    const PdfText::Word mention = pdf.first(QStringLiteral("Tambourelle"));
    QVERIFY_AT(mention.box.left(), 30);
    QVERIFY_AT(mention.box.bottom(), 2550);
    // Printing leaves the text and its save button as they were.
    QCOMPARE(page.mmFeuille->blockCount(), 10000);
    QVERIFY(!page.btnFeuilleEnregistrer->isHidden());
}

void TestLetterPage::printStoppedBeforeTheJob_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QByteArray>("logo");  // the logo file's bytes; none: no logo
    QTest::addColumn<QString>("message");  // %1: the logo's path

    const QString pdf = pdfIndex();
    QTest::newRow("-2") << "-2" << QByteArray() << "Indice imprimante hors limites.";
    QTest::newRow("200") << "200" << QByteArray() << "Indice imprimante hors limites.";
    QTest::newRow("not a number") << "deux" << QByteArray() << "'deux' n'est pas une valeur entière correcte.";
    QTest::newRow("logo of 0 bytes") << pdf << QByteArray("") << "Le fichier \"%1\" n'est pas une image bitmap valide.";
    QTest::newRow("logo not a picture") << pdf << QByteArray("BM pas une image\r\n")
                                        << "Le fichier \"%1\" n'est pas une image bitmap valide.";
}

void TestLetterPage::printStoppedBeforeTheJob()
{
    QFETCH(QString, index);
    QFETCH(QByteArray, logo);
    QFETCH(QString, message);

    // The success cue sounds before the print begins, so it is heard even then; nothing is
    // asked and nothing written.
    const QString logoPath = logo.isNull() ? QString() : m_output.filePath(QStringLiteral("logo.bmp"));
    if (!logo.isNull())
        QVERIFY(writeFile(logoPath, logo));
    TestApp app;
    QVERIFY(startOnLetter(app, index, logoPath));
    const qsizetype cues = app.seam().cues.size();
    app.seam().chosenSaveFiles = {m_output.filePath(QStringLiteral("refus.pdf"))};
    QTest::mouseClick(app.form()->feuille->btnFeuille, Qt::LeftButton);
    QCOMPARE(app.seam().messages.size(), 1);
    QCOMPARE(app.seam().messages[0].icon, Ui::Icon::Error);
    QCOMPARE(app.seam().messages[0].caption, QStringLiteral("Tambourelle"));
    QCOMPARE(app.seam().messages[0].text, logo.isNull() ? message : message.arg(logoPath));
    QCOMPARE(app.seam().cues.mid(cues), QStringList{cuePath(Cue::Son011)});
    QVERIFY(app.seam().saveDialogs.isEmpty());
    QVERIFY(!QFile::exists(m_output.filePath(QStringLiteral("refus.pdf"))));
}

QTEST_MAIN(TestLetterPage)
#include "tst_letter_page.moc"
