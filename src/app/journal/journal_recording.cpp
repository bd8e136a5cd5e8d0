#include "journal/journal_recording.h"

#include "controls/events.h"
#include "controls/nav_bar.h"
#include "controls/rb_button.h"
#include "controls/valid_edit.h"
#include "core/journal/journal_entry.h"
#include "core/journal/journal_file.h"
#include "entry/document.h"
#include "entry/entry_page.h"
#include "journal/journal_page.h"
#include "seam/interaction.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>

JournalRecording::JournalRecording(EntryPage &entry, Document &document, const JournalPage &page, const ClientLines &client,
                                   const ProgramFolder &folder, const SoundCues &cues, ArchiveCheck check,
                                   Archiver archive)
    : m_entry(entry), m_document(document), m_page(page), m_client(client), m_folder(folder), m_cues(cues),
      m_check(std::move(check)), m_archive(std::move(archive))
{
}

void JournalRecording::WriteJournalFacture(Kind kind, SaveCommand sender)
{
    if (!DocumentKinds::of(kind).journaled)
        return;
    // The three kinds differ only by their name: "Facture", "Facture d'acompte", "Facture d'avoir".
    const QString name = DocumentKinds::of(kind).name;
    if (m_entry.line(1).edtDescripA->text().isEmpty()) {
        Ui::warn(QStringLiteral("Tambourelle - %1 incomplète").arg(name),
                 QStringLiteral("La première ligne de cette %1 est vide.\r\n\r\nVeuillez au moins saisir cette ligne.")
                     .arg(name.toLower()));
        return;
    }

    m_cues.JouerSon(Cue::Son001);
    QString question = QStringLiteral("POUR VOTRE COMPTABILITÉ\r\n\r\nConfirmez-vous l'enregistrement de cette\r\n")
                       + m_entry.lblNomDocu->text() + QStringLiteral("\r\nen Journal des Écritures ?");
    if (sender == SaveCommand::NewPage)
        question.prepend(QStringLiteral("AVANT D'OUVRIR UNE NOUVELLE PAGE\r\n\r\n"));
    const Ui::Button answer = Ui::message({QStringLiteral("Tambourelle - Journal des Écritures"), question, Ui::Icon::Question,
                                           Ui::Button::Yes | Ui::Button::No | Ui::Button::Cancel, Ui::Button::Yes});
    switch (answer) {
    case Ui::Button::Yes:
        // An archive that cannot take the document stops everything before the journal changes.
        if (!m_check(kind))
            return;
        // Only the invoice drops its deposit before the entry (the entry shows the deposit texts
        // and the NET of the last validation, which this does not change).
        if (kind == Kind::Facture)
            m_document.MontantAcompte = Money();
        m_archive(kind, sender);
        m_entry.lblSomme->setText(QString());
        hideCopyOfOriginButton();
        break;
    case Ui::Button::No:
        dropDocument();
        break;
    default:
        break;  // Cancel, or the box closed: nothing changes
    }
}

void JournalRecording::dropDocument()
{
    m_entry.navette().RAZSaisie();
    m_entry.lblRefClient->setText(QString());
    m_entry.lblRefClient->hide();
    m_document.MontantAcompte = Money();
    Events::setText(m_entry.edtPanelSaisieSommeAcompte, QStringLiteral("0,00"));
    Events::setText(m_entry.edtPanelSaisieLibelleAcompte, QString());
    m_entry.lblSomme->setText(QString());
    hideCopyOfOriginButton();
    m_entry.EnabledsGrisesDirect();
    m_document.bRecord = true;
}

void JournalRecording::hideCopyOfOriginButton()
{
    m_entry.pnlNav->button(QStringLiteral("btnSaisieCopieDorigine"))->hide();
}

void JournalRecording::WriteJournal(SaveCommand)
{
    // The last filled line is found from the descriptions A and the prices of the 48 lines.
    QList<JournalLine> lines;
    for (int n = 1; n <= Journal::LineCount; ++n) {
        const EntryLine &line = m_entry.line(n);
        lines.append({line.edtDescripA->text(), {}, {}, line.edtPrixUnit->text(), {}});
    }
    const std::optional<int> last = Journal::lastFilledLine(lines);
    if (!last)
        return;

    const auto reportMissing = [this] {
        Ui::warn(QStringLiteral("Tambourelle - Journal introuvable"),
                 QStringLiteral("Le journal des écritures est absent !\r\n\r\nVérifiez que le fichier \"Journal.txt\" est "
                                "bien présent suivant ce chemin :\r\n\r\n")
                     + m_folder.DonnePathAppli() + QStringLiteral("Syst/Data/..."));
    };
    const QString path = Journal::GetPathJournal(m_folder.DonnePathAppli());
    if (path.isEmpty()) {
        reportMissing();
        return;
    }

    // The page as it stands, lines after the last filled one left unread.
    EcritureJournal entry;
    entry.title = m_entry.lblNomDocu->text();
    entry.day = QDate::currentDate();
    for (std::size_t i = 0; i < entry.client.size(); ++i)
        entry.client[i] = m_client[i]->text();
    entry.lines = lines.first(*last);
    for (int n = 1; n <= *last; ++n) {
        const EntryLine &line = m_entry.line(n);
        JournalLine &taken = entry.lines[n - 1];
        taken.descriptionB = line.edtDescripB->text();
        taken.quantity = line.edtQte->text();
        taken.amount = line.edtSomme->text();
    }
    entry.descriptions = m_page.cbLinesDescriptif->isChecked();
    entry.totalHT = m_document.MontantTotalHT;
    entry.net = m_document.MontantNet;
    entry.depositKind = m_entry.lblIndicAcompte->text();
    entry.depositAmount = m_entry.edtPanelSaisieSommeAcompte->text();
    entry.depositLabel = m_entry.edtPanelSaisieLibelleAcompte->text();

    // Every price is converted before the journal is touched; a refused one stops here.
    const QStringList block = Journal::EcrireJournalLignes(entry, *last);
    if (!Journal::appendEntry(path, block))
        reportMissing();  // gone since it was found
}
