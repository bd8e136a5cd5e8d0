// The view of the journal on its page, and its opening in the desktop's editor.

#include "journal/journal_page.h"

#include "controls/cues.h"
#include "core/journal/journal_file.h"
#include "core/journal/journal_view.h"
#include "core/program_error.h"
#include "core/text/text_file.h"
#include "journal/journal_text_view.h"
#include "seam/interaction.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScopeGuard>

namespace {

// The plain message of the program: its name as caption, no icon, one OK button.
void showMessage(const QString &text)
{
    Ui::message({QStringLiteral("Tambourelle"), text, Ui::Icon::None, Ui::Button::Ok, Ui::Button::Ok});
}

// The first-line indent of the view's paragraphs: 8 points.
constexpr qreal IndentPoints = 8;

} // namespace

void JournalPage::DirectPreview()
{
    // Clearing drops the indents, so EditorChange sets the indent again at once.
    Editor->clear();
    EditorChange();
    // An empty path means there is no journal file: a sound and a message play, and the view stays
    // empty.
    const QString path = Journal::GetPathJournal(m_folder.DonnePathAppli());
    if (path.isEmpty()) {
        m_cues.JouerSon(Cue::Son000);
        showMessage(QStringLiteral("Le fichier du journal souhaité n'existe pas."));
        return;
    }
    // A journal that exists but is empty only gets a warning.
    if (Journal::TailleFichier(path) == 0) {
        Ui::warn(QStringLiteral("Tambourelle - Journal vide"),
                 QStringLiteral("Aucune donnée n'est présente en ce journal des Écritures."));
        return;
    }

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The normal cursor comes back on every way out, including a thrown ProgramError.
    const auto normalCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    JournalView view;
    {
        // A file that cannot be read throws with the loader's message. The bytes are freed at the
        // end of the scope, before the text goes to the view.
        QString error;
        const std::optional<QByteArray> journal = TextFile::loadBytes(path, &error);
        if (!journal)
            throw ProgramError(error);
        view = Journal::view(*journal);
    }
    lblCountEcr->setText(Journal::countText(view.entries));
    // One paragraph a kept line: the last line's break opens none.
    view.text.chop(1);
    Editor->setPlainText(std::move(view.text));
    // setPlainText drops the indents, so EditorChange follows it; with the caret at 0, the first
    // paragraph gets the indent.
    EditorChange();
    // The newest entries, at the bottom.
    Editor->setCursorPosition(Editor->toPlainText().size());
    Editor->ensureCursorVisible();
}

void JournalPage::EditorChange()
{
    // The paragraphs under the selection get an 8-point first-line indent, converted to pixels at
    // the screen's logical DPI: at 96 dpi, 8 × 96 / 72 ≈ 10.7 pixels.
    Editor->indentParagraphs(Editor->paragraphAt(Editor->selectionStart()), Editor->paragraphAt(Editor->selectionEnd()),
                             IndentPoints * Editor->logicalDpiX() / 72.0);
}

void JournalPage::GestionJournal()
{
    const QString warning =
        QStringLiteral("VOTRE ATTENTION S'IL VOUS PLAÎT\r\n\r\nAvant de modifier quoi que ce soit, faites auparavant une copie "
                       "de ce Journal, suivant ce chemin :\r\n\r\n")
        + m_folder.DonnePathAppli()
        + QStringLiteral("Syst/Data/Journal.txt\r\n\r\nOu mieux : une sauvegarde complète en un seul clic sur la petite "
                         "bouée verte située en haut au centre de ce programme.\r\n\r\nLe moindre signe ou caractère "
                         "supprimé ou ajouté peut rendre ce Journal inexploitable et par conséquent perdu.");
    // Only OK goes on, and Cancel is the default button.
    if (Ui::message({QStringLiteral("Tambourelle - Édition du Journal des Écritures"), warning, Ui::Icon::Warning,
                     Ui::Button::Ok | Ui::Button::Cancel, Ui::Button::Cancel})
        != Ui::Button::Ok)
        return;
    const QString path = Journal::GetPathJournal(m_folder.DonnePathAppli());
    if (path.isEmpty()) {
        m_cues.JouerSon(Cue::Son000);
        showMessage(QStringLiteral("Ce journal n'est pas encore créé."));
        return;
    }
    // The journal file itself is handed to Desktop::openFile.
    Desktop::openFile(path);
}
