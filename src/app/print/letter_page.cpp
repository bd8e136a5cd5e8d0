/*
 * Builds the letter sheet: a navy panel holding the memo, the place field, the save, view and
 * print buttons and the navigation bar, with clicks and memo changes routed through Events. Any
 * change to the memo shows the save button, and a successful save hides it again. Saving appends
 * the memo's typed text and a dated separator to Feuille.txt, only when that file already exists
 * in the data folder. Printing takes a snapshot of the place, the letterhead and the memo's lines
 * as displayed, and passes it with the entry page's print setup to Print::printLetter. The
 * letterhead callback is called at each save and print, so the date and lines are the current
 * ones.
 */
#include "print/letter_page.h"

#include "controls/bouton.h"
#include "controls/cp1252_guard.h"
#include "controls/events.h"
#include "controls/fonts.h"
#include "controls/nav_bar.h"
#include "controls/pages.h"
#include "controls/speed_bouton.h"
#include "controls/typing_limit.h"
#include "core/program_error.h"
#include "core/text/text_file.h"
#include "entry/entry_page.h"
#include "print/letter_memo.h"
#include "print/memo_lines.h"
#include "print/print_job.h"
#include "seam/interaction.h"

#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QStyle>

namespace {

// Only the file name; lettersPath puts it in the program folder's data folder.
const QString LettersFile = QStringLiteral("Feuille.txt");

// What one save appends: the text, two empty lines, the separator line with the date, two empty
// lines.
QString savedBlock(const QString &text, const QString &date)
{
    const QString threeEnds = QStringLiteral("\r\n\r\n\r\n");
    // The first CR LF ends the text's last line, which typedText leaves open, and the next two
    // leave two empty lines. For "Bonjour" this gives "Bonjour", two empty lines, then 35 '=', a
    // space, the date, a space and 48 '=', then two more empty lines.
    return text + threeEnds + QString(35, u'=') + u' ' + date + u' ' + QString(48, u'=') + threeEnds;
}

} // namespace

LetterPage::LetterPage(const EntryPage &entry, const ProgramFolder &folder, const SoundCues &cues,
                       std::function<Print::Letterhead()> letterhead, QWidget *parent)
    : QWidget(parent), m_entry(entry), m_folder(folder), m_cues(cues), m_letterhead(std::move(letterhead))
{
    setObjectName(QStringLiteral("TabSheetFeuille"));

    pnlFeuille = new QFrame(this);
    pnlFeuille->setObjectName(QStringLiteral("pnlFeuille"));
    pnlFeuille->setGeometry(0, 0, 1007, 603);
    pnlFeuille->setAutoFillBackground(true);
    QPalette navy = pnlFeuille->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    pnlFeuille->setPalette(navy);

    mmFeuille = new LetterMemo(QStringLiteral("mmFeuille"), pnlFeuille);
    mmFeuille->setGeometry(42, 72, 738, 383);
    mmFeuille->setFont(Fonts::font(QStringLiteral("Arial"), 15));
    mmFeuille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmFeuille->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mmFeuille->setTabChangesFocus(false);  // the tab key types a tab
    QPalette white = mmFeuille->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    mmFeuille->setPalette(white);

    edtLieu = new QLineEdit(pnlFeuille);
    edtLieu->setObjectName(QStringLiteral("edtLieu"));
    edtLieu->setGeometry(580, 40, 200, 21);
    edtLieu->setFrame(false);
    edtLieu->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 16));
    edtLieu->setToolTip(QStringLiteral(" Lieu de votre entreprise "));
    Cp1252Guard::install(edtLieu);  // the place reaches Data.ini and the printed page
    TypingLimit::install(edtLieu, 85);
    QPalette place = edtLieu->palette();
    place.setColor(QPalette::Base, QColor(0, 0, 128));
    place.setColor(QPalette::Text, Qt::white);
    edtLieu->setPalette(place);

    btnFeuilleEnregistrer = new TSpeedBouton(QStringLiteral("btnFeuilleEnregistrer"), pnlFeuille);
    btnFeuilleEnregistrer->setGeometry(42, 16, 49, 49);
    btnFeuilleEnregistrer->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btnFeuilleEnregistrer->setIconSize(QSize(32, 32));
    btnFeuilleEnregistrer->setToolTip(QStringLiteral(" Ajoutez le texte d'en-tête dans le fichier \"Feuille.txt\"  "));
    // Hidden until the memo changes: mmFeuilleChange shows it and a successful save hides it.
    btnFeuilleEnregistrer->hide();

    btnFeuilleVoir = new TSpeedBouton(QStringLiteral("btnFeuilleVoir"), pnlFeuille);
    btnFeuilleVoir->setGeometry(384, 16, 49, 49);
    btnFeuilleVoir->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnFeuilleVoir->setIconSize(QSize(32, 32));
    btnFeuilleVoir->setToolTip(QStringLiteral("Voir, éditez et copiez le texte de votre choix déjà enregistré "));
    // Shown once the page finds Feuille.txt: a missing file is never offered to open.
    btnFeuilleVoir->hide();

    btnFeuille = new TBouton(QStringLiteral("btnFeuille"), pnlFeuille);
    btnFeuille->setGeometry(346, 469, 129, 105);
    btnFeuille->setIconSize(QSize(110, 92));

    new NavBar(Page::Feuille, pnlFeuille);

    Events::onClick(btnFeuille, [this] { btnPrintFeuilleClick(); });
    Events::onClick(btnFeuilleEnregistrer, [this] { btnFeuilleEnregistrerClick(); });
    Events::onClick(btnFeuilleVoir, [this] { btnFeuilleVoirClick(); });
    // Fires on every change to the memo's text, so each edit makes the save button visible.
    connect(mmFeuille, &QPlainTextEdit::textChanged, this, [this] { Events::run([this] { mmFeuilleChange(); }); });
}

QString LetterPage::lettersPath() const
{
    return m_folder.dataPath(LettersFile);
}

void LetterPage::TabSheetFeuilleShow(const QPixmap &printPicture)
{
    if (!printPicture.isNull())
        btnFeuille->setIcon(printPicture);
    const QString letters = lettersPath();
    // isFile is false for a missing path and for a folder of that name, so either case gives the
    // message.
    if (QFileInfo(letters).isFile())
        btnFeuilleVoir->show();
    else
        Ui::inform(QStringLiteral("Tambourelle - Fichier absent"),
                   QStringLiteral("Le fichier nommé \"Feuille.txt\" est absent en :\r\n\r\n") + letters
                       + QStringLiteral("\r\n\r\nCe fichier permet d'enregistrer les textes de cette feuille d'en-tête."));
}

Print::LetterSnapshot LetterPage::letterSnapshot() const
{
    // The letterhead is asked for now, so the print carries the current date. displayedLines
    // breaks the text where the memo wraps it, so the printed lines match the screen.
    return {edtLieu->text(), m_letterhead(), displayedLines(*mmFeuille)};
}

void LetterPage::btnPrintFeuilleClick()
{
    m_cues.JouerSon(Cue::Son011);
    Print::printLetter(letterSnapshot(), m_entry.printSetup());
}

void LetterPage::btnFeuilleEnregistrerClick()
{
    m_cues.JouerSon(Cue::Son011);
    const QString path = lettersPath();
    // With no file, nothing is created or written and the save button stays shown.
    if (!QFileInfo(path).isFile())
        return;
    // Checked before appending, so a read-only file gets its own message instead of the append's
    // generic error.
    if (TextFile::markedReadOnly(path))
        throw ProgramError(QStringLiteral("Impossible d'écrire le fichier « %1 » : le fichier est en lecture seule").arg(path));
    QString error;
    // typedText keeps no-break spaces and ends lines with CR LF, in step with the CR LF of
    // savedBlock.
    if (!TextFile::append(path, savedBlock(mmFeuille->typedText(), m_letterhead().date), &error))
        throw ProgramError(error);
    // Reached only when the append succeeded; a throw above leaves the button shown so the save
    // can be tried again.
    btnFeuilleEnregistrer->hide();
}

void LetterPage::mmFeuilleChange()
{
    btnFeuilleEnregistrer->show();
}

void LetterPage::btnFeuilleVoirClick()
{
    m_cues.JouerSon(Cue::Son008);
    Desktop::openFile(lettersPath());
}
